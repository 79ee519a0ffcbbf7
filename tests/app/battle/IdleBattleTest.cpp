// The idle battle of the city's battle tab: the search with its mark and countdown, the
// enemies let in when the hand-up manager has found them, the coins that pay the cached
// reward at the end of a fight, the next fight 3 s later with the survivors already on the
// field, and a chain that stops when its layer leaves the stage.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/battle/BattleLoopFixture.h"
#include "app/battle/BattlePoints.h"
#include "app/battle/DropsGold.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/BattleReportManager.h"
#include "managers/HandUpManager.h"
#include "managers/SceneManager.h"
#include "platform/core/Registration.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Label.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
namespace Status = Handup_BarrierStatus;

class IdleBattleTest : public BattleLoopFixture {
protected:
    void SetUp() override {
        BattleLoopFixture::SetUp();
        _singletons->create({&g_handUpManager, &g_sceneManager, &g_battleReportManager});
        g_clientDB->loadTable("textNode", "TextNode.json");
        g_sceneManager->setCurrentViewID(5500);  // the battle tab shows
        flow.battleType = G_BATTLE_TYPE_TAB::BattleAuto;
        flow.own = {list("own")};
        reports = g_gameContext->addEvt(BATTLE_MSG::INSERT_REPORT_EVT,
                                        [this](Json& e) { lines.push_back(e.value("msg", std::string())); });
    }
    // The first two enemies of a wave: a short fight the team wins.
    void twoEnemies() {
        const Json wave = list("enemy_wave1");
        flow.enemies = {Json::array({wave[0], wave[1]})};
    }
    // The hand-up manager's timer finds the enemies.
    void findEnemies() {
        g_handUpManager->setHandupBarrierStatus(Status::Found);
        g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    }
    // From the enemy entrance to the end of the fight, skipped so that it ends at once.
    void fightToTheEnd() {
        findEnemies();
        untilTheTickRuns();
        ASSERT_TRUE(layer->isTurnTickRunning());
        layer->skipFromStart();
        // The idle battle hands over no outcome, so nothing clears the skip flag for it.
        flow.skip = false;
        harness().advance(0.2);  // the screen tick sees the end
    }
    std::vector<std::shared_ptr<DropsGold>> coins() const {
        std::vector<std::shared_ptr<DropsGold>> out;
        for (const auto& child : layer->getHurtEftNode()->getChildren())
            if (auto coin = std::dynamic_pointer_cast<DropsGold>(child)) out.push_back(coin);
        return out;
    }
    // Frames until the next fight has started, at most `seconds`; the wave is set up then
    // and its entrances begin on the frame after.
    void untilTheNextFight(double seconds) {
        const int index = layer->getAutoBattleRoundIndex();
        for (int i = 0; i < seconds * 60 && layer->getAutoBattleRoundIndex() == index; ++i) harness().step();
    }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    platform::Registration reports;
    std::vector<std::string> lines;
};

TEST_F(IdleBattleTest, TheSearchShowsItsMarkAndBringsTheTeamInItsCapsules) {
    twoEnemies();
    enter();
    EXPECT_TRUE(has("Your team sets out to look for enemies."));
    EXPECT_TRUE(layer->isFindEnemying());
    harness().advance(0.12);  // the first screen tick
    auto mark = layer->getFindEnemyEftNode();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->getParent(), layer->getHurtEftNode().get());
    EXPECT_EQ(mark->getPosition(), platform::Vec2(430, 630));
    EXPECT_FALSE(mark->isVisible()) << "the mark waits for the search's intro";
    EXPECT_EQ(platform::test::Harness::labelTexts(*mark, true), std::vector<std::string>{"Searching: 60 s"});
    auto map = layer->getFindEnemyMapEftNode();
    ASSERT_TRUE(map);
    auto clip = std::dynamic_pointer_cast<platform::ClippingNode>(map->getParent()->shared_from_this());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getParent(), layer->getSceneNode().get());
    EXPECT_EQ(clip->getPosition(), platform::Vec2(320, 616));
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() == 1) EXPECT_EQ(s->getScale(), 0) << pos;
        else EXPECT_FALSE(s->isVisible()) << "the enemies stay out while the team searches";
    }
    harness().advance(0.9);  // the intro has played
    EXPECT_TRUE(mark->isVisible());
    harness().advance(0.6);  // the capsules have grown
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() == 1) EXPECT_FLOAT_EQ(s->getScale(), 1) << pos;
    }
    EXPECT_FALSE(layer->isTurnTickRunning());
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Finding);
}

TEST_F(IdleBattleTest, TheEnemiesComeInOnlyWhenFoundAndOnlyOnTheBattleTab) {
    twoEnemies();
    enter();
    harness().advance(2);
    // Still searching: the entrance is ignored.
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    EXPECT_TRUE(layer->isFindEnemying());
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Finding);

    // Found while another view shows: the search ends, the wave waits found.
    g_sceneManager->setCurrentViewID(100);
    findEnemies();
    EXPECT_FALSE(layer->isFindEnemying());
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Found);
    harness().advance(1.1);
    EXPECT_FALSE(layer->isTurnTickRunning());
    EXPECT_FALSE(at(102)->isVisible());
    // The search mark moved off as it faded, and so did the map under it.
    EXPECT_EQ(layer->getFindEnemyEftNode()->getPosition(), platform::Vec2(630, 630));
    EXPECT_EQ(layer->getFindEnemyEftNode()->getOpacity(), 0);
    EXPECT_EQ(layer->getFindEnemyMapEftNode()->getOpacity(), 0);

    // The tab shows again and the city sends the entrance once more.
    g_sceneManager->setCurrentViewID(5500);
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Fighting);
    EXPECT_TRUE(has("Enemies found! The fight begins."));
    untilTheTickRuns();
    EXPECT_TRUE(layer->isTurnTickRunning());
    EXPECT_TRUE(at(102)->isVisible());
}

TEST_F(IdleBattleTest, AWonFightPaysItsRewardWithCoinsOverTheBeatenPlaces) {
    twoEnemies();
    enter();
    harness().advance(2);
    g_handUpManager->addCacheOnlineReward(5000, 500);
    const int64_t gold = g_selfModel->getGold();
    fightToTheEnd();
    EXPECT_EQ(g_selfModel->getGold(), gold + 5000);
    EXPECT_EQ(g_handUpManager->getCacheGold(), 0);
    EXPECT_TRUE(has("Gold +5000"));
    EXPECT_TRUE(has("Experience +500"));
    EXPECT_FALSE(coins().empty());

    // The same payment again and again over the two places: at most two points, each with
    // 2 to 6 coins; one point when the gold or the experience is small; none without both.
    struct Case {
        int64_t gold, exp;
        size_t minPoints, maxPoints;
    };
    for (const Case& c : std::vector<Case>{{5000, 500, 1, 2}, {800, 500, 1, 1}, {5000, 50, 1, 1}, {0, 500, 0, 0},
                                           {5000, 0, 0, 0}}) {
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(std::to_string(c.gold) + "/" + std::to_string(c.exp) + " #" + std::to_string(round));
            for (const auto& coin : coins()) coin->removeFromParent();
            g_handUpManager->clearCacheOnlineReward();
            g_handUpManager->addCacheOnlineReward(c.gold, c.exp);
            layer->onSycnCacheOnlineReward();
            std::map<std::pair<float, float>, int> points;
            for (const auto& coin : coins()) ++points[{coin->getStartPos().x, coin->getStartPos().y}];
            EXPECT_GE(points.size(), c.minPoints);
            EXPECT_LE(points.size(), c.maxPoints);
            std::set<std::pair<float, float>> places;
            for (const int pos : {102, 106}) places.insert({getDestPos(pos, -1).x, getDestPos(pos, -1).y});
            for (const auto& [point, count] : points) {
                EXPECT_TRUE(places.count(point));
                EXPECT_GE(count, 2);
                EXPECT_LE(count, 6);
            }
        }
    }
}

TEST_F(IdleBattleTest, ALostFightRestartsAfterThreeSecondsWithTheSurvivorsAlreadyIn) {
    // Unbeatable enemies: after twenty rounds the fight is lost with the whole team alive.
    flow.enemies = {list("enemy_wall")};
    enter();
    harness().advance(2);
    const auto before = layer->getAllBattleSolders();
    fightToTheEnd();
    ASSERT_TRUE(layer->isBattleEnded());
    EXPECT_EQ(layer->getCurrentRoundNum(), 21);
    // The enemies still standing go.
    for (const auto& [pos, s] : layer->getAllBattleSolders())
        if (s->getSide() == -1) EXPECT_EQ(s->getState(), "dead") << pos;
    for (const auto& [pos, dead] : layer->getSelfSoldierDeadTab()) EXPECT_FALSE(dead) << pos;
    EXPECT_EQ(layer->getSelfSoldierDeadTab().size(), 5u);
    EXPECT_FALSE(flow.outcome) << "the idle battle hands over no outcome";

    harness().advance(2.5);
    EXPECT_EQ(layer->getAutoBattleRoundIndex(), 0);
    g_handUpManager->setHandupBarrierStatus(Status::Fighting);
    untilTheNextFight(0.6);
    EXPECT_EQ(layer->getAutoBattleRoundIndex(), 1);
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Finding);
    EXPECT_TRUE(layer->isFindEnemying());
    EXPECT_FALSE(layer->isBattleEnded());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Your team sets out to look for enemies."), 2);
    // A fresh team whose members all survived: none makes an entrance.
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() != 1) continue;
        EXPECT_NE(s, before.at(pos)) << pos;
        EXPECT_EQ(s->getStyle(), 0) << pos;
        EXPECT_EQ(s->getCurHp(), s->getMaxHp()) << pos;
    }
    // The lists stay as the first fight had them: no new battle start.
    EXPECT_EQ(flow.starts.size(), 1u);
}

TEST_F(IdleBattleTest, OwnSoldiersThatFellComeBackInTheirCapsules) {
    flow.enemies = {list("enemy_strong")};
    enter();
    harness().advance(2);
    fightToTheEnd();
    ASSERT_TRUE(layer->isBattleEnded());
    for (const auto& [pos, dead] : layer->getSelfSoldierDeadTab()) EXPECT_TRUE(dead) << pos;
    untilTheNextFight(3.1);
    EXPECT_EQ(layer->getAutoBattleRoundIndex(), 1);
    for (const auto& [pos, s] : layer->getAllBattleSolders())
        if (s->getSide() == 1) EXPECT_EQ(s->getStyle(), 2) << pos;
}

TEST_F(IdleBattleTest, TheChainStopsWhenItsLayerLeavesTheStage) {
    twoEnemies();
    enter();
    harness().advance(2);
    g_handUpManager->addCacheOnlineReward(5000, 500);
    fightToTheEnd();
    auto dropped = coins();
    ASSERT_FALSE(dropped.empty());
    layer->removeFromParent();
    std::vector<platform::Vec2> at;
    for (const auto& coin : dropped) at.push_back(coin->getPosition());
    harness().advance(5);
    EXPECT_EQ(layer->getAutoBattleRoundIndex(), 0) << "the 3 s pause went with the layer";
    for (size_t i = 0; i < dropped.size(); ++i) EXPECT_EQ(dropped[i]->getPosition(), at[i]) << i;
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Fighting);

    // Back on the stage the chain starts afresh at a new search, and fights again.
    harness().scene()->addChild(layer);
    EXPECT_TRUE(layer->isFindEnemying());
    EXPECT_FALSE(layer->isBattleEnded());
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Finding);
    harness().advance(2);
    ASSERT_TRUE(layer->getFindEnemyEftNode());
    EXPECT_EQ(layer->getFindEnemyEftNode()->getParent(), layer->getHurtEftNode().get());
    EXPECT_TRUE(layer->getFindEnemyEftNode()->isVisible());
    fightToTheEnd();
    untilTheNextFight(3.1);
    EXPECT_EQ(layer->getAutoBattleRoundIndex(), 1);
}

TEST_F(IdleBattleTest, TheNextFightStartsTheIdleBattleOnceAndNeverWhileACampaignBattleStarts) {
    twoEnemies();
    enter();
    harness().advance(0.5);
    // The first restart of a run starts the idle battle on the current barrier.
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT}});
    ASSERT_EQ(flow.starts.size(), 1u);
    EXPECT_EQ(flow.starts[0].first, G_BATTLE_TYPE_TAB::BattleAuto);
    EXPECT_TRUE(g_handUpManager->hasAutoBarrier());
    layer->startAutoNextRound();
    EXPECT_EQ(flow.starts.size(), 1u);

    // A campaign battle is being started from the view: nothing at all happens here.
    const auto before = layer->getAllBattleSolders();
    g_handUpManager->setHandupBarrierStatus(Status::Found);
    flow.battleType = G_BATTLE_TYPE_TAB::BattleLevel;
    layer->startAutoNextRound();
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT}});
    EXPECT_EQ(layer->getAllBattleSolders(), before);
    EXPECT_EQ(flow.starts.size(), 1u);
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Status::Found);
}

}  // namespace
