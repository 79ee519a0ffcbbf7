// The energy plunder: an attack on, or revenge against, another player's team.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/EnergyManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void battle_rows::addEnergy() {
    BattleTypes::Row row;
    row.setup = BattleTypes::againstATeam;
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        // Attack or revenge is what the plunder view saved before it asked for the
        // opponent's team; the team itself does not say.
        Json params{{"win", win ? 1 : 0}, {"opponentID", JsonField::wholeOr(m.getEnemy(), "roleID", 0)}};
        const Json info = g_energyManager ? g_energyManager->getOpponentInfo() : Json::object();
        if (auto type = JsonField::wholeAt(info, "atkType")) params["type"] = *type;
        return BattleTypes::Request{"EnergyAttackOpponent", params};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        p.show = reply.is_object() ? reply : Json::object();
        BattleTypes::copy(p.change, "honor", reply);
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "energy"}, {"view", "EnergyView"}}; };
    row.background = [](const BattleManager&, int) { return BattleTypes::opponentBackground(); };
    row.replies = {{"EnergyAttackOpponent", nullptr}};
    row.cityReturn = BattleTypes::backToStart(true);
    row.resultPanel = "s_Battle.l_Energy";
    row.prizeHidesExperience = true;
    row.winMovesTutorial = false;
    row.snapshotWithoutPvpHurt = true;
    // The first drop, the energy taken and, when there is any, the extra energy.
    row.prizesAfter = [](const Json& record) {
        std::vector<BattleTypes::Prize> prizes;
        const Json* drops = JsonField::find(record, "dropData");
        if (!drops || !drops->is_array() || drops->empty()) return prizes;
        const Json& first = (*drops)[0];
        prizes.push_back({JsonField::wholeOr(first, "objectID", 0), JsonField::wholeAt(first, "objectCount"), {}});
        prizes.push_back({BattleTypes::kPrizeEnergy, JsonField::wholeAt(record, "robRegularEnergy"), {}});
        if (JsonField::wholeOr(record, "robRegularExtraEnergy", 0) > 0)
            prizes.push_back({BattleTypes::kPrizeExtraEnergy, JsonField::wholeAt(record, "robRegularExtraEnergy"), {}});
        return prizes;
    };
    BattleTypes::add(BT::BattleEngergy, std::move(row));
}
