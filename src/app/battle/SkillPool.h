#pragma once
// Starts a soldier's action once the battle loop has chosen it: brings the soldier to its
// attack point, switches its state and hands the action to the loop's callback. Before a
// big skill or a combo it shows the skill-name banner of the pets taking part ("eft_ui_texie"
// with their portraits and the skill's name); a battle that is not shown ends the banner at
// once, and so does a skip.
#include <memory>
#include <string>
#include <vector>

#include "app/battle/Soldier.h"

namespace platform {
class Node;
}  // namespace platform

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
    // The portraits and the skill's name inside the banner; they fade after 0.4 s.
    void decorateBanner(platform::Node& banner, const std::vector<std::shared_ptr<Soldier>>& soldiers,
                        bool mirrored) const;
    std::string skillName() const;

    Soldier& _soldier;
    const FightVo* _petData = nullptr;
    const SkillVo* _skill = nullptr;
    const SkillVo* _atk = nullptr;
};
