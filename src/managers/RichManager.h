#pragma once
// The lucky draws, `g_richManager`: the client's copy of the server's state of the rich
// turntable (two wheels with their draw counts, free draws, pools, ranking and rank
// rewards) and of the magic clock (the player's board, score, ranking, the two phase
// count-downs, the shop's bought counts and the rank award), kept as the draw replies
// and the award centre hand them over, and the tests of which draw is open. It sends no
// request; a failed request leaves every field as it was.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class RichManager {
public:
    RichManager();
    ~RichManager();

    // Takes the server's value (absent or not 1: no reward waits) and returns the flag.
    bool isMagicClockRedPoint(const platform::Json& value);
    bool isMagicClockRedPoint() const { return _magicClockAward; }
    // A draw is open while the activity manager holds reward rows for its activity id
    // (from its lucky-draw control entry; 9200 the turntable, 9100 the clock without one).
    bool isTurnTableOpen() const;
    bool isClockOpen() const;
    // The entrance slot the city's lucky-draw icon opens on: 1 the turntable while it is
    // open, else 5 the magic clock while it is open, else 1.
    int getRichIndex() const;
    static constexpr int64_t kTurnTableActID = 9200;
    static constexpr int64_t kClockActID = 9100;
    // The name of a padding row of the clock's top list.
    static constexpr int64_t kEmptyRankNameText = 127202;

    // ---- the turntable ----
    // The whole turntable query: the record, the rank rewards, the final ranking (an
    // empty list without one), the rank-reward rows, the own rank and the two pools.
    void setData(const platform::Json& reply);
    // Keeps `luckCircleTurnDB` and the single and ten-draw results of both wheels.
    void setCircleTurnDB(const platform::Json& db);
    const platform::Json& getCircleTurnDB() const;
    void setOrdinaryReward(const platform::Json& id);
    void setOrdinaryTenReward(const platform::Json& ids);
    void setLuxuryReward(const platform::Json& id);
    void setLuxuryTenReward(const platform::Json& ids);
    const platform::Json& getOrdinaryReward() const;
    const platform::Json& getOrdinaryTenReward() const;
    const platform::Json& getLuxuryReward() const;
    const platform::Json& getLuxuryTenReward() const;
    void setRankReward(const platform::Json& reward);
    const platform::Json& getRankReward() const;
    const platform::Json& getRankArrayAsSent() const;
    const platform::Json& getRankRewardConfig() const;
    void setMyRank(const platform::Json& rank);
    const platform::Json& getMyRank() const;
    // The diamonds in the pools at the centre of the ordinary and the luxury wheel.
    void setRewardCenterDiamonds(const platform::Json& ordinary, const platform::Json& luxury);
    const platform::Json& getRewardCenterOrdinaryDiamond() const;
    const platform::Json& getRewardCenterLuxuryDiamond() const;
    // The drops of the last draw, shown once the wheel stops.
    void setDropList(const platform::Json& drops);
    const platform::Json& getDropList() const;
    // The turntable's whole ranking reply, or the clock ranking's rows: each ranking
    // dialog reads it in the callback of its own request.
    void setRankInfo(const platform::Json& info);
    const platform::Json& getRankInfo() const;

    // ---- the magic clock ----
    // Keeps the clock's `roleInfo` and takes its score, shop counts and rank award.
    void setMagicClockInfo(const platform::Json& roleInfo);
    const platform::Json& getMagicClockInfo() const;
    void setTimerScore(const platform::Json& score);
    int64_t getTimerScore() const { return _timerScore; }
    void setShopLimit(const platform::Json& limits);
    const platform::Json& getShopLimit() const;
    // `rank_award`: 1 a clock rank reward can be taken, 2 it was taken.
    const platform::Json& getRankAward() const;
    void setMyMagicClockRank(const platform::Json& rank);
    int64_t getMyMagicClockRank() const { return _myTimerRank; }
    // Seconds left of the drawing phase and of the award phase, as the last query said.
    void setEndTime(const platform::Json& seconds);
    void setEndAwardTime(const platform::Json& seconds);
    const platform::Json& getEndTime() const;
    const platform::Json& getEndAwardTime() const;
    // The clock's top list sorted by `rank` and filled to three rows with rows of score 0
    // named by text 127202; a list of three or more rows stays whole.
    void setList(const platform::Json& list);
    // The top list, or after a one-key draw the drop lists of its cards.
    const platform::Json& getStoredClockList() const;
    void setStoredClockList(const platform::Json& dropLists);
    // Set by the clock's screen while it waits for a one-key draw.
    void setIsOneKey(bool oneKey) { _isOneKey = oneKey; }
    bool isOneKey() const { return _isOneKey; }
    void setLastRankScore(const platform::Json& score);
    const platform::Json& getLastRankScore() const;

private:
    struct State;
    std::unique_ptr<State> _state;
    bool _magicClockAward = false;
    bool _isOneKey = false;
    int64_t _timerScore = 0;
    int64_t _myTimerRank = 0;
};

extern std::unique_ptr<RichManager> g_richManager;
