#include "managers/AwakeItemManager.h"
#include <nlohmann/json.hpp>
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

#include "data/AwakeItem.h"
#include "platform/core/WholeNumber.h"

std::unique_ptr<AwakeItemManager> g_awakeItemManager;

AwakeItemManager::AwakeItemManager() : _marks(std::make_unique<platform::Json>(platform::Json::array())) {}
AwakeItemManager::~AwakeItemManager() = default;

std::shared_ptr<AwakeItem> AwakeItemManager::getItem(int64_t typeID) const {
    for (const auto& item : _items)
        if (item->getID() == typeID) return item;
    return std::make_shared<AwakeItem>(typeID);
}

std::shared_ptr<AwakeItem> AwakeItemManager::updateItem(int64_t typeID, int64_t count) {
    for (const auto& item : _items) {
        if (item->getID() != typeID) continue;
        item->setCount(platform::WholeNumber::add(item->getCount(), count));
        return item;
    }
    auto item = std::make_shared<AwakeItem>(typeID);
    item->setCount(count);
    _items.push_back(item);
    return item;
}

std::vector<int64_t> AwakeItemManager::getItemIDList() const {
    std::vector<int64_t> ids;
    for (const auto& item : _items) ids.push_back(item->getID());
    return ids;
}

void AwakeItemManager::setAwakeItemDB(const platform::Json& awakeItemDB) {
    if (!awakeItemDB.is_object()) return;
    _items.clear();
    for (auto it = awakeItemDB.begin(); it != awakeItemDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        auto item = id ? std::make_shared<AwakeItem>(*id) : nullptr;
        if (!item || !item->getBase()) {
            platform::Log::warning("awakeItem: no row for {}", it.key());
            continue;
        }
        item->setCount(platform::JsonField::whole(it.value()).value_or(0));
        _items.push_back(std::move(item));
    }
}

void AwakeItemManager::setMarkData(const platform::Json& marks) {
    *_marks = marks.is_array() ? marks : platform::Json::array();
}
