#include "app/battle/SkillPool.h"

#include <nlohmann/json.hpp>

#include "app/battle/AttackArgs.h"
#include "app/battle/BattleField.h"
#include "app/battle/FightVo.h"
#include "data/SkillVo.h"
#include "platform/core/JsonField.h"

namespace {

// The screen centre a fixed-point skill is cast at.
constexpr platform::Vec2 kScreenCentre{320, 480};

bool isBattlePetPos(int pos) { return pos == 51 || pos == 151; }

}  // namespace

SkillPool::SkillPool(Soldier& soldier) : _soldier(soldier) { updateData(soldier.getPetData()); }

void SkillPool::updateData(const FightVo& record) {
    _petData = &record;
    _skill = record.getBigSkill();
    _atk = record.getNorSkill();
}

void SkillPool::executeAtk(std::shared_ptr<AttackArgs> args, Soldier::ActionCallback callback, Soldier* target) {
    _soldier.setState("stop");
    std::weak_ptr<Soldier> weak = std::static_pointer_cast<Soldier>(_soldier.shared_from_this());
    const SkillVo* skill = _atk;
    auto start = [weak, args, callback, target, skill](std::optional<platform::Vec2> targetPos) {
        auto self = weak.lock();
        if (!self) return;
        self->setState(Soldier::ATK_EVT, targetPos);
        if (callback && !self->isDead()) callback(*self, target, skill, *args);
    };
    if (_petData->isCloseNormal()) _soldier.closePos(target, std::nullopt, false, start);
    else start(std::nullopt);
}

void SkillPool::executeSkill(std::shared_ptr<AttackArgs> args, Soldier::ActionCallback callback, Soldier* target,
                             bool isCombo) {
    _skill = isCombo && _petData->getComboSkill() ? _petData->getComboSkill() : _petData->getBigSkill();
    std::vector<std::shared_ptr<Soldier>> list{std::static_pointer_cast<Soldier>(_soldier.shared_from_this())};
    if (isCombo) {
        for (auto& partner : _soldier.comboPartners()) list.push_back(partner);
    }
    std::weak_ptr<Soldier> weak = list.front();
    const SkillVo* skill = _skill;
    const FightVo* record = _petData;
    showSkillNameEft(list, [weak, args, callback, target, isCombo, skill, record] {
        auto self = weak.lock();
        if (!self) return;
        self->setState("stop");
        auto start = [weak, args, callback, target, isCombo, skill](std::optional<platform::Vec2> targetPos) {
            auto s = weak.lock();
            if (!s) return;
            s->setState(isCombo ? Soldier::COMBO_EVT : Soldier::CAST_EVT, targetPos);
            if (callback && !s->isDead()) callback(*s, target, skill, *args);
        };
        const platform::Json* row = skill ? skill->getBase() : nullptr;
        const bool fixedPoint = skill && skill->getEftType() == 5 && row &&
                                platform::JsonField::numberOr(*row, "fixedpoint", 0) == 1;
        if (fixedPoint) {
            self->closePos(target, kScreenCentre, isCombo, start);
        } else if (record->isCloseSkill(isCombo)) {
            self->closePos(target, std::nullopt, isCombo, start);
        } else {
            self->setPosition(self->getInitXY());
            start(std::nullopt);
        }
        if (auto field = self->getField()) field->saySthCallback(*self);
    });
}

void SkillPool::showSkillNameEft(const std::vector<std::shared_ptr<Soldier>>& soldiers,
                                 const std::function<void()>& done) {
    bool pet = false;
    for (const auto& s : soldiers) pet = pet || isBattlePetPos(s->getBattlePos());
    if (getSkip() || pet) {
        done();
        return;
    }
    // The banner is drawn by the presentation; headless it ends as it starts, holding the
    // loop only while it shows.
    auto field = _soldier.getField();
    if (field) field->setShowingFullScreenEft(true);
    done();
    if (field) field->setShowingFullScreenEft(false);
}
