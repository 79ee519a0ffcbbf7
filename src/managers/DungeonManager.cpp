#include "managers/DungeonManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "managers/LevelManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<DungeonManager> g_dungeonManager;

DungeonManager::DungeonManager()
    : _dungeon(std::make_unique<Json>(Json::object())),
      _first(std::make_unique<Json>()),
      _fight(std::make_unique<Json>(Json::object())),
      _openMap(std::make_unique<Json>(Json::object())) {
    // Each answer reads the live model, so one left behind by a model that has gone says no.
    if (g_systemModelManager)
        g_systemModelManager->setFeatureQuery("dungeonManager.isRedPoint", [](const Json&) -> Json {
            return g_dungeonManager && g_dungeonManager->isRedPoint();
        });
}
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

namespace {

bool holds(const Json& record, const char* list, int64_t id) {
    const Json* values = platform::JsonField::find(record, list);
    if (!values || !values->is_array()) return false;
    for (const Json& v : *values)
        if (platform::JsonField::whole(v) == id) return true;
    return false;
}

void append(Json& record, const char* list, int64_t id) {
    if (!record.is_object()) record = Json::object();
    Json& values = record[list];
    if (!values.is_array()) values = Json::array();
    values.push_back(id);
}

}  // namespace

void DungeonManager::updateDungeonData(int64_t id, int kind) {
    Json& record = *_dungeon;
    switch (kind) {
        case kLevelWon:
            if (holds(record, "tdbio", id)) return;
            append(record, "tdbio", id);
            if (holds(record, "bio", id)) return;
            append(record, "bio", id);
            break;
        case kEpicWon:
            if (holds(record, "epic", id)) return;
            append(record, "epic", id);
            break;
        case kBoxTaken:
            if (holds(record, "box", id)) return;
            append(record, "box", id);
            break;
        default: return;
    }
    getNowLevel();
}

int DungeonManager::getIsGetDungeonBox(int64_t levelID) const {
    if (holds(*_dungeon, "box", levelID)) return 1;
    if (holds(*_dungeon, "bio", levelID)) return 2;
    return 3;
}

bool DungeonManager::hasLeftTime() const {
    if (!g_systemModelManager || !g_systemModelManager->isSystemOpen(2000).value_or(false)) return false;
    if (!(_first->is_boolean() && _first->get<bool>())) return false;
    const Json* today = platform::JsonField::find(*_dungeon, "tdbio");
    const int64_t used = today && today->is_array() ? static_cast<int64_t>(today->size()) : 0;
    return VipManager::getCountByType("biographyMapFreeCount") > used;
}

bool DungeonManager::isRedPoint() const {
    const int64_t passed = g_levelManager ? g_levelManager->getLastScene() - 1 : 0;
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    return passed >= 8 && level >= 28 && hasLeftTime();
}
