/*
 * Works out what one skill group does to one target: an amount, a kind (dodge, critical or
 * neither) and the buffs that were rolled; the units are read, not changed. Positive amounts are
 * damage and negative ones healing. cacuDamage chooses between the enemy path, which step1 splits
 * by attack type, and cacuFriend. Each calculation reads its columns through GroupColumns,
 * combines a base with the skill's forces, rolls the effects and scales the total by
 * getSubMultiple. The chances share one random source, so moving a draw changes the outcome of
 * those after it.
 */
#include "app/battle/CacuDamage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/battle/BattleConstants.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleUnit.h"
#include "app/battle/FightVo.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"
#include "engine/ProtectedNumber.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using platform::Json;
using platform::JsonField;

namespace {

// Values of the AttType column. The enemy paths compute a base from attack for the first two;
// kHeal matters in cacuFriend.
constexpr int kPhysical = 1;
constexpr int kSpecial = 2;
constexpr int kHeal = 3;

// The columns of one target group of a skill row. A counted group that lacks a column, or
// an effect list shorter than its rounds, reads the missing values as 0 and says so once,
// naming the skill, so a faulty row never reads past a list.
class GroupColumns {
public:
    // side and group form the column prefix, so "enemy" and 2 read enemy2Force. Normal attacks
    // pass readsPerLevel as false, which leaves perLevel at 0 and keeps the absent column out of
    // the warning.
    GroupColumns(const SkillVo& skill, const char* side, int group, bool readsPerLevel)
        : _row(skill.getBase()), _prefix(std::string(side) + std::to_string(group)) {
        _skillId = skill.getId().value_or(0);
        _forceSelf = pair("ForceSelf");
        _force = pair("Force");
        if (readsPerLevel) _perLevel = pair("ForcePerLevel");
        _attType = JsonField::wholeOr(_row, _prefix + "AttType", 0);
        const Json* rounds = column("Round");
        // Round sets the number of effects and the other lists are measured against it. With three
        // rounds and two rates, Rate is reported and the third effect has rate 0, so it cannot
        // hit.
        _effectCount = rounds && rounds->is_array() ? rounds->size() : 0;
        if (!rounds) _missing.push_back("Round");
        for (const char* list : {"Rate", "EffectType", "RoundReduce", "EffectValue", "Res"}) {
            const Json* values = column(list);
            if (!values || !values->is_array() || values->size() < _effectCount) _missing.push_back(list);
        }
        if (!_missing.empty()) {
            std::string names;
            for (const auto& name : _missing) names += (names.empty() ? "" : ", ") + _prefix + name;
            platform::Log::warning("battle: skill {} lacks {}; read as 0", _skillId, names);
        }
    }

    // In forceSelf, element 0 is the hit bonus and element 1 the critical bonus. In force and
    // perLevel, element 0 scales the base and element 1 is added flat. The index must be 0 or 1.
    double forceSelf(size_t i) const { return _forceSelf[i]; }
    double force(size_t i) const { return _force[i]; }
    double perLevel(size_t i) const { return _perLevel[i]; }
    int64_t attType() const { return _attType; }
    size_t effectCount() const { return _effectCount; }
    double effect(const char* list, size_t i) const {
        const Json* values = column(list);
        if (!values || !values->is_array() || i >= values->size()) return 0;
        return JsonField::number((*values)[i]).value_or(0);
    }

private:
    // A skill without a base row makes each column read as missing instead of failing.
    const Json* column(const std::string& name) const {
        return _row ? JsonField::find(*_row, _prefix + name) : nullptr;
    }
    // Two numbers; a missing element is 0 (an absent column is also said).
    std::array<double, 2> pair(const char* name) {
        std::array<double, 2> values{0, 0};
        const Json* found = column(name);
        if (!found) {
            _missing.emplace_back(name);
            return values;
        }
        if (!found->is_array()) return values;
        for (size_t i = 0; i < 2 && i < found->size(); ++i) values[i] = GN((*found)[i]);
        return values;
    }

    // Borrowed from the skill, not owned.
    const Json* _row;
    std::string _prefix;
    int64_t _skillId = 0;
    std::array<double, 2> _forceSelf{}, _force{}, _perLevel{};
    int64_t _attType = 0;
    size_t _effectCount = 0;
    std::vector<std::string> _missing;
};

// A record without a numeric camp counts as camp 0.
double campOf(const FightVo& record) {
    const Json* camp = JsonField::find(record.getBase(), "camp");
    return camp ? JsonField::number(*camp).value_or(0) : 0;
}

double clamp01(double c) { return std::clamp(c, 0.0, 1.0); }

// The rates are ten-thousandths: 1500 critical plus 500 bonus minus 800 resistance is 1200, a 12
// percent chance. On the own side the target's resistance is left out, so it cannot hinder a
// critical heal.
bool critTest(const BattleUnit& a, const BattleUnit& v, double bonus, bool ownSide) {
    const double resist = ownSide ? 0 : v.getPetData().getUnCritPer();
    return CacuDamage::isChanceHitRand(clamp01((a.getPetData().getCritPer() + bonus - resist) / 10000.0) * 100);
}

// Drawn on a dizzy victim too; only a victim that can move dodges.
bool dodgeTest(const BattleUnit& a, const BattleUnit& v, double hitBonus) {
    // Dodge 2000 against exactness 500 and a hit bonus of 500 leaves 1000, a 10 percent chance; a
    // negative difference becomes 0.
    const double c = clamp01((v.getPetData().getDodgePer() - a.getPetData().getExactPer() - hitBonus) / 10000.0);
    const bool hit = CacuDamage::isChanceHitRand(c * 100);
    return hit && !v.isDizziness();
}

// The buff type read is 125 plus the victim's camp, so camp 3 reads type 128. The sum is in
// ten-thousandths and held between 0 and 10: 3500 of bonuses less 1500 reduction gives 0.2, while
// a larger reduction gives 0 and cannot push damage below the plain value.
double hurtBonus(const BattleUnit& a, const BattleUnit& v) {
    const FightVo& ar = a.getPetData();
    const double sum = ar.getAddHurtPer() + ar.getRaceAddHurtPer(campOf(ar)) +
                       a.getBuffVal(125 + static_cast<int>(campOf(v.getPetData()))) - v.getPetData().getSubHurtPer();
    return std::clamp(sum / 10000.0, 0.0, 10.0);
}

// Scripted battles get exactly 1 and make no draw here; elsewhere a draw of 97 gives 0.97.
double randomFactor(const BattleContext& battle) {
    if (battleTraitsOf(battle.getBattleType()).scripted) return 1;
    return static_cast<double>(platform::Random::current().random(95, 105)) / 100.0;
}

// This rate is a share of 1, not ten-thousandths: at 0.25 a draw up to 25 succeeds, and 65 percent
// of the defence then counts.
double defenceFactor(const BattleUnit& a) {
    const auto drawn = platform::Random::current().random(1, 100);
    return static_cast<double>(drawn) <= a.getPetData().getIgnoreTargetDefRate() * 100 ? 0.65 : 1;
}

struct Base {
    double amount;
    bool crit;
};

// Physical or special base damage; draws critical, defence-ignore and the random factor.
Base baseDamage(const BattleContext& battle, const BattleUnit& a, const BattleUnit& v, int64_t attType,
                double critBonus) {
    // The three draws stand in separate statements to fix their order; inside one product C++
    // would leave the order of evaluation open.
    const bool crit = critTest(a, v, critBonus, false);
    const double ignore = defenceFactor(a);
    const double factor = randomFactor(battle);
    const double def = attType == kPhysical ? v.getPetData().getNorDef() : v.getPetData().getSpeDef();
    // Attack 1000, defence 400 at 0.65, a critical, bonus 0.2 and factor 1 give (1000 - 260) * 1.5
    // * 1.2 = 1332.
    const double amount = (a.getPetData().getAtk() - def * ignore) * (crit ? 1.5 : 1) * (1 + hurtBonus(a, v)) * factor;
    // Defence above attack makes the product negative, hence the floor of 1.
    return {std::max(1.0, amount), crit};
}

std::vector<CacuDamage::BuffEntry> rollEffects(const GroupColumns& g, bool fromAlly) {
    std::vector<CacuDamage::BuffEntry> entries;
    for (size_t i = 0; i < g.effectCount(); ++i) {
        // Each effect makes its own draw, even at rate 0. Rate is in ten-thousandths, so 2500
        // becomes 25 percent.
        if (!CacuDamage::isChanceHitRand(g.effect("Rate", i) / 100)) continue;
        entries.push_back({static_cast<int>(g.effect("EffectType", i)), static_cast<int>(g.effect("Round", i)),
                           g.effect("EffectValue", i), static_cast<int>(g.effect("Res", i)), fromAlly,
                           static_cast<int>(g.effect("RoundReduce", i))});
    }
    return entries;
}

// Potential 1 means no steps, so the per-level forces start to count at 2.
double potentialSteps(const BattleUnit& a) { return a.getPetData().getPotential() - 1; }

}  // namespace

// The percentage is cut to a whole number before the draw: 12.9 counts as 12 and hits on draws up
// to 1200. Anything below 1 percent therefore misses.
bool CacuDamage::isChanceHitRand(double percent) {
    const double whole = std::min(100.0, std::floor(percent));
    return static_cast<double>(platform::Random::current().random(1, 10000)) <= whole * 100;
}

std::optional<CacuDamage::Result> CacuDamage::cacuDamage(const BattleContext& battle, const BattleUnit& attacker,
                                                         const BattleUnit& victim, const SkillVo& skill,
                                                         int logicKind, int group) {
    if (logicKind == 1) return step1(battle, attacker, victim, skill, group);
    if (logicKind == 2) return cacuFriend(battle, attacker, victim, skill, group);
    // An empty result tells the caller that no rule applies, as distinct from an amount of 0.
    return std::nullopt;
}

CacuDamage::Result CacuDamage::step1(const BattleContext& battle, const BattleUnit& attacker,
                                     const BattleUnit& victim, const SkillVo& skill, int group) {
    switch (skill.getAtkType()) {
        case 1: return cacuNmlAtkDmg(battle, attacker, victim, skill, group);
        case 2:
        case 3: return cacuBigAtkDmg(battle, attacker, victim, skill, group);
        default: return {};
    }
}

CacuDamage::Result CacuDamage::cacuNmlAtkDmg(const BattleContext& battle, const BattleUnit& attacker,
                                             const BattleUnit& victim, const SkillVo& skill, int group) {
    const GroupColumns g(skill, "enemy", group, false);
    // Other attack types keep base 0 and skip its three draws, so just the flat force remains.
    Base base{0, false};
    if (g.attType() == kPhysical || g.attType() == kSpecial) {
        base = baseDamage(battle, attacker, victim, g.attType(), g.forceSelf(1));
    }
    Result result;
    // Drawn after the base, and it overrides a critical: a blow that rolled both is reported as a
    // dodge and carries no buffs.
    const bool dodged = dodgeTest(attacker, victim, g.forceSelf(0));
    if (dodged) base.amount = 0;
    result.kind = dodged ? T_DODGE : base.crit ? T_CRIT : 0;
    // A dodged normal attack still carries its flat addition.
    double amount = base.amount * g.force(0) + g.force(1);
    result.buffs = dodged ? std::vector<BuffEntry>{} : rollEffects(g, false);
    if (amount < 0) amount = 1;
    result.amount = amount * getSubMultiple(battle, attacker);
    return result;
}

CacuDamage::Result CacuDamage::cacuBigAtkDmg(const BattleContext& battle, const BattleUnit& attacker,
                                             const BattleUnit& victim, const SkillVo& skill, int group) {
    const GroupColumns g(skill, "enemy", group, true);
    // For other attack types the forces scale a fixed 200 instead of a value from attack and
    // defence.
    Base base{200, false};
    if (g.attType() == kPhysical || g.attType() == kSpecial) {
        base = baseDamage(battle, attacker, victim, g.attType(), g.forceSelf(1));
    }
    const double p = potentialSteps(attacker);
    // Base 1000, force 1.5 and 0.1 per level at potential 4 make 1000 * 1.8 = 1800; a flat 20 with
    // 5 per level adds 35, giving 1835.
    double amount = base.amount * (g.force(0) + g.perLevel(0) * p) + g.force(1) + g.perLevel(1) * p;
    Result result;
    const bool dodged = dodgeTest(attacker, victim, g.forceSelf(0));
    // Zeroed after the flat part is added, so unlike a normal attack a dodged one here deals
    // nothing.
    if (dodged) amount = 0;
    result.kind = dodged ? T_DODGE : base.crit ? T_CRIT : 0;
    result.buffs = dodged ? std::vector<BuffEntry>{} : rollEffects(g, false);
    // The minimum is tied to kind 0, so a dodge keeps its 0.
    if (amount <= 0 && result.kind == 0) amount = 1;
    result.amount = amount * getSubMultiple(battle, attacker);
    return result;
}

// Neither defence nor dodge enters here; the base is the attacker's attack with critical and
// random factor.
CacuDamage::Result CacuDamage::cacuFriend(const BattleContext& battle, const BattleUnit& attacker,
                                          const BattleUnit& victim, const SkillVo& skill, int group) {
    const GroupColumns g(skill, "ally", group, true);
    const bool crit = critTest(attacker, victim, g.forceSelf(1), true);
    const double factor = randomFactor(battle);
    const double base = attacker.getPetData().getAtk() * (crit ? 1.5 : 1) * factor;
    const double p = potentialSteps(attacker);
    double amount = base * (g.force(0) + g.perLevel(0) * p) + g.force(1) + g.perLevel(1) * p;
    Result result;
    result.kind = crit ? T_CRIT : 0;
    result.buffs = rollEffects(g, true);
    // A heal of 900 from an attacker with cure rate 0.5 becomes -450.
    if (g.attType() == kHeal) amount = -amount * attacker.getCureRate();
    // Groups of other attack types come out positive and are cut to 0, so what they bring is their
    // buffs.
    if (amount > 0) amount = 0;  // own-side groups never hurt
    result.amount = amount * getSubMultiple(battle, attacker);
    return result;
}

// Applies to side 1 in boss battles, heals included. Control values 8000 and 12000 with a matching
// camp give 0.8 * 1.2 = 0.96.
double CacuDamage::getSubMultiple(const BattleContext& battle, const BattleUnit& attacker) {
    if (battleTraitsOf(battle.getBattleType()).pirates != BattleTypeTraits::Pirates::Boss || attacker.getSide() != 1) return 1;
    // A missing rate row is no reduction rather than a factor of 0 that zeroes every blow.
    auto rateOf = [](const char* name) {
        const auto value = g_clientDB ? g_clientDB->getCtrlNumber(name) : std::nullopt;
        if (!value) {
            platform::Log::warning("battle: no control value {}; counted as 10000", name);
            return 1.0;
        }
        return *value / 10000.0;
    };
    const double rate = rateOf("pirate_boss_fight_damage_rate");
    // The camp value is looked up on a match alone, so its absence is not logged for other camps.
    const double camp = campOf(attacker.getPetData()) == static_cast<double>(battle.getSelectedCamp())
                            ? rateOf("pirate_boss_fight_damage_camp")
                            : 1.0;
    return rate * camp;
}
