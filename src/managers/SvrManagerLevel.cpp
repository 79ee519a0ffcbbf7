// The replies of the campaign map and the elite map: the map records, a barrier fight's
// result, resets and sweeps, chapter and barrier boxes, chapter rewards and the first
// chapter's star boxes. A request whose parameters carry `mapType` 2 is about the elite
// map and goes to the elite model; any other to the campaign model. A barrier is keyed
// mapID x 100 + sceneID.
//
// A fight result without drops (`allDrop` absent or empty) applies none and goes on; a
// reset whose `sceneData` is short changes no count but still takes the diamonds the
// server took.
#include <nlohmann/json.hpp>

#include "config/BattleTypeTraits.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "engine/Context.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/ReplyFields.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kFightReason = 117020;
constexpr int64_t kSweepReason = 117021;
constexpr int64_t kChapterRewardReason = 117022;
constexpr int64_t kResetReason = 201046;

bool isElite(const Json& params) { return JsonField::whole(reply::field(params, "mapType")).value_or(0) == 2; }

int64_t wholeOf(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)).value_or(0); }

int64_t barrierKey(const Json& data) { return wholeOf(data, "mapID") * 100 + wholeOf(data, "sceneID"); }

std::shared_ptr<LevelData> barrierOf(bool elite, int64_t key) {
    if (elite) return g_eliteManager ? g_eliteManager->getBarrierData(key) : nullptr;
    return g_levelManager ? g_levelManager->getBarrierData(key) : nullptr;
}

void takeRole(const Json& data, int64_t reason) {
    const Json& roleDB = reply::field(data, "roleDB");
    if (g_selfModel && roleDB.is_object()) g_selfModel->setRoleData(roleDB, texts::get(reason));
}

// The found pirate: the first of `pirateEvent`; an absent or empty list clears an earlier one.
void takePirate(const Json& data) {
    const Json& events = reply::field(data, "pirateEvent");
    if (!g_levelManager) return;
    g_levelManager->setPirateFound(events.is_array() && !events.empty() ? events.front() : Json(nullptr));
}

// {id, count} of each drop, in the reply's order.
Json idCounts(const Json& drops) {
    Json list = Json::array();
    if (!drops.is_array()) return list;
    for (const Json& drop : drops)
        list.push_back({{"id", reply::field(drop, "objectID")}, {"count", reply::field(drop, "objectCount")}});
    return list;
}

}  // namespace

SVR_REPLY_FAMILY(LevelReplies) {
    setHandler("s_GetMapDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                     const Json& params, const Json&) {
        if (isElite(params)) {
            if (g_eliteManager) g_eliteManager->setEliteData(reply::field(data, "mapDB"));
        } else if (g_levelManager) {
            g_levelManager->setLevelData(reply::field(data, "mapDB"));
            g_levelManager->setStarAward(reply::field(data, "starAward"));
        }
        reply::call(callback, Json(), code);
    });

    // The elite chapter view asks for the elite record by its own request.
    setHandler("s_GetEliteMapDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        if (g_eliteManager) g_eliteManager->setEliteData(reply::field(data, "mapDB"));
        reply::call(callback, Json(), code);
    });

    setHandler("s_ChallengeBarrierCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                               const Json& params, const Json&) {
        takeRole(data, kFightReason);
        const bool elite = isElite(params);
        const int64_t key = barrierKey(data);
        // A first win (the record holds no star yet) is reported once.
        const auto campaign = battleTraitsOf(LevelManager::currentBattleType()).campaign;
        if (g_sdkManager && campaign != BattleTypeTraits::Campaign::None) {
            const bool eliteStage = campaign == BattleTypeTraits::Campaign::Elite;
            const auto record = barrierOf(eliteStage, key);
            if (!record || record->getStar() == 0) {
                if (eliteStage)
                    g_sdkManager->SDK_DataEye_onEventEliteStage(key);
                else
                    g_sdkManager->SDK_DataEye_onEventMainStage(key);
            }
        }
        Json entries = Json::object();
        entries[std::to_string(key)] = reply::field(data, "sceneData");
        if (elite && g_eliteManager) g_eliteManager->addCurFightLevel(entries);
        if (!elite && g_levelManager) g_levelManager->addCurFightLevel(entries);

        const Json& allDrop = reply::field(data, "allDrop");
        if (allDrop.is_array() && !allDrop.empty()) {
            const Json& drops = reply::field(allDrop.front(), "dropData");
            if (drops.is_array())
                for (const Json& drop : drops) dealWithDropDB(drop);
        }
        const Json& firstReward = reply::field(data, "firstReward");
        if (firstReward.is_array())
            for (const Json& drop : firstReward) dealWithDropDB(drop);
        reply::call(callback, data, code);
        takePirate(data);
    });

    setHandler("s_ResetBarrierCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json& params, const Json&) {
        const Json& sceneData = reply::field(data, "sceneData");
        if (auto record = barrierOf(isElite(params), barrierKey(data))) {
            const auto times = sceneData.is_array() && sceneData.size() >= 3 ? JsonField::whole(sceneData[1]) : std::nullopt;
            const auto resets = sceneData.is_array() && sceneData.size() >= 3 ? JsonField::whole(sceneData[2]) : std::nullopt;
            if (times && resets) {
                record->setTimes(*times);
                record->setResetTimes(*resets);
            } else {
                platform::Log::warning("svr: the reset of barrier {} names no counts", barrierKey(data));
            }
        }
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kResetReason);
        reply::call(callback, Json(), code);
    });

    // Every sweep counts against the fight limit, but the barrier's fight count event goes
    // once. The sweep tip applies each sweep's drops as it shows it.
    setHandler("s_MopupBarrierCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json& params, const Json&) {
        takeRole(data, kSweepReason);
        const int64_t key = barrierKey(data);
        const Json& allDrop = reply::field(data, "allDrop");
        if (auto record = barrierOf(isElite(params), key)) {
            record->setTimes(record->getTimes() + int64_t(allDrop.is_array() ? allDrop.size() : 0));
            if (g_gameContext)
                g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::BATTLENUM}, {"addcount", 1}, {"battleID", key}});
        }
        takePirate(data);
        const Json& levelEvent = reply::field(data, "levelEvent");
        if (!levelEvent.is_null()) {
            if (g_levelManager) g_levelManager->setLevelUp(levelEvent);
            if (g_sdkManager) g_sdkManager->onLog("onRoleLevelup");
        }
        reply::call(callback, allDrop, code);
    });

    setHandler("s_TakeMapBoxCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json& params, const Json&) {
        const int64_t box = wholeOf(data, "mapID") * 10 + wholeOf(data, "quality");
        if (isElite(params)) {
            if (g_eliteManager) g_eliteManager->addBoxReward(box);
        } else if (g_levelManager) {
            g_levelManager->addBoxReward(box);
        }
        const Json& drops = reply::field(data, "dropData");
        dealWithDropDataList(drops, true);
        reply::call(callback, idCounts(drops), code);
    });

    // The box's model flag is set by the box views once they hear the reply.
    setHandler("s_TakeSceneBoxCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        const Json& drops = reply::field(data, "dropData");
        dealWithDropDataList(drops);
        reply::call(callback, Json::array({barrierKey(data), idCounts(drops)}), code);
    });

    setHandler("s_TakeMapRewardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        takeRole(data, kChapterRewardReason);
        if (g_levelManager) g_levelManager->addMapReward(wholeOf(data, "mapID"));
        Json shown = Json::array();
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array())
            for (const Json& drop : drops) {
                shown.push_back(getConfigDataByTypeAndID(drop));
                dealWithDropDB(drop);
            }
        if (g_tipManager && !shown.empty()) g_tipManager->showGetReward(shown);
        reply::call(callback, Json(), code);
    });

    // The dungeon record when the level hub's dungeon tab finds none; marked fetched once
    // the caller has built from it.
    setHandler("s_QuertBioCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                   const Json&) {
        if (g_dungeonManager) g_dungeonManager->setDungeonData(reply::field(data, "bioDB"));
        reply::call(callback, Json(), code);
        if (g_dungeonManager) g_dungeonManager->setFirstGetData(true);
    });

    setHandler("s_BioGetRewrd", [this](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                       const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"));
        if (g_dungeonManager) g_dungeonManager->updateDungeonData(wholeOf(data, "bioID"), DungeonManager::kBoxTaken);
        reply::call(callback, Json(), code);
    });

    setHandler("s_takeStarBoxCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        if (g_levelManager) g_levelManager->setStarAward(reply::field(data, "starAward"));
        dealWithDropDataList(reply::field(data, "dropDataArr"));
        reply::call(callback, Json(), code);
    });
}
