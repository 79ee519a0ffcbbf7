#include "managers/DungeonManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;

std::unique_ptr<DungeonManager> g_dungeonManager;

DungeonManager::DungeonManager()
    : _dungeon(std::make_unique<Json>(Json::object())),
      _first(std::make_unique<Json>()),
      _fight(std::make_unique<Json>(Json::object())),
      _openMap(std::make_unique<Json>(Json::object())) {}
DungeonManager::~DungeonManager() = default;

void DungeonManager::setDataBeforeArrange(const platform::Json& row) {
    _dataBeforeArrange = std::make_unique<platform::Json>(row);
}

const platform::Json& DungeonManager::getDataBeforeArrange() const {
    static const platform::Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

void DungeonManager::setOpenMapData(const Json& row) { *_openMap = row.is_object() ? row : Json::object(); }

void DungeonManager::setDungeonData(const Json& bioDB) { *_dungeon = bioDB; }
void DungeonManager::setFirstGetData(const Json& first) { *_first = first; }

int64_t DungeonManager::getNowLevel() {
    int64_t best = 0;
    if (const Json* bio = platform::JsonField::find(*_dungeon, "bio"); bio && bio->is_array())
        for (const Json& id : *bio) best = std::max(best, platform::JsonField::whole(id).value_or(0));
    _nowLevel = best;
    return _nowLevel;
}

void DungeonManager::setFightData(const Json& record) { *_fight = record; }
