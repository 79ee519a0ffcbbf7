// The guild war on a city: a chain of battles against the city's defenders, its score and
// damage totalled over the chain.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/GuildManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {

// The next defender of the guild war: the guard's life by station is kept before the
// battle against it starts.
void allianceBattleReply(const std::string&, const Json& data, const SvrManager::Callback& callback, const Json&,
                         const Json&) {
    if (g_guildManager) g_guildManager->setGuildMonsterHp(data);
    if (callback) callback(data, "success");
}

}  // namespace

void battle_rows::addGuildFight() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.beginGuildChain();
        m.setBoxNumForBattle(0);
        m.setGuildFightEnemyData(enemy);
        m.fillGuildMonsterHp(true);
    };
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        const Json msg = g_guildManager ? g_guildManager->readSelBuildData("battleMsg") : Json(nullptr);
        return BattleTypes::Request{"AllianceAttackCity",
                                    {{"win", win ? 1 : 0},
                                     {"position", JsonField::wholeOr(msg, "position", 0)},
                                     {"cityID", JsonField::wholeOr(msg, "cityID", 0)},
                                     {"atkValue", m.damageList(false)}}};
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "guild"}, {"view", "GuildBattleInfoView"}}; };
    row.replies = {{"AllianceAttackCity", nullptr},
                   {"AllianceBattle", SvrManager::Handler(allianceBattleReply), false}};
    row.cityReturn = {[](BattleCity& city) {
                          BattleTypes::openAfterRequest(city, "AllianceFight", Json::object(), {{"isEnemy", true}});
                      },
                      false};
    row.winMovesTutorial = false;
    // The guards' life as the last reply of the war left it.
    row.enemyLife = [](Json& wave, const std::vector<int>& stations) {
        if (!g_guildManager) return;
        const Json& guardHp = g_guildManager->getGuildMonsterHp();
        for (int station : stations)
            if (const auto cur = BattleTypes::lifeAt(guardHp, station)) wave[std::to_string(station)]["otherAttr"]["_curhp"] = *cur;
    };
    row.warScore = true;
    row.winTitledForDamage = true;
    row.refusedNextShowsWin = true;
    BattleTypes::add(BT::BattleGuildFight, std::move(row));
}
