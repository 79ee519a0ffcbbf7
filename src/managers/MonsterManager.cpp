/*
 * Keeps its own monster table, filled once at construction and empty without a configuration
 * store, for the hit point sums; monster records are built separately and look up their own base
 * row.
 */
#include "managers/MonsterManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/monster.h"
#include "engine/ConfigTable.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<MonsterManager> g_monsterManager;

MonsterManager::MonsterManager()
    : _monsters(std::make_unique<ConfigTable>(g_clientDB ? g_clientDB->getMonsterList() : ConfigTable::list())) {}
MonsterManager::~MonsterManager() = default;

int64_t MonsterManager::getMonsterHp(int64_t monsterId) const {
    const Json* found = nullptr;
    _monsters->forEachRow([&](const Json& row) {
        // The first row with the ID wins; later duplicates are passed over.
        if (!found && JsonField::wholeAt(row, "ID") == monsterId) found = &row;
    });
    if (!found) return 0;
    // attr52 counts in ten-thousandths: attr2 1000 with attr52 2500 gives 1000 x 1.25 = 1250.
    double hp = JsonField::numberOr(*found, "attr2", 0) * (1 + JsonField::numberOr(*found, "attr52", 0) / 10000);
    // A row whose numbers run past what a whole number holds gives no hit points.
    if (!std::isfinite(hp) || std::fabs(hp) > double(JsonField::kLargestWhole)) return 0;
    return static_cast<int64_t>(std::floor(hp));
}

std::shared_ptr<monster> MonsterManager::createMonsterByTypeID(int64_t id) const {
    return createMonsterByTypeID(id, platform::Json());
}

std::shared_ptr<monster> MonsterManager::createMonsterByTypeID(int64_t id, const Json& data) const {
    auto record = std::make_shared<monster>(id);
    // A record without a base row is dropped here, so callers must check for null before use.
    if (!record->getBase()) return nullptr;
    if (data.is_object()) record->setData(data);
    return record;
}
