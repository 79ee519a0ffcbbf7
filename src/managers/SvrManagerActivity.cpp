// The activity replies of the server link: the activity configuration and the daily data,
// and the claims and purchases of the activity pages that do more than store a progress
// block and show their drops (those are SvrManagerActivityClaim.cpp). Each handler stores
// the blocks its reply brings in the activity store by name, books what the server paid
// or took, and then calls the caller back.
//
// A progress block the reply leaves out keeps what the store had: a reply that does not
// carry a block has not changed it, and storing its absence would lose the progress.
//
// Callback results: the reply's data, except "takePromotionGift", "takePromotionCodeGift",
// "NewPackage" and "takeChargeRebateAward", which hand back nothing.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/ReplyFields.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kVipWeeklyReason = 201011;
constexpr int64_t kGoldBoxReason = 201040;
constexpr int64_t kExchangeReason = 201017;
constexpr int64_t kChargeRebateReason = 201051;
constexpr int64_t kEnergyTreeReason = 201052;
constexpr int64_t kBuyFundReason = 201053;
constexpr int64_t kFundRebateReason = 201054;
// The gift-code dialog's title and text, and the log line of a used code.
constexpr int64_t kTextGiftCodeTitle = 145006;
constexpr int64_t kTextGiftCodeDesc = 145007;
constexpr int64_t kTextGiftCodeUsed = 145008;
constexpr int kGiftCodeLogPoint = 10001;

// Stores the reply's block `name` under its own name; a block the reply lacks is left.
void keep(const Json& data, const char* name) {
    const Json& block = reply::field(data, name);
    if (g_activityManager && !block.is_null()) g_activityManager->setValue(name, block);
}

// The VIP record the reply brings replaces the player's; none leaves it.
void keepVip(const Json& data) {
    const Json& vip = reply::field(data, "vipDB");
    if (g_selfModel && vip.is_object()) g_selfModel->setVipDB(vip);
}

// The first drop of the list whose object is the web promotion's reward, if any.
bool holdsWebReward(const Json& drops) {
    const auto webReward = g_clientDB ? g_clientDB->getCtrlWhole("spread_web_reward_id") : std::nullopt;
    if (!webReward || !drops.is_array()) return false;
    for (const Json& drop : drops)
        if (JsonField::wholeAt(drop, "objectID") == webReward) return true;
    return false;
}

}  // namespace

SVR_REPLY_FAMILY(ActivityReplies) {
    // The daily data: the configuration and the progress blocks, and the first-recharge
    // progress for the first-gift steps.
    setHandler("s_queryDailyDBCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (g_activityManager && data.is_object()) {
            g_activityManager->setData(data);
            g_activityManager->setFirstGift(reply::field(data, "topupDB"));
        }
        reply::call(callback, data, code);
    });

    // The configuration, stamped with the local time it came, so the hub knows when to ask
    // again.
    setHandler("s_queryActivityConfigCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                              const Json&, const Json&) {
        if (g_activityManager) {
            g_activityManager->setQueryActivityConfigTimestamp(platform::SystemClock::current().epochSeconds());
            if (data.is_object()) g_activityManager->setData(data);
        }
        reply::call(callback, data, code);
    });

    setHandler("s_buyVipWeeklyAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                const Json&, const Json&) {
        keep(data, "actVipDB");
        reply::spendDiamonds(reply::field(data, "diamond"), kVipWeeklyReason);
        dealWithDropDataList(reply::field(data, "dropData"));
        reply::call(callback, data, code);
    });

    // A dig that found nothing opens no dialog; its price is taken all the same.
    setHandler("s_digGoldMineCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        keep(data, "goldMineDB");
        const Json& drops = reply::field(data, "dropData");
        dealWithDropDataList(drops, !drops.is_array() || drops.empty());
        // The mine's price is booked with the player model's own reason.
        const int64_t price = JsonField::whole(reply::field(data, "diamondExpend")).value_or(0);
        if (g_selfModel && price != 0) g_selfModel->addDiamond(-price);
        reply::call(callback, data, code);
    });

    setHandler("s_takeGoldMineBoxCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        keep(data, "goldMineDB");
        reply::earnGold(reply::field(data, "goldAccu"), kGoldBoxReason);
        reply::call(callback, data, code);
    });

    setHandler("s_exchangeObjectCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        keep(data, "activityDB");
        keep(data, "actExchange");
        dealWithDropDataList(reply::field(data, "dropData"));
        reply::bookItems(reply::field(data, "itemExpend"), -1, kExchangeReason);
        reply::call(callback, data, code);
    });

    for (const char* cbk : {"s_takePromotionGiftCbk", "s_takePromotionCodeGiftCbk"})
        setHandler(cbk, [this](const std::string& code, const Json& data, const Callback& callback, const Json&,
                               const Json&) {
            keep(data, "promotionDB");
            dealWithDropDataList(reply::field(data, "dropData"));
            reply::call(callback, Json(), code);
        });

    setHandler("s_newPackageEventCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        keep(data, "promotionDB");
        reply::call(callback, Json(), code);
    });

    setHandler("s_takeWebGiftCodeCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        keep(data, "activityDB");
        reply::call(callback, data, code);
    });

    // The rebate leaves the store before its diamonds arrive, so whoever hears of the new
    // diamonds finds no rebate left to take.
    setHandler("s_takeChargeRebateAwardCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                                const Json&, const Json&) {
        if (g_activityManager) g_activityManager->setValue("topupRebate", Json());
        reply::earnDiamonds(reply::field(data, "addDiamond"), kChargeRebateReason);
        keepVip(data);
        reply::call(callback, Json(), code);
    });

    setHandler("s_takeHPCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                 const Json&) {
        keep(data, "dailyDB");
        reply::earnHp(reply::field(data, "hp"), kEnergyTreeReason);
        reply::earnDiamonds(reply::field(data, "diamond"), kEnergyTreeReason);
        reply::call(callback, data, code);
    });

    setHandler("s_takeMonthCardAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                 const Json&, const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"));
        keepVip(data);
        reply::call(callback, data, code);
    });

    setHandler("s_buyFundCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                  const Json&) {
        keep(data, "dailyDB");
        reply::spendDiamonds(reply::field(data, "diamond"), kBuyFundReason);
        if (const Json& buyers = reply::field(data, "buyerNum"); g_activityManager && !buyers.is_null())
            g_activityManager->setValue("fundNum", buyers);
        reply::call(callback, data, code);
    });

    setHandler("s_clickAd", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                               const Json&) {
        if (g_activityManager) g_activityManager->setValue("epicSuitAd", 1);
        reply::call(callback, data, code);
    });

    setHandler("s_takeFundRebateCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        keep(data, "dailyDB");
        reply::earnDiamonds(reply::field(data, "diamond"), kFundRebateReason);
        reply::call(callback, data, code);
    });

    setHandler("s_takeFundAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        keep(data, "dailyDB");
        dealWithDropDataList(reply::field(data, "dropData"));
        reply::call(callback, data, code);
    });

    // The web promotion's reward shows in the gift-code dialog instead of the reward
    // dialog; the used code is logged once the caller has heard.
    setHandler("s_useGiftCodeCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        const Json& drops = reply::field(data, "dropData");
        const bool webReward = holdsWebReward(drops);
        dealWithDropDataList(drops, webReward);
        if (webReward && g_tipManager) {
            const Json& first = drops.front();
            g_tipManager->showGiftCodeTips(texts::get(kTextGiftCodeTitle), texts::get(kTextGiftCodeDesc),
                                           reply::field(first, "objectID"), reply::field(first, "objectCount"));
        }
        reply::call(callback, data, code);
        if (g_sdkManager)
            g_sdkManager->onLogPost(kGiftCodeLogPoint, texts::get(kTextGiftCodeUsed) + "：" +
                                                           JsonField::shownText(reply::field(data, "giftCode")));
    });

    setHandler("s_takeTopupAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        dealWithDropDataList(reply::field(data, "dropData"));
        keep(data, "topupDB");
        reply::call(callback, data, code);
    });

    // The timed extra rewards, sent by no request of their own.
    setHandler("s_getExtRewardEventCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        if (g_clientDB) g_clientDB->setExtReward(data.is_null() ? std::optional<Json>() : std::optional<Json>(data));
        reply::call(callback, data, code);
    });
}
