#pragma once
// The lasting and once-only effects on one soldier: stun, poison, shields, attribute
// changes and the rest. Entries of one type are never merged: each counts down by itself at
// its own moment of the owner's turn, and their values add up wherever a type is summed.
#include <utility>
#include <vector>

class BuffOwner;

class BuffPool {
public:
    struct Entry {
        int typ = 0;
        bool isAdd = false;
        int round = 0;
        double value = 0;
        int reduce = 0;  // 1 at the owner's turn start, 2 when its turn is over, else never
        int resId = 0;
        int attacker_pos = 0;
    };

    explicit BuffPool(BuffOwner& owner);

    void trigBuff(int type, int rounds, double value, int resId, bool isAdd, int reduce, int attackerPos);
    void lastBuff(int type, int rounds, double value, int resId, bool isAdd, int reduce, int attackerPos);
    void onceBuff(int type, double value, int resId);
    // One countdown of the entries of a moment; `tick` applies the per-turn damage first.
    void updBuffByRound(int reduce, bool tick = false);
    void updBuffAttr();
    void clear();
    void clearBuff(int type = kOneBlood);

    bool isDizziness() const;
    bool isInvincible() const { return has(302); }
    bool isPoisoning() const;
    bool isSilence() const;
    bool isStopAng() const;
    bool isOneBlood() const { return has(kOneBlood); }
    bool isBounce() const { return has(309); }
    bool isVampire() const { return has(310); }
    bool isShields() const { return has(kShield); }
    bool isAddFinal() const { return has(315); }
    bool isMinusFinal() const { return has(316); }
    bool isMaxHp() const { return has(317); }
    bool isSubCureRate() const { return has(167); }

    // The summed value of a type and the battle position of the last entry's attacker.
    std::pair<double, int> getBuffVal(int type) const;
    int getShieldsValue() const { return _shieldsValue; }
    void setShieldsValue(int points);

    const std::vector<Entry>& entries() const { return _lastBuff; }

    static constexpr int kOneBlood = 308;
    static constexpr int kShield = 314;

private:
    bool has(int type) const;
    void showTip(int type, double value);

    BuffOwner& _soldier;
    std::vector<Entry> _lastBuff;
    int _shieldsValue = 0;
};
