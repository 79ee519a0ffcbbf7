#pragma once
// The rankings, `g_rankManager`: the boards the server sent (one list of player records
// a board type, 1 fight power, 2 level, 3 praises received, in board order), the player's
// place on the board last asked for, the praises the player received and may still give
// today, the ids praised today and the lucky places. The ranking replies fill it; it sends
// no request. Every board reply replaces the place, the praise count, the praised ids and
// the lucky places, so these belong to the board last asked for.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Json.h"

class RankManager {
public:
    static constexpr int64_t kPopularityBoard = 3;
    // A slogan weighs at most this: an ASCII character 1, a three-byte character 2.
    static constexpr int64_t kHeaviestNotice = 30;
    // The faces a board shows; any other shows face 1.
    static constexpr int64_t kFirstFace = 1, kLastFace = 6;
    // The place a player without one counts as on the popularity board.
    static constexpr int64_t kUnrankedPlace = 1000;
    // The hours whose first second has an open board ask again.
    static constexpr int kFirstRefreshHour = 10, kLastRefreshHour = 20;

    RankManager();
    ~RankManager();

    void setPraiseCount(int64_t count) { _praiseCount = count; }
    int64_t getPraiseCount() const { return _praiseCount; }

    // Builds the list of board `type` from the role ids in board order and the records by
    // id as text: the record of the k-th id gets `rank` k (from 1) and `ID` the id; an id
    // without a record is left out, and the places after it count on.
    void setRankByType(int64_t type, const platform::Json& ids, const platform::Json& hots);
    // The list of board `type`; none before its first reply.
    const platform::Json* getRankByType(int64_t type) const;
    // The record with that `ID` on board `type`, or none.
    const platform::Json* getRole(int64_t type, int64_t id) const;
    // A saved slogan: the record of that id on the popularity board takes it as typed;
    // false when the board does not list the id.
    bool setNotice(int64_t id, const std::string& notice);
    void setMyRank(int64_t rank) { _myRank = rank; }
    int64_t getMyRank() const { return _myRank; }
    void setMyPraise(int64_t praise) { _myPraise = praise; }
    int64_t getMyPraise() const { return _myPraise; }
    // The ids praised today (a list; anything else reads as none).
    void setPraiseList(const platform::Json& ids);
    const platform::Json& getPraiseList() const;
    // False while there is no list.
    bool hasPraise(int64_t id) const;
    // The lucky places; none becomes an empty list.
    void setLuckSeat(const platform::Json& places);
    const platform::Json& getLuckSeat() const;
    bool isLuckSeat(int64_t place) const;

    // (bytes + UTF-8 characters) / 2.
    static int64_t noticeWeight(std::string_view notice);
    static bool isNoticeTooHeavy(std::string_view notice) { return noticeWeight(notice) > kHeaviestNotice; }
    // The face id a board shows for a record's `face`: the number, or 1 when it is no
    // number or lies outside 1 to 6.
    static int64_t boardFace(const platform::Json& face);

    // The reward of a place on the popularity board: the first item and count of its tier.
    struct PlaceReward {
        int64_t place = 0;
        int64_t itemID = 0;
        int64_t count = 0;
    };
    // The two reward lines of the player's place (0: not ranked, counted as 1000). `current`
    // is the tier holding the place (none past the last tier); `target` the next better
    // place and its reward: place 1 with the same reward inside the top tier, else the end
    // of the tier before the current one, or without a current tier the end of the last
    // tier below the place; none when no tier lies there.
    struct RewardLines {
        int64_t place = 0;
        std::optional<PlaceReward> current;
        std::optional<PlaceReward> target;
    };
    static RewardLines rewardLines(int64_t myRank);

    // Whether a tick that moved the clock from `before` to `now` (epoch seconds, read in
    // the device's time zone) crossed the first second of an hour from 10 to 20, that
    // second included. A tick that slipped past it still counts, once; a clock that stood,
    // went back or leapt forward by more than an hour crosses nothing.
    static bool crossesRefresh(int64_t before, int64_t now);

private:
    int64_t _praiseCount = 0;
    int64_t _myRank = 0;
    int64_t _myPraise = 0;
    std::unique_ptr<platform::Json> _rankList;    // board type as text -> list
    std::unique_ptr<platform::Json> _praiseList;  // null until a reply gave one
    std::unique_ptr<platform::Json> _luckSeat;
};

extern std::unique_ptr<RankManager> g_rankManager;
