// The expedition's and the pirates' replies. Each expedition reply brings the run's
// record (`expeditionDB`), stored over the manager's fields after the reply's currencies
// and drops are credited; the fight and the sweep also move the hub's reward flag, the
// reset clears the hub's reset flag and refreshes the adventure red point. The pirate
// replies fill `g_pirateManager`; a pirate fight query hands its code, refused or not, to
// the view that decides whether the fight starts.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ExpeditionManager.h"
#include "managers/PirateManager.h"
#include "managers/ReplyFields.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The reason constants are text ids. The fight and sweep ones are turned into text in
// addCurrencies, the reset and treasure ones go to spendDiamonds as ids.
constexpr int64_t kFightCurrencyReason = 201038;
constexpr int64_t kSweepCurrencyReason = 201039;
constexpr int64_t kResetReason = 201049;
constexpr int64_t kTreasureReason = 201050;
constexpr int64_t kAdventureSystem = 900;
// Passed as the reward dialog's z-order for pirate awards; dealWithDropDataList uses 0 when a
// caller gives none.
constexpr int kTakeAwardZOrder = 100;

// A reply without an expeditionDB object leaves the manager's current record untouched.
void storeRecord(const Json& data) {
    const Json& db = reply::field(data, "expeditionDB");
    if (g_expeditionManager && db.is_object()) g_expeditionManager->setData(db);
}

// Books the gold and titan found directly on the given object, which is the whole reply for a
// fight and one list element for a sweep. An amount that is no whole number counts as 0, and a
// zero is not booked: gold 500 without titan makes one addGold call and no addTitan call.
void addCurrencies(const Json& entry, int64_t reason) {
    if (!g_selfModel) return;
    const auto gold = JsonField::whole(reply::field(entry, "gold")).value_or(0);
    const auto titan = JsonField::whole(reply::field(entry, "titan")).value_or(0);
    if (gold != 0) g_selfModel->addGold(gold, texts::get(reason));
    if (titan != 0) g_selfModel->addTitan(titan, texts::get(reason));
}

// Unlike storeRecord, this writes even when the field is missing: the flag then becomes 0, which
// clears an earlier value.
void noteReward(const Json& data) {
    if (g_riskManager)
        g_riskManager->setExpeditionReward(JsonField::whole(reply::field(data, "expeditionReward")).value_or(0));
}

// An empty list or object counts as no drops. That matters where the dialog is wanted, since
// dealWithDropDataList would open it for an empty list too.
bool hasDrops(const Json& drops) { return (drops.is_array() || drops.is_object()) && !drops.empty(); }

}  // namespace

// Handlers that change state do so before calling back, so a caller that reads the managers from
// its callback sees the new values. Keep that order when adding a reply.
SVR_REPLY_FAMILY(ExpeditionReplies) {
    for (const char* name : {"s_ExpeditionGetDataCbk", "s_ExpeditionChooseBuffCbk"})
        setHandler(name, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                            const Json&) {
            storeRecord(data);
            reply::call(callback, data, code);
        });
    setHandler("s_ExpeditionGetRankCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        const Json& rank = reply::field(data, "rank");
        // Whatever the rank holds is stored as it came; only a null is skipped, which keeps the
        // previous ranking.
        if (g_expeditionManager && !rank.is_null()) g_expeditionManager->setValue("rank", rank);
        reply::call(callback, data, code);
    });
    // The fight's result: the result panel shows the drops, so they come without the dialog.
    setHandler("s_ExpeditionChallengeCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                  const Json&, const Json&) {
        // A fight reply carries its gold and titan at the top level, so the reply itself is the
        // entry here.
        addCurrencies(data, kFightCurrencyReason);
        if (hasDrops(reply::field(data, "dropData"))) dealWithDropDataList(reply::field(data, "dropData"), true);
        storeRecord(data);
        noteReward(data);
        reply::call(callback, data, code);
    });
    setHandler("s_ExpeditionResetCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        // The diamonds are booked from what the reply says was spent, not from a price known to
        // the client.
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kResetReason);
        storeRecord(data);
        // The reset flag is set to 0 outright, without reading anything from the reply.
        if (g_riskManager) g_riskManager->setExpeditionReset(0);
        reply::call(callback, data, code);
        // The event goes out last, after the record, the flag and the caller's callback, so
        // whoever redraws the red point on it finds the reset already in place.
        if (g_gameContext) {
            Json event{{"name", CITY_MSG::RED_POINT}, {"sysID", kAdventureSystem}};
            g_gameContext->dispatchEvt(event);
        }
    });
    // A sweep passes several barriers; each brings its own gold and titan.
    setHandler("s_ExpeditionMopupCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                              const Json&, const Json&) {
        const Json& currencies = reply::field(data, "currencyArr");
        // Each barrier is booked on its own: gold 100 and 50 make two addGold calls, not one of
        // 150. A reply without the list books no currency, but the drops, the record and the
        // reward flag below are still handled.
        if (currencies.is_array())
            for (const auto& entry : currencies) addCurrencies(entry, kSweepCurrencyReason);
        if (hasDrops(reply::field(data, "dropData"))) dealWithDropDataList(reply::field(data, "dropData"), true);
        storeRecord(data);
        noteReward(data);
        reply::call(callback, data, code);
    });
    setHandler("s_ExpeditionBuyTreasureCbk", [this](const std::string& code, const Json& data,
                                                    const Callback& callback, const Json&, const Json&) {
        // This reply names its cost "diamond", where the reset reply uses "diamondExpend".
        reply::spendDiamonds(reply::field(data, "diamond"), kTreasureReason);
        // The drops are credited without the dialog; the caller receives the whole reply and can
        // show them from there.
        if (hasDrops(reply::field(data, "dropData"))) dealWithDropDataList(reply::field(data, "dropData"), true);
        // This handler stores no expeditionDB, so the bought treasure is marked in the manager by
        // hand. Without this line the field would keep its old value until another reply brought a
        // record.
        if (g_expeditionManager) g_expeditionManager->setValue("treasureTake", 1);
        reply::call(callback, data, code);
    });

    setHandler("s_corsairQueryPirate", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        // setData must come first: dealWithPirateData takes no argument and so depends on what the
        // manager already holds. A reply that is no object skips both, yet the caller is still
        // called back.
        if (g_pirateManager && data.is_object()) {
            g_pirateManager->setData(data);
            g_pirateManager->dealWithPirateData();
        }
        reply::call(callback, Json(), code);
    });
    setHandler("s_corsairQueryRank", [](const std::string& code, const Json& data, const Callback& callback,
                                        const Json&, const Json&) {
        // The five fields are handed over without a check here, so the setters also receive
        // whatever a missing field reads as. The caller gets a null instead of the lists and has
        // to take them from the manager.
        if (g_pirateManager) {
            g_pirateManager->setFeatRank(reply::field(data, "featRank"));
            g_pirateManager->setDamageRank(reply::field(data, "damageRank"));
            g_pirateManager->setFeatTopN(reply::field(data, "featTopN"));
            g_pirateManager->setDamageTopN(reply::field(data, "damageTopN"));
            g_pirateManager->setRankHots(reply::field(data, "hots"));
        }
        reply::call(callback, Json(), code);
    });
    // The send path calls this one for a refusal too: the view reads the code.
    setHandler("s_corsairQueryFight", [](const std::string& code, const Json&, const Callback& callback, const Json&,
                                         const Json&) { reply::call(callback, Json(code), code); });
    setHandler("s_corsairAttackPirate", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) { reply::call(callback, data, code); });
    setHandler("s_corsairTakeAward", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        // The award is marked before its drops are credited, and also when the reply brings no
        // drops.
        if (g_pirateManager) g_pirateManager->updateFeatsReward(reply::field(data, "awardID"));
        if (hasDrops(reply::field(data, "dropData")))
            dealWithDropDataList(reply::field(data, "dropData"), false, kTakeAwardZOrder);
        reply::call(callback, Json(), code);
    });
    setHandler("s_corsairSharePirate", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        // The shared pirate is taken from the reply's pirateID, not from the request's parameters.
        if (g_pirateManager) g_pirateManager->sharePirate(reply::field(data, "pirateID"));
        reply::call(callback, Json(), code);
    });
}
