/*
 * Runs a chosen attack or skill in a fixed order: the soldier stops, a skill shows its banner, the
 * attack point is settled, the state changes and then the loop's callback is told. The soldier
 * comes back into play through closePos and setState, and in a skipped battle the blow has already
 * landed when setState returns. Delayed steps hold the soldier and its target weakly, so an action
 * whose soldier has gone ends quietly. The skills are read from the record last given to
 * updateData.
 */
#include "app/battle/SkillPool.h"

#include <nlohmann/json.hpp>

#include "app/battle/AttackArgs.h"
#include "app/battle/BattleField.h"
#include "app/battle/FightVo.h"
#include "data/SkillVo.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace {

// The screen centre a fixed-point skill is cast at.
constexpr platform::Vec2 kScreenCentre{320, 480};
// Where the skill banner plays, for an own soldier and (mirrored) for an enemy.
constexpr platform::Vec2 kOwnBannerPos{256, 680};
// The own banner point mirrored about the centre x of 320: 256 lies 64 to its left, 384 lies 64 to
// its right.
constexpr platform::Vec2 kEnemyBannerPos{384, 680};

bool isBattlePetPos(int pos) { return pos == 51 || pos == 151; }

}  // namespace

// Reads the soldier's record at once, so the soldier must have its record before it builds its
// pool.
SkillPool::SkillPool(Soldier& soldier) : _soldier(soldier) { updateData(soldier.getPetData()); }

// The record is kept by address, not copied, and the skill pointers come from it. Whoever replaces
// the record has to call this before the next action.
void SkillPool::updateData(const FightVo& record) {
    _petData = &record;
    _skill = record.getBigSkill();
    _atk = record.getNorSkill();
}

// The start step runs before closePos returns, so the bare target pointer is not kept for a later
// frame.
void SkillPool::executeAtk(std::shared_ptr<AttackArgs> args, Soldier::ActionCallback callback, Soldier* target) {
    _soldier.setState("stop");
    std::weak_ptr<Soldier> weak = std::static_pointer_cast<Soldier>(_soldier.shared_from_this());
    const SkillVo* skill = _atk;
    auto start = [weak, args, callback, target, skill](std::optional<platform::Vec2> targetPos) {
        auto self = weak.lock();
        if (!self) return;
        self->setState(Soldier::ATK_EVT, targetPos);
        // When skipping, setState lands the whole blow, and a bounce can kill the attacker in it;
        // a dead attacker reports no action.
        if (callback && !self->isDead()) callback(*self, target, skill, *args);
    };
    if (_petData->isCloseNormal()) _soldier.closePos(target, std::nullopt, false, start);
    else start(std::nullopt);
}

void SkillPool::executeSkill(std::shared_ptr<AttackArgs> args, Soldier::ActionCallback callback, Soldier* target,
                             bool isCombo) {
    // A combo without a combo skill in the record falls back to the big skill. The choice is
    // stored in the member because skillName reads it for the banner.
    _skill = isCombo && _petData->getComboSkill() ? _petData->getComboSkill() : _petData->getBigSkill();
    // The caster goes first: decorateBanner gives the first entry its own scale and the top place
    // among the portraits.
    std::vector<std::shared_ptr<Soldier>> list{std::static_pointer_cast<Soldier>(_soldier.shared_from_this())};
    if (isCombo) {
        for (auto& partner : _soldier.comboPartners()) list.push_back(partner);
    }
    std::weak_ptr<Soldier> weak = list.front();
    // The action starts after the banner: the target is looked at again then.
    std::weak_ptr<Soldier> weakTarget;
    if (target) weakTarget = std::static_pointer_cast<Soldier>(target->shared_from_this());
    const SkillVo* skill = _skill;
    showSkillNameEft(list, [weak, weakTarget, args, callback, isCombo, skill] {
        auto self = weak.lock();
        if (!self) return;
        // Keeps the target alive for this whole step, since the start lambda below holds it as a
        // bare pointer. A target that has gone becomes null, and closePos then picks its default
        // point.
        auto held = weakTarget.lock();
        Soldier* target = held.get();
        const FightVo* record = self->getSkillPool()._petData;
        self->setState("stop");
        auto start = [weak, args, callback, target, isCombo, skill](std::optional<platform::Vec2> targetPos) {
            auto s = weak.lock();
            if (!s) return;
            s->setState(isCombo ? Soldier::COMBO_EVT : Soldier::CAST_EVT, targetPos);
            if (callback && !s->isDead()) callback(*s, target, skill, *args);
        };
        const platform::Json* row = skill ? skill->getBase() : nullptr;
        // The skill is cast at the screen centre only when its effect type is 5 and its row sets
        // fixedpoint to 1.
        const bool fixedPoint = skill && skill->getEftType() == 5 && row &&
                                platform::JsonField::numberOr(*row, "fixedpoint", 0) == 1;
        if (fixedPoint) {
            self->closePos(target, kScreenCentre, isCombo, start);
        } else if (record->isCloseSkill(isCombo)) {
            self->closePos(target, std::nullopt, isCombo, start);
        } else {
            // A skill cast from afar starts from the soldier's home point, wherever it stood
            // before.
            self->setPosition(self->getInitXY());
            start(std::nullopt);
        }
        // Comes after the start step, so in a skipped battle the blow has landed by now.
        if (auto field = self->getField()) field->saySthCallback(*self);
    });
}

void SkillPool::showSkillNameEft(const std::vector<std::shared_ptr<Soldier>>& soldiers,
                                 const std::function<void()>& done) {
    bool pet = false;
    for (const auto& s : soldiers) pet = pet || isBattlePetPos(s->getBattlePos());
    // One battle pet among those taking part is enough to leave out the banner.
    if (getSkip() || pet) {
        done();
        return;
    }
    auto field = _soldier.getField();
    auto node = field ? field->getBannerNode() : nullptr;
    if (!node) {
        // Not shown: the banner ends as it starts, holding the loop only while it shows.
        if (field) field->setShowingFullScreenEft(true);
        done();
        if (field) field->setShowingFullScreenEft(false);
        return;
    }
    std::weak_ptr<BattleField> weakField = field;
    // The action starts before the flag is cleared, so there is no moment between banner and
    // action in which the soldier counts as idle. The field is held weakly and may be gone when
    // the banner ends.
    auto banner = getAnim("scene", "eft_ui_texie", "", true, [weakField, done] {
        done();
        if (auto f = weakField.lock()) f->setShowingFullScreenEft(false);
    });
    // Without a banner nothing would clear the flag later, so the action starts here and the flag
    // stays down.
    if (!banner) {
        done();
        return;
    }
    // While the banner shows no soldier counts as idle, so the loop waits for it.
    field->setShowingFullScreenEft(true);
    const bool enemy = _soldier.getSide() == -1;
    banner->setPosition(enemy ? kEnemyBannerPos : kOwnBannerPos);
    if (enemy) banner->setScaleX(-1);
    node->addChild(banner, 999);
    decorateBanner(*banner, soldiers, enemy);
}

void SkillPool::decorateBanner(platform::Node& banner, const std::vector<std::shared_ptr<Soldier>>& soldiers,
                               bool mirrored) const {
    struct Layout {
        float x0, first, other, step;
    };
    const size_t n = soldiers.size();
    // The start x, the scale of the caster, the scale of the partners and the gap. Three soldiers
    // stand at x 60, -70 and -200, the caster at 0.7 and the others at 0.6.
    const Layout layout = n <= 1 ? Layout{-60, 0.85f, 0.85f, 180} : n == 2 ? Layout{20, 0.8f, 0.7f, 180}
                                                                           : Layout{60, 0.7f, 0.6f, 130};
    // Builds a new action per call, since a running action belongs to one node.
    auto fade = [] {
        return platform::Sequence::create({platform::DelayTime::create(0.4f), platform::FadeOut::create(1)});
    };
    for (size_t i = 0; i < n; ++i) {
        const std::string code =
            platform::JsonField::textAt(soldiers[i]->getPetData().getBase(), "code1").value_or("");
        auto portrait = platform::Sprite::create(UIHelper::getIconResByCode(code, 1).value_or(""));
        portrait->setAnchorPoint({0.5f, 0});
        portrait->setPosition(layout.x0 - static_cast<float>(i) * layout.step, -150);
        portrait->setScale(i == 0 ? layout.first : layout.other);
        portrait->setName("portrait");
        // Gives 997 to the caster, 996 to the next and so on, below the skill name at 999.
        banner.addChild(portrait, 998 - static_cast<int>(i + 1));
        portrait->runAction(fade());
    }
    auto label = platform::Label::createWithSystemFont(skillName(), "Arial", 36);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(-60, -150);
    label->setTextColor({255, 174, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 4);
    label->setName("skillName");
    // Inside a mirrored banner the name is mirrored back, so that it reads.
    if (mirrored) label->setScaleX(-1);
    banner.addChild(label, 999);
    label->runAction(fade());
}

std::string SkillPool::skillName() const {
    const platform::Json* row = _skill ? _skill->getBase() : nullptr;
    const std::string name = row ? platform::JsonField::textAt(*row, "name").value_or("") : "";
    // Rows name their skill by a text id.
    if (const auto id = platform::JsonField::numberFromText(name); id && g_clientDB) {
        // An id without a text falls through to the raw name of the row.
        std::string text = g_clientDB->getTextByID(static_cast<int64_t>(*id));
        if (!text.empty()) return text;
    }
    return name;
}
