// The arena: a fight against another player's team for rank and honour.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/ArenaManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void battle_rows::addArena() {
    BattleTypes::Row row;
    row.setup = BattleTypes::againstATeam;
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        // Building the request also sets the stars in the manager, so they are in place before the
        // reply arrives.
        m.setResultStar(win ? 2 : 0);
        return BattleTypes::Request{"ArenaChallenge",
                                    {{"battleReport", "ArenaChallenge"},
                                     {"battleResult", win ? 1 : 0},
                                     {"opponentID", JsonField::wholeOr(m.getEnemy(), "roleID", 0)}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        // The same 2 that the request sets for a win.
        p.show["star"] = 2;
        for (const char* f : {"exp", "gold", "honor", "diamond"}) BattleTypes::copy(p.change, f, reply);
        // The cost comes from the configuration, not from the reply, and is negated to read as a
        // change: a cost of 5 gives -5. Without the entry the change is zero.
        p.change["mp"] = -BattleTypes::ctrlValue("arena_challenge_mp");
        BattleTypes::copy(p.show, "cardDrop", reply);
        if (g_arenaManager) g_arenaManager->setWinDiamond(JsonField::wholeOr(reply, "diamond", 0));
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "arena"}, {"view", "ArenaView"}}; };
    row.background = [](const BattleManager&, int) { return BattleTypes::opponentBackground(); };
    // resultKeys() collects its keys from this list, not from resultRequest, so this key must stay
    // equal to the one sent above.
    row.replies = {{"ArenaChallenge", nullptr}};
    row.cityReturn = BattleTypes::backToStart(true);
    row.resultPanel = "s_Battle.l_Arena";
    // Only the attribute table is changed; the attack multiple stays as it came.
    row.ownFighter = [](const Pet&, Json& attr, double&, double) { BattleTypes::addPvpHurt(attr); };
    row.olderResultsBackToArena = true;
    BattleTypes::add(BT::BattleArena, std::move(row));
}
