/*
 * Builds the shop's item list from three stored parts: the goods rows, the price tiers and the
 * player's purchase record. Whenever the purchase record is set, `updateData` makes the whole list
 * again, filling in times bought and the next price, and sorts it. The limits on buying add the
 * VIP level's extra purchases to the goods row's own maximum. The rest decides when the mall's red
 * point has something to show, from the VIP gifts and the pet draw record, and whether data from
 * an earlier local day must be fetched again.
 */
#include "managers/MallManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/ConfigLoader.h"
#include "config/GlobalConstants.h"
#include "data/ShopItem.h"
#include "managers/ItemManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<MallManager> g_mallManager;

namespace {

int64_t nowServerTime() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

bool holds(int64_t typeID) {
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
    return item != nullptr;
}

// The answers the system model asks for the mall's red point (system 700). Each reads the
// live manager, so an answer left behind by a manager that has gone says no.
void registerRedPointAnswers() {
    // Without a system model manager at construction time nothing is registered, so that manager
    // has to be created first.
    if (!g_systemModelManager) return;
    g_systemModelManager->setFeatureQuery("mallManager.canCallPet", [](const Json& kind) -> Json {
        // A kind that is no whole number becomes 0, which asks about both kinds of call.
        return g_mallManager && g_mallManager->canCallPet(int(JsonField::whole(kind).value_or(0)));
    });
    g_systemModelManager->setFeatureQuery("mallManager.hasVipGift", [](const Json&) -> Json {
        return g_mallManager && g_mallManager->hasVipGift();
    });
}

}  // namespace

MallManager::MallManager()
    : _jdConfig(std::make_unique<Json>(Json::array())),
      _jdCostConfig(std::make_unique<Json>(Json::array())),
      _mallDB(std::make_unique<Json>()) {
    registerRedPointAnswers();
}

MallManager::~MallManager() = default;

void MallManager::setShopItemData(const Json& data) {
    // Anything but an array of goods becomes an empty list, so a malformed reply empties the shop
    // instead of keeping old rows.
    Json goods = data.is_object() && data.contains("goods") && data["goods"].is_array() ? data["goods"] : Json::array();
    for (auto& row : goods) {
        if (!row.is_object()) continue;
        for (const char* name : {"title", "desc"}) {
            auto it = row.find(name);
            if (it == row.end()) continue;
            // A title or description that reads as a number is a text id and is replaced by its
            // text, or by an empty string if there is none; other values stay as they came.
            if (auto id = JsonField::number(*it)) *it = ConfigLoader::getConfigTextByID(*id).value_or("");
        }
    }
    *_jdConfig = std::move(goods);
    *_jdCostConfig =
        data.is_object() && data.contains("prices") && data["prices"].is_array() ? data["prices"] : Json::array();
    // Has to come last: it runs `updateData`, which reads the goods and prices stored just above.
    setMallDB(data.is_object() ? data.value("mallDB", Json()) : Json());
}

void MallManager::setMallDB(const Json& mallDB) {
    *_mallDB = mallDB;
    // New `ShopItem` objects are made here, so a pointer a caller kept from before still shows the
    // old times and price.
    updateData();
}

void MallManager::updateData() {
    _shopItemList.clear();
    _shopDBUpTm = nowServerTime();
    for (const auto& row : *_jdConfig) {
        auto item = std::make_shared<ShopItem>();
        item->setJDData(row);
        _shopItemList.push_back(item);
    }
    // Times and price are set only on items that have at least one tier. Several tiers of one
    // index repeat the same result, since the price is looked up over all of them.
    for (const auto& tier : *_jdCostConfig) {
        auto index = JsonField::wholeAt(tier, "jdIndex");
        if (!index) continue;
        for (const auto& item : _shopItemList) {
            if (JsonField::wholeAt(item->getJDData(), "index") != index) continue;
            const int64_t bought = getBuyTimesByIndex(*_mallDB, *index);
            item->setTimesValue(bought);
            // The price shown is that of the next purchase: after 3 bought, the tier for the 4th
            // is looked up.
            item->setPriceValue(getShopItemCurrentPrice(*index, bought + 1));
            break;
        }
    }
    // The sort is stable, so items equal in both `sort` and `index` keep the order of the goods
    // rows.
    std::stable_sort(_shopItemList.begin(), _shopItemList.end(),
                     [](const auto& a, const auto& b) { return sortItemForShop(*a, *b); });
}

std::shared_ptr<ShopItem> MallManager::getShopItemByJDIndex(int64_t index) const {
    for (const auto& item : _shopItemList)
        if (JsonField::wholeAt(item->getJDData(), "index") == index) return item;
    return nullptr;
}

bool MallManager::sortItemForShop(const ShopItem& a, const ShopItem& b) {
    const double sortA = JsonField::numberOr(a.getJDData(), "sort", 0), sortB = JsonField::numberOr(b.getJDData(), "sort", 0);
    if (sortA != sortB) return sortA < sortB;
    return JsonField::wholeOr(a.getJDData(), "index", 0) < JsonField::wholeOr(b.getJDData(), "index", 0);
}

std::shared_ptr<ShopItem> MallManager::createShopItem() { return std::make_shared<ShopItem>(); }

int64_t MallManager::getVipExtraTimes(int64_t index) {
    if (!g_clientDB) return 0;
    const int64_t level = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    // Row ids run one above the VIP level: level 0 reads row 1.
    const auto row = g_clientDB->getBaseVoById("vip", level + 1);
    if (!row) return 0;
    const Json* indexes = JsonField::find(*row, "jdIndex");
    const Json* counts = JsonField::find(*row, "jdBuyCount");
    if (!indexes || !counts || !indexes->is_array() || !counts->is_array()) return 0;
    // The two arrays are read in parallel, up to the shorter one. With `jdIndex` [3, 7] and
    // `jdBuyCount` [5, 10], index 7 gets 10 extra purchases.
    for (size_t i = 0; i < indexes->size() && i < counts->size(); ++i)
        if (JsonField::whole((*indexes)[i]) == index) return JsonField::whole((*counts)[i]).value_or(0);
    return 0;
}

int64_t MallManager::getBuyCap(const ShopItem& item) {
    const Json& row = item.getJDData();
    return JsonField::wholeOr(row, "maxTime", 0) + getVipExtraTimes(JsonField::wholeOr(row, "index", 0));
}

std::optional<int64_t> MallManager::getLeftBuyTimes(const ShopItem& item) {
    const int64_t cap = getBuyCap(item);
    // A cap of 0 means no limit, which callers must tell apart from 0 purchases left: the first is
    // an empty optional, the second a value.
    if (cap == 0) return std::nullopt;
    // Held at 0 because the count bought can exceed the cap: cap 5 with 6 bought leaves 0, not -1.
    return std::max<int64_t>(0, cap - item.getTimesValue());
}

bool MallManager::hasVipGift() const {
    if (!g_clientDB) return false;
    const int64_t level = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    // The VIP record names a bought gift by its item or by its row's `ID`.
    auto bought = [](const Json& row, const char* name) {
        const auto id = JsonField::wholeAt(row, name);
        return id && g_selfModel && g_selfModel->isHaveBuyVipGift(*id);
    };
    // A gift counts when neither of its ids is recorded as bought and the player's level reaches
    // `needVip`; a row without `needVip` is open from level 0.
    for (const Json& row : g_clientDB->getGiftList(true))
        if (!bought(row, "itemId") && !bought(row, "ID") && JsonField::wholeOr(row, "needVip", 0) <= level) return true;
    return false;
}

bool MallManager::hasShopDBUpdatedToday() const {
    // `updateData` stamps the time even when no goods arrived, so the empty list is tested as
    // well; a stamp of 0 means there was no build or no server time.
    if (_shopDBUpTm == 0 || _shopItemList.empty()) return false;
    // The whole local date: a list of the same day of another month is stale.
    return platform::LocalTime::civilDaysBetween(_shopDBUpTm, nowServerTime()) == 0;
}

std::vector<Json> MallManager::getJDConstDataByJDIndex(int64_t index) const {
    std::vector<Json> tiers;
    for (const auto& tier : *_jdCostConfig)
        if (JsonField::wholeAt(tier, "jdIndex") == index) tiers.push_back(tier);
    // The order by `timeMin` matters to `getShopItemCurrentPrice`, where the last matching tier
    // decides.
    std::stable_sort(tiers.begin(), tiers.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "timeMin", 0) < JsonField::numberOr(b, "timeMin", 0);
    });
    return tiers;
}

int64_t MallManager::getShopItemCurrentPrice(int64_t index, int64_t ordinal) const {
    int64_t price = 0;
    for (const auto& tier : getJDConstDataByJDIndex(index)) {
        const int64_t low = JsonField::wholeOr(tier, "timeMin", 0);
        const int64_t high = JsonField::wholeOr(tier, "timeMax", 0);
        // A `timeMax` of 0 leaves the tier open upwards. With tiers 1-2 at 10, 3-5 at 20 and 6-0
        // at 50, the 4th purchase costs 20 and the 9th 50. The loop runs on after a match, so
        // where tiers overlap the one starting later wins; outside all tiers the price is 0.
        if (low <= ordinal && (ordinal <= high || high == 0)) price = JsonField::wholeOr(tier, "diamond", 0);
    }
    return price;
}

int64_t MallManager::getBuyTimesByIndex(const Json& mallDB, int64_t index) {
    const Json* data = JsonField::find(mallDB, "data");
    if (!data || !data->is_object()) return 0;
    // The record's keys are text, so each is converted to a number before comparing; an index
    // without an entry has been bought 0 times.
    for (auto it = data->begin(); it != data->end(); ++it)
        if (JsonField::wholeFromText(it.key()) == index) return JsonField::whole(it.value()).value_or(0);
    return 0;
}

// Kind 1 asks about the junior call, 2 about the medium one and 0 about either. Holding the call's
// item is enough; otherwise the draw record must show a free call that is due.
bool MallManager::canCallPet(int kind) const {
    const Json* record = g_selfModel ? &g_selfModel->getDrawDB() : nullptr;
    // The player model stamps every record it keeps, so a record holds something only
    // when it has more than its stamp.
    bool hasRecord = false;
    if (record && record->is_object())
        for (auto it = record->begin(); it != record->end(); ++it) hasRecord = hasRecord || it.key() != "serverTime";
    // The free times are waits counted from the record's stamp: stamped at 1000 with a wait of
    // 300, the call is free once server time reaches 1300.
    const int64_t since = hasRecord ? nowServerTime() - JsonField::wholeOr(*record, "serverTime", 0) : 0;
    if (kind == 0 || kind == 1) {
        if (holds(ITEM_JUNIOR_CALL)) return true;
        // The junior call also has a limit on how many free ones count, so an elapsed wait alone
        // is not enough; the medium call below has only the wait.
        if (hasRecord && JsonField::wholeOr(*record, "juniorFreeCount", 0) < RED_POINT_JUNIOR_FREE &&
            since >= JsonField::wholeOr(*record, "juniorFreeTime", 0))
            return true;
    }
    if (kind == 0 || kind == 2) {
        if (holds(ITEM_MEDIUM_CALL)) return true;
        if (hasRecord && since >= JsonField::wholeOr(*record, "mediumFreeTime", 0)) return true;
    }
    return false;
}

bool MallManager::IsNeedSendGetDrawData() const {
    // A `_curTime` of 0 always asks for the data; otherwise it is asked for once the local
    // calendar day differs, even if only minutes have passed over midnight.
    return _curTime == 0 || platform::LocalTime::civilDaysBetween(_curTime, nowServerTime()) != 0;
}
