#include "managers/EliteManager.h"

#include <nlohmann/json.hpp>

#include "managers/LevelManager.h"

using platform::Json;

std::unique_ptr<EliteManager> g_eliteManager;

EliteManager::EliteManager()
    : _record(std::make_unique<Json>(Json::object())), _levelDataBeforFight(std::make_unique<Json>(nullptr)) {}
EliteManager::~EliteManager() = default;

void EliteManager::setDataBeforeArrange(const platform::Json& data, int64_t index) {
    _dataBeforeArrange = std::make_unique<platform::Json>(data);
    _indexBeforeArrange = index;
}

const platform::Json& EliteManager::getDataBeforeArrange() const {
    static const platform::Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

void EliteManager::setEliteData(const Json& eliteMapDB) { *_record = eliteMapDB.is_null() ? Json::object() : eliteMapDB; }

int64_t EliteManager::getLastScene() const { return LevelManager::nextBarrier(*_record, "mapelitedata") / 100; }

int64_t EliteManager::getLastLevel() const { return LevelManager::nextBarrier(*_record, "mapelitedata") % 100; }

void EliteManager::setLevelDataBeforeFight(const Json& data) { *_levelDataBeforFight = data; }
