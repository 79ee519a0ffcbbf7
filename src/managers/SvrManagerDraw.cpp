// The summoning and mall replies of the server link. The draws book what they spent
// (tickets, diamonds), put every drop into the player's holdings (new pets join the
// roster) and hand the drops to the summoning tab; the draw record they carry was stored
// by the send path before any of this runs. The mall replies keep the goods and the
// bought counts in the mall manager and book the purchase.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/ReplyFields.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kMediumDiamondReason = 201043;
constexpr int64_t kSeniorDiamondReason = 201044;
constexpr int64_t kBuyObjectReason = 201045;
constexpr int64_t kVipPackageReason = 201011;
constexpr int64_t kBoughtText = 112040;

// The analytics labels of a mall purchase, as the analytics account files them.
constexpr const char* kPropsType = "消耗品";
constexpr const char* kCurrency = "元宝";
constexpr const char* kMallGoods = "商城道具";
constexpr const char* kMallBuy = "商城购买";
constexpr const char* kMallPackage = "商城礼包";


std::string idText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (auto n = JsonField::whole(value)) return std::to_string(*n);
    return {};
}

}  // namespace

SVR_REPLY_FAMILY(DrawReplies) {
    // Junior and medium draws: a ten-draw hands over its whole list, a single draw its one
    // drop record. The count is of the drops applied, so a list of one is a single draw.
    auto drawn = [this](const Json& drops, const Callback& callback, const std::string& code) {
        size_t applied = 0;
        if (drops.is_array())
            for (const auto& drop : drops) {
                dealWithDropDB(drop);
                ++applied;
            }
        if (!callback) return;
        if (applied > 1)
            callback(drops, code);
        else
            callback(applied == 1 ? drops.front() : Json(), code);
    };

    setHandler("s_DrawJuniorCbk", [drawn](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        reply::spendItem(reply::field(data, "drawItemID"), reply::field(data, "drawItemNum"));
        drawn(reply::field(data, "dropData"), callback, code);
    });

    // Paid by ticket the reply names the ticket and no diamonds; paid in diamonds the
    // other way round.
    setHandler("s_DrawMediumCbk", [drawn](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        reply::spendItem(reply::field(data, "drawItemID"), reply::field(data, "drawItemNum"));
        reply::spendDiamonds(reply::field(data, "drawDiamond"), kMediumDiamondReason);
        drawn(reply::field(data, "dropDataArr"), callback, code);
    });

    // A senior draw gives the tab its first drop, whatever the list holds.
    setHandler("s_DrawSeniorCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array())
            for (const auto& drop : drops) dealWithDropDB(drop);
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kSeniorDiamondReason);
        if (callback) callback(drops.is_array() && !drops.empty() ? drops.front() : Json(), code);
    });

    setHandler("s_GetMallDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        if (g_mallManager) g_mallManager->setShopItemData(data);
        if (callback) callback(Json(), code);
    });

    // A purchase shows its floating message, not the reward dialog.
    setHandler("s_BuyObjectCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                        const Json& params, const Json&) {
        const Json& diamondExpend = reply::field(data, "diamondExpend");
        reply::spendDiamonds(diamondExpend, kBuyObjectReason);
        if (g_mallManager) g_mallManager->setMallDB(reply::field(data, "mallDB"));
        dealWithDropDataList(reply::field(data, "dropDataArr"), true);
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kBoughtText));
        if (g_sdkManager) {
            const std::string mallID = idText(reply::field(params, "mallID"));
            const int64_t mallNum = JsonField::whole(reply::field(params, "mallNum")).value_or(0);
            g_sdkManager->SDK_DataEye_buyPropsInLevel(mallID, kPropsType, mallNum,
                                                      JsonField::whole(diamondExpend).value_or(0), kCurrency,
                                                      kMallGoods);
            g_sdkManager->SDK_DataEye_getPropsInLevel(mallID, kPropsType, mallNum, kMallBuy);
        }
        if (callback) callback(Json(), code);
    });

    setHandler("s_BuyVipPackageCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json& params, const Json&) {
        if (auto itemID = JsonField::whole(reply::field(data, "itemID")))
            dealWithItemData(*itemID, 1, true, texts::get(kVipPackageReason));
        if (g_selfModel) g_selfModel->setVipDB(reply::field(data, "vipDB").is_object() ? reply::field(data, "vipDB") : Json::object());
        const Json& diamondExpend = reply::field(data, "diamondExpend");
        reply::spendDiamonds(diamondExpend, kVipPackageReason);
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kBoughtText));
        if (g_sdkManager) {
            const std::string itemID = idText(reply::field(params, "itemID"));
            g_sdkManager->SDK_DataEye_buyPropsInLevel(itemID, kPropsType, 1,
                                                      JsonField::whole(diamondExpend).value_or(0), kCurrency,
                                                      kMallPackage);
            g_sdkManager->SDK_DataEye_getPropsInLevel(itemID, kPropsType, 1, kMallPackage);
        }
        if (callback) callback(Json(), code);
    });

    // No screen buys diamonds through this request; the reply only reaches its caller.
    setHandler("s_BuyDiamondCbk", [](const std::string& code, const Json&, const Callback& callback, const Json&,
                                     const Json&) {
        if (callback) callback(Json(), code);
    });
}
