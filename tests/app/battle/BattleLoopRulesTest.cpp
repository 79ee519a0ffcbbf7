// The rules of the loop, one battle each: the turn order, dizzy, silenced and self-poisoned
// actors, the round limit, a mutual fall, stars and elite stars, the pirate kill value, the
// energy of a many-hit attack, the combo fallback, the battle pets' turns and an empty wave.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/battle/AttackArgs.h"
#include "app/battle/BattleLoopFixture.h"
#include "app/battle/BuffPool.h"
#include "app/battle/FightVo.h"
#include "app/battle/SkillPool.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"
#include "managers/PetManager.h"

namespace {

using platform::Json;

// Checks the rules of the battle loop by running battles on the virtual clock and reading what the
// fake flow was told and where the layer ended up. A test fills the flow's fighter lists first,
// then calls enter(), because the layer takes its fighters from the flow. After that it lets the
// clock run, skips the battle, or ends the loop and works out one attack by hand. The flow's
// actions, checkList and outcome are the shared record the expectations read. Tests that fight
// several battles take the old layer off the stage and replace the flow before the next one.
class BattleLoopRulesTest : public BattleLoopFixture {
protected:
    // The positions that acted, in order, up to `count` actions.
    std::vector<int> firstActors(size_t count) {
        // Waits at most 600 steps of 0.1 s, a minute of battle time, and stops early once an
        // outcome is in. The result can therefore be shorter than count. TestFlow lists an action
        // when the layer books field 1 or 2 for a position.
        for (int i = 0; i < 600 && flow.actions.size() < count && !flow.outcome; ++i) harness().advance(0.1);
        std::vector<int> out;
        for (size_t i = 0; i < std::min(count, flow.actions.size()); ++i) out.push_back(flow.actions[i].first);
        return out;
    }
    // The fighting soldiers by falling attack speed.
    std::vector<int> bySpeed() const {
        std::vector<std::shared_ptr<Soldier>> all;
        for (const auto& [pos, s] : layer->getAllBattleSolders()) all.push_back(s);
        // The sort is stable, so soldiers of equal speed keep the order in which the layer lists
        // them. Speeds are read at the moment of the call.
        std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->getAtkSpeed() > b->getAtkSpeed(); });
        std::vector<int> out;
        for (auto& s : all) out.push_back(s->getBattlePos());
        return out;
    }
};

TEST_F(BattleLoopRulesTest, BothSidesActInOneOrderOfFallingSpeed) {
    campaign();
    enter();
    untilTheTickRuns();
    const std::vector<int> order = bySpeed();
    for (int i = 0; i < 600 && layer->getCurrentRoundNum() == 1; ++i) harness().advance(0.1);
    ASSERT_EQ(layer->getCurrentRoundNum(), 2);
    // Nobody's energy is full in the first round: one normal attack each, in speed order
    // (one that fell or was stunned before its turn is left out).
    std::vector<int> actors;
    for (const auto& [pos, field] : flow.actions) {
        EXPECT_EQ(field, 1) << pos;
        actors.push_back(pos);
    }
    // Filtering the speed order by those who acted gives each position once, so the comparison
    // also fails if somebody acted twice in the round.
    std::vector<int> expected;
    for (const int pos : order) {
        if (std::count(actors.begin(), actors.end(), pos)) expected.push_back(pos);
    }
    EXPECT_EQ(actors, expected);
    // Up to three soldiers may fall or be stunned before their turn.
    EXPECT_GE(actors.size(), order.size() - 3);
    // Own and enemy soldiers are mixed in that order.
    EXPECT_NE(std::find_if(order.begin(), order.begin() + 3, [](int p) { return p > 100; }), order.begin() + 3);
}

TEST_F(BattleLoopRulesTest, ADizzyActorLosesItsTurnAndASilencedOneAttacksNormally) {
    campaign();
    enter();
    untilTheTickRuns();
    const std::vector<int> order = bySpeed();
    Soldier& dizzy = *at(order[0]);
    Soldier& silenced = *at(order[1]);
    dizzy.getBuffPool().trigBuff(301, 1, 0, 0, false, 2, 102);
    silenced.getBuffPool().trigBuff(306, 2, 0, 0, false, 2, 102);
    // Full energy would normally call for the big skill, so the 1 booked below shows that the
    // silence made the difference.
    silenced.addEnergy(10);
    ASSERT_TRUE(silenced.isEnergyFull());
    // One fewer than the soldiers on the field, since the dizzy one books no action.
    const auto actors = firstActors(order.size() - 1);
    EXPECT_EQ(std::count(actors.begin(), actors.end(), order[0]), 0);
    // A lost turn still counts as taken; the second half covers a clock that has already run into
    // the next round.
    EXPECT_TRUE(dizzy.isTurnComplete() || layer->getCurrentRoundNum() > 1);
    ASSERT_FALSE(flow.actions.empty());
    EXPECT_EQ(flow.actions[0], (std::pair<int, int>{order[1], 1}));  // a normal attack
}

TEST_F(BattleLoopRulesTest, AnActorKilledByItsOwnTurnStartPoisonNeitherActsNorCounts) {
    campaign();
    enter();
    untilTheTickRuns();
    const int first = bySpeed()[0];
    // The amount is far above the soldier's health, so the first tick at the start of its turn
    // kills it.
    at(first)->getBuffPool().trigBuff(303, 2, 1000000, 0, false, 1, 102);
    firstActors(3);
    EXPECT_TRUE(at(first)->isDead());
    for (const auto& [pos, field] : flow.actions) EXPECT_NE(pos, first);
    // The attack count and the booked actions must agree: a turn that ends in death before acting
    // adds to neither.
    EXPECT_EQ(flow.atkCount, static_cast<int>(flow.actions.size()));
}

TEST_F(BattleLoopRulesTest, TheBattleIsLostAfterTwentyRounds) {
    flow.own = {list("own")};
    flow.enemies = {list("enemy_wall")};
    enter();
    untilTheTickRuns();
    skipNow();
    // skipNow() returns once the battle has ended, but the outcome reaches the flow a little
    // later, so the clock has to run on.
    playOut(5);
    EXPECT_EQ(flow.outcome, "failed");
    // The counter has moved past the twentieth round when the loss is declared, and with nobody
    // fallen the loss can come from the limit alone.
    EXPECT_EQ(layer->getCurrentRoundNum(), 21);
    EXPECT_EQ(layer->getCurrentDeadSoldierNum(), 0);
}

TEST_F(BattleLoopRulesTest, BothSidesFallingAtOnceLoseAndTakeTheMaskDown) {
    campaign();
    enter();
    untilTheTickRuns();
    layer->endSchedule();
    // Felling both sides by hand before a single finish check makes the fall simultaneous; in a
    // played battle one side would drop first.
    for (const auto& [pos, s] : layer->getAllBattleSolders()) s->setDead();
    EXPECT_TRUE(layer->checkFinish());
    EXPECT_EQ(std::count(host->lines.begin(), host->lines.end(), "hideMask"), 1);
    playOut(5);
    EXPECT_EQ(flow.outcome, "failed");
}

// The player's team in the pet model: `team` team pets and `standby` standby pets.
void bringTeam(int team, int standby) {
    // Keys count up from 500 and the ids cycle through three pets. With team 2 and standby 1, pets
    // 500 and 501 get formation 1 and 2, and pet 502 gets formation 0 and wait_for_battle 1.
    platform::Json petDB = platform::Json::object();
    for (int i = 0; i < team + standby; ++i)
        petDB[std::to_string(500 + i)] = {{"id", 10025 + i % 3},
                                          {"level", 1},
                                          {"formation", i < team ? i + 1 : 0},
                                          {"wait_for_battle", i < team ? 0 : i - team + 1}};
    g_petManager->setPetDB(petDB);
}

TEST_F(BattleLoopRulesTest, StarsCountTheFieldedTeam) {
    bringTeam(5, 0);  // the five fielded fighters of "own"
    struct Case {
        int index;
        int killedAfterTheWin;
        int stars;
    };
    // Rows read index, fallen, stars. At index 0 no fall gives 3 stars, one gives 2, and two or
    // more give 1. Index 2 still gives 3 with two of the five down, and index 3 gives none.
    const Case cases[] = {{0, 0, 3}, {0, 1, 2}, {0, 2, 1}, {0, 4, 1}, {1, 0, 3}, {2, 2, 3}, {3, 1, 0}};
    for (const Case& c : cases) {
        if (layer) layer->removeFromParent();
        // A fresh flow also clears the last outcome, skip flag and attack count; with an old
        // outcome left in place playOut() would return at once.
        flow = TestFlow{};
        flow.index = c.index;
        flow.own = {list("own")};
        flow.enemies = {list("enemy_wave1")};
        enter();
        untilTheTickRuns();
        // Every own soldier is revived for the count, then some fall before the hand-over.
        skipNow();
        ASSERT_TRUE(layer->isBattleEnded()) << c.index;
        // The generator is seeded once per test, so later cases run on different draws and may be
        // lost; a lost battle has no stars to compare.
        if (flow.outcome == std::optional<std::string>("failed")) continue;
        int killed = 0;
        for (const auto& [pos, s] : layer->getAllBattleSolders()) {
            if (s->getSide() != 1) continue;
            if (s->isDead()) s->resetStatus();
            // The counter runs over the own soldiers visited, not the dead. With 2 wanted, the
            // first two fall and the rest stay up, which is why the revival has to come before
            // this line.
            if (killed++ < c.killedAfterTheWin) s->setDead();
        }
        playOut(5);
        ASSERT_EQ(flow.outcome, "win");
        EXPECT_EQ(layer->handedStars(), c.stars) << "index " << c.index << ", " << c.killedAfterTheWin << " fallen";
    }
}

// Two team pets and one standby pet: the team is three, and the standby soldier never
// takes the field, so a win without a fall is two stars and one fall costs another.
TEST_F(BattleLoopRulesTest, StarsCountTheStandbyPetsOfTheTeam) {
    struct Case {
        int killedAfterTheWin;
        int stars;
    };
    // Measured against a team of three, two standing soldiers are one short and give 2 stars;
    // after a fall they are two short and give 1.
    for (const Case& c : std::vector<Case>{{0, 2}, {1, 1}}) {
        if (layer) layer->removeFromParent();
        flow = TestFlow{};
        const platform::Json own = list("own");
        // The sixth entry carries a standby place, so the flow leaves it out of the wave's
        // fighters and hands it over in the standby list.
        flow.own = {platform::Json::array({own[0], own[1], own[5]})};  // two fielded, one standing by
        flow.enemies = {list("enemy_wave1")};
        bringTeam(2, 1);
        enter();
        untilTheTickRuns();
        skipNow();
        ASSERT_TRUE(layer->isBattleEnded());
        if (flow.outcome == std::optional<std::string>("failed")) continue;
        int killed = 0;
        for (const auto& s : layer->getAllSoldiers()) {
            if (s->getSide() != 1) continue;
            if (s->isDead()) s->resetStatus();
            if (killed++ < c.killedAfterTheWin) s->setDead();
        }
        playOut(5);
        ASSERT_EQ(flow.outcome, "win");
        EXPECT_EQ(layer->handedStars(), c.stars) << c.killedAfterTheWin << " fallen";
    }
    // The tutorial battles count their fixed teams whatever the player brought.
    if (layer) layer->removeFromParent();
    flow = TestFlow{};
    flow.index = 2;
    const platform::Json own = list("own");
    flow.own = {platform::Json::array({own[0], own[1], own[2]})};
    flow.enemies = {list("enemy_wave1")};
    bringTeam(2, 1);
    enter();
    untilTheTickRuns();
    skipNow();
    ASSERT_TRUE(layer->isBattleEnded());
    for (const auto& s : layer->getAllSoldiers())
        if (s->getSide() == 1 && s->isDead()) s->resetStatus();
    playOut(5);
    if (flow.outcome == std::optional<std::string>("win")) EXPECT_EQ(layer->handedStars(), 3);
}

TEST_F(BattleLoopRulesTest, EliteStarsGoByRounds) {
    flow.battleType = G_BATTLE_TYPE_TAB::BattleElite;
    flow.own = {list("own")};
    flow.enemies = {list("enemy_wave1")};
    enter();
    untilTheTickRuns();
    skipNow();
    playOut(5);
    ASSERT_EQ(flow.outcome, "win");
    const int round = layer->getCurrentRoundNum();
    // The expected stars follow from the round the battle really ended in, as the draws decide its
    // length: a win in round 5 gives 2.
    const int expected = round <= 4 ? 3 : round <= 6 ? 2 : round <= 20 ? 1 : 0;
    EXPECT_EQ(layer->handedEliteStars(), expected);
    EXPECT_EQ(g_eliteManager->getStar(), expected);
}

TEST_F(BattleLoopRulesTest, FromRoundFourThePirateKillsTheWholeTeam) {
    for (const int type : {G_BATTLE_TYPE_TAB::BattleCorsair, G_BATTLE_TYPE_TAB::BattleCorsairBoss}) {
        if (layer) layer->removeFromParent();
        flow = TestFlow{};
        flow.battleType = type;
        flow.own = {list("own")};
        flow.enemies = {list("enemy_wall")};
        enter();
        untilTheTickRuns();
        skipNow();
        playOut(5);
        EXPECT_EQ(flow.outcome, "failed") << type;
        EXPECT_EQ(layer->getCurrentRoundNum(), 4) << type;
        for (const auto& [key, value] : flow.checkList) {
            // Field 7 is overwritten by the flow instead of summed, so the value is the round
            // itself. Positions below 100 are the own side.
            if (key.second == 7 && key.first < 100) EXPECT_EQ(value, 4) << "own " << key.first << " fell in round " << value;
        }
    }
}

TEST_F(BattleLoopRulesTest, AManyHitAttackDealsItsWholeBlowAndGivesEnergyOnce) {
    flow.own = {list("own")};
    flow.enemies = {list("enemy_wall")};
    for (Json& args : flow.enemies[0]) args["otherAttr"]["_def1"] = 0;
    enter();
    untilTheTickRuns();
    while (layer->isTurnTickRunning() && !layer->isCurrentRoundComplete()) harness().step();
    // The round is finished and the loop ended first, so that the health measured below changes
    // through this one attack.
    layer->endSchedule();
    // The Mossback's normal attack hits twice (`numberhits1` 2).
    Soldier& attacker = *at(9);
    ASSERT_EQ(attacker.getPetData().getHitCount(1), 2);
    const double energy = attacker.getEnergy();
    layer->calcNormalAttack(attacker);
    ASSERT_TRUE(attacker.getArgs());
    ASSERT_EQ(attacker.getArgs()->skillInfo.size(), 1u);
    // A copy, so the calculated damage stays at hand while the attack plays out.
    const AttackArgs::Entry hit = attacker.getArgs()->skillInfo[0];
    ASSERT_NE(hit.specialTyp, T_DODGE);
    Soldier& victim = *at(hit.victimId);
    // Calculating the attack does not yet hurt the victim; health drops when the hits land.
    const double before = victim.getCurHp();
    harness().advance(0.45);  // the first hit lands at 0.4 s
    // Damage is rounded up per hit, not on the sum: a blow of 10.2 takes 11, and 22 after the
    // second hit, where rounding the total would give 21.
    EXPECT_EQ(before - victim.getCurHp(), std::ceil(hit.damage));
    harness().advance(0.1);  // the follow hit 0.1 s later
    EXPECT_EQ(before - victim.getCurHp(), 2 * std::ceil(hit.damage));
    EXPECT_TRUE(attacker.getArgs()->isFollow);
    harness().advance(1);
    // Two hits landed but the energy rose by one, and the unchanged health loss shows that no
    // third hit follows.
    EXPECT_EQ(attacker.getEnergy(), energy + 1);
    EXPECT_EQ(before - victim.getCurHp(), 2 * std::ceil(hit.damage));
}

TEST_F(BattleLoopRulesTest, ACombWhosePartnerIsCastingFallsBackToTheBigSkill) {
    campaign();
    enter();
    untilTheTickRuns();
    while (!layer->isCurrentRoundComplete()) harness().step();
    layer->endSchedule();
    // The Tidefin at 7 combos with an Emberclaw (3 and 11 are Emberclaws).
    Soldier& caster = *at(7);
    // The free case comes first because the partners stay in the casting state once it is set.
    for (const bool partnersCasting : {false, true}) {
        if (partnersCasting) {
            // Both Emberclaws are made busy, since either one left free could still join the
            // combo.
            at(3)->setState(Soldier::CAST_EVT);
            at(11)->setState(Soldier::CAST_EVT);
        }
        caster.addEnergy(caster.getMaxEnergy());
        layer->calcBigMoves(caster);
        const SkillVo* used = caster.getSkillPool().getSkill();
        ASSERT_TRUE(used);
        // Skill 1005 is the combo and 1004 the big skill it falls back to.
        EXPECT_EQ(used->getId(), partnersCasting ? 1004 : 1005);
        harness().advance(3);
    }
}

TEST_F(BattleLoopRulesTest, BattlePetsActFirstInTheFlowsOrder) {
    const Json pets = list("battle_pets");
    for (const bool ownFirst : {true, false}) {
        if (layer) layer->removeFromParent();
        flow = TestFlow{};
        // The lists must be filled after the flow is replaced, or the reset would wipe them.
        campaign();
        flow.ownPet = pets[0];
        flow.enemyPet = pets[1];
        flow.firstFighter = ownFirst;
        enter();
        const auto actors = firstActors(3);
        ASSERT_EQ(actors.size(), 3u);
        EXPECT_EQ(actors[0], ownFirst ? 51 : 151);
        EXPECT_EQ(actors[1], ownFirst ? 151 : 51);
        EXPECT_EQ(flow.actions[0].second, 2);  // a battle pet casts its big skill, for nothing
        // With both pets done, the third action belongs to the fastest soldier.
        EXPECT_EQ(actors[2], bySpeed()[0]);
        EXPECT_FALSE(at(51)->isVisible());
    }
}

TEST_F(BattleLoopRulesTest, AWaveWithoutEnemiesStartsAtOnce) {
    flow.own = {list("own")};
    // The empty second list still counts as a wave, since the flow's total is the number of enemy
    // lists.
    flow.enemies = {list("enemy_wave1"), Json::array()};
    enter();
    untilTheTickRuns();
    skipNow();
    playOut(5);
    EXPECT_EQ(flow.outcome, "win");
    // The wave number ends one past the total: two waves, so 3.
    EXPECT_EQ(layer->getBigRound(), 3);
}

TEST_F(BattleLoopRulesTest, AOneWaveBattleWonPassesTheWaveCount) {
    flow.own = {list("own")};
    flow.enemies = {list("enemy_wave1")};
    enter();
    // Played at its own pace without a skip, so the wave count is checked on the normal path too.
    playOut();
    EXPECT_EQ(flow.outcome, "win");
    EXPECT_EQ(layer->getBigRound(), 2);
}

}  // namespace
