#pragma once
// One campaign barrier: its "mapdata" row and the player's state of it (stars earned,
// challenges made today, resets bought), keyed by barrier id (chapter x 100 + barrier).
#include "data/BaseData.h"

class LevelData : public BaseData {
public:
    explicit LevelData(int64_t barrierId);

    // The barrier id (chapter x 100 + number inside the chapter).
    int64_t getId() const { return _barrierId; }
    // Takes the server's form, an array whose first three elements are stars, challenges
    // and resets; an element the array lacks is no longer stored.
    void setData(const platform::Json& state);
    void setStar(int64_t star);
    virtual int64_t getStar() const;
    void setTimes(int64_t times);
    int64_t getTimes() const;
    void setResetTimes(int64_t times);
    int64_t getResetTimes() const;  // 0 when none is stored
    // The chapter (`mapNum`) and the barrier within it (`sceneNum`) of the row.
    int64_t getSceneID() const;
    int64_t getLevelID() const;
    void setForbidFight(bool forbid) { _forbidFight = forbid; }
    bool getForbidFight() const { return _forbidFight; }

protected:
    LevelData(const char* table, const char* timesField, int64_t barrierId);

private:
    const char* _timesField;
    int64_t _barrierId;
    bool _forbidFight = false;
};
