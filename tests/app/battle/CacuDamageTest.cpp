// Damage and healing of one target group on one victim: the amounts, hit kinds and buff
// entries of each rule, with the draws taken in their fixed order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleFixture.h"
#include "app/battle/CacuDamage.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"

namespace {

using platform::Json;
using Entry = CacuDamage::BuffEntry;

// Checks the battle formulas with scripted random numbers, so that each amount can be worked out
// by hand. A test builds attacker and victim, hands script() the draws in the order the code will
// ask for them, calls CacuDamage and compares amount, hit kind and buff entries. expectAllDrawn()
// then makes sure that no scripted draw was left over, so the number of draws is tested as much as
// the result. Rates and bonuses are in ten-thousandths, and a healed amount is negative.
class CacuDamageTest : public BattleFixture {};

constexpr int64_t kScratch = 1001;  // normal, physical, Force [1, 10], one effect of rate 5000
constexpr int64_t kBlaze = 1002;    // big, physical, Force [2, 100], ForcePerLevel [0.5, 50]
constexpr int64_t kSpray = 1003;    // normal, special, Force [1, 0]
constexpr int64_t kMend = 1004;     // own-side heal, one sure effect
// In order: type 301, two rounds, value 1, icon resource 7, a flag, and countdown moment 1.
const Entry kScratchBuff{301, 2, 1, 7, false, 1};

TEST_F(CacuDamageTest, EnemyGroupsInTheirDrawOrder) {
    struct Case {
        const char* name;
        int64_t skill;
        Json attacker, victim;
        bool dizzy;
        int battleType;
        // The order is critical, ignored defence, random factor, dodge, then one chance for each
        // effect. A dodge ends the list, as its effects are not drawn for. A dizzy victim cannot
        // dodge, yet the dodge draw is still taken. Adding, dropping or moving a draw in the code
        // shifts the meaning of all those after it.
        std::vector<Draw> draws;
        double amount;
        int kind;
        std::vector<Entry> buffs;
    };
    const Json atk = {{"_atk", 1000}};
    const Json def = {{"_def1", 400}, {"_def2", 200}};
    const Json dodger = {{"_def1", 400}, {"_dodge", 10000}};
    namespace T = G_BATTLE_TYPE_TAB;
    // The base is attack minus defence, 1000 − 400 = 600, times Force's first number plus its
    // second: 600 × 1 + 10 = 610. A critical multiplies by 1.5 and the factor 105 by 1.05, both
    // before the flat 10: 910 and 640. Ignoring defence leaves 260 of the 400, so 740 + 10 = 750.
    // The two hurt bonuses are added together, 600 × 1.2 + 10 = 730, and their sum is held between
    // 0 and 10, so at most 600 × 11 + 10 = 6610. With attack below defence the base is 1, not
    // negative.
    const std::vector<Case> cases = {
        {"ordinary", kScratch, atk, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(5000)}, 610, 0, {kScratchBuff}},
        {"effect missed", kScratch, atk, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(5001)}, 610, 0, {}},
        {"critical", kScratch, {{"_atk", 1000}, {"_crit", 10000}}, def, false, T::BattleLevel,
         {critDraw(10000), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(10000)}, 910, T_CRIT, {}},
        {"resisted critical", kScratch, {{"_atk", 1000}, {"_crit", 10000}}, {{"_def1", 400}, {"_uncrit", 10000}},
         false, T::BattleLevel, {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(10000)},
         610, 0, {}},
        {"defence ignored", kScratch, {{"_atk", 1000}, {"ignoreTargetDefRate", 10000}}, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(100), factorDraw(100), chanceDraw(1), chanceDraw(10000)}, 750, 0, {}},
        {"random factor", kScratch, atk, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(105), chanceDraw(1), chanceDraw(10000)}, 640, 0, {}},
        {"tutorial draws no factor", kScratch, atk, def, false, T::BattleGuide,
         {critDraw(1), ignoreDraw(1), chanceDraw(1), chanceDraw(10000)}, 610, 0, {}},
        {"dodged normal keeps its addition", kScratch, atk, dodger, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1)}, 10, T_DODGE, {}},
        {"dizzy never dodges", kScratch, atk, dodger, true, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(1)}, 610, 0, {kScratchBuff}},
        {"hit bonus", kScratch, {{"_atk", 1000}, {"_exact", 10000}}, dodger, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(10000)}, 610, 0, {}},
        {"attack below defence", kScratch, {{"_atk", 100}}, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(10000)}, 11, 0, {}},
        {"hurt bonus capped at ten", kScratch, {{"_atk", 1000}, {"_addhurt", 500000}}, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(10000)}, 6610, 0, {}},
        {"hurt bonus never below 0", kScratch, atk, {{"_def1", 400}, {"_subhurt", 50000}}, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(10000)}, 610, 0, {}},
        {"camp bonus", kScratch, {{"_atk", 1000}, {"_addhurt", 1000}, {"_addhurt2", 1000}}, def, false,
         T::BattleLevel, {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1), chanceDraw(10000)}, 730, 0,
         {}},
        {"special against special defence", kSpray, atk, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1)}, 800, 0, {}},
        {"big skill", kBlaze, atk, def, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1)}, 1300, 0, {}},
        {"dodged big skill leaves nothing", kBlaze, atk, dodger, false, T::BattleLevel,
         {critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1)}, 0, T_DODGE, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle.battleType = c.battleType;
        auto a = unit(10025, 1, 3, c.attacker);
        auto v = unit(10026, -1, 3, c.victim);
        v->dizzy = c.dizzy;
        SkillVo skill(SkillVo::KIND_PET, c.skill);
        // Set after both units are built, so that the list holds the draws of the calculation and
        // nothing else.
        script(c.draws);
        // The 1 after the skill picks the enemy rule. The healing test passes 2 there, and 3 gives
        // no result.
        const auto result = CacuDamage::cacuDamage(battle, *a, *v, skill, 1, 1);
        // Has to stop the test, because the lines below dereference the result.
        ASSERT_TRUE(result.has_value());
        EXPECT_DOUBLE_EQ(result->amount, c.amount);
        EXPECT_EQ(result->kind, c.kind);
        ASSERT_TRUE(result->buffs.has_value());
        EXPECT_EQ(*result->buffs, c.buffs);
        expectAllDrawn();
    }
}

TEST_F(CacuDamageTest, PotentialRaisesBigSkillsByLevel) {
    struct Case {
        Json potential;
        double amount;
    };
    // base 600; potential p gives (2 + 0.5 (p − 1)) × 600 + 100 + 50 (p − 1)
    for (const auto& c : {Case{Json(), 1300}, Case{1, 1300}, Case{3, 2000}}) {
        Json args = fighter(10025, 1, 3, {{"_atk", 1000}});
        // The potential stands beside the attributes, not among them, so it is added to the
        // finished arguments. Left out, it counts as 1: 2 × 600 + 100 = 1300. With 3 it gives 3 ×
        // 600 + 200 = 2000.
        if (!c.potential.is_null()) args["potential"] = c.potential;
        // These two draws are for building the unit directly from its arguments. The damage draws
        // get a script of their own once both units stand.
        script({{1, 1, 10}, {1, 0, 1}});
        TestUnit a(args);
        auto v = unit(10026, -1, 3, {{"_def1", 400}});
        SkillVo skill(SkillVo::KIND_PET, kBlaze);
        script({critDraw(1), ignoreDraw(1), factorDraw(100), chanceDraw(1)});
        EXPECT_DOUBLE_EQ(CacuDamage::step1(battle, a, *v, skill, 1).amount, c.amount) << c.potential.dump();
        expectAllDrawn();
    }
}

TEST_F(CacuDamageTest, HealsScaleWithTheHealersCureRateAndNeverHurt) {
    struct Case {
        double cureRate;
        std::vector<Draw> draws;
        double amount;
        int kind;
    };
    // Healing starts from the attack alone, with no defence taken off, so neither ignored defence
    // nor dodge is drawn. The critical rate 5000 still hits at a draw of 5000 and misses at 5001.
    // The critical's 1.5, the factor and the cure rate each multiply the 1000.
    const std::vector<Case> cases = {
        {1, {critDraw(5001), factorDraw(100), chanceDraw(10000)}, -1000, 0},
        {0.5, {critDraw(5001), factorDraw(100), chanceDraw(10000)}, -500, 0},
        {1, {critDraw(5000), factorDraw(100), chanceDraw(10000)}, -1500, T_CRIT},
        {1, {critDraw(5001), factorDraw(95), chanceDraw(10000)}, -950, 0},
    };
    for (const auto& c : cases) {
        auto a = unit(10027, 1, 3, {{"_atk", 1000}, {"_crit", 5000}});
        auto v = unit(10025, 1, 4, {{"_uncrit", 10000}});  // an ally's resistance does not count
        a->cureRate = c.cureRate;
        SkillVo skill(SkillVo::KIND_PET, kMend);
        script(c.draws);
        const auto result = CacuDamage::cacuDamage(battle, *a, *v, skill, 2, 1);
        ASSERT_TRUE(result.has_value());
        EXPECT_DOUBLE_EQ(result->amount, c.amount) << c.cureRate;
        EXPECT_EQ(result->kind, c.kind);
        // The entry is the same in all four cases: a cure rate of 0.5 halves the healing but not
        // the effect's value.
        EXPECT_EQ(*result->buffs, (std::vector<Entry>{{308, 1, 0.5, 3, true, 2}}));
        expectAllDrawn();
    }
}

TEST_F(CacuDamageTest, UnknownKindsGiveNothing) {
    auto a = unit(10025, 1, 3, {{"_atk", 1000}});
    auto v = unit(10026, -1, 3, {});
    SkillVo skill(SkillVo::KIND_PET, kScratch);
    // An empty script: an unknown kind must give up before it takes a first draw.
    script({});
    EXPECT_FALSE(CacuDamage::cacuDamage(battle, *a, *v, skill, 3, 1).has_value());
    expectAllDrawn();
}

TEST_F(CacuDamageTest, ChancesAreTestedInWholePercents) {
    struct Case {
        double percent;
        int64_t drawn;
        bool hit;
    };
    // 5.7 is cut to 5 percent, so 500 is the last draw that hits; rounding up or keeping the
    // fraction would let 501 hit too. At 0 even the lowest draw misses, and a rate above 100 is
    // simply sure.
    const std::vector<Case> cases = {
        {5.7, 500, true}, {5.7, 501, false}, {0, 1, false}, {100, 10000, true}, {250, 10000, true},
    };
    for (const auto& c : cases) {
        script({chanceDraw(c.drawn)});
        EXPECT_EQ(CacuDamage::isChanceHitRand(c.percent), c.hit) << c.percent << " " << c.drawn;
        expectAllDrawn();
    }
}

TEST_F(CacuDamageTest, PirateBossFactorForOwnAttackers) {
    namespace T = G_BATTLE_TYPE_TAB;
    struct Case {
        int battleType;
        int side;
        int64_t selectedCamp;
        // The rate 5000 halves the attacker's damage, and a row of the selected camp gets it
        // multiplied by 20000 / 10000: 0.5 × 2 = 1. Enemies and other battle types are not
        // reduced.
        double factor;
    };
    // the attacker's row is of camp 2; rate 5000, camp factor 20000
    const std::vector<Case> cases = {
        {T::BattleCorsairBoss, 1, 2, 1.0},
        {T::BattleCorsairBoss, 1, 1, 0.5},
        {T::BattleCorsairBoss, -1, 2, 1.0},
        {T::BattleLevel, 1, 2, 1.0},
    };
    for (const auto& c : cases) {
        battle.battleType = c.battleType;
        battle.selectedCamp = c.selectedCamp;
        auto a = unit(10025, c.side, 3, {});
        EXPECT_DOUBLE_EQ(CacuDamage::getSubMultiple(battle, *a), c.factor) << c.side << " " << c.selectedCamp;
    }
}

TEST_F(CacuDamageTest, MissingPirateRatesCountAsNoReduction) {
    // An empty table takes away both the rate and the camp factor. The attacker below would
    // otherwise meet every condition for the reduction, so the 1.0 comes from the missing rows.
    g_clientDB->setTable("control", ConfigTable::list());
    battle.battleType = G_BATTLE_TYPE_TAB::BattleCorsairBoss;
    battle.selectedCamp = 2;
    auto a = unit(10025, 1, 3, {});
    EXPECT_DOUBLE_EQ(CacuDamage::getSubMultiple(battle, *a), 1.0);
}

TEST_F(CacuDamageTest, ShortEffectListsReadAsZeroWithoutReadingPast) {
    // Roar: no ForceSelf, three rounds but two types, values and resources, one countdown
    // moment; its attack type 0 draws no critical, defence or factor.
    auto a = unit(10025, 1, 3, {{"_atk", 1000}});
    auto v = unit(10026, -1, 3, {});
    SkillVo skill(SkillVo::KIND_PET, 1005);
    // One draw for the dodge and one for each of the three effects; an effect whose rate is
    // missing still takes its draw. As 1 is the lowest draw, it would hit at any rate of one
    // percent or more, so the two misses show a rate of 0.
    script({chanceDraw(1), chanceDraw(1), chanceDraw(1), chanceDraw(1)});
    const auto result = CacuDamage::step1(battle, *a, *v, skill, 1);
    EXPECT_DOUBLE_EQ(result.amount, 200);
    EXPECT_EQ(result.kind, 0);
    // Rate is [10000] only: the second and third effects read a rate of 0 and never hit.
    EXPECT_EQ(*result.buffs, (std::vector<Entry>{{301, 1, 1, 1, false, 1}}));
    expectAllDrawn();
}

}  // namespace
