// The replies of the timed events beside the activity hub: the seven-day and half-month
// events, the daily tasks and achievements, and the lucky turntable. Each stores what the
// reply brings in the activity store, books its drops and costs, and calls back with what
// the event's views read: the drops of a claim, the first drop of a half-price purchase,
// the task record of a task reply, the reply itself for the turntable.
#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The reason numbers go to reply::spendDiamonds with the price, so the two purchases are booked
// under different reasons.
constexpr int64_t kSevenHalfPriceReason = 201021;
constexpr int64_t kHalfMonthSpecialReason = 201023;
// The drawing order of the rewards of a daily task.
constexpr int kDailyRewardOrder = 100;

// The item a claim names: the request's `actID`, else the reply's.
int64_t claimedItem(const Json& params, const Json& data) {
    // The request wins whenever its id reads as a whole number, even 0: a request with 12 and a
    // reply with 15 give 12. The reply counts only when the request's id is absent or unreadable,
    // and 0 comes back when neither can be read.
    if (auto id = JsonField::whole(reply::field(params, "actID"))) return *id;
    return JsonField::whole(reply::field(data, "actID")).value_or(0);
}

// The result is a reference, so the null for an empty or non-array list is a static that outlives
// the call. A drop that is found belongs to the reply and must not be kept beyond it.
const Json& firstDrop(const Json& data) {
    const Json& drops = reply::field(data, "dropData");
    static const Json none;
    return drops.is_array() && !drops.empty() ? drops[0] : none;
}

}  // namespace

// Each handler updates the store and books drops and costs before it calls back, so a view that
// reads the store from its callback finds the new state. The manager checks guard only the store:
// without a manager the drops are still credited and the caller still gets its answer. The fourth
// argument is the request's own parameters, used where the claimed item must be known.
SVR_REPLY_FAMILY(ActivityEventReplies) {
    // ---- seven-day event ----
    setHandler("s_QuerySevenDBCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                       const Json&) {
        // The whole reply becomes the event's state and the caller gets null, so a view has to
        // read the result from the activity manager.
        if (g_activityManager) g_activityManager->setSeverActivity(data);
        reply::call(callback, Json(), code);
    });
    setHandler("s_TakeSevenAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                             const Json& params, const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"));
        // A claim and a half-price purchase both write 2; the last argument tells them apart, 0
        // for the claim here and 1 for the purchase.
        if (g_activityManager) g_activityManager->setSevenState(claimedItem(params, data), 2, 0);
        reply::call(callback, reply::field(data, "dropData"), code);
    });
    setHandler("s_BuyServenHalfCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json& params, const Json&) {
        const Json& drops = reply::field(data, "dropData");
        // Drops are credited one at a time here, not through the list call the other handlers use.
        // A field that is no array credits nothing, but the diamonds and the state below are still
        // booked.
        if (drops.is_array())
            for (const Json& drop : drops) dealWithDropDB(drop);
        reply::spendDiamonds(reply::field(data, "diamond"), kSevenHalfPriceReason);
        if (g_activityManager) g_activityManager->setSevenState(claimedItem(params, data), 2, 1);
        // Every drop was credited above, yet the caller receives just the first: three drops give
        // it drops[0], an empty list gives it null.
        reply::call(callback, firstDrop(data), code);
    });

    // ---- half-month event ----
    setHandler("s_halfMonthQueryDBCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        // As with the seven-day query, the caller gets null and reads the stored event instead.
        if (g_activityManager) g_activityManager->setHalfMonthActivity(data);
        reply::call(callback, Json(), code);
    });
    setHandler("s_halfMonthTakeAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                 const Json& params, const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"));
        // The item comes from the request first, so the right entry changes even when the reply
        // does not repeat the id.
        if (g_activityManager) g_activityManager->setHalfMonthState(claimedItem(params, data), 2, 0);
        reply::call(callback, reply::field(data, "dropData"), code);
    });
    setHandler("s_halfMonthBuySpecialCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                  const Json& params, const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"));
        reply::spendDiamonds(reply::field(data, "diamond"), kHalfMonthSpecialReason);
        // The 1 marks the special purchase, where the plain claim above passes 0 for the same
        // item.
        if (g_activityManager) g_activityManager->setHalfMonthState(claimedItem(params, data), 2, 1);
        reply::call(callback, firstDrop(data), code);
    });

    // ---- daily tasks and achievements ----
    setHandler("s_queryMissionDB", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                      const Json&) {
        // The same record goes to the store and to the caller, so a view may use either one.
        if (g_activityManager) g_activityManager->setDailyMissonData(reply::field(data, "missionDB"));
        reply::call(callback, reply::field(data, "missionDB"), code);
    });
    setHandler("s_queryAchieveDB", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                      const Json&) {
        if (g_activityManager) g_activityManager->setDailyAchieve(reply::field(data, "achieveDB"));
        reply::call(callback, reply::field(data, "achieveDB"), code);
    });
    setHandler("s_takeMissionAward", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        // The order is the third argument, so the second has to be spelled out as false to reach
        // it. The two handlers after this one pass the same pair.
        dealWithDropDataList(reply::field(data, "dropData"), false, kDailyRewardOrder);
        if (g_activityManager) g_activityManager->setDailyMissonData(reply::field(data, "missionDB"));
        reply::call(callback, reply::field(data, "missionDB"), code);
    });
    setHandler("s_takeAchieveAward", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"), false, kDailyRewardOrder);
        // A claim brings the full achievement record again, stored the same way as after a query,
        // so no single entry has to be patched here.
        if (g_activityManager) g_activityManager->setDailyAchieve(reply::field(data, "achieveDB"));
        reply::call(callback, reply::field(data, "achieveDB"), code);
    });
    setHandler("s_takeBox", [this](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                   const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"), false, kDailyRewardOrder);
        // Boxes belong to the task record: opening one refreshes missionDB, not the achievements.
        if (g_activityManager) g_activityManager->setDailyMissonData(reply::field(data, "missionDB"));
        // A box that pays VIP experience brings the new VIP record: a credited top-up.
        if (const Json& vip = reply::field(data, "vipDB"); vip.is_object()) {
            // The model takes the record before the event goes out, so a top-up listener that
            // reads the model sees the new VIP state. A box without a vipDB object skips both
            // steps.
            if (g_selfModel) g_selfModel->setVipDB(vip);
            if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", TOPUP_MSG::TOPUP}, {"data", data}});
        }
        // The caller comes last, after the VIP record and the top-up event, and gets the task
        // record, not the drops.
        reply::call(callback, reply::field(data, "missionDB"), code);
    });

    // ---- lucky turntable ----
    setHandler("s_queryTurntableConfig", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        // One check covers both setters, so the configuration and its positions are stored
        // together or not at all; the caller gets the reply either way.
        if (g_activityManager) {
            g_activityManager->setTurnTableConfig(reply::field(data, "turntableConfig"));
            g_activityManager->setTurnTablePositionConfig(reply::field(data, "turntablePositionConfig"));
        }
        reply::call(callback, data, code);
    });
    setHandler("s_queryTurntableDB", [](const std::string& code, const Json& data, const Callback& callback,
                                        const Json&, const Json&) {
        if (g_activityManager) {
            // The player's turntable state and the record list arrive in one reply but are kept
            // apart in the manager.
            g_activityManager->setTurnTableDB(reply::field(data, "turntableDB"));
            g_activityManager->setTurnTablePersonInfo(reply::field(data, "turntableRecordDB"));
        }
        reply::call(callback, data, code);
    });
    setHandler("s_drawTurntable", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        // A draw writes nothing to the activity store; the view learns the outcome from the reply
        // handed back below. The true differs from the task claims, which pass false.
        dealWithDropDataList(reply::field(data, "dropData"), true);
        reply::call(callback, data, code);
    });
    // Nothing is stored or credited for this reply; it only passes through to the caller.
    setHandler("s_recordPersonalInfo", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) { reply::call(callback, data, code); });
}
