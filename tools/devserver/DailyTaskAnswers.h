#pragma once
// The local world's daily tasks and achievements, on the role's extras `missionDB`
// ({score, box: score-box row IDs taken, data: mission ID to {s 1 claimable / 2 taken},
// level}) and `achieveDB` ({data: achievement ID to {s}}), with the missions and boxes of
// "activitymission" and "activitymissionscore" (each for a band of the role's
// `daily_level`) and the achievements of "activityachieve".
//
//   "Daily.dailyTakeMissionAward" {actID} -> {actID, dropData, missionDB}: a claimable
//       mission of the role's band is taken and its `score` added
//   "Daily.dailyTakeAchieveAward" {achieveID} -> {achieveID, dropData, achieveDB}
//   "Daily.dailyTakeBox" {boxID} -> {boxID, dropData, missionDB}: a box of the role's band
//       whose `score` the day's score reaches
//
// Refused, changing nothing: an id of no row, or a mission of another band:
// "common_game_praram"; not claimable: "activity_mission_not_completed",
// "activity_achieve_not_completed"; taken already: "activity_task_taken",
// "activity_mission_box_dup"; a box of another band: "activity_mission_box_level"; too
// few points: "activity_mission_box_score".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class DailyTaskAnswers {
public:
    explicit DailyTaskAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply takeMission(platform::Json& state, const platform::Json& params) const;
    Reply takeAchieve(platform::Json& state, const platform::Json& params) const;
    Reply takeBox(platform::Json& state, const platform::Json& params) const;

private:
    std::map<int64_t, platform::Json> _missions, _boxes, _achievements;
};

}  // namespace devserver
