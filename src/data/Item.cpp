#include "data/Item.h"

#include <nlohmann/json.hpp>

Item::Item(int64_t typeId) {
    *_myData = {{"count", 0}};
    takeBase("item", typeId);
}

void Item::setData(const platform::Json& drop) {
    if (!drop.is_object()) return;
    if (drop.contains("dropType")) (*_myData)["typeID"] = drop["dropType"];
    if (drop.contains("objectCount") && drop["objectCount"].is_number())
        (*_myData)["count"] = drop["objectCount"].get<int64_t>();
}
