#include "managers/PirateManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"

using platform::Json;

std::unique_ptr<PirateManager> g_pirateManager;

PirateManager::PirateManager() {
    // pirateArr, hots, featDB and the two top lists stay absent until the first reply.
    setValue("featValue", 0);
    setValue("damageValue", 0);
    setValue("featRank", 0);
    setValue("damageRank", 0);
    Json rewards = Json::array();
    if (g_clientDB) {
        if (const ConfigTable* table = g_clientDB->findTable("piratefeatsreward"))
            table->forEachRow([&rewards](const Json& row) { rewards.push_back(row); });
    }
    setValue("piratefeatsreward", rewards);
    setValue("fightData", Json{{"monHurt", Json::object()}});
    setValue("isFb", false);
    setValue("isDouble", false);
}
