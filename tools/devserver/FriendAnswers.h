#pragma once
// The local world's friends, on the role's stored `friendDB` block (made empty on the
// first friend act):
//   {listDB [ids], blacklistDB [ids], askDB [ids of players asking],
//    mpDB {mpNum, mpRecv [ids], mpSend [ids]}, day, mpGiven [ids],
//    hots {id text: record} of players beyond the world's own (another role the world
//    knows for this one; a test's players)}
// The world's players (WorldPlayers) take a friend request at once: asking one makes
// it a friend. Each world friend sends the role one MP gift a day, on the day it becomes a
// friend and on every later day (`mpGiven` remembers whose came today); a new day, on the
// world's clock, also clears the gifts received and sent that day (`mpNum`, `mpSend`).
//
//   "queryFriend" -> {listDB, blacklistDB, mpDB {mpNum, mpRecv, mpSend}, hots}: the records
//       of the friends and blocked players the world knows, by id as text
//   "friendQueryAskDB" -> {askDB, hots}
//   "recommend" -> {members, hots}: the world's players who are neither friends, blocked,
//       asking nor the role
//   "agreeAskFor" {targetID} -> {targetID}: the requester becomes a friend
//   "refuseAskFor" {targetID} -> {targetID}
//   "delFriend" {friendID} -> {friendID}: the friend and its waiting gift go
//   "addBlacklist" {friendID} -> {friendID}: a friend, a requester or any player the world
//       knows is blocked; a friend leaves the list, its waiting gift and its request go
//   "delBlacklist" {friendID} -> {friendID}
//   "sendMP" {friendID} -> {friendID}: once a friend a day
//   "recvMP" {friendArr [ids]} -> {friendArr}: each gift taken, 1 MP each onto the role;
//       `mpNum` rises by their number
//   "askForFriend" {targetID} -> {targetID}; "askForFriendEx" {nickname} -> {targetID}: a
//       world player (also a blocked one, who leaves the blacklist, or one asking) becomes
//       a friend; another role (one the block keeps, or one of the world's store by that
//       name) is asked, and nothing changes here until that player agrees
//   "AwardCenter" heartbeat: `counters` gives `friendMpNum` (gifts waiting) and
//       `friendAskNum` (requests waiting)
//
// Refused, changing nothing: a missing or malformed id or list, a list with an id twice,
// the role itself: "common_game_praram"; a player the world does not know:
// "friend_player_unknown"; one who is a friend already: "friend_already"; asking or
// agreeing with `friend_list_max` friends: "friend_list_full"; deleting or gifting one who
// is no friend: "friend_not_friend"; agreeing to or refusing a request that does not wait:
// "friend_ask_none"; blocking one blocked already: "friend_blocked_already"; unblocking one
// not blocked: "friend_not_blocked"; a second gift to a friend in a day: "friend_mp_sent";
// taking a gift that does not wait: "friend_mp_none"; taking more than
// `friend_mp_recv_max` a day: "friend_mp_limit". The three queries refuse nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class FriendAnswers {
public:
    static constexpr const char* BLOCK = "friendDB";
    static constexpr int64_t kDaySeconds = 86400;

    // Reads `friend_list_max` and `friend_mp_recv_max` of the Control table.
    explicit FriendAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act` at `now` (the world's clock); "common_act_unknown" for an act
    // this module does not answer.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now) const;
    // The heartbeat's two friend counts at `now`: {friendMpNum, friendAskNum}; both 0 for a
    // role without a friend block.
    static platform::Json counters(const platform::Json& state, int64_t now);

    int64_t maxFriends() const { return _maxFriends; }
    int64_t maxGifts() const { return _maxGifts; }

private:
    // One request as the answers see it: the role's friend block (brought to `now`'s day),
    // the role's id and state, and where it came from (null outside the world).
    struct Turn {
        const platform::Json& params;
        platform::Json& db;
        platform::Json& state;
        int64_t self;
        int64_t now;
        const ActContext* context;
    };
    using Act = Reply (FriendAnswers::*)(Turn& turn) const;
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state, int64_t now,
                     const ActContext* context) const;
    Reply queryFriend(Turn& turn) const;
    Reply queryAsks(Turn& turn) const;
    Reply recommend(Turn& turn) const;
    Reply agree(Turn& turn) const;
    Reply refuse(Turn& turn) const;
    Reply deleteFriend(Turn& turn) const;
    Reply block(Turn& turn) const;
    Reply unblock(Turn& turn) const;
    Reply sendGift(Turn& turn) const;
    Reply takeGifts(Turn& turn) const;
    Reply ask(Turn& turn) const;
    Reply askByName(Turn& turn) const;
    // Makes a player the world knows a friend (it leaves the blacklist and the requests);
    // a world player gives its gift of the day. The reply {targetID}, or the refusal.
    Reply befriend(Turn& turn, int64_t id) const;

    int64_t _maxFriends = 0;
    int64_t _maxGifts = 0;
};

}  // namespace devserver
