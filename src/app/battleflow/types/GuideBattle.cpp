// The tutorial's battles: scripted teams; a lost one opens the failure view without asking
// the server, and its barriers being campaign barriers, it goes back to the campaign map.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void battle_rows::addGuide() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.setGuildPlayers(static_cast<int>(JsonField::wholeOr(enemy, "index", 0)));
    };
    row.loss = BattleTypes::Loss::PlainFailedView;
    row.look.boxes = true;
    row.channelMission = true;
    // The first tutorial fight, won, leads on to making the role: nothing is asked.
    row.ownResult = [](BattleManager& m, bool win) {
        if (!win || m.getIndex() != 1) return false;
        if (g_sdkManager) g_sdkManager->track("guide6", Json::object());
        if (g_sceneManager) g_sceneManager->changeScene("RoleScene");
        return true;
    };
    BattleTypes::add(BT::BattleGuide, std::move(row));
}
