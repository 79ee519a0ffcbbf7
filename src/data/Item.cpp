/*
 * Holds a bag item's count and updates it from drop records.
 */
#include "data/Item.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

Item::Item(int64_t typeId) {
    *_myData = {{"count", 0}};
    takeBase("item", typeId);
}

void Item::setData(const platform::Json& drop) {
    if (!drop.is_object()) return;
    if (drop.contains("dropType")) (*_myData)["typeID"] = drop["dropType"];
    // The drop's count replaces the old one and is not added to it; a missing or non-whole count
    // changes nothing.
    if (auto count = platform::JsonField::wholeAt(drop, "objectCount")) (*_myData)["count"] = *count;
}

void Item::setMallSvrData(const platform::Json& entry) { _mallSvrData = std::make_unique<platform::Json>(entry); }

const platform::Json& Item::getMallSvrData() const {
    // Static, because the caller receives a reference.
    static const platform::Json kNone;
    return _mallSvrData ? *_mallSvrData : kNone;
}
