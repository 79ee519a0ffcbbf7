// The idle battle's two clocks against the local world on the virtual clock: nothing ticks
// before this login's offline reward has arrived; then the reward clock finds the next
// enemy on the battle tab, adds up while a fight runs and pays at once off the tab; the
// booty clock asks every 600 s and shows what came off the tab together, on the tab.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "config/GlobalConstants.h"
#include "managers/HandUpManager.h"
#include "managers/LevelManager.h"
#include "serviceModel/EventNames.h"

namespace {

constexpr int kBattleTab = 5500;
constexpr int kOtherView = 1;
constexpr int64_t kServerTime = 1'900'000'000;
// Barrier 101's row: its tick pays these amounts every 60 s.
constexpr int64_t kGold = 360;
constexpr int64_t kExp = 150;

class HandUpClocksTest : public ServerLinkFixture {
protected:
    HandUpClocksTest() {
        g_clientDB->loadAll();
        singletons.create({&g_levelManager, &g_handUpManager});
        LevelManager::setBattleTypeReader([this] { return battleType; });
        g_selfModel->setRoleData({{"roleID", 7}, {"level", 5}, {"exp", 0}, {"gold", 1000}, {"diamond", 0}});
        entrances = g_gameContext->addEvt(BATTLE_MSG::ENEMY_ENTRANCE_EVT, [this](const Json&) { ++entered; });
        world.server().onAct("HandUp.offlineAward", [](const Json&, const devserver::Request&) {
            Reply reply = Reply::success(
                {{"rewardGold", 0}, {"syncTime", kServerTime}, {"bootySyncTime", kServerTime}, {"speedNum", 1}});
            reply.serverTime = kServerTime;
            return reply;
        });
    }
    ~HandUpClocksTest() override {
        LevelManager::setBattleTypeReader(nullptr);
        TipManager::setOpener("BootyRewardTip", nullptr);
    }

    void fetchOfflineReward() {
        g_handUpManager->requestOfflineReward();
        ASSERT_TRUE(world.pumpUntil([] { return g_handUpManager->isGotOfflineReward(); }, 5.0));
    }
    void onTab(bool shown) { g_sceneManager->setCurrentViewID(shown ? kBattleTab : kOtherView); }
    // Runs the clock up to just past the next reward tick.
    void nextTick() { world.pumpFor(g_handUpManager->getOnlineHangupTimer() + 1.5); }

    int battleType = G_BATTLE_TYPE_TAB::BattleAuto;
    int entered = 0;
    platform::Registration entrances;
};

TEST_F(HandUpClocksTest, NothingTicksBeforeTheOfflineRewardThenTheTabFindsFightsAndPays) {
    onTab(true);
    world.pumpFor(700.0);
    EXPECT_EQ(g_handUpManager->getOnlineHangupTimer(), 60);
    EXPECT_EQ(g_handUpManager->getCacheGold(), 0);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(received("onlineBootyAward"), 0u);
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Handup_BarrierStatus::Finding);

    fetchOfflineReward();
    EXPECT_EQ(received("offlineAward"), 1u);
    EXPECT_EQ(g_handUpManager->getSpeedRewardTimes(), 1);
    EXPECT_NEAR(g_handUpManager->getOnlineHangupTimer(), 60, 1.5);

    // The first tick on the tab: the enemy is found, the reward waits for the fight.
    nextTick();
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Handup_BarrierStatus::Found);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(g_handUpManager->getCacheGold(), kGold);
    EXPECT_EQ(g_selfModel->getGold(), 1000);

    // Ticks during the fight add up; its end pays the sum once.
    g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Fighting);
    nextTick();
    nextTick();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(g_handUpManager->getCacheGold(), 3 * kGold);
    EXPECT_EQ(g_handUpManager->getCacheExp(), 3 * kExp);
    const HandUpManager::OnlineReward paid = g_handUpManager->onSycnCacheOnlineReward();
    EXPECT_EQ(paid.gold, 3 * kGold);
    EXPECT_EQ(g_selfModel->getGold(), 1000 + 3 * kGold);
    EXPECT_EQ(g_handUpManager->onSycnCacheOnlineReward().gold, 0);
    EXPECT_EQ(g_selfModel->getGold(), 1000 + 3 * kGold);
}

TEST_F(HandUpClocksTest, ATickWithNobodyWatchingPaysAtOnceUnlessAFightRuns) {
    struct Case {
        const char* name;
        bool tab;
        int type;
        int status;
        bool paidAtOnce;
    };
    const std::vector<Case> cases = {
        {"off the tab, searching", false, G_BATTLE_TYPE_TAB::BattleAuto, Handup_BarrierStatus::Finding, true},
        {"off the tab, fighting", false, G_BATTLE_TYPE_TAB::BattleAuto, Handup_BarrierStatus::Fighting, false},
        {"another battle", true, G_BATTLE_TYPE_TAB::BattleLevel, Handup_BarrierStatus::Finding, true},
        {"on the tab, found", true, G_BATTLE_TYPE_TAB::BattleAuto, Handup_BarrierStatus::Found, true},
    };
    fetchOfflineReward();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_handUpManager->clearCacheOnlineReward();
        const int64_t gold = g_selfModel->getGold();
        onTab(c.tab);
        battleType = c.type;
        g_handUpManager->setHandupBarrierStatus(c.status);
        nextTick();
        EXPECT_EQ(g_selfModel->getGold(), gold + (c.paidAtOnce ? kGold : 0));
        EXPECT_EQ(g_handUpManager->getCacheGold(), c.paidAtOnce ? 0 : kGold);
        EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), c.status);
        EXPECT_EQ(entered, 0);
    }
}

TEST_F(HandUpClocksTest, TheSyncTimesSetTheCountdownsToTheServersClock) {
    fetchOfflineReward();
    const int64_t now = g_svrManager->getNowServerTime();
    struct Case {
        std::optional<int64_t> sync;
        double booty;
    };
    // A booty time in the past beyond one interval waits a full one.
    for (const Case& c : std::vector<Case>{{now, 600}, {now - 100, 500}, {now - 700, 600}, {std::nullopt, 600}}) {
        g_handUpManager->setSepRewardSyncTime(c.sync);
        EXPECT_EQ(g_handUpManager->getOnlineSepRewardTimer(), c.booty);
    }
    g_handUpManager->setHangupSyncTime(now - 20);
    EXPECT_EQ(g_handUpManager->getOnlineHangupTimer(), 40);
    EXPECT_EQ(g_handUpManager->getHangupSyncTime(), now - 20);
    // An old sync time: the next tick comes at once and pays one interval only.
    onTab(false);
    g_handUpManager->setHangupSyncTime(now - 1000);
    const int64_t gold = g_selfModel->getGold();
    world.pumpFor(1.5);
    EXPECT_EQ(g_selfModel->getGold(), gold + kGold);
}

// A barrier row without a tick length keeps the interval there was: it never pays every second.
TEST_F(HandUpClocksTest, ABarrierWithoutATickLengthKeepsTheInterval) {
    fetchOfflineReward();
    g_handUpManager->setHangupSyncTime(g_svrManager->getNowServerTime());
    ASSERT_EQ(g_handUpManager->getOnlineHangupInterval(), 60);
    // Barrier 201's row names no tick length: pass the first chapter.
    Json passed = Json::object();
    for (int id : {101, 102, 103, 104, 105, 201}) passed[std::to_string(id)] = Json::array({3, 0, 0});
    g_levelManager->addCurFightLevel(passed);
    ASSERT_EQ(g_levelManager->getCurBarrierID(), 201);
    g_handUpManager->setHangupSyncTime(g_svrManager->getNowServerTime());
    EXPECT_EQ(g_handUpManager->getOnlineHangupInterval(), 60);
    EXPECT_EQ(g_handUpManager->getOnlineHangupTimer(), 60);
}

TEST_F(HandUpClocksTest, BootyEveryTenMinutesShowsWhatCameOffTheTabTogether) {
    std::vector<Json> shown;
    TipManager::setOpener("BootyRewardTip", [&](const TipManager::TipArgs& args) {
        shown.push_back(Json::array({args.arg("a"), args.arg("b")}));
        auto node = platform::Node::create();
        node->setName("BootyRewardTip");
        return node;
    });
    int booty = 0;
    world.server().onAct("HandUp.onlineBootyAward", [&booty](const Json&, const devserver::Request&) {
        ++booty;
        return Reply::success({{"dropData", Json::array({{{"objectID", 43001}, {"objectCount", booty}}})}});
    });
    fetchOfflineReward();
    onTab(false);
    world.pumpFor(590.0);
    EXPECT_EQ(booty, 0);
    world.pumpFor(12.0);
    EXPECT_EQ(booty, 1);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(g_handUpManager->getPendingBooty().size(), 1u);

    onTab(true);
    world.pumpFor(598.0);
    EXPECT_EQ(booty, 1);
    world.pumpFor(4.0);
    ASSERT_EQ(booty, 2);
    ASSERT_EQ(shown.size(), 1u);
    const Json& pending = shown[0][1];
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0]["objectCount"], 1);
    EXPECT_EQ(pending[1]["objectCount"], 2);
    EXPECT_TRUE(g_handUpManager->getPendingBooty().empty());

    // A refused request tries again a full interval later; a reply without drops still
    // shows the dialog on the tab, one at a time.
    world.server().onAct("HandUp.onlineBootyAward", [&booty](const Json&, const devserver::Request&) {
        ++booty;
        return booty == 3 ? Reply::error("fail") : Reply::success(Json::object());
    });
    world.pumpFor(601.0);
    EXPECT_EQ(booty, 3);
    EXPECT_EQ(shown.size(), 1u);
    world.pumpFor(601.0);
    EXPECT_EQ(booty, 4);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1][1].empty());
    size_t dialogs = 0;
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren()) dialogs += child->getName() == "BootyRewardTip";
    EXPECT_EQ(dialogs, 1u);
}

// The booty reply sets the next booty time: from its booty time when it brought drops, else
// from the server time it names, else a full ten minutes.
TEST_F(HandUpClocksTest, TheBootyReplySetsTheNextBootyTime) {
    fetchOfflineReward();
    const int64_t now = g_svrManager->getNowServerTime();
    struct Case {
        const char* name;
        Json data;
        double timer;
    };
    const Json drops = Json::array({{{"objectID", 43001}, {"objectCount", 1}}});
    const std::vector<Case> cases = {
        {"drops", {{"dropData", drops}, {"bootySyncTime", now - 200}, {"serverTime", now - 100}}, 400},
        {"no drops", {{"dropData", Json::array()}, {"bootySyncTime", now - 200}, {"serverTime", now - 100}}, 500},
        {"neither", Json::object(), 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply's own clock stays the client's, so the times compare with `now`.
        world.server().onAct("HandUp.onlineBootyAward", [data = c.data, now](const Json&, const devserver::Request&) {
            Reply reply = Reply::success(data);
            reply.serverTime = now;
            return reply;
        });
        Heard heard;
        send("OnlineBootyAward", heard, Json::object(), false);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }, 5.0));
        EXPECT_NEAR(g_handUpManager->getOnlineSepRewardTimer(), c.timer, 1.5);
    }
}

}  // namespace
