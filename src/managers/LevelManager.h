#pragma once
// The campaign levels, `g_levelManager`. This is the part the configuration store calls
// so far, as the model answers before the login's map record arrives: every barrier box
// is "not yet reached" (3), and rebuilding the map data has nothing to rebuild. Building
// barriers, chapters and boxes from the server's record arrives with the campaign
// subsystem.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class LevelData;

class LevelManager {
public:
    LevelManager();
    ~LevelManager();

    // The id of the next barrier the player may fight (map id x 100 + barrier id). It is
    // the first barrier, chapter 1 level 1, until the barriers are built from the map
    // record, which arrives with the campaign subsystem.
    int64_t getLastSceneID() const { return FIRST_SCENE_ID; }
    static constexpr int64_t FIRST_SCENE_ID = 101;

    // 1 collected, 2 collectable, 3 not yet reached.
    int levelBoxStatus(int64_t mapDataId) const;
    // Takes the campaign map data again; without a record of the player's levels there is
    // nothing more to do.
    void resetMapData();

    // The server's map record and star-box record, kept as given. Building the barriers
    // and chapters from the map record arrives with the campaign subsystem.
    void setLevelData(const platform::Json& mapDB);
    const platform::Json& getLevelData() const { return *_mapDB; }
    void setStarAward(const platform::Json& starAward);
    const platform::Json& getStarAward() const { return *_starAward; }

    // The next barrier's chapter and its number inside the chapter: the barrier after
    // the highest one the map record holds (101 before any), the first of the next
    // chapter when the highest was the last of its own.
    int64_t getLastScene() const;
    int64_t getLastLevel() const;
    // The next barrier after the passed barriers of a map record (keys are barrier ids),
    // by the barrier table `table`; elite progress follows the same rule.
    static int64_t nextBarrier(const platform::Json& mapRecord, const char* table);
    // The level-up records waiting to be shown (each {level, hp, mp}); null clears them.
    void setLevelUp(const platform::Json& records);
    const platform::Json& getLevelUp() const;

    // The stars of the battle just fought (0 to 3), which the result request carries.
    void setStar(int star) { _star = star; }
    int getStar() const { return _star; }
    // The barrier about to be fought, saved by the campaign view before the fight
    // ({mapid, levelid, ...}); null when none is saved.
    void setLevelDataBeforeFight(const platform::Json& data);
    const platform::Json& getLevelDataBeforeFight() const { return *_levelDataBeforFight; }
    // The barrier id of the saved data (mapid x 100 + levelid); 0 without one.
    int64_t getBarrierIDBeforeFight() const;
    // The stars won on a campaign barrier, from the server's map record; 0 when unplayed.
    int64_t getBarrierStar(int64_t barrierID) const;
    // The highest campaign barrier passed, by the server's map record; 1 before any.
    int64_t getCurBarrierID() const;
    // The record of a barrier the player has passed (its stars, fights and resets from the
    // map record) or of the next barrier (fresh). Without either, barriers 1 and 101 give
    // a fresh record of barrier 101, so the current barrier before any pass is the first
    // barrier; any other id gives none.
    std::shared_ptr<LevelData> getBarrierData(int64_t barrierID) const;
    // Whether the barrier saved before the fight is the highest of its chapter's rows.
    bool isLastLevel() const;
    // Whether the saved barrier had been passed before the player entered its view; the
    // barrier tip and the idle battle save it false.
    void setIsAttackedBefEnter(bool attacked) { _isAttackedBefEnter = attacked; }
    bool getIsAttackedBefEnter() const { return _isAttackedBefEnter; }
    // The chapter just completed (0: none); the chapter view reads and clears it.
    void setLastPassChapterID(int64_t mapid) { _lastPassChapterID = mapid; }
    int64_t getLastPassChapterID() const { return _lastPassChapterID; }
    // The pirate found by the last campaign or elite fight or sweep; null clears it.
    void setPirateFound(const platform::Json& pirate);
    const platform::Json& getPirateFound() const { return *_pirateFound; }

    // The barrier record and chapter the barrier tip kept before it opened the formation dialog, so that
    // the dialog can reopen the tip when it closes; null and 0 until one is kept.
    void setDataBeforeArrange(const platform::Json& data, int64_t index);
    const platform::Json& getDataBeforeArrange() const;
    int64_t getIndexBeforeArrange() const { return _indexBeforeArrange; }

private:
    bool _isAttackedBefEnter = false;
    int64_t _lastPassChapterID = 0;
    std::unique_ptr<platform::Json> _pirateFound;
    int _star = 0;
    std::unique_ptr<platform::Json> _mapDB;
    std::unique_ptr<platform::Json> _starAward;
    std::unique_ptr<platform::Json> _levelUp;  // made on the first records
    std::unique_ptr<platform::Json> _levelDataBeforFight;
    std::unique_ptr<platform::Json> _dataBeforeArrange;
    int64_t _indexBeforeArrange = 0;
};

extern std::unique_ptr<LevelManager> g_levelManager;
