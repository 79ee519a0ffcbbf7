#pragma once
// The biography and epic dungeons, `g_dungeonManager`: the server's dungeon record
// ({bio, tdbio, epic, box}), the progress derived from it (highest level won, next level,
// current map), the map list of the level hub's dungeon tab, the level, epic and box
// states, the day's attempts, and the state a dungeon fight carries across the battle.
// Tables are read live from the store: `biographyMapData` (maps, by `sort`),
// `biographydata` (levels, `nextId`, `biographyNum`, `type`) and `biographyEpicData`.
#include <memory>
#include <vector>

#include "platform/core/Json.h"

class DungeonManager {
public:
    DungeonManager();
    ~DungeonManager();

    // Replaces the record, derives the progress again and refreshes the level hub's red point.
    void setDungeonData(const platform::Json& bioDB);
    const platform::Json& getDungeonData() const { return *_dungeon; }
    void setFirstGetData(const platform::Json& first);
    const platform::Json& getFirstGetData() const { return *_first; }
    // Adds one id to the record: a biography level won (kind 1: to `tdbio`, and to `bio`
    // when new), an epic won (2: to `epic`) or a box taken (3: to `box`); an id already
    // listed is not added again.
    static constexpr int kLevelWon = 1, kEpicWon = 2, kBoxTaken = 3;
    void updateDungeonData(int64_t id, int kind);
    // A biography level's box: 1 taken, 2 its level won (can be taken), 3 not yet.
    int getIsGetDungeonBox(int64_t levelID) const;
    // Attempts left today: the dungeons open, a record received and the VIP allowance
    // (biographyMapFreeCount) above the levels fought today.
    bool hasLeftTime() const;
    // The VIP allowance less the levels fought today, as the plain difference (it may go
    // below 0 when the allowance shrank); the level screen shows it not below 0.
    int64_t getLeftTimes() const;
    // The level hub's dungeon red point: eight campaign chapters passed, team level 28
    // and an attempt left. Also answered as "dungeonManager.isRedPoint".
    bool isRedPoint() const;
    // The highest biography level won (the largest id of `bio`), 0 before any; kept as the
    // current level.
    int64_t getNowLevel();
    // The level after the highest won (101 before any); unchanged when that level has no row.
    int64_t getNextAttackGuanKaId();
    // The current map: the map of the next level, or the last level's map once it is won.
    int64_t getNextScene();
    void calInfo();
    int64_t getNextLevel() const { return _nextLevel; }
    int64_t getLastScene() const { return _lastScene; }
    // A map is open when it is not above the current map.
    bool getBiographyStatusByMapId(int64_t mapId) const { return mapId <= _lastScene; }
    // The dungeon tab's entries: maps 1..current, each followed by its epic when it has one,
    // then the next map (shown locked). Each row carries `biographyType` 1 (map) or 2 (epic).
    std::vector<platform::Json> getMapList() const;
    // The epic standing after a map; null when none.
    platform::Json findInBio(int64_t mapId) const;
    // The map (kind 1) or epic (kind 2) row of an id; an empty object when none.
    platform::Json getFBInfo(int kind, int64_t id) const;
    // Every level of a map, and those of them of `type` 3 (a box shown on the map).
    std::pair<std::vector<platform::Json>, std::vector<platform::Json>> getBiographyGuanKaDataByMapId(
        int64_t mapId) const;
    // The level was fought today (in `tdbio`).
    bool IsFightToday(int64_t levelId) const;
    // An epic: 0 passed, 1 can be fought (its `lastDataID` won), 2 locked.
    int getEpicStatusByMapId(int64_t epicId) const;
    // An epic's cell is open once the level before its `showLastDataID` is won.
    bool getEpicOpenStatusByMapId(int64_t epicId) const;
    // Some level of the map has a box ready to take.
    bool hasRewardBoxByMapID(int64_t mapId) const;
    bool hasRewardBox() const;
    // The map's levels not above the next level, while its campaign condition holds.
    int getCanAttackCount(int64_t mapId) const;
    // The map's levels won.
    int getXunZhangCount(int64_t mapId) const;
    // Like hasLeftTime, but true for a record without a `tdbio` list.
    bool canFightToday() const;
    // How many new pets, relics and equipment pieces a reward list brings: each count goes
    // to the kind whose table has a row of the id at the same position.
    struct DropKinds {
        int64_t spriteNum = 0, holyNum = 0, equipNum = 0;
    };
    static DropKinds getConfigDropTypeNum(const platform::Json& ids, const platform::Json& counts);
    // The level or epic about to be fought ({`id`, `bg` its background list}), set by its
    // tip before the battle; the battle flow reads it for the request and the backgrounds.
    void setFightData(const platform::Json& record);
    const platform::Json& getFightData() const { return *_fight; }
    // 1 before a won battle's request, 0 before a lost one's; the replies record progress
    // only after a win.
    void setFightRes(int result) { _fightRes = result; }
    // The biography map whose level screen was opened from the dungeon tab; the city
    // reopens that screen with it after a dungeon fight.
    void setOpenMapData(const platform::Json& row);
    const platform::Json& getOpenMapData() const { return *_openMap; }
    // The diamonds of a first clear, as the challenge reply gave them (0 without).
    void setDiamond(int64_t diamond) { _diamond = diamond; }
    int64_t getDiamond() const { return _diamond; }
    int getFightRes() const { return _fightRes; }

    // The biography level row the level tip kept before it opened the formation dialog, so that
    // the dialog can reopen the tip when it closes; null until one is kept.
    void setDataBeforeArrange(const platform::Json& row);
    const platform::Json& getDataBeforeArrange() const;

private:
    std::unique_ptr<platform::Json> _dungeon, _first, _fight, _openMap;
    int64_t _diamond = 0;
    int64_t _nowLevel = 0;
    int64_t _nextLevel = 101;
    int64_t _lastScene = 1;
    int _fightRes = 0;
    std::unique_ptr<platform::Json> _dataBeforeArrange;
};

extern std::unique_ptr<DungeonManager> g_dungeonManager;
