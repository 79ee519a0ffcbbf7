#pragma once
// The player's social lists, `g_friendManager`, as the game server last reported them:
// the friends, the blacklist, the MP gifts friends send each other, the friend requests
// other players sent, and the recommended players. Three blocks stored by name, each
// absent until the first reply of its query and replaced whole by each later one:
//   "friendDB"    `listDB` friend ids, `blacklistDB` blocked ids, `mpDB` {`mpNum`, `mpRecv`,
//                 `mpSend`}, `hots` the friends' and blocked players' records
//   "askDB"       `members` the requesters' ids, `hots` their records
//   "recommendDB" `members` the recommended ids, `hots` their records
// `hots` keys a record by the player's id written in decimal. The store sends no request:
// the friend replies change it before the screen's callback runs, the friend screens and
// the private chat read it. Nothing of it is saved.
//
// Ids arrive as numbers or texts of digits: storing a block turns every id of its arrays
// and the `ID` of an added record into a number, so the lists, the tests and the `hots`
// keys all agree whatever the server wrote. An id that reads as no whole number is
// dropped with a log line.
//
// The list getters return copies (null while their block is absent), each record with
// `ID` set, so a screen may add fields of its own to them; a list leaves out an id whose
// record is missing from `hots`, while the counts still count it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/BaseManager.h"

class FriendManager : public BaseManager {
public:
    // A player counts as online while the seconds since the last heartbeat stay below this.
    static constexpr int64_t kOnlineSeconds = 300;

    // Stores "friendDB", "askDB" or "recommendDB" with its ids made numbers; any other key
    // as the base stores it.
    void setValue(const std::string& key, const platform::Json& value) override;

    // Sets `interval` on every record of a query reply's `hots`: `serverTime` (the reply's
    // own) minus the record's `heartbeat`. Fixed here, it does not grow while stored.
    static void stampInterval(platform::Json& hots, int64_t serverTime);
    // The ids of a reply's array (numbers or texts of digits), in its order; an entry that
    // is no whole number is dropped with a log line, anything but an array gives none.
    static std::vector<int64_t> readIDs(const platform::Json& ids);

    // ---- reading ----
    // The friends with `ID` and `mpSend`: those not yet gifted first, then the more
    // recently seen first.
    platform::Json getFriendList() const;
    // The friends whose gift waits (`mpRecv`), by `interval`.
    platform::Json getRecvMpList() const;
    // The blocked players, by `interval`.
    platform::Json getBlackList() const;
    // The requesting players, by `interval`.
    platform::Json getAskList() const;
    // The recommended players, by `interval`.
    platform::Json getRecommendList() const;
    // The length of `listDB`, ids without a record included; 0 without a friend block.
    int64_t getFriendNum() const;
    bool isFriend(int64_t id) const;
    // Whether some friend's record has exactly that name.
    bool isFriendByName(const std::string& name) const;
    bool isPlayerInBlacklist(int64_t id) const;
    // The id of the first blocked player, in blacklist order, whose record has exactly
    // that name; nothing when none has.
    std::optional<int64_t> isPlayerInBlacklistByName(const std::string& name) const;
    bool isAlreadySendMpToFriend(int64_t id) const;
    // A copy of that requester's or recommended player's record with `ID`; nothing when
    // the block or the record is absent.
    std::optional<platform::Json> getAskPlayerInfo(int64_t id) const;
    std::optional<platform::Json> getRecommendPlayerInfo(int64_t id) const;
    // The control values `friend_list_max` and `friend_mp_recv_max`, read at every call;
    // 0 without a row.
    int64_t getMaxFriendNum() const;
    int64_t getMaxDrawMpNum() const;
    // The gifts received as the server counts them against the limit (`mpDB.mpNum`) and
    // the ids whose gift waits, in the server's order (`mpDB.mpRecv`); 0 and none without
    // a friend block.
    int64_t getMpNum() const;
    std::vector<int64_t> getMpRecvIDs() const;

    // ---- changing ----
    // Appends the record's `ID` to `listDB` and stores the record in `friendDB.hots`; an id
    // already listed keeps its one place and gets the new record. A record without an id,
    // or an absent friend block, changes nothing.
    void addFriend(const platform::Json& record);
    // Removes the id from `listDB` and its record from `friendDB.hots`.
    void removeFriendByID(int64_t id);
    // A friend moves from `listDB` to `blacklistDB`, keeping the record (the gift arrays
    // stay). A recommended player who is no friend joins `blacklistDB` with a copy of the
    // recommended record. Anyone else changes nothing here: the next friend query brings
    // the server's blacklist.
    void addPlayerToBlacklist(int64_t id);
    // Removes the first occurrence of the id from `blacklistDB`; the record stays.
    void removePlayerFromBlacklist(int64_t id);
    // Removes the first occurrence of the id from `askDB.members` and its record.
    void removeAskPlayerByID(int64_t id);
    // The player has sent that friend a gift: the id joins `mpDB.mpSend`.
    void addSendMp(int64_t id);
    // The gifts of those friends were received: each id's first occurrence leaves
    // `mpDB.mpRecv`, and `mpDB.mpNum` rises by the number of ids, also for one that was
    // not waiting (the server counted it).
    void recvMp(const std::vector<int64_t>& ids);
};

extern std::unique_ptr<FriendManager> g_friendManager;
