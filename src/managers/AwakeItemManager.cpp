/*
 * Holds the player's awake items as shared records in one list, with the wanted marks as a JSON
 * array beside it. `setAwakeItemDB` replaces the whole stock, while `updateItem` changes a single
 * record, and both keep counts from going negative. Because records are shared, a caller holding
 * one sees later count changes until the stock is replaced. The marks and their limit don't depend
 * on what is held.
 */
#include "managers/AwakeItemManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/AwakeItem.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"

std::unique_ptr<AwakeItemManager> g_awakeItemManager;

AwakeItemManager::AwakeItemManager() : _marks(std::make_unique<platform::Json>(platform::Json::array())) {}
// Defined here, where the full JSON header is included, because deleting `_marks` needs the
// complete type.
AwakeItemManager::~AwakeItemManager() = default;

std::shared_ptr<AwakeItem> AwakeItemManager::getItem(int64_t typeID) const {
    if (auto held = getMyItemByTypeID(typeID)) return held;
    return std::make_shared<AwakeItem>(typeID);
}

std::shared_ptr<AwakeItem> AwakeItemManager::getMyItemByTypeID(int64_t typeID) const {
    for (const auto& item : _items)
        if (item->getID() == typeID) return item;
    return nullptr;
}

std::shared_ptr<AwakeItem> AwakeItemManager::updateItem(int64_t typeID, int64_t count) {
    if (auto item = getMyItemByTypeID(typeID)) {
        int64_t next = platform::WholeNumber::add(item->getCount(), count);
        // With 3 held and a change of -5 the sum is -2, so the count becomes 0.
        if (next < 0) {
            platform::Log::warning("awakeItem: {} of {} asked, {} held; the count stops at 0", -count, typeID,
                                   item->getCount());
            next = 0;
        }
        item->setCount(next);
        return item;
    }
    // A change of 0 passes this test and appends a record with count 0.
    if (count < 0) {
        platform::Log::warning("awakeItem: {} of {} taken, none held", -count, typeID);
        return nullptr;
    }
    auto item = std::make_shared<AwakeItem>(typeID);
    item->setCount(count);
    _items.push_back(item);
    return item;
}

std::shared_ptr<AwakeItem> AwakeItemManager::updateItem(const platform::Json& typeID, const platform::Json& count) {
    auto id = platform::JsonField::whole(typeID);
    auto change = platform::JsonField::whole(count);
    if (!id || !change) {
        platform::Log::warning("awakeItem: change {} of {} is not a number", platform::JsonField::shownText(count),
                               platform::JsonField::shownText(typeID));
        return nullptr;
    }
    return updateItem(*id, *change);
}

std::vector<int64_t> AwakeItemManager::getItemIDList() const {
    std::vector<int64_t> ids;
    for (const auto& item : _items) ids.push_back(item->getID());
    return ids;
}

bool AwakeItemManager::isComposeNeedNumOK(int64_t typeID) const {
    auto item = getItem(typeID);
    // The lines below use the row and `composeNeedId` untested, so they rely on this answer being
    // false when either is absent.
    if (!item->isComposeAvaliable()) return false;
    const auto& row = *item->getBase();
    const auto* ids = platform::JsonField::find(row, "composeNeedId");
    const auto* nums = platform::JsonField::find(row, "composeNeedNum");
    for (size_t i = 0; i < ids->size(); ++i) {
        auto id = platform::JsonField::whole((*ids)[i]);
        // A material without a readable amount at its index needs 0, which a count of 0 already
        // meets.
        int64_t need = (nums && nums->is_array() && i < nums->size())
                           ? platform::JsonField::whole((*nums)[i]).value_or(0)
                           : 0;
        if (!id) return false;
        if (getItem(*id)->getCount() < need) return false;
    }
    return true;
}

void AwakeItemManager::setAwakeItemDB(const platform::Json& awakeItemDB) {
    if (!awakeItemDB.is_object()) return;
    // Records handed out earlier live on with their holders, but later updates no longer reach
    // them.
    _items.clear();
    for (auto it = awakeItemDB.begin(); it != awakeItemDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        auto item = id ? std::make_shared<AwakeItem>(*id) : nullptr;
        if (!item || !item->getBase()) {
            platform::Log::debug("=== Awake Item {} is not exist!!!", it.key());
            continue;
        }
        item->setCount(std::max<int64_t>(0, platform::JsonField::whole(it.value()).value_or(0)));
        _items.push_back(std::move(item));
    }
}

void AwakeItemManager::setMarkData(const platform::Json& marks) {
    *_marks = marks.is_array() ? marks : platform::Json::array();
}

bool AwakeItemManager::isItemMarked(int64_t typeID) const {
    // A mark that is no whole number gives an empty optional, which equals no id.
    for (const auto& mark : *_marks)
        if (platform::JsonField::whole(mark) == typeID) return true;
    return false;
}

int64_t AwakeItemManager::getMarkMaxNum() const {
    return g_clientDB ? g_clientDB->getCtrlWhole("store_wake_flag_number").value_or(0) : 0;
}

// Without a configured limit the maximum is 0, so even an empty list counts as full.
bool AwakeItemManager::isMarkMax() const { return static_cast<int64_t>(_marks->size()) >= getMarkMaxNum(); }
