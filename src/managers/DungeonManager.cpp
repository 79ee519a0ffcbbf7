#include "managers/DungeonManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<DungeonManager> g_dungeonManager;

DungeonManager::DungeonManager()
    : _dungeon(std::make_unique<Json>(Json::object())), _first(std::make_unique<Json>()) {}
DungeonManager::~DungeonManager() = default;

void DungeonManager::setDungeonData(const Json& bioDB) { *_dungeon = bioDB; }
void DungeonManager::setFirstGetData(const Json& first) { *_first = first; }
