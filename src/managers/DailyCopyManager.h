#pragma once
// The daily copies, `g_dailyCopyManager`. This is the part the login calls so far: the
// server's daily-copy record, kept as given. The daily-copy screens and their red point
// arrive with the campaign subsystem.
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
    // The level hub's daily strip offset, kept while the hub is away; none before a save.
    void saveDataBeforeExitMainView(double stripX) { _stripX = stripX; }
    std::optional<double> getDataBeforeExitMainView() const { return _stripX; }

private:
    std::unique_ptr<platform::Json> _record;
    std::unique_ptr<platform::Json> _fight;
    std::optional<double> _stripX;
};

extern std::unique_ptr<DailyCopyManager> g_dailyCopyManager;
