#pragma once
// The pirates, `g_pirateManager`: the pirates the player can see, the finders, the feat
// and damage ranks, today's feats and the pirate fight being prepared. Every field of a
// pirate query's reply is stored under its own name, so the manager's fields are named
// values of its base and a reply overwrites them. Besides what the loader makes (the
// fields with their starting values), this holds what the battle flow reads and writes of
// the fight record `fightData`; the pirate screens and their replies arrive with the
// pirate subsystem.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/BaseManager.h"

class PirateManager : public BaseManager {
public:
    // Starts every field with its default; the feat rewards are the store's table as it
    // stands now.
    PirateManager();

    // One occupied station of a pirate's `pirateData` row: its number, monster and full life.
    struct Station {
        int station = 0;
        int64_t monsterID = 0;
        double fullHp = 0;
    };

    // The battle position of enemy station n is this plus n.
    static constexpr int kEnemyPositionBase = 100;

    // ---- the rules every pirate screen and the pirate battle share ----
    // The level factor of a `pirateData` row: h1 + h2 L + h3 L^2 + h4 L^3 over its four
    // `hpMultiple` numbers; a missing number counts as 0.
    static double levelFactor(const platform::Json& row, double level);
    // The occupied stations 1 to 20 of the pirate's row in ascending order, each with the
    // `attr2` of its monster row times the level factor, rounded up (0 for a missing row).
    static std::vector<Station> stationsOf(const platform::Json& pirate);
    static double getFullHp(const platform::Json& pirate);
    // The sum of the `hp` list; a pirate at 0 or with no list is killed.
    static double getCurrentHp(const platform::Json& pirate);
    static bool isKilled(const platform::Json& pirate);
    // Seconds until the pirate flees: `time` + the row's `fleeTime` - now; 0 or less has fled.
    static int64_t getTimeLeft(const platform::Json& pirate, int64_t now);
    static bool isFled(const platform::Json& pirate, int64_t now);
    // The fifteen enemy ids of a fight on the pirate: the monster of stations 1 to 15, 0
    // for an empty station and for one whose life is gone (an `hp` list shorter than the
    // occupied stations leaves the missing ones dead).
    static std::vector<int64_t> enemyIds(const platform::Json& pirate);
    // The wanted orders a full attack costs at that server time: 1 from 12:00:00 up to
    // and including 14:00:00 of the server's day, 2 otherwise.
    static int fullAttackCost(int64_t serverTime);

    // ---- the pending fight ----
    // Chooses the pirate of that `pID` for the next fight: keeps a copy of its record and
    // its finder's name from `hots` (none without an entry); a null id clears all three.
    // A new choice starts the damage afresh.
    void setFightPirateID(const platform::Json& pirateID);
    // The chosen pirate's `pID`, null when none.
    platform::Json getFightPirateID() const;
    // The `pirateData` row id of the chosen pirate (its record's `id`), 0 when none.
    int64_t getFightPirateRowID() const;
    const platform::Json& getFightPirate() const;
    std::string getFightFounder() const;
    platform::Json getFightData() const;
    void setFightType(int type);
    int getFightType() const;
    // The result's `atkValue`: per occupied station of the chosen pirate's row, in order,
    // the damage at its battle position rounded up (0 for one never hit).
    platform::Json getAttackValues() const;

    // Damage dealt during the fight per enemy battle position (the record's `monHurt`).
    std::map<int, double> getMonsterHurts() const;
    void addMonsterHurt(int battlePos, double damage);
    void resetMonsterHurts();
    // The fight's total damage (the record's `hurt`).
    void setFightHurt(double n);
    double getFightHurt() const;

    bool isDoubleReward() const;
    void setDoubleReward(bool flag);
    void addFeatValue(int64_t n);
    int64_t getFeatValue() const;
    void setFightBack(bool flag);
    bool isFightBack() const;

    // ---- the pirate list and the ranks ----
    // After a pirate query's reply is stored: each pirate of `pirateArr` gets its key as `pID`.
    void dealWithPirateData();
    // The pirate of that id (its `pirateArr` key); nothing when the list lacks it.
    std::optional<platform::Json> getPirateByID(const platform::Json& pirateID) const;
    // Marks the pirate of that id as shared; a pirate the list lacks changes nothing.
    void sharePirate(const platform::Json& pirateID);
    // Appends a taken feat reward to `featDB.award`, making the record and list if missing.
    void updateFeatsReward(const platform::Json& awardID);
    void setFeatRank(const platform::Json& v) { setValue("featRank", v); }
    void setDamageRank(const platform::Json& v) { setValue("damageRank", v); }
    void setFeatTopN(const platform::Json& v) { setValue("featTopN", v); }
    void setDamageTopN(const platform::Json& v) { setValue("damageTopN", v); }
    void setRankHots(const platform::Json& v) { setValue("rankHots", v); }
    platform::Json getFeatRank() const;
    platform::Json getDamageRank() const;
    platform::Json getFeatTopN() const;
    platform::Json getDamageTopN() const;
    platform::Json getRankHots() const;
    platform::Json getPirateArr() const;
    platform::Json getHots() const;
    platform::Json getFeatDB() const;
    int64_t getDamageValue() const;
    const platform::Json& getFeatsRewards() const { return getValue("piratefeatsreward"); }
    // The player's own pirate: the first whose `finder`, read as a number, is the player.
    std::optional<platform::Json> getSelfMonster() const;
    // Every other pirate, in the list's order.
    std::vector<platform::Json> getFriendMonster() const;
    // Today's feats, 0 before any reply.
    int64_t getFeatToday() const;
    std::optional<platform::Json> getFeatAwardIDs() const;
    bool isAwardHasGet(const platform::Json& awardID) const;

    // ---- feat rewards and rank rewards ----
    // The feat-reward rows of the store whose level band holds the daily level (raised to
    // 35 when lower): unclaimed before claimed, then by `needFeats` rising.
    std::vector<platform::Json> getFeatRewardRows(int64_t dailyLevel) const;
    // How many of those today's feats reach and are not claimed yet.
    int countWaitingFeatRewards(int64_t dailyLevel) const;
    // Where a rank place stands among the rank-reward bands of a type (1 feats, 2 damage):
    // the band holding it (0 without one), and the better place to aim for with that
    // band's reward: `rankMin` - 1 of the own band with the band ending there, place 1 with
    // the own reward for a band starting at 1; with no band ending just above the own band,
    // or with no own band, the band with the largest `rankMax` below the own place (place 0
    // and band 0 when there is none).
    // The bands by their `piraterankreward` row ids, 0 for none.
    struct RankTarget {
        int64_t currentID = 0;
        int64_t targetPlace = 0;
        int64_t targetID = 0;
    };
    static RankTarget rankTarget(int type, int64_t place);
    // A place as the pirate screens show it: its number from 1 up to 200; nothing for a
    // larger place, for none (0, below, not a number), which show as not ranked.
    static constexpr int64_t kPlacesShown = 200;
    static std::optional<int64_t> shownPlace(const platform::Json& place);

    // The refresh at 23:59:59 of the server's day: `passed` is true once for each day end
    // that a tick reaches or passes since the latch started, however late the tick or far
    // the server clock jumped.
    class DayEndLatch {
    public:
        explicit DayEndLatch(int64_t serverTime = 0);
        bool passed(int64_t serverTime);

    private:
        int64_t _lastEnd;  // the last day end seen, as a server time
    };

private:
    // The fight record, with an empty damage map when it has none.
    platform::Json fightData() const;
};

extern std::unique_ptr<PirateManager> g_pirateManager;
