#pragma once
// The pirates, `g_pirateManager`: the pirate being fought, the fight's type and damage
// record, the double-reward mark of a fight and the feat value the results add to. So far
// what the battle flow reads and writes; the pirate screens and their replies arrive with
// the pirate subsystem.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/Json.h"

class PirateManager {
public:
    PirateManager();
    ~PirateManager();

    // The pirate chosen for the next fight: {id (its pirateData row), level, hp (remaining
    // life per occupied station)}, and the fight type (1 the strong attack).
    void setFightPirate(const platform::Json& pirate, int fightType);
    int64_t getFightPirateID() const;
    const platform::Json& getFightPirate() const { return *_pirate; }
    int getFightType() const { return _fightType; }

    // Damage dealt during the fight per enemy battle position.
    const std::map<int, double>& getMonsterHurts() const { return _monsterHurts; }
    void addMonsterHurt(int battlePos, double damage) { _monsterHurts[battlePos] += damage; }
    void resetMonsterHurts() { _monsterHurts.clear(); }
    void setFightHurt(double n) { _fightHurt = n; }
    double getFightHurt() const { return _fightHurt; }

    bool isDoubleReward() const { return _doubleReward; }
    void setDoubleReward(bool flag) { _doubleReward = flag; }
    void addFeatValue(int64_t n) { _featValue += n; }
    int64_t getFeatValue() const { return _featValue; }
    void setFightBack(bool flag) { _fightBack = flag; }
    bool isFightBack() const { return _fightBack; }

private:
    std::unique_ptr<platform::Json> _pirate;
    int _fightType = 0;
    std::map<int, double> _monsterHurts;
    double _fightHurt = 0;
    bool _doubleReward = false;
    int64_t _featValue = 0;
    bool _fightBack = false;
};

extern std::unique_ptr<PirateManager> g_pirateManager;
