#include "managers/LevelManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/LevelData.h"
#include "platform/core/JsonField.h"

std::unique_ptr<LevelManager> g_levelManager;

LevelManager::LevelManager()
    : _mapDB(std::make_unique<platform::Json>(platform::Json::object())),
      _starAward(std::make_unique<platform::Json>(platform::Json::object())),
      _levelDataBeforFight(std::make_unique<platform::Json>(nullptr)),
      _pirateFound(std::make_unique<platform::Json>(nullptr)) {}
LevelManager::~LevelManager() = default;

void LevelManager::setDataBeforeArrange(const platform::Json& data, int64_t index) {
    _dataBeforeArrange = std::make_unique<platform::Json>(data);
    _indexBeforeArrange = index;
}

const platform::Json& LevelManager::getDataBeforeArrange() const {
    static const platform::Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

int LevelManager::levelBoxStatus(int64_t) const { return 3; }

void LevelManager::resetMapData() {}

void LevelManager::setLevelData(const platform::Json& mapDB) { *_mapDB = mapDB; }

void LevelManager::setStarAward(const platform::Json& starAward) { *_starAward = starAward; }

int64_t LevelManager::nextBarrier(const platform::Json& mapRecord, const char* table) {
    int64_t current = 1;  // before any pass; 2 is no barrier, so the next is 101
    if (mapRecord.is_object() && mapRecord.contains("map") && mapRecord["map"].is_object())
        for (auto it = mapRecord["map"].begin(); it != mapRecord["map"].end(); ++it)
            if (auto id = platform::JsonField::wholeFromText(it.key())) current = std::max(current, *id);
    const bool hasFollower = current > 1 && g_clientDB && g_clientDB->getBaseVoById(table, current + 1).has_value();
    return hasFollower ? current + 1 : current / 100 * 100 + 101;
}

int64_t LevelManager::getLastScene() const { return nextBarrier(*_mapDB, "mapdata") / 100; }

int64_t LevelManager::getLastLevel() const { return nextBarrier(*_mapDB, "mapdata") % 100; }

void LevelManager::setLevelUp(const platform::Json& records) {
    if (!_levelUp) _levelUp = std::make_unique<platform::Json>();
    *_levelUp = records;
}

const platform::Json& LevelManager::getLevelUp() const {
    static const platform::Json none;
    return _levelUp ? *_levelUp : none;
}

void LevelManager::setLevelDataBeforeFight(const platform::Json& data) { *_levelDataBeforFight = data; }

int64_t LevelManager::getBarrierIDBeforeFight() const {
    const platform::Json& data = *_levelDataBeforFight;
    if (!data.is_object()) return 0;
    return platform::JsonField::wholeOr(data, "mapid", 0) * 100 + platform::JsonField::wholeOr(data, "levelid", 0);
}

int64_t LevelManager::getBarrierStar(int64_t barrierID) const {
    const platform::Json* map = platform::JsonField::find(*_mapDB, "map");
    if (!map || !map->is_object()) return 0;
    const platform::Json* entry = platform::JsonField::find(*map, std::to_string(barrierID));
    if (!entry) return 0;
    if (entry->is_object()) return platform::JsonField::wholeOr(*entry, "star", 0);
    return platform::JsonField::whole(*entry).value_or(0);
}

int64_t LevelManager::getCurBarrierID() const {
    int64_t current = 1;
    const platform::Json* map = platform::JsonField::find(*_mapDB, "map");
    if (map && map->is_object())
        for (auto it = map->begin(); it != map->end(); ++it)
            if (auto id = platform::JsonField::wholeFromText(it.key())) current = std::max(current, *id);
    return current;
}

bool LevelManager::isLastLevel() const {
    const int64_t barrier = getBarrierIDBeforeFight();
    if (barrier <= 0 || !g_clientDB) return false;
    // A chapter's barriers are numbered on from mapid x 100 + 1 without gaps, as the next
    // barrier's rule reads them: the saved one is the last when its chapter has no next.
    return (barrier + 1) % 100 == 0 || !g_clientDB->getBaseVoById("mapdata", barrier + 1).has_value();
}

void LevelManager::setPirateFound(const platform::Json& pirate) { *_pirateFound = pirate; }

std::shared_ptr<LevelData> LevelManager::getBarrierData(int64_t barrierID) const {
    const platform::Json* map = platform::JsonField::find(*_mapDB, "map");
    const platform::Json* entry =
        map && map->is_object() ? platform::JsonField::find(*map, std::to_string(barrierID)) : nullptr;
    if (entry) {
        auto record = std::make_shared<LevelData>(barrierID);
        record->setData(*entry);
        return record;
    }
    const int64_t next = nextBarrier(*_mapDB, "mapdata");
    if (barrierID == next && g_clientDB && g_clientDB->getBaseVoById("mapdata", next).has_value())
        return std::make_shared<LevelData>(barrierID);
    if (barrierID == 1 || barrierID == FIRST_SCENE_ID) return std::make_shared<LevelData>(FIRST_SCENE_ID);
    return nullptr;
}
