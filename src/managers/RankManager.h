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

private:
    int64_t _praiseCount = 0;
    int64_t _myRank = 0;
    int64_t _myPraise = 0;
    std::unique_ptr<platform::Json> _rankList;    // board type as text -> list
    std::unique_ptr<platform::Json> _praiseList;  // null until a reply gave one
    std::unique_ptr<platform::Json> _luckSeat;
};

extern std::unique_ptr<RankManager> g_rankManager;
