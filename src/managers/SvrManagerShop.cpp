// The pet-family shops', the limited-time discount shop's and the sacred shop's replies.
// A pet-shop query or refresh keeps the reply's record as the asked shop's (the pet shop
// when the request named none); a refresh first takes its price: its diamonds, or, when it
// cost none, the refresh item from the bag. A pet-shop purchase marks the good bought,
// takes its price and credits each object alone, then tells analytics. Every discount
// reply keeps the shop's record; a purchase takes its price and credits each object alone,
// the rebate and the welfare rows credit theirs with the panel. A sacred purchase keeps
// the sacred record, counts the units, takes what it cost, credits the objects without the
// panel and, after the caller's callback, tells analytics.
#include <nlohmann/json.hpp>
#include <string>

#include "managers/ReplyFields.h"
#include "managers/SacredManager.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kPetShopBuyReasonText = 201018;
constexpr int64_t kPetShopRefreshReasonText = 201019;
constexpr int64_t kDiscountBuyReasonText = 201020;
constexpr int64_t kWonderShopReasonText = 201030;

int petShopTypeOf(const Json& params) { return int(JsonField::wholeOr(params, "shopType", 1)); }

// The reply with the asked shop type written in, as the shop's record keeps it.
void keepPetShop(const Json& data, const Json& params) {
    if (!g_shopManager) return;
    Json record = data;
    if (record.is_object()) record["shopType"] = petShopTypeOf(params);
    g_shopManager->setPetShop(record, petShopTypeOf(params));
}

// The price of a purchase: `curValue` of the currency `curType`.
void takePrice(const Json& data, int64_t reason) {
    const auto currency = JsonField::whole(reply::field(data, "curType"));
    if (currency) reply::bookItems(Json{{std::to_string(*currency), reply::field(data, "curValue")}}, -1, reason);
}

}  // namespace

SVR_REPLY_FAMILY(ShopReplies) {
    setHandler("s_PetShopQueryCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json& params, const Json&) {
        keepPetShop(data, params);
        reply::call(callback, Json(), code);
    });

    setHandler("s_PetShopBuyCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json& params, const Json&) {
        if (g_shopManager) g_shopManager->buyPetShop(data, petShopTypeOf(params));
        takePrice(data, kPetShopBuyReasonText);
        if (const Json& drops = reply::field(data, "dropData"); drops.is_array())
            for (const Json& drop : drops) dealWithDropDB(drop);
        reply::call(callback, Json(), code);
        if (g_shopManager)
            g_shopManager->reportStorePurchase(JsonField::wholeOr(data, "shopID", 0), petShopTypeOf(params));
    });

    setHandler("s_PetShopRefreshCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json& params, const Json&) {
        const Json& diamond = reply::field(data, "diamond");
        if (JsonField::whole(diamond).value_or(0) != 0)
            reply::spendDiamonds(diamond, kPetShopRefreshReasonText);
        else
            reply::spendItem(reply::field(data, "itemID"), reply::field(data, "itemNum"));
        keepPetShop(data, params);
        reply::call(callback, Json(), code);
    });

    setHandler("s_LimitTimeDiscountQueryCbk",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   if (g_shopManager) g_shopManager->setLimitTimeShop(data);
                   reply::call(callback, data, code);
               });

    setHandler("s_LimitTimeDiscountBuyCbk",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   if (g_shopManager) g_shopManager->setLimitTimeShop(data);
                   takePrice(data, kDiscountBuyReasonText);
                   if (const Json& drops = reply::field(data, "dropData"); drops.is_array())
                       for (const Json& drop : drops) dealWithDropDB(drop);
                   reply::call(callback, data, code);
               });

    for (const char* cbk : {"s_LimitTimeDiscountTakeRebateCbk", "s_LimitTimeDiscountTakeAwardCbk"})
        setHandler(
            cbk, [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                if (g_shopManager) g_shopManager->setLimitTimeShop(data);
                dealWithDropDataList(reply::field(data, "dropData"));
                reply::call(callback, data, code);
            });

    setHandler("s_WondershopCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json& params, const Json&) {
        if (g_sacredManager) g_sacredManager->setValue("wonderDB", reply::field(data, "wonderDB"));
        const int64_t shopID = JsonField::wholeOr(data, "shopID", JsonField::wholeOr(params, "shopID", 0));
        const int64_t num = JsonField::wholeOr(data, "shopNum", JsonField::wholeOr(params, "shopNum", 0));
        if (g_shopManager) g_shopManager->updateShopItemBuyTimes(shopID, num);
        reply::bookItems(reply::field(data, "objectExpend"), -1, kWonderShopReasonText);
        dealWithDropDataList(reply::field(data, "dropData"), true);
        reply::call(callback, data, code);
        if (g_shopManager) g_shopManager->reportPurchase(shopID, num);
    });
}
