#include "managers/ShopManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "managers/GuildManager.h"
#include "managers/SacredManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<ShopManager> g_shopManager;

namespace {
// The text of each currency-shop type's name, 0 for a type without one.
constexpr int64_t kShopTypeNameTexts[12] = {118026, 118027, 126002, 126004, 122079, 0,
                                            116103, 116104, 126003, 0,      125016, 125017};
constexpr int64_t kStoreTypeNameTexts[2] = {126003, 126001};
// The kind analytics files every shop's goods under.
constexpr const char* kPropsKind = "消耗品";

// A purchase as analytics hears of it: the good, its price in its currency's name, and
// the shop's name.
void report(const std::string& id, int64_t num, int64_t currency, int64_t price, const std::string& shopName) {
    const auto nameId = ITEM_NAMES.find(int(currency));
    const std::string currencyName = nameId ? g_clientDB->getTextByID(*nameId) : std::string();
    g_sdkManager->SDK_DataEye_buyPropsInLevel(id, kPropsKind, num, price, currencyName, shopName);
    g_sdkManager->SDK_DataEye_getPropsInLevel(id, kPropsKind, num, shopName);
}

}  // namespace

ShopManager::ShopManager()
    : _limitTimeShop(std::make_unique<Json>(Json::object())),
      _shopDB(std::make_unique<Json>(Json::object())),
      _petShop(std::make_unique<Json>(Json::object())) {
    for (int slot : {3, 4, 5, 6, 9, 11, 12}) setValue(std::to_string(slot), Json::array());
    _shopDBUpTm = {{1, 0}, {2, 0}};
    for (int64_t id : kShopTypeNameTexts) _shopTypeNames.push_back(id ? texts::get(id) : "");
    for (int64_t id : kStoreTypeNameTexts) _storeTypeNames.push_back(id ? texts::get(id) : "");
}

ShopManager::~ShopManager() = default;

bool ShopManager::isPetShopShow(int /*shopType*/) const { return true; }

void ShopManager::setShopItemList(int64_t shopType, const Json& goods) {
    int64_t slot = shopType;
    if (shopType == 7 || shopType == 8 || shopType == -1) slot = 6;
    if (slot < 1 || slot > 12) {
        platform::Log::warning("shop: goods of unknown shop type {} left out", shopType);
        return;
    }
    setValue(std::to_string(slot), goods);
}

void ShopManager::setShopDB(const Json& shopDB) { *_shopDB = shopDB.is_object() ? shopDB : Json::object(); }

void ShopManager::updateShopItemBuyTimes(int64_t shopID, int64_t n) {
    const std::string key = std::to_string(shopID);
    (*_shopDB)[key] = getShopItemBuyTimes(shopID) + n;
}

int64_t ShopManager::getShopItemBuyTimes(int64_t shopID) const {
    return platform::JsonField::wholeOr(*_shopDB, std::to_string(shopID), 0);
}

std::string ShopManager::getShopTypeByType(int64_t shopType) const {
    if (shopType < 1 || size_t(shopType) > _shopTypeNames.size()) return "";
    return _shopTypeNames[size_t(shopType - 1)];
}

Json ShopManager::getLeagueShopItemList() const {
    const Json& goods = getValue("9");
    return goods.is_array() ? goods : Json::array();
}

void ShopManager::setGuildShopItemList(const Json& goods) {
    setValue("6", goods.is_array() ? goods : Json::array());
}

Json ShopManager::getGuildShopItemList() const {
    const Json& goods = getValue("6");
    return goods.is_array() ? goods : Json::array();
}

int ShopManager::getBuyState(const Json& goods) const {
    const int64_t limit = platform::JsonField::wholeOr(goods, "limit", 0);
    if (limit > 0 && getShopItemBuyTimes(platform::JsonField::wholeOr(goods, "ID", 0)) >= limit) return 3;
    const int64_t cond = platform::JsonField::wholeOr(goods, "condValue", 0);
    switch (platform::JsonField::wholeOr(goods, "condType", 0)) {
        case 1: {
            const int64_t rank = g_arenaManager ? g_arenaManager->getRank() : 0;
            if (rank > cond) return 2;
            break;
        }
        case 3: {
            const int64_t level = g_guildManager ? JsonField::wholeOr(g_guildManager->getBaseInfo(), "level", 1) : 1;
            if (level < cond) return 2;
            break;
        }
        case 4:
            if ((g_sacredManager ? g_sacredManager->getHonor() : 0) < cond) return 2;
            break;
        default: break;
    }
    return 1;
}

void ShopManager::setPetShop(const Json& reply, int petShopType) {
    const Json* record = JsonField::find(reply, "shopDB");
    (*_petShop)[std::to_string(petShopType)] = record ? *record : Json();
    _shopDBUpTm[petShopType] = g_svrManager ? g_svrManager->getNowServerTime() : 0;
}

void ShopManager::buyPetShop(const Json& reply, int petShopType) {
    const auto shopID = JsonField::wholeAt(reply, "shopID");
    auto record = _petShop->find(std::to_string(petShopType));
    if (!shopID || record == _petShop->end() || !record->is_object()) return;
    auto goods = record->find("data");
    if (goods == record->end() || !goods->is_object()) return;
    auto good = goods->find(std::to_string(*shopID));
    if (good == goods->end() || !good->is_object()) {
        platform::Log::warning("shop: bought good {} is not in pet shop {}", *shopID, petShopType);
        return;
    }
    (*good)["buy"] = 1;
}

const Json* ShopManager::getPetShop(int petShopType) const {
    const Json* record = JsonField::find(*_petShop, std::to_string(petShopType));
    return record && !record->is_null() ? record : nullptr;
}

std::string ShopManager::getStoreTypeByType(int64_t petShopType) const {
    if (petShopType < 1 || size_t(petShopType) > _storeTypeNames.size()) return "";
    return _storeTypeNames[size_t(petShopType - 1)];
}

void ShopManager::setLimitTimeShop(const Json& reply) {
    const Json* record = JsonField::find(reply, "discountDB");
    *_limitTimeShop = record && record->is_object() ? *record : Json::object();
}

void ShopManager::reportPurchase(int64_t shopID, int64_t num) const {
    if (!g_sdkManager || !g_clientDB) return;
    const Json* row = g_clientDB->getShopByID(shopID);
    if (!row) return;
    const Json* currencies = JsonField::find(*row, "currencyType");
    const Json* prices = JsonField::find(*row, "currencyValue");
    const int64_t currency =
        currencies && currencies->is_array() && !currencies->empty() ? JsonField::whole((*currencies)[0]).value_or(0) : 0;
    const int64_t price =
        prices && prices->is_array() && !prices->empty() ? JsonField::whole((*prices)[0]).value_or(0) : 0;
    report(std::to_string(shopID), num, currency, price, getShopTypeByType(JsonField::wholeOr(*row, "shopType", 0)));
}

void ShopManager::reportStorePurchase(int64_t shopID, int petShopType) const {
    if (!g_sdkManager || !g_clientDB) return;
    const Json* row = g_clientDB->getStoreByID(shopID);
    if (!row) return;
    report(std::to_string(shopID), 1, JsonField::wholeOr(*row, "costType", 0), JsonField::wholeOr(*row, "cost", 0),
           getStoreTypeByType(petShopType));
}
