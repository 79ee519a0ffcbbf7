// Whole battles: three waves of a campaign played on the clock and skipped, the same seed
// giving the same outcome, stars and check list; survivors carried and revived, the dead
// gone (kept in a dungeon); the skip's rules; stars and the hand-over delays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/battle/BattleLoopFixture.h"
#include "app/battle/BuffPool.h"
#include "app/battle/FightVo.h"
#include "config/GlobalConstants.h"

namespace {

using platform::Json;

class BattleLoopTest : public BattleLoopFixture {};

struct Result {
    std::string outcome;
    int stars = -1;
    std::map<std::pair<int, int>, double> checkList;
    bool operator==(const Result&) const = default;
};

TEST_F(BattleLoopTest, AThreeWaveCampaignIsWonOnTheClock) {
    campaign();
    enter();
    ASSERT_EQ(layer->getBigRound(), 1);
    std::vector<std::shared_ptr<Soldier>> firstWave;
    for (const auto& [pos, s] : layer->getAllBattleSolders()) firstWave.push_back(s);
    ASSERT_EQ(firstWave.size(), 10u);  // the standby pet never takes the field
    // Watch the wave change: the own survivors stay the same units, revived; the dead go.
    std::map<int, std::pair<Soldier*, bool>> ownAtWaveEnd;
    int seenWave = 1;
    std::vector<std::vector<Soldier*>> enemiesByWave{{}};
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() == -1) enemiesByWave[0].push_back(s.get());
    }
    for (double t = 0; t < 600 && !flow.outcome; t += 0.1) {
        std::map<int, std::pair<Soldier*, bool>> own;
        for (const auto& [pos, s] : layer->getAllBattleSolders()) {
            if (s->getSide() == 1) own[pos] = {s.get(), s->isDead()};
        }
        harness().advance(0.1);
        if (layer->getBigRound() != seenWave && !layer->isBattleEnded()) {
            // The layer holds the next wave once every soldier stands at rest.
            for (int i = 0; i < 100 && layer->getAllBattleSolders().count(102) &&
                            layer->getAllBattleSolders().at(102).get() == enemiesByWave.back()[0];
                 ++i) {
                harness().advance(0.1);
            }
            seenWave = layer->getBigRound();
            harness().advance(0.1);  // the interlude ends on the next frame
            std::vector<Soldier*> enemies;
            for (const auto& [pos, s] : layer->getAllBattleSolders()) {
                if (s->getSide() == -1) {
                    enemies.push_back(s.get());
                    for (Soldier* old : enemiesByWave.back()) EXPECT_NE(s.get(), old) << "wave " << seenWave;
                } else {
                    const auto was = own.find(pos);
                    ASSERT_NE(was, own.end());
                    EXPECT_FALSE(was->second.second) << "a dead own soldier stayed at " << pos;
                    EXPECT_EQ(s.get(), was->second.first) << "a survivor was rebuilt at " << pos;
                    EXPECT_EQ(s->getCurHp(), s->getMaxHp()) << "the survivor at " << pos << " is revived";
                }
            }
            for (const auto& [pos, entry] : own) {
                if (entry.second) EXPECT_EQ(layer->getAllBattleSolders().count(pos), 0u) << pos;
            }
            EXPECT_EQ(enemies.size(), 5u);
            enemiesByWave.push_back(enemies);
        }
    }
    ASSERT_EQ(flow.outcome, "win");
    EXPECT_EQ(enemiesByWave.size(), 3u);
    EXPECT_EQ(layer->getBigRound(), 3);
    EXPECT_TRUE(layer->handedStars().has_value());
    EXPECT_EQ(g_levelManager->getStar(), *layer->handedStars());
    EXPECT_FALSE(flow.skip);
}

TEST_F(BattleLoopTest, OneSeedGivesOneBattlePlayedOrSkipped) {
    std::vector<Result> results;
    auto run = [this, &results](uint64_t seed, bool skipped) {
        if (layer) layer->removeFromParent();
        flow = TestFlow{};
        host->lines.clear();
        campaign();
        platform::Random::current().seed(seed);
        enter();
        if (skipped) {
            flow.atkCount = 3;
            harness().advance(0.1);  // the entrances end; the tick runs, nobody has acted yet
            ASSERT_TRUE(layer->isTurnTickRunning());
            ASSERT_TRUE(flow.checkList.empty());
            layer->skip();
            harness().advance(0.1);
            EXPECT_TRUE(layer->isBattleEnded());
        }
        playOut();
        ASSERT_TRUE(flow.outcome);
        results.push_back({*flow.outcome, layer->handedStars().value_or(-1), flow.checkList});
    };
    run(11, false);
    run(11, false);
    run(11, true);
    run(11, true);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
    EXPECT_EQ(results[2], results[3]);
    EXPECT_FALSE(results[0].checkList.empty());
}

TEST_F(BattleLoopTest, SkipWantsThreeActionsThenEndsAcrossWavesWithTheUsualDelays) {
    campaign();
    enter();
    while (flow.atkCount < 2) harness().advance(0.1);
    layer->skip();
    EXPECT_EQ(host->lines, (std::vector<std::string>{"flyMsg 127184"}));
    EXPECT_FALSE(flow.skip);
    while (flow.atkCount < 3) harness().advance(0.1);
    layer->skip();
    EXPECT_TRUE(flow.skip);
    // It waits for the running action, then plays every remaining wave in one call.
    for (int i = 0; i < 100 && !layer->isBattleEnded(); ++i) harness().advance(0.1);
    ASSERT_TRUE(layer->isBattleEnded());
    EXPECT_FALSE(flow.skip);
    EXPECT_FALSE(flow.outcome) << "the outcome waits for its delay";
    const uint64_t ended = platform::Director::getInstance().getTotalFrames();
    playOut(5);
    ASSERT_TRUE(flow.outcome);
    const uint64_t delay = flow.outcomeFrame - ended;
    if (*flow.outcome == "win") EXPECT_NEAR(static_cast<double>(delay), 90, 7);
    else EXPECT_NEAR(static_cast<double>(delay), 60, 7);
    // The mask goes with the battle.
    EXPECT_EQ(std::count(host->lines.begin(), host->lines.end(), "showMask"), 1);
    EXPECT_EQ(std::count(host->lines.begin(), host->lines.end(), "hideMask"), 1);
}

TEST_F(BattleLoopTest, ASkipThatCannotEndGivesUpAndPlaysOnTheClock) {
    campaign();
    enter();
    untilTheTickRuns();
    // Something that never ends on a soldier's effect layer holds every step.
    auto stuck = at(3)->getAvatarCardNode()->getChildren().front();
    stuck->addChild(platform::Node::create());
    layer->skipFromStart();
    EXPECT_FALSE(layer->isBattleEnded());
    EXPECT_TRUE(layer->isTurnTickRunning()) << "the battle plays on";
    stuck->removeAllChildren();
    playOut();
    EXPECT_TRUE(flow.outcome);
}

TEST_F(BattleLoopTest, ADungeonKeepsItsDeadForTheNextWave) {
    campaign();
    flow.battleType = G_BATTLE_TYPE_TAB::BattleDungeon;
    enter();
    std::set<int> own;
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() == 1) own.insert(pos);
    }
    // Kill one own soldier by hand; at the next wave it is still on the field, revived.
    layer->getAllBattleSolders().at(9)->setDead();
    for (int i = 0; i < 6000 && layer->getBigRound() == 1 && !flow.outcome; ++i) harness().advance(0.1);
    ASSERT_EQ(layer->getBigRound(), 2);
    for (int i = 0; i < 100 && layer->getAllBattleSolders().at(9)->isDead(); ++i) harness().advance(0.1);
    std::set<int> now;
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() == 1) now.insert(pos);
    }
    EXPECT_EQ(now, own);
    EXPECT_FALSE(layer->getAllBattleSolders().at(9)->isDead());
}

TEST_F(BattleLoopTest, ALostBattleHandsOverAfterASecondWithoutStars) {
    flow.own = {list("own")};
    flow.enemies = {list("enemy_strong")};
    enter();
    playOut();
    ASSERT_EQ(flow.outcome, "failed");
    EXPECT_EQ(layer->handedStars(), 0);
    EXPECT_EQ(g_levelManager->getStar(), 0);
}

}  // namespace
