#pragma once
// The local world's secret realm, on the role's stored realm record (its `theFameDB`
// block; a role without one starts from the world folder's "queryTheFameInfo" reply):
//
//   "queryTheFameInfo" -> {theFameDB}
//   "theFameChallenge" {floor, slot, atkValue ["<pet type>:<life left>", ...]} ->
//       {theFameDB, dropData}: the node's defenders keep the life the fight left them (a
//       value below 0 or above the full life is held to the bounds); a node whose every
//       defender is down is beaten and opens the locked nodes above it and beside it on its
//       floor (from floor 2); one challenge is spent; the node's `award` in gold is paid
//   "theFameReset" -> {theFameDB}: one reset spent; back to scene 1 with the starting
//       nodes and challenges
//   "theFameEnterNextScene" -> {theFameDB}: the next scene's starting nodes
//   "theFameTakeAward" -> {theFameDB, dropData, diamond}: draw d + 1 of the scene, paid
//       with `treasureCost`(d + 1) diamonds of its `mysteryData` row; the first shown
//       object at its least count is paid
//   "theFameRank" -> {myrank, myscore, thisscore, rankinfo} of the world folder's reply
//   "queryRoleDetailInfo" {targetID} -> the `detail` of the realm node that player holds,
//       else the arena ladder's robot of that place, else the world player of that id
//       (below the realm's level, only the last two)
//   "AwardCenter.awardCenter": the award centre's answer with the realm's counters
//       (`mijingLeftTime`, `mijingReset`, `mijingBaoZang`) worked out from the record,
//       the guild's and the friends' (FriendAnswers::counters)
//
// Refused, changing nothing: a role below the control value `mystery_level`, but for
// another player's detail: "common_system_not_open"; a malformed floor, slot, list or target: "common_game_praram";
// a fight on a node that is not open: "TheFame_node_locked"; without challenges:
// "TheFame_no_challenge"; a reset without resets: "TheFame_no_reset"; the next scene or a
// draw with the treasure closed: "TheFame_box_closed"; the next scene before a draw:
// "TheFame_no_draw", from scene 4: "TheFame_last_scene"; a sixth draw: "TheFame_draw_done";
// a draw the diamonds cannot pay: "role_diamond_not_enough"; an unknown target:
// "role_not_exist".
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class MiJingAnswers {
public:
    static constexpr const char* BLOCK = "theFameDB";
    static constexpr int64_t kGold = 43001, kDiamond = 43501, kDraws = 5, kScenes = 4;

    explicit MiJingAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act` for the role `state`; `start` is the starting record (the world's
    // query reply's `theFameDB`), `canned` the act's own world reply.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state,
                 const platform::Json& start, const platform::Json& canned) const;
    // The realm's counters of the award centre for the role `state`: none before the role
    // has a realm record (it has never opened the realm).
    static platform::Json counters(const platform::Json& state);

private:
    // What a realm act works on: the role's record, the world's starting record and the
    // act's canned reply.
    struct Realm {
        platform::Json& db;
        const platform::Json& start;
        const platform::Json& canned;
    };
    using Answer = Reply (MiJingAnswers::*)(const platform::Json& params, platform::Json& state, Realm& realm) const;
    struct Act {
        const char* mod;
        Answer answer;
        // The answer below the realm's level; null: refused "common_system_not_open".
        Reply (MiJingAnswers::*belowLevel)(const platform::Json& params) const = nullptr;
    };
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // `act`'s answer; null is an act of none of these.
    Reply answerWith(const Act* act, const platform::Json& params, platform::Json& state, const platform::Json& start,
                     const platform::Json& canned) const;
    Reply queryInfo(const platform::Json& params, platform::Json& state, Realm& realm) const;
    Reply challengeFloor(const platform::Json& params, platform::Json& state, Realm& realm) const;
    Reply takeAwardBox(const platform::Json& params, platform::Json& state, Realm& realm) const;
    Reply reset(const platform::Json& params, platform::Json& state, Realm& realm) const;
    Reply enterNextScene(const platform::Json& params, platform::Json& state, Realm& realm) const;
    Reply rank(const platform::Json& params, platform::Json& state, Realm& realm) const;
    Reply roleDetail(const platform::Json& params, platform::Json& state, Realm& realm) const;
    Reply robotDetail(const platform::Json& params) const;
    Reply challenge(const platform::Json& params, platform::Json& state) const;
    Reply takeAward(platform::Json& state) const;

    std::map<int64_t, platform::Json> _scenes;  // `mysteryData` rows by ID
    int64_t _openLevel = 0;                     // the control value `mystery_level`
};

}  // namespace devserver
