#include "managers/AwakeItemManager.h"

#include "data/AwakeItem.h"
#include "platform/core/WholeNumber.h"

std::unique_ptr<AwakeItemManager> g_awakeItemManager;

AwakeItemManager::AwakeItemManager() = default;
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
