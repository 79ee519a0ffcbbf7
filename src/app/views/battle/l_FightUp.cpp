#include "app/views/battle/l_FightUp.h"

#include <array>
#include <string>
#include <utility>

#include "config/BattleTypeTraits.h"
#include "app/battleflow/BattleManager.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "engine/Context.h"
#include "managers/LevelManager.h"
#include "serviceModel/EventNames.h"
#include "config/GlobalConstants.h"
#include "managers/SceneManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace {
constexpr int kTextGrowStronger = 127108;
// The shortcuts' captions: the shop summons pets, the development view trains them, the
// equipment view gears them up; after a campaign defeat the shop, the team and the bag.
constexpr std::array<std::pair<int, int>, 6> kCaptions{
    {{700, 127130}, {200, 127128}, {300, 127129}, {5600, 112001}, {500, 104001}, {803, 127142}}};
}  // namespace

namespace BT = G_BATTLE_TYPE_TAB;
using platform::Json;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_FightUp>(l_FightUp::NAME);
    return true;
}();
}  // namespace

int l_FightUp::systemOf(int i, int battleType) {
    // The shop, pet development and equipment; after a campaign defeat the campaign's own
    // growth systems.
    constexpr std::array<int, 3> kOthers{700, 200, 300};
    constexpr std::array<int, 3> kCampaign{5600, 500, 803};
    if (i < 1 || i > 3) return 0;
    return battleTraitsOf(battleType).isMainCampaign() ? kCampaign[static_cast<size_t>(i - 1)] : kOthers[static_cast<size_t>(i - 1)];
}

int l_FightUp::captionOf(int systemID) {
    for (const auto& [id, text] : kCaptions)
        if (id == systemID) return text;
    return 0;
}

void l_FightUp::init() {
    if (auto desc = part<platform::ui::Text>("lblDesc"))
        desc->setString(texts::get(kTextGrowStronger));
    const int type = g_battleManager ? g_battleManager->getBattleType() : 0;
    for (int i = 1; i <= 3; ++i) {
        if (auto caption = part<platform::ui::Text>("lblSys" + std::to_string(i)))
            if (const int text = captionOf(systemOf(i, type))) caption->setString(texts::get(text));
    }
    for (int i = 1; i <= 3; ++i) {
        auto icon = part<platform::ui::Widget>("imgSys" + std::to_string(i));
        if (!icon) continue;
        icon->setTouchEnabled(true);
        icon->setSwallowTouches(true);
        icon->addTouchEventListener(whileAlive([this, i](platform::ui::Widget* w, platform::ui::Widget::TouchEventType type) {
            using T = platform::ui::Widget::TouchEventType;
            if (type == T::BEGAN) w->setScale(1.1f);
            if (type == T::CANCELED) w->setScale(1);
            if (type == T::ENDED) {
                w->setScale(1);
                onSystemIcon(i);
            }
        }));
    }
}

void l_FightUp::onSystemIcon(int i) {
    const int type = g_battleManager ? g_battleManager->getBattleType() : 0;
    const int id = systemOf(i, type);
    const auto view = g_viewInfo ? g_viewInfo->getViewInfoByID(id) : std::nullopt;
    if (!view) {
        platform::Log::warning("l_FightUp: no view for system {}", id);
        return;
    }
    if (battleTraitsOf(type).isMainCampaign()) {
        // The idle battle goes back on the campaign barrier first, and says so, before
        // the view of the campaign's own growth system opens.
        auto barrier = g_levelManager ? g_levelManager->getBarrierData(g_levelManager->getCurBarrierID()) : nullptr;
        const Json row = barrier && barrier->getBase() ? *barrier->getBase() : Json::object();
        if (g_battleManager) g_battleManager->battleStart(BT::BattleAuto, row);
        if (g_gameContext)
            g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT}, {"isNextFight", false}, {"data", row}});
    }
    // The panel stands over the battle scene, where no city view can open: the city is
    // entered with the view in its scene data.
    Json data{{"folder", view->folder}, {"view", view->view}, {"data", Json::object()}};
    if (view->tab != 0) data["data"]["selViewIndex"] = view->tab;
    if (g_sceneManager) g_sceneManager->changeScene("CityScene", data);
}
