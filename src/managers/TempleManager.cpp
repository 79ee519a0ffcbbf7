/*
 * Keeps the temple record beside level and task rows copied at construction, and derives the
 * temple level from the record's believers. Lookups scan those copies.
 */
#include "managers/TempleManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

// Gives an empty list without a client database or table, so g_clientDB must be filled before the
// manager is made.
std::vector<Json> rowsOf(const char* name) {
    std::vector<Json> rows;
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable(name) : nullptr)
        table->forEachRow([&](const Json& row) {
            if (row.is_object()) rows.push_back(row);
        });
    return rows;
}

}  // namespace

TempleManager::TempleManager()
    : _levels(rowsOf("templelv")), _tasks(rowsOf("templetask")), _record(std::make_unique<Json>()) {}

TempleManager::~TempleManager() = default;

void TempleManager::setTempleDB(const Json& record) {
    *_record = record;
    const int64_t believers = getBeliever();
    // The first row needing more believers than the player has is the next level, so rows must
    // rise by exp. With exp 100 at lv 2 and 300 at lv 3, 150 believers give 3 - 1 = 2.
    for (const Json& row : _levels)
        if (JsonField::wholeOr(row, "exp", 0) > believers) {
            setTempleLevel(JsonField::wholeOr(row, "lv", 0) - 1);
            return;
        }
}

int64_t TempleManager::getMissionID() const { return JsonField::wholeOr(*_record, "mission", 0); }

int64_t TempleManager::getBeliever() const { return JsonField::wholeOr(*_record, "believer", 0); }

// A missing level or one below 1 becomes 1.
void TempleManager::setTempleLevel(std::optional<int64_t> level) { _level = level && *level >= 1 ? *level : 1; }

std::optional<Json> TempleManager::getConfigDataByTempleLv(int64_t level) const {
    for (const Json& row : _levels)
        if (JsonField::wholeAt(row, "lv") == level) return row;
    return std::nullopt;
}

std::optional<Json> TempleManager::getMissionDataByTypeID(const Json& id) const {
    const auto wanted = JsonField::whole(id);
    // Without this return, an unreadable id could equal a row that lacks its ID.
    if (!wanted) return std::nullopt;
    for (const Json& row : _tasks)
        if (JsonField::wholeAt(row, "ID") == wanted) return row;
    return std::nullopt;
}
