// The dungeon and daily-copy fight replies. A biography fight's reply keeps its first-win
// diamonds (0 without), replaces the role and, after a win, adds the level to the record;
// an epic's reply, after a win, applies its drops without a tip and adds the epic; the
// daily fight's start only hands back, and its result replaces the daily record with
// `mapDB`, applies the drops without a tip and replaces the role. Each fight result is
// handed on to the battle flow, which shows it. The daily record the server pushes on
// its own replaces the daily record too.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kDungeonReasonText = 201001;
constexpr int64_t kDailyCopyReasonText = 201002;

int64_t wholeOf(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)).value_or(0); }

void takeRole(const Json& data, int64_t reason) {
    const Json& roleDB = reply::field(data, "roleDB");
    if (g_selfModel && roleDB.is_object()) g_selfModel->setRoleData(roleDB, texts::get(reason));
}

bool fightWon() { return g_dungeonManager && g_dungeonManager->getFightRes() == 1; }

}  // namespace

SVR_REPLY_FAMILY(DungeonReplies) {
    setHandler("s_BioChallenge", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                    const Json&) {
        if (g_dungeonManager) g_dungeonManager->setDiamond(wholeOf(data, "diamond"));
        takeRole(data, kDungeonReasonText);
        if (fightWon()) g_dungeonManager->updateDungeonData(wholeOf(data, "bioID"), DungeonManager::kLevelWon);
        reply::call(callback, data, code);
    });

    setHandler("s_EpicChallenge", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        if (fightWon()) {
            dealWithDropDataList(reply::field(data, "dropData"), true);
            g_dungeonManager->updateDungeonData(wholeOf(data, "epicID"), DungeonManager::kEpicWon);
        }
        reply::call(callback, data, code);
    });

    setHandler("s_DailyCopyBeginChallenge", [](const std::string& code, const Json&, const Callback& callback,
                                               const Json&, const Json&) { reply::call(callback, Json(), code); });

    setHandler("s_DailyCopyChallenge", [this](const std::string& code, const Json& data, const Callback& callback,
                                              const Json&, const Json&) {
        if (const Json& record = reply::field(data, "mapDB"); g_dailyCopyManager && record.is_object())
            g_dailyCopyManager->setSvrDailyMapData(record);
        dealWithDropDataList(reply::field(data, "dropData"), true);
        takeRole(data, kDailyCopyReasonText);
        reply::call(callback, data, code);
    });

    setHandler("s_QueryDailyCopyDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        if (const Json& record = reply::field(data, "mapDB"); g_dailyCopyManager && record.is_object())
            g_dailyCopyManager->setSvrDailyMapData(record);
        reply::call(callback, Json(), code);
    });

    // The temple's task completion hands its award on to the temple view that shows it.
    setHandler("s_submitMission", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                     const Json&) { reply::call(callback, data, code); });
}
