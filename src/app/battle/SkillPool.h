#pragma once
// Starts a soldier's action once the battle loop has chosen it: brings the soldier to its
// attack point, switches its state and hands the action to the loop's callback. Before a
// big skill or a combo it shows the skill-name banner of the pets taking part; headless, the
// banner completes at once.
#include <memory>
#include <vector>

#include "app/battle/Soldier.h"

class FightVo;
class SkillVo;
struct AttackArgs;

class SkillPool {
public:
    explicit SkillPool(Soldier& soldier);

    // A new record (a data change or a transformation): its big and normal skills.
    void updateData(const FightVo& record);
    bool getSkip() const { return _soldier.getSkip(); }

    void executeAtk(std::shared_ptr<AttackArgs> args, Soldier::ActionCallback callback, Soldier* target);
    void executeSkill(std::shared_ptr<AttackArgs> args, Soldier::ActionCallback callback, Soldier* target,
                      bool isCombo);
    void showSkillNameEft(const std::vector<std::shared_ptr<Soldier>>& soldiers, const std::function<void()>& done);

    const SkillVo* getSkill() const { return _skill; }
    const SkillVo* getAtk() const { return _atk; }

private:
    Soldier& _soldier;
    const FightVo* _petData = nullptr;
    const SkillVo* _skill = nullptr;
    const SkillVo* _atk = nullptr;
};
