#include "app/battleflow/BattleResultHandlers.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "config/ClientDB.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

using platform::Json;

const std::vector<std::string>& BattleResultHandlers::resultKeys() {
    static const std::vector<std::string> keys{
        "ArenaChallenge",   "RobHoly",         "ExpeditionChallenge",  "CorsairAttackPirate", "BioChallenge",
        "EpicChallenge",    "DailyCopyChallenge", "GuildCopyFight",    "AllianceAttackCity",  "ChallengeBarrier",
        "attackBoss",       "EnergyAttackOpponent", "LeagueChallenge", "TheFameChallenge"};
    return keys;
}

namespace {

void passOn(const std::string&, const Json& data, const SvrManager::Callback& callback, const Json&, const Json&) {
    if (callback) callback(data, "success");
}

// The pirate boss's reply is taken whatever its code: a boss that is not open yet says so
// and the battle is left after a moment.
void attackBoss(const std::string& code, const Json& data, const SvrManager::Callback& callback, const Json&,
                const Json&) {
    if (code == "pirateboss_opening") {
        if (g_battleManager) g_battleManager->setRefusalTaken();
        if (g_tipManager && g_clientDB) g_tipManager->flyMsg(g_clientDB->getTextByID(200184));
        auto scene = platform::Director::getInstance().getRunningScene();
        if (scene) {
            scene->scheduleOnce([](float) {
                if (g_battleManager) g_battleManager->exitBattleScene();
            }, 1.5f, "battle.leaveClosedBoss");
        } else if (g_battleManager) {
            g_battleManager->exitBattleScene();
        }
        return;
    }
    // Any other refusal ends through the send's failure route.
    if (code != "success") return;
    if (callback) callback(data, code);
}

// The next defender of the guild war: the guard's life by station is kept before the
// battle against it starts.
void allianceBattle(const std::string&, const Json& data, const SvrManager::Callback& callback, const Json&,
                    const Json&) {
    if (g_guildManager) g_guildManager->setGuildMonsterHp(data);
    if (callback) callback(data, "success");
}

}  // namespace

void BattleResultHandlers::install() {
    if (!g_svrManager) return;
    for (const auto& key : resultKeys()) {
        const auto entry = g_svrManager->getRequestCmd(key);
        if (!entry || entry->cbk.empty() || g_svrManager->hasHandler(entry->cbk)) continue;
        g_svrManager->setHandler(entry->cbk, key == "attackBoss" ? SvrManager::Handler(attackBoss)
                                                                 : SvrManager::Handler(passOn));
    }
    for (const char* key : {"AllianceBattle", "QureyGuildCopyData"}) {
        const auto entry = g_svrManager->getRequestCmd(key);
        if (entry && !entry->cbk.empty() && !g_svrManager->hasHandler(entry->cbk))
            g_svrManager->setHandler(entry->cbk, std::string(key) == "AllianceBattle" ? SvrManager::Handler(allianceBattle)
                                                                                       : SvrManager::Handler(passOn));
    }
}
