/*
 * Joins a copied configuration row with a JSON state object. The state exists from construction
 * on, while the row may be absent, so users of getBase() have to test for null.
 */
#include "data/BaseData.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"
#include "platform/core/WholeNumber.h"

using platform::Json;

BaseData::BaseData() : _myData(std::make_unique<Json>(Json{{"count", 0}, {"id", 0}})) {}
BaseData::~BaseData() = default;

// Held to the field reader's range, so that the count reads back as given.
void BaseData::setCount(int64_t count) { (*_myData)["count"] = platform::WholeNumber::saturate(count); }

int64_t BaseData::getCount() const {
    return platform::JsonField::wholeOr(*_myData, "count", 0);
}

void BaseData::takeBase(const char* table, int64_t id) {
    // Dropped first, so that a failed lookup leaves no row of an earlier id behind.
    _base.reset();
    if (!g_clientDB) return;
    if (auto row = g_clientDB->getBaseVoById(table, id)) _base = std::make_unique<Json>(std::move(*row));
}

void BaseData::setBase(Json row) { _base = std::make_unique<Json>(std::move(row)); }

// Only the row is set: count and id of the new record start at 0, whatever the row holds.
std::shared_ptr<BaseData> BaseData::fromRow(Json row) {
    auto record = std::make_shared<BaseData>();
    record->setBase(std::move(row));
    return record;
}
