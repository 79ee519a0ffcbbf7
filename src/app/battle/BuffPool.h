#pragma once
// The lasting and once-only effects on one soldier: stun, poison, shields, attribute
// changes and the rest. Entries of one type are never merged: each counts down by itself at
// its own moment of the owner's turn, and their values add up wherever a type is summed.
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
class Node;
}  // namespace platform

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
    ~BuffPool();
    BuffPool(const BuffPool&) = delete;
    BuffPool& operator=(const BuffPool&) = delete;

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
    // The looping icon shown for a type; none while its opening still plays, or without one.
    std::shared_ptr<platform::Node> getIcon(int type) const;
    bool hasIconRecord(int type) const { return _lastBuffEft.count(type) != 0; }

    static constexpr int kOneBlood = 308;
    static constexpr int kShield = 314;

private:
    struct Icon {
        std::shared_ptr<platform::Node> eft;  // none while the opening animation plays
    };

    bool has(int type) const;
    void showTip(int type, double value);
    // The icon of a type above the owner's card, from its `battleres` row.
    void updLastBuffEft(int type, int resId);
    void removeIcon(int type);
    void removeIconsWithoutEntry();

    BuffOwner& _soldier;
    std::vector<Entry> _lastBuff;
    std::map<int, Icon> _lastBuffEft;
    int _shieldsValue = 0;
    // An opening animation that ends after the pool went finds this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
