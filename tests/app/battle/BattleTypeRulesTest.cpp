// The rules of the battle types that have their own: the pirate's carried-over life, the
// pirate boss's damage total, the expedition's pass conditions and the secret realm's bars.
#include <gtest/gtest.h>

#include "app/battle/BattleLoopFixture.h"
#include "config/GlobalConstants.h"

namespace {

using platform::Json;

// Plays whole battles on a test stage and checks what each special battle type changes in them. A
// test fills flow with the battle type, both teams and that type's own values, and only then calls
// enter(), which builds the battle from them. The battle is then moved on by ticks, skipped or
// played out. Results are read from the soldiers at their positions, from what host collected
// (cards, hurts, conditions) and from what flow was told.
class BattleTypeRulesTest : public BattleLoopFixture {};

TEST_F(BattleTypeRulesTest, ThePiratesMonstersCarryTheirLifeInOrderOfPosition) {
    flow.battleType = G_BATTLE_TYPE_TAB::BattleCorsair;
    flow.own = {list("own")};
    flow.enemies = {list("enemy_wave1")};
    // Five stations; the second monster fell last time, the last one has no value left.
    flow.pirateHp = Json::array({300, 0, 450, 500, 250});
    enter();
    // Enemies by ascending position: 102, 106, 108, 112, 114.
    const std::vector<std::pair<int, double>> expected = {{102, 300}, {106, 450}, {108, 500}, {112, 250}, {114, 700}};
    // The 0 uses up no monster: 102 takes 300, the 0 is passed over, and 106 takes 450. That
    // leaves four values for five monsters, so 114 keeps its 700.
    for (const auto& [pos, hp] : expected) {
        EXPECT_EQ(at(pos)->getCurHp(), hp) << pos;
        EXPECT_NEAR(host->cards.at(pos)->getHpPercent(), hp / at(pos)->getMaxHp() * 100, 1e-9) << pos;
    }
    // The damage dealt goes to the pirate's record and the interface's total.
    untilTheTickRuns();
    skipNow();
    double booked = 0;
    for (const auto& [pos, damage] : flow.monsterHurts) booked += damage;
    // Without this, two empty lists would pass the comparison of totals below as 0 == 0.
    EXPECT_GT(booked, 0);
    double shown = 0;
    // Here the entries are single amounts that have to be added up. In the boss battle below, the
    // last entry alone is already the total.
    for (double h : host->hurts) shown += h;
    EXPECT_EQ(shown, booked);
}

TEST_F(BattleTypeRulesTest, ThePirateBossTotalIsRecomputedFromTheServersLife) {
    flow.battleType = G_BATTLE_TYPE_TAB::BattleCorsairBoss;
    flow.own = {list("own")};
    flow.enemies = {list("enemy_wave1")};
    Json hp = Json::array();
    for (int k = 1; k <= 20; ++k) hp.push_back(1000);
    flow.bossHp = hp;
    enter();
    untilTheTickRuns();
    // Stops at the first reported total, so the soldiers' life still matches it. At most 100 steps
    // of 0.1 s are taken, so a battle without damage ends in the assertion.
    for (int i = 0; i < 100 && host->hurts.empty(); ++i) harness().advance(0.1);
    ASSERT_FALSE(host->hurts.empty());
    double expected = 0;
    // A monster at 640 adds 360, a fallen one adds the full 1000 however far below 0 it went, and
    // one above 1000 adds nothing.
    for (const int pos : {102, 106, 108, 112, 114}) expected += std::max(0.0, 1000 - std::max(0.0, at(pos)->getCurHp()));
    EXPECT_EQ(host->hurts.back(), expected);
}

TEST_F(BattleTypeRulesTest, TheExpeditionIsLostWhenItsConditionBreaks) {
    struct Case {
        int type;
        double value;
    };
    for (const Case c : {Case{1, 2}, Case{2, 5000}, Case{3, 2}}) {
        // The three cases share one fixture, so the last layer, flow and recorded conditions must
        // go before the next enter().
        if (layer) layer->removeFromParent();
        flow = TestFlow{};
        host->conditions.clear();
        flow.battleType = G_BATTLE_TYPE_TAB::BattleExpedition;
        flow.passCondition = {c.type, c.value};
        flow.own = {list("own")};
        flow.enemies = {list("enemy_strong")};
        enter();
        playOut();
        ASSERT_EQ(flow.outcome, "failed") << c.type;
        ASSERT_FALSE(host->conditions.empty()) << c.type;
        // The value is the number still allowed: two deaths pass and the third loses.
        if (c.type == 1) {
            EXPECT_EQ(layer->getCurrentDeadSoldierNum(), 3) << "lost at the third death";
            EXPECT_EQ(host->conditions.back(), "3");
        } else if (c.type == 2) {
            // The condition's 5000 is in ten-thousandths, so the limit is half of the team's total
            // life.
            EXPECT_LT(layer->getCurrentTotalHPPercent(), 0.5);
            EXPECT_LT(layer->getCurrentDeadSoldierNum(), 5) << "lost before the team fell";
        } else {
            EXPECT_EQ(layer->getCurrentRoundNum(), 3) << "lost when round 3 begins";
            EXPECT_LT(layer->getCurrentDeadSoldierNum(), 5);
        }
    }
}

TEST_F(BattleTypeRulesTest, TheSecretRealmsBarsStandAgainstTheRealmsMaximum) {
    flow.battleType = G_BATTLE_TYPE_TAB::BattleMiJing;
    flow.own = {list("own")};
    flow.enemies = {list("enemy_wave1")};
    // Keyed by the monster's id, not its position. The monster at 108 has no entry here.
    flow.realmMaxHp = {{10025, 1400}, {10026, 2800}};
    enter();
    EXPECT_NEAR(host->cards.at(102)->getHpPercent(), 50, 1e-9);   // 700 of 1400
    EXPECT_NEAR(host->cards.at(106)->getHpPercent(), 25, 1e-9);   // 700 of 2800
    EXPECT_NEAR(host->cards.at(108)->getHpPercent(), 100, 1e-9);  // no realm maximum: its own
}

}  // namespace
