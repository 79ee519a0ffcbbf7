#include "managers/ShopManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/ShopGoods.h"
#include "managers/ArenaManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuildManager.h"
#include "managers/SacredManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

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

int64_t playerLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// A field that reads as set: present, not null and not false. A state of 0 is set: the
// charge discount is open and waits for the top-up.
bool isSet(const Json* value) {
    if (!value || value->is_null()) return false;
    return !value->is_boolean() || value->get<bool>();
}

// The answers the system model asks for the shops' icons and red points (systems 1410 to
// 1430 and 5000). Each reads the live manager, so an answer left behind says no.
void registerRedPointAnswers() {
    if (!g_systemModelManager) return;
    g_systemModelManager->setFeatureQuery("shopManager.isPetShopShow", [](const Json& arg) -> Json {
        return g_shopManager && g_shopManager->isPetShopShow(int(JsonField::whole(arg).value_or(1)));
    });
    g_systemModelManager->setFeatureQuery("shopManager.isShowLimitTimeShop", [](const Json&) -> Json {
        return g_shopManager && g_shopManager->isShowLimitTimeShop();
    });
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
    registerRedPointAnswers();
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

namespace {
// The key of the bought counts that reads as good `shopID` (written "12" or "012" alike).
std::optional<std::string> keyOf(const Json& shopDB, int64_t shopID) {
    const std::string plain = std::to_string(shopID);
    if (shopDB.contains(plain)) return plain;
    for (auto it = shopDB.begin(); it != shopDB.end(); ++it)
        if (JsonField::wholeFromText(it.key()) == shopID) return it.key();
    return std::nullopt;
}
}  // namespace

void ShopManager::updateShopItemBuyTimes(int64_t shopID, int64_t n) {
    const std::string key = keyOf(*_shopDB, shopID).value_or(std::to_string(shopID));
    (*_shopDB)[key] = getShopItemBuyTimes(shopID) + n;
}

int64_t ShopManager::getShopItemBuyTimes(int64_t shopID) const {
    const auto key = keyOf(*_shopDB, shopID);
    return key ? JsonField::wholeOr(*_shopDB, *key, 0) : 0;
}

std::string ShopManager::getShopTypeByType(int64_t shopType) const {
    if (shopType < 1 || size_t(shopType) > _shopTypeNames.size()) return "";
    return _shopTypeNames[size_t(shopType - 1)];
}

Json ShopManager::getLeagueShopItemList() const {
    const Json& goods = getValue("9");
    return goods.is_array() ? goods : Json::array();
}

Json ShopManager::getCorsairShopItemList() const {
    const Json& goods = getValue("5");
    return goods.is_array() ? goods : Json::array();
}

namespace {
// Writes each kept good's state into the stored list and returns the kept goods in list
// order: by state, then `sort`, then `ID`.
template <class Keep>
Json stateSorted(const ShopManager& shop, Json& stored, Keep keep) {
    struct Entry {
        int64_t state, sort, id;
        size_t at;
    };
    std::vector<Entry> kept;
    if (stored.is_array())
        for (size_t i = 0; i < stored.size(); ++i) {
            Json& good = stored[i];
            if (!good.is_object() || !keep(good)) continue;
            const int state = shop.getBuyState(good);
            good["state"] = state;
            const ShopGoods fields = ShopGoods::from(good);
            kept.push_back({state, fields.sort, fields.ID, i});
        }
    std::stable_sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.state, a.sort, a.id) < std::tie(b.state, b.sort, b.id);
    });
    Json out = Json::array();
    for (const Entry& entry : kept) out.push_back(stored[entry.at]);
    return out;
}
}  // namespace

template <class Keep>
Json ShopManager::listWithStates(int64_t slot, Keep keep) {
    const std::string key = std::to_string(slot);
    Json stored = getValue(key);
    Json list = stateSorted(*this, stored, keep);
    if (stored.is_array()) setValue(key, stored);
    return list;
}

std::optional<Json> ShopManager::getHonorShopItemList(int64_t shopType) {
    if ((shopType != 1 && shopType != 2) || !getValue(std::to_string(shopType)).is_array()) return std::nullopt;
    return listWithStates(shopType, [](const Json&) { return true; });
}

Json ShopManager::getEquipShopItemList(int64_t tab) {
    const int64_t level = playerLevel();
    return listWithStates(tab == 4 ? 4 : 3, [&](const Json& good) {
        return JsonField::wholeOr(good, "showTips", 0) == tab && JsonField::wholeOr(good, "needLevel", 0) <= level;
    });
}

Json ShopManager::getSacredShopItemList(int64_t shopType) {
    if (shopType != 11 && shopType != 12) return Json::array();
    const int64_t level = playerLevel();
    return listWithStates(shopType, [&](const Json& good) { return JsonField::wholeOr(good, "needLevel", 0) <= level; });
}

std::pair<bool, int64_t> ShopManager::isEquipShopAvaliable() const {
    const auto system = g_systemModelManager ? g_systemModelManager->getSystemByID(1300) : std::nullopt;
    const int64_t need = system ? JsonField::wholeOr(*system, "teamLv", 0) : 0;
    return {playerLevel() >= need, need};
}

void ShopManager::setGuildShopItemList(const Json& goods) {
    setValue("6", goods.is_array() ? goods : Json::array());
}

Json ShopManager::getGuildShopItemList() const {
    const Json& goods = getValue("6");
    return goods.is_array() ? goods : Json::array();
}

int ShopManager::getBuyState(const Json& record) const {
    const ShopGoods goods = ShopGoods::from(record);
    if (goods.limit > 0 && getShopItemBuyTimes(goods.ID) >= goods.limit) return 3;
    const int64_t cond = goods.condValue;
    switch (goods.condType) {
        case 1: {
            const int64_t rank = g_arenaManager ? g_arenaManager->getRank() : 0;
            if (rank > cond) return 2;
            break;
        }
        case 2: {
            const int64_t stars =
                g_expeditionManager ? JsonField::whole(g_expeditionManager->getValue("starMax")).value_or(0) : 0;
            if (stars < cond) return 2;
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

bool ShopManager::hasShopDBUpdatedToday(int petShopType) const {
    const auto stored = _shopDBUpTm.find(petShopType);
    if (stored == _shopDBUpTm.end() || stored->second == 0) return false;
    const Json* record = getPetShop(petShopType);
    if (!record || record->empty()) return false;
    // The whole local date: a record of the same day of another month is stale.
    return platform::LocalTime::civilDaysBetween(stored->second, g_svrManager ? g_svrManager->getNowServerTime() : 0) == 0;
}

std::string ShopManager::getStoreTypeByType(int64_t petShopType) const {
    if (petShopType < 1 || size_t(petShopType) > _storeTypeNames.size()) return "";
    return _storeTypeNames[size_t(petShopType - 1)];
}

void ShopManager::setLimitTimeShop(const Json& reply) {
    const Json* record = JsonField::find(reply, "discountDB");
    *_limitTimeShop = record && record->is_object() ? *record : Json::object();
}

bool ShopManager::isShowLimitTimeShopChargeDiscount() const {
    const Json* topup = JsonField::find(*_limitTimeShop, "topup");
    return isSet(topup ? JsonField::find(*topup, "state") : nullptr);
}

bool ShopManager::isFundAwardDraw(int64_t rebateID) const {
    const Json* taken = JsonField::find(*_limitTimeShop, "discountRebate");
    if (!taken || !taken->is_array()) return false;
    return std::any_of(taken->begin(), taken->end(), [&](const Json& id) { return JsonField::whole(id) == rebateID; });
}

bool ShopManager::isEnabledAwardDraw(int64_t manTime) const {
    return JsonField::wholeOr(*_limitTimeShop, "discountRebateNum", 0) - manTime >= 0;
}

bool ShopManager::isShowLimitTimeShopNationalWelfare() const {
    if (!g_clientDB) return false;
    bool due = false;
    g_clientDB->getlimitedTimeDiscountRebate().forEachRow([&](const Json& row) {
        const auto id = JsonField::wholeAt(row, "id");
        if (id && isEnabledAwardDraw(JsonField::wholeOr(row, "manTime", 0)) && !isFundAwardDraw(*id)) due = true;
    });
    return due;
}

bool ShopManager::isShowLimitTimeShop() const {
    if (_limitTimeShop->empty()) return true;
    return isShowLimitTimeShopChargeDiscount() || isShowLimitTimeShopNationalWelfare();
}

void ShopManager::reportPurchase(int64_t shopID, int64_t num) const {
    if (!g_sdkManager || !g_clientDB) return;
    const Json* row = g_clientDB->getShopByID(shopID);
    if (!row) return;
    // A row may give its one currency and price as bare numbers.
    const ShopGoods goods = ShopGoods::from(*row);
    const int64_t currency = goods.currencyType.empty() ? 0 : goods.currencyType[0];
    const int64_t price = goods.currencyValue.empty() ? 0 : goods.currencyValue[0];
    report(std::to_string(shopID), num, currency, price, getShopTypeByType(goods.shopType));
}

void ShopManager::reportStorePurchase(int64_t shopID, int petShopType) const {
    if (!g_sdkManager || !g_clientDB) return;
    const Json* row = g_clientDB->getStoreByID(shopID);
    if (!row) return;
    report(std::to_string(shopID), 1, JsonField::wholeOr(*row, "costType", 0), JsonField::wholeOr(*row, "cost", 0),
           getStoreTypeByType(petShopType));
}
