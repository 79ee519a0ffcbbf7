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

#include "managers/BaseManager.h"

class PirateManager : public BaseManager {
public:
    // Starts every field with its default; the feat rewards are the store's table as it
    // stands now.
    PirateManager();

    // The pirate chosen for the next fight: {id (its pirateData row), level, hp (remaining
    // life per occupied station)}, and the fight type (1 the full attack). A new choice
    // starts the fight record afresh.
    void setFightPirate(const platform::Json& pirate, int fightType);
    int64_t getFightPirateID() const;
    const platform::Json& getFightPirate() const;
    int getFightType() const;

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

private:
    // The fight record, with an empty damage map when it has none.
    platform::Json fightData() const;
};

extern std::unique_ptr<PirateManager> g_pirateManager;
