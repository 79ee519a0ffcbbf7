#pragma once
// The plunder contest, `g_energyManager`: the contest record the server reports, kept under
// "getOpponentData" and stamped with the server time it arrived at (`timestamp`), and the
// rules the plunder screens share: the open and reward phases, the fixed energy and the
// challenges regained since the record arrived, the rob share, the reach and rank rewards,
// the purchase prices and the opponent of the battle about to start. Every "now" value is
// counted from the record on each call and never written back, so each new reply restarts
// the count from its own stamp. The five control values are read once, when it is built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "managers/BaseManager.h"

class EnergyManager : public BaseManager {
public:
    EnergyManager();
    ~EnergyManager() override;

    static constexpr const char* RECORD = "getOpponentData";
    static constexpr int64_t kChallengeCostType = 401, kRevengeCostType = 402;
    static constexpr int64_t kAttack = 1, kRevenge = 2;

    // The control values (numbers; 0 when the row is missing).
    double food_flowing_food_rob_rate = 0;     // ten-thousandths of the flowing energy a winner takes
    double food_challenge_recover = 0;         // seconds for one challenge to grow back
    double food_fixed_food_recover_count = 0;  // fixed energy per regain period
    double food_fixed_food_recover_time = 0;   // seconds of one fixed-energy period
    double food_refresh_enemy_time = 0;        // seconds between two opponent refreshes

    // ---- the record ----
    // The record; null before the first login or contest reply.
    const platform::Json& getRecord() const { return getValue(RECORD); }
    bool hasRecord() const;
    // The record's `energyRoleInfo`; null without one.
    const platform::Json& getRoleInfo() const;
    // Server time now minus the record's stamp; 0 without a record.
    int64_t elapsed() const;

    // ---- phases ----
    // The open phase: the record says open and `endTime` is not yet used up.
    bool isOpen() const;
    // The open phase or the reward phase after it.
    bool isActive() const;
    // Seconds left of the open phase (below 0 once it has passed); 0 without a record.
    int64_t openTimeLeft() const;
    // Seconds left of the reward phase: for a record received while open counted from the
    // end of the open phase, else from the stamp; 0 without a record.
    int64_t rewardTimeLeft() const;

    double getFefreshEnemyTime() const { return food_refresh_enemy_time; }
    double getChallengeResetTime() const { return food_challenge_recover; }
    double getFoodFixedFoodRecoverCount() const { return food_fixed_food_recover_count; }
    double getFoodFixedFoodRecoverTime() const { return food_fixed_food_recover_time; }
    // floor(flowing x rate / 10000).
    int64_t getRobLostEnergy(int64_t flowing) const;

    // ---- energy and challenges now ----
    int64_t getNowTotalEnergy() const;
    int64_t getNowFixedEnergy() const;
    int64_t getNowExtraEnergy() const;
    int64_t getNowChallengeNum() const;
    // Seconds to the next fixed-energy regain; a full period at each regain moment. 0
    // without a record or without a period.
    int64_t getRegularEnergyResetTime() const;
    // The periods regained by `t` seconds after the stamp, the first at `first`, one more
    // every `period`; none for a period that is missing, 0 or negative.
    static int64_t regains(int64_t t, int64_t first, double period);

    // ---- rewards and prices ----
    // The {`s`} entry of a reach reward; {`s` 0} when missing.
    platform::Json getAchieve(int64_t rewardID) const;
    // Some reach reward is ready to claim (status 1).
    bool isEnergyAwardPrized() const;
    // The reach reward with the smallest `needfood` above the energy; nothing at the top.
    std::optional<platform::Json> getNextAchieveReward(int64_t energy) const;
    // The rank bracket holding the rank; nothing when none does.
    std::optional<platform::Json> getRankReward(int64_t rank) const;
    // The bracket just better than the rank; nothing inside the best one.
    std::optional<platform::Json> getNextRankReward(int64_t rank) const;
    int64_t getBuyChallengeCost(int64_t n) const;
    int64_t getBuyRevengeCost(int64_t n) const;
    int64_t getMaxBuyChallengeNum() const;
    int64_t getMaxBuyRevengeNum() const;

    // ---- what the replies write ----
    // The record with its stamp.
    void setRecord(const platform::Json& record, int64_t now);
    // The offered opponents replaced; nothing without a record.
    void setOpponents(const platform::Json& opponents);
    // The player's contest state replaced; nothing without a record.
    void setRoleInfo(const platform::Json& roleInfo);
    // The reach or rank reward marked claimed ({`s` 2}).
    void markAwardTaken(int64_t awardID);

    // The opponent of the plunder battle about to start: `atkType` 1 attacks an offered
    // opponent, 2 takes revenge. Replaces the one saved before.
    void saveOpponentInfo(int64_t atkType, int64_t opponentID, const std::string& opponentName);
    // {`atkType`, `opponentID`, `opponentName`}, or an empty record when none was saved.
    const platform::Json& getOpponentInfo() const { return *_opponentInfo; }

private:
    // Seconds after the stamp, capped at the end of the open phase.
    int64_t cappedElapsed() const;
    int64_t fixedRegained() const;

    std::unique_ptr<platform::Json> _opponentInfo;
};

extern std::unique_ptr<EnergyManager> g_energyManager;
