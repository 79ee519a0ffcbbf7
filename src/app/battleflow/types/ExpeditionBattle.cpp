// The expedition: a barrier of monsters on the expedition's road.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/ExpeditionManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

// Builds the expedition's row and adds it under BT::BattleExpedition. Setup clears the box count
// and stores the enemy; when the fight ends the outcome is noted in the expedition manager, which
// also supplies the barrier and star for the request. The reply's gold, titan and drops are then
// copied out for the result display.
void battle_rows::addExpedition() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.setBoxNumForBattle(0);
        m.setEnemy(enemy);
    };
    row.resultRequest = [](BattleManager&, bool win) -> std::optional<BattleTypes::Request> {
        // Runs for wins and losses alike, before the barrier and star are read from the same
        // manager for the request.
        if (g_expeditionManager) g_expeditionManager->noteLastFight(win);
        return BattleTypes::Request{
            "ExpeditionChallenge",
            {{"win", win ? 1 : 0},
             {"barrierID", g_expeditionManager ? g_expeditionManager->getCurrentBarrierID() : 0},
             {"star", g_expeditionManager ? g_expeditionManager->getCurrentBarrierStar() : 0}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        for (const char* f : {"gold", "goldCrit", "titan", "titanCrit"}) BattleTypes::copy(p.change, f, reply);
        BattleTypes::copy(p.show, "dropData", reply);
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "expedition"}, {"view", "ExpeditionView"}}; };
    row.replies = {{"ExpeditionChallenge", nullptr}};
    row.look.topPanel = true;
    row.cityReturn = BattleTypes::backToStart(true);
    row.resultPanel = "s_Battle.l_Expedition";
    row.prizeHidesExperience = true;
    row.winMovesTutorial = false;
    row.lossShowsPrize = false;
    // Goes with the flag above: a loss shows the result panel but no prize.
    row.lossShowsResultPanel = true;
    row.winTitleStars = 2;
    BattleTypes::add(BT::BattleExpedition, std::move(row));
}
