#include "managers/ShopManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "managers/GuildManager.h"
#include "managers/SacredManager.h"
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

}  // namespace

ShopManager::ShopManager()
    : _limitTimeShop(std::make_unique<Json>(Json::object())), _shopDB(std::make_unique<Json>(Json::object())) {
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
