#pragma once
// The local world's arena, on the role's stored arena record (its `arenaDB` block:
// `rank`, `topRank`). Every other place of the ladder is held by a robot whose user id is
// its rank; a role that has never entered stands just below the ladder.
//
//   "Arena.getArenaData" -> {rank, topRank, topN, frontN, backN, hots}: the first ten
//       places, the ten just above the player, the three just below, and the detail of
//       each (the player's own under his role id as text)
//   "Arena.arenaGetRank" -> {topn}: the first twenty places in order, the player in his
//       own place when he holds one of them
//   "Arena.arenaMopup" {num, opponentID} -> {awardArray, roleDB}: `num` (1 to 5) reward
//       fights against a player below, each for `arena_challenge_mp` energy and honour;
//       every fight but the third also draws a card of gold (`cardDrop`)
//
//   "Player.queryRoleDetailInfo" {targetID} of a ladder place (answered by the realm's
//       module, which asks `ladderDetail` for an id none of its nodes holds): the robot's
//       base, three fighting pets and one on the bench, the first wearing four pieces and
//       two relics, and a fighting battle pet allied to the second; robots from place 1501
//       down stand below the battle pets' level
//
// Refused, changing nothing: a role below the control value `arena_open_level`:
// "common_system_not_open"; a sweep of a malformed count or opponent, or of one not
// ranked below the player: "common_game_praram"; without the energy for every fight:
// "role_mp_not_enough".
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class ArenaAnswers {
public:
    static constexpr const char* BLOCK = "arenaDB";
    static constexpr int64_t kLadder = 2000;  // robots hold places 1..kLadder

    explicit ArenaAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    static constexpr int64_t kGold = 43001, kHonor = 44501, kFightHonor = 20, kCardGold = 500, kMaxFights = 5;

    // The detail of the robot holding ladder place `target`; nothing off the ladder.
    static std::optional<platform::Json> ladderDetail(int64_t target);

private:
    // What every act reads first: the role and its place on the ladder.
    struct Place {
        platform::Json role;
        int64_t self = 0, rank = 0, topRank = 0;
    };
    using Act = Reply (ArenaAnswers::*)(const platform::Json& params, platform::Json& state, const Place& place) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    Reply getArenaData(const platform::Json& params, platform::Json& state, const Place& place) const;
    Reply getRank(const platform::Json& params, platform::Json& state, const Place& place) const;
    Reply mopup(const platform::Json& params, platform::Json& state, const Place& place) const;

    int64_t _openLevel = 0;    // the control value `arena_open_level`
    int64_t _fightEnergy = 0;  // the control value `arena_challenge_mp`
};

}  // namespace devserver
