// The idle battle's reply handlers: each applies what its reply carries (the level-up
// event, the role record, the drops) to the models, sets the idle clocks to the server's
// times, and then hands the reply's data to the requester.
#include <nlohmann/json.hpp>

#include "managers/HandUpManager.h"
#include "managers/LevelManager.h"
#include "managers/ReplyFields.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// A null levelEvent ends this early, so neither the level manager nor the SDK log hears of a
// level-up that did not happen.
void takeLevelEvent(const Json& data) {
    const Json& levelEvent = reply::field(data, "levelEvent");
    if (levelEvent.is_null()) return;
    if (g_levelManager) g_levelManager->setLevelUp(levelEvent);
    if (g_sdkManager) g_sdkManager->onLog("onRoleLevelup");
}

// Only an object reaches the model; a reply whose roleDB is absent or of another type leaves the
// role record as it was.
void takeRole(const Json& data) {
    const Json& roleDB = reply::field(data, "roleDB");
    if (g_selfModel && roleDB.is_object()) g_selfModel->setRoleData(roleDB);
}

std::optional<int64_t> timeOf(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)); }

// An empty array counts as no drops, which decides the clock in s_OnlineBootyAwardCBK. The array
// check also keeps the loops below from walking the values of an object as if they were drops.
bool hasDrops(const Json& data) {
    const Json& drops = reply::field(data, "dropData");
    return drops.is_array() && !drops.empty();
}

}  // namespace

SVR_REPLY_FAMILY(HandUpReplies) {
    setHandler("s_OfflineAwardCBK", [this](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        takeLevelEvent(data);
        takeRole(data);
        if (g_handUpManager) {
            // A reply without the times leaves the clocks as they stand.
            if (auto sync = timeOf(data, "syncTime")) g_handUpManager->setHangupSyncTime(*sync);
            // Unlike its two neighbours this call is not guarded: the optional itself is passed,
            // empty when the reply has no whole bootySyncTime.
            g_handUpManager->setSepRewardSyncTime(timeOf(data, "bootySyncTime"));
            if (auto speed = timeOf(data, "speedNum")) g_handUpManager->setSpeedRewardTimes(*speed);
        }
        if (hasDrops(data))
            for (const Json& drop : reply::field(data, "dropData")) dealWithDropDB(drop);
        // The callback runs last, so a requester that reads the role, the clocks or the drops from
        // the models finds them already updated.
        reply::call(callback, data, code);
    });

    setHandler("s_OnlineBootyAwardCBK", [this](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        takeLevelEvent(data);
        takeRole(data);
        // Kept in a variable because it also picks the clock's source below. With drops the clock
        // takes bootySyncTime, without them serverTime: an empty dropData with serverTime 1000 and
        // bootySyncTime 400 passes 1000.
        const bool drops = hasDrops(data);
        if (drops)
            for (const Json& drop : reply::field(data, "dropData")) dealWithDropDB(drop);
        if (g_handUpManager)
            g_handUpManager->setSepRewardSyncTime(drops ? timeOf(data, "bootySyncTime") : timeOf(data, "serverTime"));
        reply::call(callback, data, code);
    });

    setHandler("s_OnlineSyncAwardCBK", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        takeRole(data);
        // The test is on the optional, not on the number, so a syncTime of 0 is still applied,
        // while a missing one leaves the clock alone.
        if (auto sync = timeOf(data, "syncTime"); sync && g_handUpManager) g_handUpManager->setHangupSyncTime(*sync);
        reply::call(callback, data, code);
    });

    setHandler("s_OnlineSpeedAwardCBK", [this](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        takeLevelEvent(data);
        takeRole(data);
        if (auto speed = timeOf(data, "speedNum"); speed && g_handUpManager) g_handUpManager->setSpeedRewardTimes(*speed);
        if (hasDrops(data))
            for (const Json& drop : reply::field(data, "dropData")) dealWithDropDB(drop);
        reply::call(callback, data, code);
    });
}
