#pragma once
// The elite campaign, `g_eliteManager`. This is the part the login calls so far: the
// server's elite map record, kept as given. Building the elite barriers and chapters from
// its `map` part arrives with the campaign subsystem, with the barrier records.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class EliteManager {
public:
    EliteManager();
    ~EliteManager();

    // The id of the next barrier the player may fight (map id x 100 + barrier id). It is
    // the first barrier, chapter 1 level 1, until the barriers are built from the map
    // record, which arrives with the campaign subsystem.
    int64_t getLastSceneID() const { return FIRST_SCENE_ID; }
    static constexpr int64_t FIRST_SCENE_ID = 101;

    void setEliteData(const platform::Json& eliteMapDB);
    const platform::Json& getEliteData() const { return *_record; }

    // The next elite barrier's chapter and number, by the campaign's rule over the elite
    // record's `map` and the elite barrier table.
    int64_t getLastScene() const;
    int64_t getLastLevel() const;
    // The stars of the battle just fought (0 to 3), which the result request carries.
    void setStar(int star) { _star = star; }
    int getStar() const { return _star; }
    // The elite barrier about to be fought ({mapid, levelid, ...}), saved before the
    // fight; null when none is saved.
    void setLevelDataBeforeFight(const platform::Json& data);
    const platform::Json& getLevelDataBeforeFight() const { return *_levelDataBeforFight; }

    // The elite barrier record and chapter the elite barrier tip kept before it opened the formation dialog, so that
    // the dialog can reopen the tip when it closes; null and 0 until one is kept.
    void setDataBeforeArrange(const platform::Json& data, int64_t index);
    const platform::Json& getDataBeforeArrange() const;
    int64_t getIndexBeforeArrange() const { return _indexBeforeArrange; }

private:
    int _star = 0;
    std::unique_ptr<platform::Json> _record;
    std::unique_ptr<platform::Json> _levelDataBeforFight;
    std::unique_ptr<platform::Json> _dataBeforeArrange;
    int64_t _indexBeforeArrange = 0;
};

extern std::unique_ptr<EliteManager> g_eliteManager;
