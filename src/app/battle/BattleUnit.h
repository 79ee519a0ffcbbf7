#pragma once
// What the damage and target rules read of a fighting unit: its record, its side, where it
// stands and the state its buffs give it. The soldier implements it.
class FightVo;

class BattleUnit {
public:
    virtual ~BattleUnit() = default;

    virtual const FightVo& getPetData() const = 0;
    virtual int getSide() const = 0;
    int getEnemySide() const { return -getSide(); }
    // The place it was set on, and the cell it stands on now (a knock-back, pull or collect
    // moves it without changing its battle position).
    virtual int getBattlePos() const = 0;
    virtual int getCurBattlePos() const = 0;
    virtual bool isDead() const = 0;
    virtual double getCurHp() const = 0;
    virtual bool isDizziness() const = 0;
    // The summed value of the unit's active buffs of one type; 0 without any.
    virtual double getBuffVal(int buffType) const = 0;
    // The factor the reduced-healing state puts on the unit's heals; 1 without it.
    virtual double getCureRate() const = 0;
};
