#pragma once
// The local world's dungeon and daily-copy fights, on the records in the role's extras:
// `bioDB` ({bio levels won, tdbio fought today, epic, box}) and `dailyCopyDB`
// ({dc_time today's weekday 1-7, dc_record daily maps passed today}).
//
//   "Bio.bioChallenge" {win, bioID, checkList, checkFP}: a biography level whose previous
//       level is won (101 opens the chain), not fought today, with an attempt left (Vip
//       biographyMapFreeCount above `tdbio`) and the stamina (`hpExpend`); the dungeons
//       need Control biography_level. A win spends the stamina, adds the level to `tdbio`
//       and, the first time, to `bio` with its `firstRewardDiamond` paid as `diamond`
//       (absent otherwise) -> {battleResult, bioID, gold, exp, hpExpend, dropData, roleDB
//       [, diamond]}; a loss changes nothing.
//   "Elite.epicChallenge" {win, epicID, checkList, checkFP}: an epic whose `lastDataID` is
//       won and that is not won yet; a win adds it to `epic` -> {battleResult, epicID,
//       dropData}.
//   "DailyCopy.dailyCopyFBeginChallenge" {mapID}: a difficulty whose daily map is open
//       today (dc_time in its `weekday`), not passed today, whose `needLevel` the role has,
//       with the map's stamina -> {}.
//   "DailyCopy.dailyCopyChallenge" {win, mapID, checkList, checkFP}: the same checks; a
//       win spends the stamina, adds the map to `dc_record` and pays the difficulty's
//       rewards -> {battleResult, mapDB (the new record), hpExpend, dropData, roleDB}.
//
// Refused: "common_game_praram" (an unknown id, a missing or malformed check list),
// "level_dungeon_locked", "dungeon_level_locked", "dungeon_fought_today",
// "dungeon_no_attempt", "dungeon_hp_short", "dungeon_epic_locked", "dungeon_epic_passed",
// "daily_copy_closed", "daily_copy_passed", "daily_copy_level". The tables are read once.
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class DungeonAnswers {
public:
    explicit DungeonAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply bioChallenge(platform::Json& state, const platform::Json& params) const;
    Reply epicChallenge(platform::Json& state, const platform::Json& params) const;
    // `now` (the world's clock, seconds) gives today's weekday to a record without one.
    Reply dailyCopyBegin(platform::Json& state, const platform::Json& params, int64_t now) const;
    Reply dailyCopyChallenge(platform::Json& state, const platform::Json& params, int64_t now) const;

private:
    // The refusal code of a daily difficulty's fight, or empty when it may be fought.
    std::string dailyRefusal(platform::Json& state, int64_t mapID, int64_t now) const;

    std::map<int64_t, platform::Json> _levels, _epics, _dailyMaps, _dailyLevels, _vip;
    int64_t _bioLevel = 0;
};

}  // namespace devserver
