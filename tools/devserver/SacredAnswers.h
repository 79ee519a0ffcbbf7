#pragma once
// The local world's sacred team battles, on the role's stored sacred record (its
// `wonderDB` block: room, captain, challenge_num, buy_challenge_num, score, honor) and the
// room it sits in (its `roomInfo` block, five slots), with its rank and title in the
// `wonderRank` block ({myRank, titleID}). A role that has never been here starts with the
// control table's challenges and purchases, no room, unranked.
//
//   "Wonder.wonderqueryInfo" -> {wonderDB, myRank, titleID, startBattleCD[, roomInfo]}: the
//       room only while the record names one (`room` above 0) and the role holds its block
//   "Wonder.wonderbuyChallengeNum" {num} -> {wonderDB, diamondExpend[, roomInfo]}: `num`
//       challenges more for the diamonds of the day's next `num` purchases (cost type 701)
//   "Wonder.wonderleaderBoards" {ranktype 0} -> {myRank, rankinfo}: the world's own board
//       when its folder holds one (acts/wonderleaderBoards.json, its `rankinfo`), else ten
//       players whose `ID` is their arena ladder place, so that "QueryRoleDetailInfo"
//       answers each of them
//
// The room acts, each answered with {wonderDB[, roomInfo]} of the role after it. A room is
// keyed by its captain's role id and holds five slots ({} when empty; a member has
// roleID, name, vip, face, svrID, symbol (1 for the captain), ready, titleID, power,
// challenge_num; the role's own slot its `roleName`, the server it plays on and the power
// its last fight reported, `fight` of its record), `open`, `script` (0 while gathering) and the three bonuses. The other
// players are the world's: its rooms (`rooms()`, one of them full), the friends stored in
// the role's `wonderFriends` block (made at the first look, keyed by role id), the
// invitations received (`wonderInvites`) and the applications to the role's room
// (`wonderApplies`), both lists of player entries.
//   "wondercreateRoom"; "wonderleaveRoom"; "wonderkickRoom" {kickID}; "wondermodifyRoom"
//       {open 0|1} or {exchange "a,b"} (the two slots trade their members);
//       "wonderready" {ready 0|1}; "wonderoneKeyInvite" (world players fill the empty
//       slots, not ready); "wonderjoin" {type 0} places the role in the first world room
//       with space, {type 1, id} accepts an inviter's invitation, {type 2, id} seats an
//       applicant in the captain's room
//   "wonderstartBattle" (captain, five ready) -> {battlescript}: the room against a world
//       room, a challenge spent when one is left; "wonderbattle" -> {battlescript}: the
//       room's last battle, only while its `script` is 2
//   "wonderfriendList" -> {list}; "wonderinvite" {fID}; "wonderinviteList",
//       "wonderapplyList", "wonderroomList" -> {list}; "wonderreject" {type 1|2, id};
//       "wonderapply" {room}
//
// Refused, changing nothing: a role below the control value `fierce_level`:
// "common_system_not_open"; a count that is no whole number from 1, or a board type other
// than 0: "common_game_praram"; more purchases than are left today:
// "wonder_buy_num_not_enough"; too few diamonds: "role_diamond_not_enough"; creating, joining or applying while in a room:
// "wonder_in_room"; a room act without a room: "wonder_not_in_room"; a captain's act by a
// member: "wonder_not_captain"; a seat in a full room: "wonder_room_full"; an application
// to a room the world lacks: "wonder_room_not_exist"; a start with an empty or unready
// slot: "wonder_member_not_ready"; a member's battle without a script: "wonder_no_battle";
// an invitation or application not in the list: "wonder_no_invite"; an invitation to a
// friend invited less than 60 s ago: "wonder_invite_cd"; to a player who is no friend:
// "wonder_not_friend"; no automatic place: "wonder_not_auto_room"; parameters out of
// range (a kick of oneself or of nobody, an exchange of one slot with itself, a captain's
// readiness): "common_game_praram".
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class SacredAnswers {
public:
    static constexpr const char* BLOCK = "wonderDB";
    static constexpr const char* ROOM = "roomInfo";
    static constexpr const char* RANK = "wonderRank";
    static constexpr int64_t kCostType = 701;
    static constexpr int64_t kBoardSize = 10;

    explicit SacredAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    // `canned`: the world folder's reply for the act (null when it has none).
    // `now`: the world's clock, for heartbeats and invitation times.
    // `server`: the game server the role plays on, which its own room slot names.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state,
                 const platform::Json& canned = platform::Json(), int64_t now = 0, int64_t server = 1) const;

    // The world's own rooms, each a room entry of the room list with its members.
    static platform::Json rooms();
    static constexpr int64_t kInviteCooldown = 60;

private:
    platform::Json& record(platform::Json& state) const;
    Reply buy(const platform::Json& params, platform::Json& state) const;
    using Act = Reply (SacredAnswers::*)(const platform::Json& params, platform::Json& state,
                       const platform::Json& canned, int64_t now) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state,
                     const platform::Json& canned, int64_t now, int64_t server) const;
    static int64_t myRank(const platform::Json& state);
    // Where the role sits: its record, whether it is in a room and leads it, its id.
    struct Seat {
        platform::Json& db;
        bool inRoom;
        bool captain;
        int64_t self;
    };
    Seat seatOf(platform::Json& state) const;
    static void sit(platform::Json& state, platform::Json& db, platform::Json room, int64_t key, bool asCaptain);
    // The refusal of a room's act to a role outside a room, or (`captainOnly`) not leading it.
    static std::optional<Reply> roomRefusal(const Seat& seat, bool captainOnly);
    // The role's friends, made on first use, beside its invitation and application lists.
    platform::Json& friendsOf(platform::Json& state, int64_t now) const;
    Reply queryInfo(const platform::Json& params, platform::Json& state,
                    const platform::Json& canned, int64_t now) const;
    Reply buyChallenges(const platform::Json& params, platform::Json& state,
                        const platform::Json& canned, int64_t now) const;
    Reply leaderBoards(const platform::Json& params, platform::Json& state,
                       const platform::Json& canned, int64_t now) const;
    Reply createRoom(const platform::Json& params, platform::Json& state,
                     const platform::Json& canned, int64_t now) const;
    Reply join(const platform::Json& params, platform::Json& state, const platform::Json& canned, int64_t now) const;
    Reply leaveRoom(const platform::Json& params, platform::Json& state,
                    const platform::Json& canned, int64_t now) const;
    Reply ready(const platform::Json& params, platform::Json& state, const platform::Json& canned, int64_t now) const;
    Reply kickRoom(const platform::Json& params, platform::Json& state,
                   const platform::Json& canned, int64_t now) const;
    Reply modifyRoom(const platform::Json& params, platform::Json& state,
                     const platform::Json& canned, int64_t now) const;
    Reply oneKeyInvite(const platform::Json& params, platform::Json& state,
                       const platform::Json& canned, int64_t now) const;
    Reply unknownRoomAct(const platform::Json& params, platform::Json& state,
                         const platform::Json& canned, int64_t now) const;
    Reply friendList(const platform::Json& params, platform::Json& state,
                     const platform::Json& canned, int64_t now) const;
    Reply inviteList(const platform::Json& params, platform::Json& state,
                     const platform::Json& canned, int64_t now) const;
    Reply applyList(const platform::Json& params, platform::Json& state,
                    const platform::Json& canned, int64_t now) const;
    Reply roomList(const platform::Json& params, platform::Json& state,
                   const platform::Json& canned, int64_t now) const;
    Reply invite(const platform::Json& params, platform::Json& state, const platform::Json& canned, int64_t now) const;
    Reply reject(const platform::Json& params, platform::Json& state, const platform::Json& canned, int64_t now) const;
    Reply apply(const platform::Json& params, platform::Json& state, const platform::Json& canned, int64_t now) const;
    Reply battleScript(const platform::Json& params, platform::Json& state,
                       const platform::Json& canned, int64_t now) const;
    Reply startBattle(const platform::Json& params, platform::Json& state,
                      const platform::Json& canned, int64_t now) const;
    int64_t _winHonor = 0, _loseHonor = 0, _winScore = 0, _loseScore = 0;

    int64_t _openLevel = 0;
    int64_t _challenges = 0;
    int64_t _purchases = 0;
    std::map<int64_t, int64_t> _costs;  // the n-th purchase of the day -> diamonds
};

}  // namespace devserver
