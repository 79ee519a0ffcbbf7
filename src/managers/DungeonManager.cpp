/*
 * Keeps the server's biography record and derives from it the highest level won, the next level to
 * attack and the scene reached. `setDungeonData` replaces the record and `updateDungeonData` adds
 * single results to it; when the won levels may have changed, `calInfo` runs before the hub's red
 * point is refreshed. `getMapList` and `getCanAttackCount` rely on these stored numbers, while
 * most other questions search the record's lists: `bio` for levels won, `tdbio` for those that
 * used an attempt, `epic` and `box` for epics won and boxes taken.
 */
#include "managers/DungeonManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/PetManager.h"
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

// Makes a new object instead of assigning into the old one, so a reference taken earlier from
// `getDataBeforeArrange` ends with this call.
void DungeonManager::setDataBeforeArrange(const platform::Json& row) {
    _dataBeforeArrange = std::make_unique<platform::Json>(row);
}

const platform::Json& DungeonManager::getDataBeforeArrange() const {
    // Shared null value that lets the getter return a reference before anything has been set.
    static const platform::Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

void DungeonManager::setOpenMapData(const Json& row) { *_openMap = row.is_object() ? row : Json::object(); }

namespace {

const ConfigTable* tableOf(const char* name) { return g_clientDB ? g_clientDB->findTable(name) : nullptr; }

// A missing field and an unreadable one both give 0, so callers cannot tell them from a stored 0.
int64_t whole(const Json& row, const char* name) {
    const Json* v = platform::JsonField::find(row, name);
    return v ? platform::JsonField::whole(*v).value_or(0) : 0;
}

// Returns a copy of the row, which lets `getFBInfo` add its mark without touching the table.
std::optional<Json> rowOf(const char* table, int64_t id) {
    const ConfigTable* t = tableOf(table);
    const Json* row = t ? t->findById(id) : nullptr;
    if (!row) return std::nullopt;
    return *row;
}

void refreshHubRedPoint() {
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint("level");
}

}  // namespace

void DungeonManager::setDungeonData(const Json& bioDB) {
    *_dungeon = bioDB.is_object() ? bioDB : Json::object();
    // Must follow the replacement of the record, as the derived numbers still belong to the old
    // one until then.
    calInfo();
    refreshHubRedPoint();
}
void DungeonManager::setFirstGetData(const Json& first) { *_first = first; }

int64_t DungeonManager::getNowLevel() {
    int64_t best = 0;
    // Takes the largest id whatever the order of the list: 101, 103, 102 gives 103. An empty or
    // missing list gives 0, which stands for no level won.
    if (const Json* bio = platform::JsonField::find(*_dungeon, "bio"); bio && bio->is_array())
        for (const Json& id : *bio) best = std::max(best, platform::JsonField::whole(id).value_or(0));
    _nowLevel = best;
    return _nowLevel;
}

void DungeonManager::setFightData(const Json& record) { *_fight = record; }

int64_t DungeonManager::getNextAttackGuanKaId() {
    // With nothing won the chain starts at level 101; afterwards `nextId` of the highest won level
    // leads on. If that level has no row, the earlier `_nextLevel` stays.
    if (_nowLevel == 0) {
        _nextLevel = 101;
    } else if (const auto row = rowOf("biographydata", _nowLevel)) {
        _nextLevel = whole(*row, "nextId");
    }
    return _nextLevel;
}

int64_t DungeonManager::getNextScene() {
    int64_t maxId = 0, maxMap = 1;
    if (const ConfigTable* levels = tableOf("biographydata"))
        levels->forEachRow([&](const Json& row) {
            if (const int64_t id = whole(row, "id"); id > maxId) {
                maxId = id;
                maxMap = whole(row, "biographyNum");
            }
        });
    // With an empty table the highest id would be 0 and equal a `_nowLevel` of 0, which would pass
    // for everything won below; 1 prevents that match.
    if (maxId == 0) maxId = 1;
    if (const auto row = rowOf("biographydata", _nextLevel)) _lastScene = whole(*row, "biographyNum");
    // Once the level with the highest id is won, the scene is that level's own map, whatever its
    // `nextId` leads to. This must come after the lookup by `_nextLevel` so that it overrides it.
    if (_nowLevel == maxId) _lastScene = maxMap;
    return _lastScene;
}

// The order matters: the next level is found from `_nowLevel`, and the scene from `_nextLevel` and
// `_nowLevel`, each set by the steps before.
void DungeonManager::calInfo() {
    getNowLevel();
    getNextAttackGuanKaId();
    getNextScene();
}

Json DungeonManager::findInBio(int64_t mapId) const {
    Json found;
    if (const ConfigTable* epics = tableOf("biographyEpicData"))
        epics->forEachRow([&](const Json& row) {
            // The walk goes on after a match, so the null test keeps the first epic of the map;
            // null is also the answer when there is none.
            if (found.is_null() && whole(row, "biographyNum") == mapId) {
                found = row;
                // The mark tells epics (2) from ordinary maps (1) in the mixed list of
                // `getMapList`.
                found["biographyType"] = 2;
            }
        });
    return found;
}

// For kind 2 `id` is the epic row's own id, not the map number that `findInBio` takes; any other
// kind reads the ordinary maps. An unknown id gives an empty object.
Json DungeonManager::getFBInfo(int kind, int64_t id) const {
    auto row = rowOf(kind == 2 ? "biographyEpicData" : "biographyMapData", id);
    if (!row || !row->is_object()) return Json::object();
    (*row)["biographyType"] = kind == 2 ? 2 : 1;
    return *row;
}

std::vector<Json> DungeonManager::getMapList() const {
    std::vector<Json> maps;
    if (const ConfigTable* table = tableOf("biographyMapData"))
        table->forEachRow([&](const Json& row) {
            Json marked = row;
            marked["biographyType"] = 1;
            maps.push_back(std::move(marked));
        });
    std::stable_sort(maps.begin(), maps.end(),
                     [](const Json& a, const Json& b) { return whole(a, "sort") < whole(b, "sort"); });
    std::vector<Json> list;
    int64_t position = 0;
    for (const Json& map : maps) {
        ++position;
        list.push_back(map);
        // The map just past the scene reached is still listed, but without its epic, and ends the
        // list. With `_lastScene` 2 and four maps the result is map 1, its epic, map 2, its epic,
        // map 3. Positions count ordinary maps in `sort` order, not their ids.
        if (position > _lastScene) break;
        if (Json epic = findInBio(whole(map, "id")); !epic.is_null()) list.push_back(std::move(epic));
    }
    return list;
}

// The first list holds all levels of the map and the second those of type 3, which therefore
// appear in both. Both keep the table's order.
std::pair<std::vector<Json>, std::vector<Json>> DungeonManager::getBiographyGuanKaDataByMapId(int64_t mapId) const {
    std::pair<std::vector<Json>, std::vector<Json>> levels;
    if (const ConfigTable* table = tableOf("biographydata"))
        table->forEachRow([&](const Json& row) {
            if (whole(row, "biographyNum") != mapId) return;
            levels.first.push_back(row);
            if (whole(row, "type") == 3) levels.second.push_back(row);
        });
    return levels;
}



namespace {

// Entries are compared as whole numbers, and an unreadable entry matches no id. A missing list
// holds nothing.
bool holds(const Json& record, const char* list, int64_t id) {
    const Json* values = platform::JsonField::find(record, list);
    if (!values || !values->is_array()) return false;
    for (const Json& v : *values)
        if (platform::JsonField::whole(v) == id) return true;
    return false;
}

void append(Json& record, const char* list, int64_t id) {
    if (!record.is_object()) record = Json::object();
    // Indexing creates a missing list as null, which the next step turns into an empty array.
    Json& values = record[list];
    if (!values.is_array()) values = Json::array();
    values.push_back(id);
}

}  // namespace

void DungeonManager::updateDungeonData(int64_t id, int kind) {
    Json& record = *_dungeon;
    switch (kind) {
        case kLevelWon:
            // A level is entered once, because the size of `tdbio` is the number of attempts used;
            // a repeated report must not use up a second one.
            if (holds(record, "tdbio", id)) return;
            append(record, "tdbio", id);
            // A level won again only uses an attempt, but that changes the attempts left,
            // so the hub's red point is refreshed all the same.
            if (holds(record, "bio", id)) return refreshHubRedPoint();
            // A first win extends `bio`, so it goes on to `calInfo`, which moves the next level
            // and perhaps the scene.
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
        // An unknown kind changes nothing and causes no refresh.
        default: return;
    }
    calInfo();
    refreshHubRedPoint();
}

int DungeonManager::getIsGetDungeonBox(int64_t levelID) const {
    // The box list is asked first, since a level whose box was taken may well be in `bio` too. The
    // answers are 1 for taken, 2 for won with the box not taken, 3 for not won.
    if (holds(*_dungeon, "box", levelID)) return 1;
    if (holds(*_dungeon, "bio", levelID)) return 2;
    return 3;
}

bool DungeonManager::hasLeftTime() const {
    if (!g_systemModelManager || !g_systemModelManager->isSystemOpen(2000).value_or(false)) return false;
    // Only a JSON `true` counts; the initial null or a number such as 1 means no.
    if (!(_first->is_boolean() && _first->get<bool>())) return false;
    const Json* today = platform::JsonField::find(*_dungeon, "tdbio");
    const int64_t used = today && today->is_array() ? static_cast<int64_t>(today->size()) : 0;
    // With a free count of 3, two entries in `tdbio` leave an attempt and three leave none.
    return VipManager::getCountByType("biographyMapFreeCount") > used;
}

// Plain difference without the checks of `hasLeftTime` for the open system and the first-get flag;
// it is not clamped, so more entries than the free count give a negative number.
int64_t DungeonManager::getLeftTimes() const {
    const Json* today = platform::JsonField::find(*_dungeon, "tdbio");
    const int64_t used = today && today->is_array() ? static_cast<int64_t>(today->size()) : 0;
    return VipManager::getCountByType("biographyMapFreeCount") - used;
}

bool DungeonManager::isRedPoint() const {
    // One less than the level manager's last scene, so a last scene of 9 is needed to reach the 8
    // asked for below. Without that manager the point stays off.
    const int64_t passed = g_levelManager ? g_levelManager->getLastScene() - 1 : 0;
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    return passed >= 8 && level >= 28 && hasLeftTime();
}

bool DungeonManager::IsFightToday(int64_t levelId) const { return holds(*_dungeon, "tdbio", levelId); }

// Answers 0 for an epic already won, 1 when the level in its `lastDataID` is won, and 2 otherwise,
// also for an unknown epic.
int DungeonManager::getEpicStatusByMapId(int64_t epicId) const {
    if (holds(*_dungeon, "epic", epicId)) return 0;
    const auto epic = rowOf("biographyEpicData", epicId);
    if (epic && holds(*_dungeon, "bio", whole(*epic, "lastDataID"))) return 1;
    return 2;
}

bool DungeonManager::getEpicOpenStatusByMapId(int64_t epicId) const {
    const auto epic = rowOf("biographyEpicData", epicId);
    if (!epic) return false;
    // Takes two steps: `showLastDataID` names a level, and it is that level's `lastID` that must
    // be won, not the named level itself.
    const auto shown = rowOf("biographydata", whole(*epic, "showLastDataID"));
    return shown && holds(*_dungeon, "bio", whole(*shown, "lastID"));
}

bool DungeonManager::hasRewardBoxByMapID(int64_t mapId) const {
    for (const Json& level : getBiographyGuanKaDataByMapId(mapId).first) {
        const Json* icons = platform::JsonField::find(level, "boxRewardShowIcon");
        // A level has a box only when its icon list has entries; status 2 then means it can be
        // collected.
        if (icons && icons->is_array() && !icons->empty() && getIsGetDungeonBox(whole(level, "id")) == 2) return true;
    }
    return false;
}

bool DungeonManager::hasRewardBox() const {
    for (const Json& entry : getMapList())
        if (whole(entry, "biographyType") == 1 && hasRewardBoxByMapID(whole(entry, "id"))) return true;
    return false;
}

// Counts the map's levels up to and including the next one: with `_nextLevel` 103 the levels 101,
// 102 and 103 give 3. It is 0 while the map's `conditionMapId` lies beyond the scenes passed.
int DungeonManager::getCanAttackCount(int64_t mapId) const {
    const auto map = rowOf("biographyMapData", mapId);
    const int64_t passed = g_levelManager ? g_levelManager->getLastScene() - 1 : 0;
    if (!map || whole(*map, "conditionMapId") > passed) return 0;
    int count = 0;
    for (const Json& level : getBiographyGuanKaDataByMapId(mapId).first)
        if (whole(level, "id") <= _nextLevel) ++count;
    return count;
}

int DungeonManager::getXunZhangCount(int64_t mapId) const {
    int count = 0;
    for (const Json& level : getBiographyGuanKaDataByMapId(mapId).first)
        if (holds(*_dungeon, "bio", whole(level, "id"))) ++count;
    return count;
}

bool DungeonManager::canFightToday() const {
    if (!g_systemModelManager || !g_systemModelManager->isSystemOpen(2000).value_or(false)) return false;
    if (!(_first->is_boolean() && _first->get<bool>())) return false;
    const Json* today = platform::JsonField::find(*_dungeon, "tdbio");
    // Without a `tdbio` list no attempt has been recorded, so the answer is yes without asking for
    // the free count.
    if (!today || !today->is_array()) return true;
    return hasLeftTime();
}

// Adds up amounts, not distinct ids, pairing both lists by index. Ids 5 and 9 with the single
// count 3 add 3 for id 5 and 0 for id 9. The three managers are asked independently, so an id
// known to two of them counts in both sums.
DungeonManager::DropKinds DungeonManager::getConfigDropTypeNum(const Json& ids, const Json& counts) {
    DropKinds kinds;
    if (!ids.is_array()) return kinds;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int64_t id = platform::JsonField::whole(ids[i]).value_or(0);
        const int64_t count =
            counts.is_array() && i < counts.size() ? platform::JsonField::whole(counts[i]).value_or(0) : 0;
        if (g_petManager && g_petManager->getPetItem(id)) kinds.spriteNum += count;
        if (g_holyManager && g_holyManager->getHolyItem(id)) kinds.holyNum += count;
        if (g_equipManager && g_equipManager->getEquipItem(id)) kinds.equipNum += count;
    }
    return kinds;
}
