#pragma once
// The biography and epic dungeons, `g_dungeonManager`. This is the part the login calls
// so far: the server's dungeon record and the first-clear record, each kept as given.
// The dungeon screens and checks arrive with the campaign subsystem.
#include <memory>

#include "platform/core/Json.h"

class DungeonManager {
public:
    DungeonManager();
    ~DungeonManager();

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
    // The level hub's dungeon red point: eight campaign chapters passed, team level 28
    // and an attempt left. Also answered as "dungeonManager.isRedPoint".
    bool isRedPoint() const;
    // The highest biography level won (the largest id of `bio`), 0 before any; kept as the
    // current level.
    int64_t getNowLevel();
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
    int _fightRes = 0;
    std::unique_ptr<platform::Json> _dataBeforeArrange;
};

extern std::unique_ptr<DungeonManager> g_dungeonManager;
