#pragma once
// The daily copies, `g_dailyCopyManager`: the server's daily record ({dc_time, dc_record}),
// the page order of the daily maps (`dailyMap`), their difficulties (`dailyMapData` rows
// by `groupId`), the open checks and the red point, and the difficulty being fought.
// `dc_time` and the `weekday` entries are compared as numbers, sent as numbers or texts.
#include <string>
#include <cstdint>
#include <optional>
#include <vector>
#include <memory>

#include "platform/core/Json.h"

class DailyCopyManager {
public:
    DailyCopyManager();
    ~DailyCopyManager();

    void setSvrDailyMapData(const platform::Json& dailyCopyDB);
    const platform::Json& getSvrDailyMapData() const { return *_record; }

    // The difficulty row of the fight under way ({id, groupId, ...}).
    void setFightInfo(const platform::Json& row);
    const platform::Json& getFightInfo() const { return *_fight; }
    // The page order of the daily maps: the maps open on today's weekday (the record's
    // `dc_time` in a map's `weekday` list) in ascending id, then the others in ascending id.
    std::vector<int64_t> sortDailyMapId() const;
    // The page (from 1) of a daily map; 1 for a map not in the list.
    int getPosInPageView(int64_t mapId) const;
    // Whether a daily map is open on the record's weekday (`dc_time` in its `weekday`), and
    // passed today (in the record's `dc_record`).
    bool isOpenToday(int64_t mapId) const;
    bool isPassToday(int64_t mapId) const;
    // The level hub's daily red point: from the control value daily_map_level on, some
    // map open and not passed today. Also answered as "dailyCopyManager.isRedPoint".
    bool isRedPoint() const;

    // The `dailyMap` rows in ascending id.
    std::vector<platform::Json> getDailyMap() const;
    // The difficulties of a daily map in ascending id.
    std::vector<platform::Json> getConfigInfoByGroupId(int64_t mapId) const;
    int getConfigMapNum() const;
    // The `dailyMap` row of an id; an empty object when none.
    platform::Json getConfigDailyMapById(int64_t mapId) const;
    bool isOpenWeekday(int64_t mapId) const { return isOpenToday(mapId); }
    // Open on today's weekday and the first difficulty's level reached.
    bool isCopyOpen(int64_t mapId) const;
    // `needLevel` of the map's first difficulty (lowest id); 0 without one.
    int64_t getTypeMinLevel(int64_t mapId) const;
    bool isMapPass(int64_t mapId) const { return isPassToday(mapId); }
    // The first daily map (ascending id) open and not passed, else the first open one.
    std::optional<int64_t> getFirstOpenMap() const;
    // What a closed map's button says: the level needed formatted into `levelText` (or, when
    // it holds no conversion, followed by it) while the player is below it, else `daysText` +
    // its weekdays (1-6 as digits, 7 as `sundayText`), listed as the language lists things.
    std::string lockText(int64_t mapId, const std::string& levelText, const std::string& daysText,
                         const std::string& sundayText) const;
    // The level hub's daily strip offset, kept while the hub is away; none before a save.
    void saveDataBeforeExitMainView(double stripX) { _stripX = stripX; }
    std::optional<double> getDataBeforeExitMainView() const { return _stripX; }

private:
    std::unique_ptr<platform::Json> _record;
    std::unique_ptr<platform::Json> _fight;
    std::optional<double> _stripX;
};

extern std::unique_ptr<DailyCopyManager> g_dailyCopyManager;
