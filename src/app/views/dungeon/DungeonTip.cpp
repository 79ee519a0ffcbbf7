/*
 * Shows one epic and starts its battle. The constructor reads the epic and its status once, fills
 * the layout from them and wires the buttons. A press on the fight button runs onFight, which
 * checks the bags, stores the fight data and sends an event; the listener added by the constructor
 * turns that event into the battle start. Status and epic are not read again while the tip is
 * open.
 */
#include "app/views/dungeon/DungeonTip.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/DungeonManager.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

constexpr float kRewardScale = 0.9f, kRewardSpacing = 120;

// Runs when the namespace variables are initialised, so the tip can be opened by name without
// other code constructing it. An argument that is not a whole number gives null instead of a tip.
const bool registered = [] {
    TipManager::setOpener(DungeonTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const auto id = JsonField::whole(args.arg("a"));
        if (!id) return nullptr;
        return std::make_shared<DungeonTip>(*id);
    });
    return true;
}();

}  // namespace

// Without a dungeon manager the epic is an empty object and the status stays 2, so the texts fall
// back to empty strings and the locked words show.
DungeonTip::DungeonTip(int64_t epicId)
    : _id(epicId), _epic(std::make_unique<Json>(g_dungeonManager ? g_dungeonManager->getFBInfo(2, epicId) : Json::object())) {
    setName(NAME);
    if (g_dungeonManager) _status = g_dungeonManager->getEpicStatusByMapId(epicId);
    if (!loadContent(kLayout)) return;
    const Json& epic = *_epic;
    setText("lblRewardTitle", texts::get(kTextRewards));
    setText("lblName", JsonField::textOr(epic, "name", ""));
    setText("lblDescription", JsonField::textOr(epic, "description", ""));
    if (auto picture = part<platform::ui::ImageView>("imgEpic"))
        if (const std::string code = JsonField::textOr(epic, "code", ""); !code.empty())
            picture->loadTexture("pic/dungeon/" + code + ".png");

    // The rewards in a row, centred on their node; they show, they are not tapped.
    if (auto row = part("rewardNode")) {
        const Json* ids = JsonField::find(epic, "circleRewardShowIcon");
        const Json* counts = JsonField::find(epic, "circleRewardShowCount");
        const size_t n = ids && ids->is_array() ? ids->size() : 0;
        // Ids and counts are paired by index. An entry without a count keeps the icon's own count,
        // and an icon that can't be created leaves its place in the row empty.
        for (size_t i = 0; i < n; ++i) {
            auto icon = c_Base::createNode_ccs("c_Icon");
            if (!icon) continue;
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(JsonField::whole((*ids)[i]).value_or(0), c_Icon::ShowOnlyNameBottom);
                if (counts && counts->is_array() && i < counts->size())
                    view->setCount(JsonField::number((*counts)[i]).value_or(0));
            }
            icon->setScale(kRewardScale);
            // Offsets are symmetric about the node: three rewards stand at -120, 0 and 120, two at
            // -60 and 60.
            icon->setPosition(platform::Vec2((static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * kRewardSpacing, 0));
            row->addChild(icon);
        }
    }

    std::string fought;
    // The locked words name the map of the last scene, looked up under type 1, whereas the epic
    // itself is looked up under type 2.
    if (g_dungeonManager)
        fought = JsonField::textOr(g_dungeonManager->getFBInfo(1, g_dungeonManager->getLastScene()), "name", "");
    setText("lblPassed", texts::get(kTextPassed));
    setText("lblLocked", texts::get(kTextLocked, fought));
    if (auto label = part("lblPassed")) label->setVisible(_status == 0);
    if (auto label = part("lblLocked")) label->setVisible(_status == 2);
    if (auto button = part<platform::ui::Button>("btnFight")) {
        button->setVisible(_status == 1);
        button->setTitleText(texts::get(kTextFight));
        button->addClickEventListener(whileAlive([this](Widget*) { onFight(); }));
    }
    if (auto button = part<platform::ui::Button>("btnClose"))
        button->addClickEventListener(whileAlive([this](Widget*) { hide(); }));

    // The fight is started by the event the button sends, while the tip is shown.
    if (g_gameContext)
        keep(g_gameContext->addEvt(DUNGEON_MSG::DUNGEONEPIC, whileAlive([](Json& event) {
            // Nothing is captured here: the battle gets the epic from the event, so a sender must
            // fill param.data, as onFight does.
            if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleEpic, event["param"]["data"]);
        })));
}

DungeonTip::~DungeonTip() = default;

// The status is checked here too, so a call that doesn't come from the button can't start a passed
// or locked epic.
bool DungeonTip::onFight() {
    if (_status != 1 || _fighting) return false;
    const Json& epic = *_epic;
    const Json ids = epic.value("circleRewardShowIcon", Json::array());
    const Json counts = epic.value("circleRewardShowCount", Json::array());
    const auto kinds = DungeonManager::getConfigDropTypeNum(ids, counts);
    if (g_petManager && g_petManager->isPetBagFull(kinds.spriteNum)) return false;
    if (g_holyManager && g_holyManager->isHolyBagFull(kinds.holyNum)) return false;
    if (g_equipManager && g_equipManager->isEquipBagFull(kinds.equipNum)) return false;
    // Set only after every bag check, so a full bag leaves the button usable for another try. From
    // here on a second press returns false, which keeps one tip from sending the event twice.
    _fighting = true;
    if (g_dungeonManager)
        g_dungeonManager->setFightData(Json{{"id", _id}, {"bg", epic.value("background", Json::array())}});
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", DUNGEON_MSG::DUNGEONEPIC},
                                        {"param", {{"isAuto", true}, {"data", epic}, {"curSceneIndex", _id}}}});
    return true;
}
