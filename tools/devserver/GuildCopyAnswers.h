#pragma once
// The local world's guild copy, on the role's guild block (`guildDB`, see GuildAnswers) under
// `copyDB`: a chain of the first three maps of `guildMapData`, each of three groups whose
// stations keep the life that attacks leave them, so that one attack's damage stays for the
// next. The block holds `maps` (by map id as text: `win`, `time` and the groups "1" to "3",
// each with `win`, `killName` and `monster`, the life by station), `maxMap`, `resetMap`,
// `challenge_num`, `buy_challenge_num`, `chapter_award` (maps whose award the role took),
// `awardBox` (map -> group -> 1 while a box of that group waits for the role), `treasure`
// (map -> group -> the opened boxes), `score` (the members' attacks and damage) and
// `attack` (the group an attack was begun on). What the block lacks starts untouched: every
// station at the full life of its monster, map 1 reached, five challenges.
//
//   "qureyGuildCopyData" -> {mapData, maxMap, resetMap, resetTime, challenge_num,
//       buy_challenge_num, challenge_reset_time, awardBox}
//   "guideCopyGetMapInfo" {mapID} -> {resetTime, challenge_reset_time, maxMap, resetMap,
//       mapSceneData} for a map up to the one being fought
//   "guildCopyResetMap" {type 1|2} -> {resetMap}, from the leader only
//   "guildCopyGetAwardListing" -> {chapter_award}
//   "guildCopyGetAward" {mapID} -> {mapID, dropData}: a passed map's award, once
//   "guildCopyScore" -> {list, myrank, myhitNum, myhitDamage}, the list by damage
//   "guildCopyBuyChallegeNum" -> {diamond, challenge_num, buy_challenge_num}: the price of
//       `costCount` type 201 at the purchase's number, up to the VIP's `guildMapBuyCount`
//   "guildCopyAttackBegin" {mapID, sceneID} -> {monsterData: {monster}}
//   "guildCopyFight" {atkType 1, mapID, sceneID, atkValue [20], atkSum} -> {alliance_honor,
//       alliance_exp, challenge_num, battleResult}: the begun attack's stations lose what
//       `atkValue` says (to 0 at most), a challenge is spent, the contribution is paid as
//       honour; a group left without life falls (its killer named, its box waiting), a map
//       whose three groups fell is passed and the next map is fought
//   "guildCopyBaoZangList" {sceneID 0, mapID} -> {"1".."3": {itemID, list}}
//   "guildCopyGetAwardBox" {mapID, sceneID, slot} -> {myAward {slot, roleID, name, num},
//       itemID, dropData}: one box per fallen group and role
//
// Refused, changing nothing: every act without a guild: "alliance_not_member"; a map outside
// the world's or above the one fought, a bad group, type, slot or damage list:
// "common_game_praram" or "alliance_copy_map_locked"; an attack on a fallen group:
// "alliance_copy_group_killed"; without challenges: "alliance_copy_no_challenge"; a result
// for a group no attack was begun on: "alliance_copy_not_attacking"; a purchase beyond the
// VIP's limit: "alliance_copy_buy_limit", or the diamonds: "role_diamond_not_enough"; a reset
// choice by anyone but the leader: "alliance_copy_leader_only"; an award of a map not passed:
// "alliance_copy_award_not_reach", or taken: "alliance_copy_award_taken"; a box of a group
// still standing: "alliance_copy_box_closed"; a second box of a group:
// "alliance_copy_box_done"; a box another member opened: "alliance_copy_box_taken", with the
// group's opened boxes as its data.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GuildCopyAnswers {
public:
    static constexpr const char* BLOCK = "copyDB";
    static constexpr int64_t kWorldMaps = 3, kGroups = 3, kStations = 20, kStartChallenges = 5;
    static constexpr int64_t kBuyCostType = 201, kChallengeSeconds = 7200, kLeader = 2;

    explicit GuildCopyAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act` for the role `state` at the world's time `now`.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now) const;

private:
    // What every act works on: the request's arguments, the role, its guild and the guild's
    // copy record, the furthest map fought.
    struct Copy {
        const platform::Json& p;
        platform::Json& state;
        platform::Json& guild;
        platform::Json& copy;
        int64_t fought;
        int64_t now;
    };
    using Answer = Reply (GuildCopyAnswers::*)(Copy& c) const;
    struct Act {
        const char* mod;
        Answer answer;
    };
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // `answer` for a member of a guild; null is an act of none of these.
    Reply answerWith(Answer answer, const platform::Json& params, platform::Json& state, int64_t now) const;
    // The refusal of a request naming no map of the world's, or no group of it.
    std::optional<Reply> mapRefusal(const Copy& c) const;
    std::optional<Reply> groupRefusal(const Copy& c) const;
    Reply query(Copy& c) const;
    Reply resetMap(Copy& c) const;
    Reply awardListing(Copy& c) const;
    Reply score(Copy& c) const;
    Reply buyChallenge(Copy& c) const;
    Reply mapInfo(Copy& c) const;
    Reply takeAward(Copy& c) const;
    Reply treasureList(Copy& c) const;
    Reply openAwardBox(Copy& c) const;
    Reply attackBegin(Copy& c) const;
    Reply fightGroup(Copy& c) const;
    platform::Json& copyOf(platform::Json& guild) const;
    platform::Json& mapOf(platform::Json& copy, int64_t mapID) const;
    platform::Json info(platform::Json& copy, int64_t now) const;
    Reply fight(const platform::Json& p, platform::Json& state, platform::Json& copy, int64_t now) const;
    Reply openBox(const platform::Json& p, platform::Json& state, platform::Json& copy) const;
    Reply buy(platform::Json& state, platform::Json& copy) const;
    int64_t monsterHp(int64_t monster) const;

    std::map<int64_t, platform::Json> _maps;  // the world's maps by id
    std::map<int64_t, int64_t> _monsterHp;
    std::map<int64_t, int64_t> _prices;    // by purchase number
    std::map<int64_t, int64_t> _buyLimit;  // by VIP level
};

}  // namespace devserver
