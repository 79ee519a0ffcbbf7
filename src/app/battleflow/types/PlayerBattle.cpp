// A friendly fight against a friend's team; it sends no result.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "managers/LevelManager.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"

using platform::Json;
namespace BT = G_BATTLE_TYPE_TAB;

void battle_rows::addPlayer() {
    BattleTypes::Row row;
    row.setup = BattleTypes::againstATeam;
    row.wayBack = [](BattleManager&) { return Json{{"folder", "friend"}, {"view", "FriendView"}}; };
    row.cityReturn = BattleTypes::backToStart(true);
    row.winMovesTutorial = false;
    // The fight's own stars are its result, won or lost.
    row.ownResult = [](BattleManager& m, bool) {
        m.battleResultCbk(Json{{"starNum", g_levelManager ? g_levelManager->getStar() : 0}});
        return true;
    };
    row.snapshotWithoutPvpHurt = true;
    row.lossShowsPrize = false;
    row.winShowsRewards = false;
    BattleTypes::add(BT::BattlePlayer, std::move(row));
}
