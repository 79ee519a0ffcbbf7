#pragma once
// The local world's temple, on the record `templeDB` ({believer, mission}) in the role's
// stored blocks (a role without one stands at 0 believers on task 1).
//
//   "Temple.submitMission" {mission}: the task the record names as current is completed:
//       it pays kGold gold, gains kBelievers believers and moves the record to the next
//       task -> {gold, believer (gained), submitMission (the task done), dropData {name,
//       code, quality} (the object it gives, also credited)}.
//
// Refused: "common_game_praram" (no task id, or not a whole number above 0),
// "temple_mission_not_current" (a task other than the record's current one).
#include <cstdint>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class TempleAnswers {
public:
    static constexpr int64_t kGold = 500, kBelievers = 10, kDropType = 43001, kDropCount = 1;

    static void registerActs(ActTable& table);
    static Reply submitMission(platform::Json& state, const platform::Json& params);
};

}  // namespace devserver
