/*
 * Draws one campaign box row and carries out the taking of its reward. The constructor copies the
 * row data and derives the barrier ID and status, from which init() chooses between the take
 * button and the "not earned" text. A tap runs onTake(), which sends the request, and its reply
 * runs takenHere(), which updates the managers first and then this row. The button is registered
 * with the guide only while the row is on stage.
 */
#include "app/tips/LevelRewardCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

LevelRewardCell::LevelRewardCell(int position, const Json& row) : _position(position), _row(std::make_unique<Json>(row)) {
    setName("LevelRewardCell" + std::to_string(position));
    // Map and scene number are packed into one ID: map 3, scene 7 gives 307.
    // updateBarrierBoxReward() is later called with this ID, while the server request sends the
    // two numbers separately.
    _barrierID = JsonField::wholeOr((*_row), "mapNum", 0) * 100 + JsonField::wholeOr((*_row), "sceneNum", 0);
    // Status 2 means the box can be taken. A missing status becomes 3, so the button stays hidden.
    _status = static_cast<int>(JsonField::wholeOr((*_row), "rewardBoxStatu", 3));
}

void LevelRewardCell::init() {
    if (!hasLayout()) return;
    setText("Text_Condition", texts::get(kTextCondition, JsonField::wholeOr((*_row), "mapdataID", 0)));
    if (auto label = part<platform::ui::Text>("Text_Name")) {
        label->setString(texts::get(kTextName));
        label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    if (auto label = part<platform::ui::Text>("Text_UnReward")) {
        label->setString(texts::get(kTextUnReward));
        label->setVisible(_status != 2);
    }
    if (auto label = part<platform::ui::Text>("Text_GotReward")) {
        label->setString(texts::get(kTextGot));
        label->setVisible(false);
    }
    if (auto get = part<platform::ui::Button>("Bt_Get")) {
        get->setVisible(_status == 2);
        get->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTake(); }));
    }
    if (auto list = part<platform::ui::ListView>("Lv_Reward")) {
        list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
        list->setBounceEnabled(true);
        list->setSwallowTouches(false);
        const Json* icons = JsonField::find((*_row), "boxRewardShowIcon");
        const Json* counts = JsonField::find((*_row), "boxRewardShowCount");
        // The two lists are matched by index and the counts may be shorter: with three icons and
        // two counts the third icon is left without a count.
        for (size_t i = 0; icons && icons->is_array() && i < icons->size(); ++i) {
            auto item = platform::ui::Layout::create();
            item->setContentSize({kItemSize, kItemSize});
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                // The result is 0.9 * 100 / 152, about 0.59, so the icon fills nine tenths of its
                // item if its own side is 152.
                icon->setScale(kIconScale * kItemSize / 152.f);
                // The icon is drawn about its middle: it stands in the middle of its item.
                icon->setPosition(platform::Vec2(kItemSize / 2, kItemSize / 2));
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                    view->setItemId(JsonField::whole((*icons)[i]).value_or(0), c_Icon::ShowNameAndCount);
                    if (counts && counts->is_array() && i < counts->size())
                        view->setCount(static_cast<double>(JsonField::whole((*counts)[i]).value_or(0)));
                }
                item->addChild(icon);
            }
            list->pushBackCustomItem(item);
        }
    }
}

// Defined here because deleting the Json held by the unique_ptr needs the complete type, which
// this file includes.
LevelRewardCell::~LevelRewardCell() = default;

bool LevelRewardCell::showsTaken() const {
    auto label = part("Text_GotReward");
    return label && label->isVisible();
}

void LevelRewardCell::onTake() {
    // _asked holds back a second request while the first is still out, and canTake() refuses once
    // the box has been taken.
    if (!canTake() || _asked || !g_svrManager) return;
    _asked = true;
    g_svrManager->s_httpRequest("TakeSceneBox", whileAlive([this](const Json& got, const std::string&) {
        // The drops are the reply's second element. A shorter reply, or one that is no array,
        // passes null, and takenHere() then skips the drop handling.
        takenHere(got.is_array() && got.size() > 1 ? got[1] : Json());
    }), Json{{"mapID", JsonField::wholeOr((*_row), "mapNum", 0)}, {"sceneID", JsonField::wholeOr((*_row), "sceneNum", 0)}});
}

void LevelRewardCell::takenHere(const Json& drops) {
    _asked = false;
    _taken = true;
    if (g_guideManager) g_guideManager->nextStep();
    if (g_levelManager) g_levelManager->updateBarrierBoxReward(_barrierID);
    if (g_guideManager && !drops.is_null()) g_guideManager->onDropDataHandler(drops);
    show("Text_GotReward", true);
    show("Bt_Get", false);
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::UPDATE_RED_POINT}});
}

void LevelRewardCell::onEnter() {
    Screen::onEnter();
    // The guide name ends in the row's position, so rows in the same list do not replace each
    // other's button.
    if (g_guideManager) g_guideManager->register_(guideName(), part("Bt_Get"));
}

void LevelRewardCell::onExit() {
    if (g_guideManager) g_guideManager->unregister(guideName());
    Screen::onExit();
}
