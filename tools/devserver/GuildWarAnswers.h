#pragma once
// The local world's guild territory and guild war, on the role's stored guild block (see
// GuildAnswers): `cityDB` the guild's cities keyed by number, each {cityID, state, level,
// exp, ...}, and `memberDB` the membership with its `honor` and `total_honor`.
//
//   "allianceBuildCity" {itemID, itemCnt, cityID} -> {cityDB, cityID, itemID, itemCnt, honor}:
//       the items leave the bag (`itemDB`), the city gains itemCnt x the item's experience,
//       levels up while its experience reaches the next level's need (1000 x the next
//       level, up to level 10, whose experience gathers up to 10000), and the member gains
//       one honour per 10 experience
//
//
// The war world is the block's `war`: {battleTime, battleNum, role_score, battle_score, petDB,
// records (the report lines), roleRank and guildRank ({rank, list} each), enemy: the opponent
// guild {alliance_id, alliance_name, battle_score, sid, frame, symbol, cityDB}}; the phase is
// the hall's signal `alliance_battle_state`. A city keeps its garrison as `defendInfo`.
//
//   warInformation(block) -> the fields "allianceFight" adds to {status, petDB, cityDB}:
//       battleTime, battleNum, role_score, alliance_name, battle_score, and `enemyDB` (the
//       opponent without its cities) once the war has one, from the waiting phase on
//   "allianceRecce" -> {enemyDB: the opponent's cities}
//   "allianceDefendInfo" {cityID, sid} -> {defendInfo: the garrison of that side's city}
//   "allianceRecordBattle" -> {list}; "allianceRoleRankScore", "allianceRankScore" -> {rank, list}
//   "allianceDefendCity" {cityID, position, petID, slot} -> the position's record after the
//       role's pet (of `petDB`) stands on that slot: the position held by the role, the
//       city's `role_id`N and own flag set, the pet among the war's garrisoned `petDB`
//   "allianceBattle" {cityID} -> the next defender of that enemy city in the fight: the first
//       position 1 to 3 held and standing {position, roleInfo, enemyDB: its pets keyed by uid}, then
//       position 4 with the city's `monster` (the guard's life by station)
//   "allianceAttackCity" {win, position, cityID, atkValue (up to 20 damages), checkList (the
//       battle positions' records, as every battle result carries them), checkFP} of the
//       battle the last "allianceBattle" began -> {battleResult, battleType
//       (1 on a win), position, battle_score, damage}: the city's strength falls by the
//       damage, a won position falls (`state` 0); a loss or the guard's battle ends the
//       attack and uses one of the `battleNum` attacks
//
// Refused, changing nothing: a role without a guild: "alliance_not_member"; a count that is
// no whole number of at least 1, an item that is no building item or a city the guild does
// not hold: "common_game_praram"; an unbuilt city: "alliance_city_not_build"; a city at the
// ceiling: "alliance_city_max"; fewer items held than given: "item_not_enough"; scouting
// before the waiting phase or without an opponent: "alliance_battle_no_enemy"; a garrison
// of a city neither side holds (by `cityID` and `sid`): "common_game_praram"; a placement
// outside the sign-up: "alliance_battle_not_defend_time", of a pet the role lacks:
// "pet_not_exist", by a role holding another position of the city:
// "alliance_defend_other_position", on a position another holds:
// "alliance_defend_position_taken", of a pet placed anywhere already:
// "alliance_pet_defending", an eleventh pet: "alliance_defend_full", on a taken slot:
// "alliance_defend_slot_taken"; positions outside 1 to 3 and slots outside 1 to 20:
// "common_game_praram"; a battle outside the fight: "alliance_battle_not_fight_time",
// without attacks left: "alliance_battle_no_num", on a city at no strength:
// "alliance_city_destroyed"; a result of another battle than the one begun, with a
// damage that is no number of at least 0 or a check list that is no battle positions':
// "common_game_praram".
#include <cstdint>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GuildWarAnswers {
public:
    static constexpr int64_t kTopLevel = 10, kExpPerLevel = 1000, kExpPerHonour = 10;

    static void registerActs(ActTable& table);
    static Reply answer(const std::string& act, const platform::Json& params, platform::Json& state);
    // The building experience one donated item gives; 0 for an item that is no building item.
    static int64_t itemExperience(int64_t itemID);
    static platform::Json warInformation(const platform::Json& block);
};

}  // namespace devserver
