/*
 * Shows a reward box as taken, ready or not yet earned, and handles a tap on its button. The state
 * is not stored: status asks the dungeon or level manager each time, and showStatus redraws the
 * cell from the answer. setData has to supply the record before a level box can do anything; a
 * dungeon box needs just its index. After a tap, the server's or the tip's reply leads back to
 * showStatus.
 */
#include "app/views/level/RewardCell.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/DungeonManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

RewardCell::RewardCell(int64_t index) : _boxIndex(index) {
    setName("RewardCell");
}

void RewardCell::init() {
    if (!hasLayout()) return;
    if (auto name = part<platform::ui::Text>("levelName")) {
        name->setString(texts::get(kTextName));
        name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    setText("Text_1", texts::get(kTextTaken));
    if (auto button = part<platform::ui::Button>("Button_attack")) {
        // Keeps a touch on the button from also reaching what lies beneath it.
        button->setSwallowTouches(true);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTap(); }));
    }
}

RewardCell::~RewardCell() = default;

void RewardCell::setData(std::shared_ptr<LevelData> record, int kind) {
    _record = std::move(record);
    _kind = kind;
    showStatus();
}

// 1 is taken, 2 can be taken, and 3 is not yet earned, which is also the answer when the manager
// or the record is missing.
int RewardCell::status() const {
    if (_kind == Dungeon) return g_dungeonManager ? g_dungeonManager->getIsGetDungeonBox(_boxIndex) : 3;
    if (!_record || !g_levelManager) return 3;
    return g_levelManager->levelBoxStatus(_record->getId());
}

void RewardCell::showStatus() {
    const int now = status();
    auto note = part("Text_1");
    auto button = part<platform::ui::Button>("Button_attack");
    if (note) note->setVisible(now == 1);
    if (!button) return;
    button->setVisible(now != 1);
    // The effect of an earlier call goes first, so repeated calls never stack two, and a box no
    // longer at 2 loses its glow.
    if (auto old = button->getChildByName("boxEffect")) old->removeFromParent();
    button->setTitleText(buttonText(now));
    // An unearned dungeon box cannot be tapped, while an unearned level box stays enabled because
    // its tap shows the contents.
    button->setEnabled(!(now == 3 && _kind == Dungeon));
    if (now == 2)
        if (auto effect = getAnim("scene", kBoxEffect)) {
            effect->setName("boxEffect");
            const platform::Size size = button->getContentSize();
            effect->setPosition(platform::Vec2(size.width / 2, size.height / 2));
            button->addChild(effect);
        }
}

std::string RewardCell::buttonText(int status) const { return status == 3 ? texts::get(kTextTake) : std::string(); }

// Id 305 becomes mapID 3 and sceneID 5.
Json RewardCell::takeFields(int64_t id) const { return Json{{"mapID", id / 100}, {"sceneID", id % 100}}; }

void RewardCell::markTaken(int64_t id) const {
    if (g_levelManager) g_levelManager->updateBarrierBoxReward(id);
}

void RewardCell::onTap() {
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager && guideName()) g_guideManager->nextStep();
    if (!g_svrManager) return;
    if (_kind == Dungeon) {
        // Dungeon boxes are done here: the reply just redraws the cell from the dungeon manager's
        // state.
        g_svrManager->s_httpRequest("BioGetReward", whileAlive([this](const Json&, const std::string&) { showStatus(); }),
                                    Json{{"bioID", _boxIndex}});
        return;
    }
    if (!_record) return;
    const int64_t id = _record->getId();
    // Shared by the tip's reply and the direct request. The box is marked before showStatus, which
    // reads the level manager again and would otherwise draw the old state.
    auto taken = whileAlive([this, id](const Json& drops) {
        markTaken(id);
        showStatus();
        if (g_guideManager && !drops.is_null()) g_guideManager->onDropDataHandler(drops);
    });
    // A box taken or not yet earned shows what it holds; only one that can be taken is taken.
    if (status() != 2) {
        if (!g_tipManager || !_record->getBase()) return;
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"a", *_record->getBase()}, {"b", tipKind()}, {"c", _boxIndex}});
        // A reply without "drops" passes null, so the box is marked and redrawn but the tutorial
        // is not told of any drops.
        args.reply = [taken](const Json& got) mutable { taken(JsonField::find(got, "drops") ? got["drops"] : Json()); };
        g_tipManager->showTipLayer("BattleBoxReward", args);
        return;
    }
    g_svrManager->s_httpRequest("TakeSceneBox", [taken](const Json& got, const std::string&) mutable {
        // The drops are the second element of the reply array; any other shape passes null.
        taken(got.is_array() && got.size() > 1 ? got[1] : Json());
    }, takeFields(id));
}

void RewardCell::onEnter() {
    Node::onEnter();
    // A cell whose guideName is null takes no part in the tutorial: it neither registers here nor
    // advances a step when tapped.
    if (g_guideManager && guideName()) g_guideManager->register_(guideName(), part("Button_attack"));
}

void RewardCell::onExit() {
    if (g_guideManager && guideName()) g_guideManager->unregister(guideName());
    Screen::onExit();
}
