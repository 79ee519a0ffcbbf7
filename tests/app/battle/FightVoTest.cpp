// The fighter record: its skills, positions by side, the getters with buffs, the current
// life and the speed spread drawn once per record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleFixture.h"
#include "app/battle/FightVo.h"
#include "config/ClientDB.h"
#include "data/RecordsFixture.h"
#include "data/SkillVo.h"
#include "engine/ConfigTable.h"
#include "platform/core/Random.h"

namespace {

using platform::Json;

// Builds fighter records from small JSON arguments and checks what their getters return. The
// control table and the random source are globals, so SetUp starts every test of this fixture
// without a speed spread, and TearDown removes any script. A test that wants a spread first sets
// the control value, then the script, then builds the record. The later tests get their records
// through BattleFixture and look at the row's drawing columns and at cloning.
class FightVoTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        setSpeedChange(Json());
    }
    void TearDown() override {
        // The scripted source captures `this`, so it has to go before the fixture does; a later
        // draw would otherwise call into a destroyed object.
        platform::Random::current().setSource({});
        RecordsFixture::TearDown();
    }
    // The control table with only the speed spread, or without it when `value` is null.
    void setSpeedChange(const Json& value) {
        ConfigTable control = ConfigTable::list();
        // A null value leaves the table empty, which stands for a missing row and is not the same
        // as a row holding 0.
        if (!value.is_null()) control.append(Json{{"id", 1}, {"name", "battle_speed_change"}, {"value", value}});
        g_clientDB->setTable("control", std::move(control));
    }
    // Scripts the draws and counts them.
    void script(std::vector<double> draws) {
        _draws = std::move(draws);
        _drawn = 0;
        platform::Random::current().setSource([this] {
            // A draw past the end of the script yields 0.0 but still raises the count, so a
            // surplus draw shows up in `_drawn` instead of reading out of bounds.
            return _drawn < _draws.size() ? _draws[_drawn++] : (++_drawn, 0.0);
        });
    }
    std::vector<double> _draws;
    size_t _drawn = 0;
};

Json pet(Json attr = Json::object()) {
    return Json{{"typeID", 10025}, {"otherAttr", std::move(attr)}, {"side", 1}, {"style", 2}, {"posindex", 3},
                {"battlePos", 3}};
}

TEST_F(FightVoTest, SkillsComeFromTheRowAndTheBattlePetsStar) {
    FightVo own(pet());
    EXPECT_EQ(own.getId(), 10025);
    EXPECT_EQ(own.getNorSkill()->getId(), std::optional<int64_t>(1001));
    EXPECT_EQ(own.getBigSkill()->getId(), std::optional<int64_t>(1002));
    EXPECT_EQ(own.getComboSkill(), nullptr);  // the row has no combo skill

    struct Case {
        int star;
        int64_t bigSkill;
    };
    // The star changes the big skill alone: star 1 gives 2011 and star 2 gives 2021, while the
    // normal skill stays 2001 for both.
    for (const Case c : {Case{1, 2011}, Case{2, 2021}}) {
        FightVo animal(Json{{"typeID", 110005}, {"otherAttr", Json::object()}, {"side", 1}, {"posindex", 10},
                            {"battlePos", 51}, {"sikllStar", c.star}});
        EXPECT_EQ(animal.getNorSkill()->getId(), std::optional<int64_t>(2001));
        EXPECT_EQ(animal.getBigSkill()->getId(), std::optional<int64_t>(c.bigSkill)) << c.star;
    }
}

TEST_F(FightVoTest, EnemyPositionsMoveToTheEnemyGrid) {
    struct Case {
        Json args;
        int posindex, battlePos;
    };
    // Side -1 adds 100 to a place, so 12 becomes 112. A missing battlePos falls back to posindex
    // (7 gives 107), a place already above 100 is not shifted twice, and 0 stays 0 for a standby
    // fighter.
    const std::vector<Case> cases = {
        {{{"posindex", 7}}, 107, 107},                         // a robot passes no position
        {{{"posindex", 3}, {"battlePos", 12}}, 103, 112},
        {{{"posindex", 3}, {"battlePos", 112}}, 103, 112},     // already on the enemy grid
        {{{"posindex", 2}, {"battlePos", 0}, {"standbyPos", 1}}, 102, 0},  // standby keeps 0
    };
    for (const auto& c : cases) {
        Json args = c.args;
        args["typeID"] = 10025;
        args["side"] = -1;
        args["otherAttr"] = Json::object();
        FightVo enemy(args);
        EXPECT_EQ(enemy._posindex, c.posindex) << args.dump();
        EXPECT_EQ(enemy._battlePos, c.battlePos) << args.dump();
    }
    FightVo own(pet());
    EXPECT_EQ(own._posindex, 3);
    EXPECT_EQ(own._battlePos, 3);
}

TEST_F(FightVoTest, GettersAddTheBuffsAndCountMissingFieldsAsZero) {
    FightVo unit(pet(Json{{"_atk", 500}, {"_hp", 1000}, {"_def1", 100}, {"_def2", 80}, {"_addDef", 5},
                          {"_addhurt2", 300}, {"blood", 2500}}));
    unit._attrAdd._atk = 50;
    unit._attrAdd._atkper = 1000;
    unit._attrAdd._def1per = 5000;
    // The flat buff is added before the percentage, which counts in ten-thousandths: (500 + 50) *
    // 1.1 = 605. Adding it afterwards would give 600.
    EXPECT_DOUBLE_EQ(unit.getAtk(), 605);
    // `_addDef` stays outside the percentage: 100 * 1.5 + 5 = 155, where raising the sum would
    // give 157.5. The special defence has no percentage here, so it is 80 + 5.
    EXPECT_DOUBLE_EQ(unit.getNorDef(), 155);
    EXPECT_DOUBLE_EQ(unit.getSpeDef(), 85);
    EXPECT_DOUBLE_EQ(unit.getBloodRate(), 0.25);
    EXPECT_DOUBLE_EQ(unit.getIgnoreTargetDefRate(), 0);  // monsters carry no such field
    struct Camp {
        Json camp;
        double per;
    };
    // The camp may arrive as a number or as text, and both forms of 2 must find `_addhurt2`. A
    // camp without a field, or a null one, adds nothing.
    for (const auto& c : {Camp{2, 300}, Camp{"2", 300}, Camp{1, 0}, Camp{4, 0}, Camp{Json(), 0}}) {
        EXPECT_DOUBLE_EQ(unit.getRaceAddHurtPer(c.camp), c.per) << c.camp.dump();
    }
}

TEST_F(FightVoTest, CurrentLifeIsTheMaximumUntilSetAndZeroStaysZero) {
    FightVo unit(pet(Json{{"_hp", 1000}, {"_addHp", 20}}));
    EXPECT_DOUBLE_EQ(unit.getCurHp(), unit.getHp());
    EXPECT_DOUBLE_EQ(unit.getHp(), 1020);
    // Zero is a real value here, not a sign for "unset"; treating it as unset would bring a dead
    // fighter back at 1020.
    unit.setCurHp(0);
    EXPECT_DOUBLE_EQ(unit.getCurHp(), 0);
}

TEST_F(FightVoTest, TheAttributesAreSharedWithTheCaller) {
    FightVo unit(pet(Json{{"_hp", 1000}}));
    // This copies the handle and not the attributes, so a write through it is seen by the record.
    auto shared = unit._attr;
    shared->set("_curhp", 300);  // the battle flow carries life over between fights this way
    EXPECT_DOUBLE_EQ(unit.getCurHp(), 300);
}

TEST_F(FightVoTest, TheSpeedSpreadDrawsOnceWithinItsRange) {
    struct Case {
        Json control;
        std::vector<double> draws;  // n from 1 to N, then the sign
        double speed;
        size_t drawn;
    };
    // With spread N the first draw gives n = floor(draw * N) + 1, and the second picks the sign,
    // low for minus. For N = 10 a draw of 0.5 gives n = 6, so the speed is 1000 * (1 - 0.06) =
    // 940.
    const std::vector<Case> cases = {
        {10, {0.0, 0.0}, 990, 2},     // n 1, minus
        {10, {0.99, 0.99}, 1100, 2},  // n 10, plus
        {"10", {0.5, 0.0}, 940, 2},   // a numeric text reads as its number
        {0, {}, 1000, 0},             // no spread draws nothing
        {-5, {}, 1000, 0},
        {Json(), {}, 1000, 0},        // no row at all
    };
    for (const auto& c : cases) {
        setSpeedChange(c.control);
        script(c.draws);
        FightVo unit(pet(Json{{"_speed", 1000}}));
        EXPECT_DOUBLE_EQ(unit.getAtkSpeed(), c.speed) << c.control.dump();
        // The count tells "no spread" apart from a spread that happens to change nothing: zero,
        // negative and missing values must not use up a draw.
        EXPECT_EQ(_drawn, c.drawn) << c.control.dump();
    }
    // The last case left the table without a row, so the spread has to be set again, or every
    // speed below would be exactly 1000.
    setSpeedChange(10);
    // The script has to be dropped as well, since it would go on answering 0.0 whatever the seed.
    platform::Random::current().setSource({});
    platform::Random::current().seed(22);
    for (int i = 0; i < 50; ++i) {
        FightVo unit(pet(Json{{"_speed", 1000}}));
        EXPECT_GE(unit.getAtkSpeed(), 900);
        EXPECT_LE(unit.getAtkSpeed(), 1100);
        // The smallest step is one percent, so the values closest to the base are 990 and 1010.
        EXPECT_NE(unit.getAtkSpeed(), 1000);  // n is at least 1
    }
}

// The skill-drawing columns of the row, and the copy a soldier fights with.
class FightVoRowTest : public BattleFixture {};

TEST_F(FightVoRowTest, EffectResourcesAndOffsetsComeFromTheRow) {
    using R = FightVo::ResAndKey;
    using O = FightVo::Offset;
    auto u = unit(10026, 1, 4, {});
    const FightVo& r = *u->record;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(r.getNormalResAndKey(), (R{"eft_claw", "play"}));
    EXPECT_EQ(r.getSkillResAndKey(), std::nullopt);  // an empty name is no resource
    EXPECT_EQ(r.getComboResAndKey(), (R{"eft_wave", "2"}));
    const std::vector<std::pair<O, O>> offsets = {
        {r.getNormalEftxy(), {10, -5}},       {r.getSkillEftxy(), {3, 0}},
        {r.getComboEftxy(), {0, 0}},          {r.getProcessNorBeginxy(), {1, 2}},
        {r.getProcessSklBeginxy(), {3, 4}},   {r.getProcessComboBeginxy(), {5, 6}},
        {r.getTopHurtEftxy(1), {0, 30}},      {r.getBtmHurtEftxy(7), {0, -30}},
        {r.getTopHurtEftxy(2), {1, 31}},      {r.getBtmHurtEftxy(2), {1, -31}},
        {r.getTopHurtEftxy(3), {2, 32}},      {r.getBtmHurtEftxy(3), {2, -32}},
    };
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(offsets[i].first, offsets[i].second) << i;
    auto plain = unit(10025, 1, 5, {});
    // This row names no effect, so the resource is absent and the offsets fall back to zero.
    EXPECT_EQ(plain->record->getNormalResAndKey(), std::nullopt);
    EXPECT_EQ(plain->record->getTopHurtEftxy(2), (O{0, 0}));
}

TEST_F(FightVoRowTest, CampHurtAddsTheBuffField) {
    auto u = unit(10025, 1, 5, {{"_addhurt2", 300}});
    // The fighter's own 300 and the buff's 200 add up to 500 for camp 2; camp 4 has neither and
    // stays at zero.
    u->record->_attrAdd._addhurt2 = 200;
    EXPECT_DOUBLE_EQ(u->record->getRaceAddHurtPer(2), 500);
    EXPECT_DOUBLE_EQ(u->record->getRaceAddHurtPer("2"), 500);
    EXPECT_DOUBLE_EQ(u->record->getRaceAddHurtPer(4), 0);
}

TEST_F(FightVoRowTest, ACloneSharesNothingAndDrawsNothing) {
    auto u = unit(10026, -1, 4, {{"_hp", 300}, {"_speed", 1000}});
    u->record->_attrAdd._atk = 7;
    // The empty script is set after the original is built, so the check below covers the draws of
    // `clone` alone.
    script({});
    const auto copy = u->record->clone();
    expectAllDrawn();
    copy->setCurHp(10);
    copy->_attrAdd._atk = 0;
    // The original's current life was not set, so it still reads as its maximum of 300 after the
    // copy drops to 10.
    EXPECT_DOUBLE_EQ(u->record->getCurHp(), 300);
    EXPECT_DOUBLE_EQ(u->record->_attrAdd._atk, 7);
    // The copy takes over the speed already drawn; a second draw could make it differ from its
    // original.
    EXPECT_DOUBLE_EQ(copy->getAtkSpeed(), u->record->getAtkSpeed());
    EXPECT_EQ(copy->_battlePos, 104);
    EXPECT_EQ(copy->getBase(), u->record->getBase());
    ASSERT_TRUE(copy->getComboSkill());
    EXPECT_EQ(copy->getComboSkill()->getId(), u->record->getComboSkill()->getId());
    // Equal ids with different pointers show that the copy holds skill objects of its own.
    EXPECT_NE(copy->getNorSkill(), u->record->getNorSkill());
}

}  // namespace
