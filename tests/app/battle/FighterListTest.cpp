// The fighter lists of the fixtures: records and soldiers built from them stand where the
// battle flow puts them, and blows exchanged between the two sides with a seeded generator
// come out the same on every run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleFixture.h"
#include "app/battle/BuffPool.h"
#include "app/battle/CacuDamage.h"
#include "app/battle/FindTarget.h"
#include "app/battle/Soldier.h"
#include "app/battle/SoldierLook.h"
#include "data/SkillVo.h"

namespace {

using platform::Json;

class FighterListTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::Random::current().setSource({});
    }
    // The soldiers of one list, built over records kept as the battle flow keeps them.
    std::vector<std::shared_ptr<Soldier>> build(const std::string& list) {
        std::vector<std::shared_ptr<Soldier>> out;
        for (const Json& args : fighterList(list)) {
            records.push_back(std::make_unique<FightVo>(args));
            auto s = Soldier::create(*records.back(), battle, nullptr);
            s->initSoldierState();
            s->initStatus(false);
            out.push_back(std::move(s));
        }
        return out;
    }
    // One pass of normal attacks: every living soldier of the formation, in the given order,
    // hits the default target of the other side. Returns the life of everyone after it.
    std::vector<double> exchange(uint64_t seed) {
        platform::Random::current().seed(seed);
        records.clear();
        battle.booked.clear();
        auto own = build("side1_wave1");
        auto enemy = build("side2_wave1");
        std::vector<std::shared_ptr<Soldier>> all = own;
        all.insert(all.end(), enemy.begin(), enemy.end());
        for (const auto& attacker : all) {
            if (!attacker->isFormation() || attacker->isDead() || attacker->getPetData().getBase().empty()) continue;
            std::vector<const BattleUnit*> field;
            for (const auto& s : all) {
                if (s->isFormation() && s->getBattlePos() != 51 && s->getBattlePos() != 151) field.push_back(s.get());
            }
            const auto targets = FindTarget::find(battle, 0, 0, *attacker, field, attacker->getEnemySide());
            if (!targets.victims) continue;
            const SkillVo& skill = *attacker->getPetData().getNorSkill();
            for (const int pos : *targets.victims) {
                auto victim = std::find_if(all.begin(), all.end(), [pos](auto& s) { return s->getBattlePos() == pos; });
                const auto result = CacuDamage::cacuDamage(battle, *attacker, **victim, skill, 1, 1);
                if (!result) continue;
                Soldier::DamageInfo info;
                info.dmg = result->amount;
                info.attacker = attacker;
                info.skill = &skill;
                info.specialTyp = result->kind;
                if (result->buffs) info.buffType = *result->buffs;
                (*victim)->onDamage(info);
            }
        }
        std::vector<double> life;
        for (const auto& s : all) life.push_back(s->getCurHp());
        return life;
    }
    std::vector<std::unique_ptr<FightVo>> records;
};

TEST_F(FighterListTest, EachListStandsWhereTheBattleFlowPutsIt) {
    struct Case {
        const char* list;
        std::vector<int> positions;
        std::vector<int> standby;  // standby slots in list order, 0 in the formation
    };
    const std::vector<Case> cases = {
        {"side1_wave1", {3, 7, 9, 11, 15, 0, 51}, {0, 0, 0, 0, 0, 1, 0}},
        {"side2_wave1", {112, 103, 107, 114, 0, 151}, {0, 0, 0, 0, 1, 0}},
        {"side2_wave2", {116, 117, 118, 119, 120}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto soldiers = build(c.list);
        ASSERT_EQ(soldiers.size(), c.positions.size()) << c.list;
        for (size_t i = 0; i < soldiers.size(); ++i) {
            EXPECT_EQ(soldiers[i]->getBattlePos(), c.positions[i]) << c.list << " " << i;
            EXPECT_EQ(soldiers[i]->getStandbyPos(), c.standby[i]) << c.list << " " << i;
            EXPECT_EQ(soldiers[i]->getSide(), c.list[4] == '1' ? 1 : -1);
            EXPECT_FALSE(soldiers[i]->getPetData().getBase().empty()) << c.list << " " << i;
            EXPECT_DOUBLE_EQ(soldiers[i]->getCurHp(), soldiers[i]->getMaxHp());
        }
    }
}

TEST_F(FighterListTest, BlowsBetweenTheSidesAreTheSameOnEveryRunAndBookedAsTaken) {
    const auto first = exchange(22);
    const auto booked = battle.booked;
    const auto second = exchange(22);
    EXPECT_EQ(first, second);
    EXPECT_EQ(booked, battle.booked);

    // Every life lost by a normal attack is booked for its attacker (field 3), none lost
    // beyond the blows, and the battle flow's records keep their full life.
    double lost = 0;
    for (const auto& s : build("side1_wave1")) lost += s->getMaxHp();
    for (const auto& s : build("side2_wave1")) lost += s->getMaxHp();
    for (const double hp : second) lost -= hp;
    double dealt = 0;
    for (const auto& b : battle.booked) {
        if (b.field == 3) dealt -= b.value;
    }
    EXPECT_GT(dealt, 0);
    EXPECT_DOUBLE_EQ(dealt, lost);
}

}  // namespace
