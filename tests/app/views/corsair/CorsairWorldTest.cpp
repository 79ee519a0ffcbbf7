// The pirate hub against a copy of the sample world. The world's role (10001) sees its own
// pirate 7001 (row 4, unshared) and four friends' pirates: 7002 (finder sent as text), 7003,
// 7004 (fled), 7005 (killed); it stands at feat place 200 and damage place 201 with 150
// feats today. The world's clock is pinned a minute after the pirates were found.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/NewHelpTips.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/corsair/CorsairFight.h"
#include "app/views/corsair/CorsairRobber.h"
#include "app/views/corsair/CorsairView.h"
#include "config/Texts.h"
#include "managers/PirateManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/PageView.h"

namespace {

using platform::Json;

constexpr int64_t kFound = 1780315200;

class CorsairWorldTest : public ViewWorldFixture {
protected:
    explicit CorsairWorldTest(const std::function<void(Json&)>& edit = nullptr)
        : ViewWorldFixture(edit, {&g_pirateManager, &g_riskManager}) {
        world.server().setServerTime(kFound + 60);
        g_svrManager->setServerTime(kFound + 60);
    }
    std::shared_ptr<CorsairView> open() {
        const size_t before = world.server().requestCount("corsairQueryPirate");
        auto view = openView<CorsairView>();
        EXPECT_TRUE(world.pumpUntil([&] { return world.server().requestCount("corsairQueryPirate") > before; }));
        EXPECT_TRUE(world.settle());
        harness().advance(0.35);
        return view;
    }
    bool tipsShow(const std::string& text) const {
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return false;
        const auto all = platform::test::Harness::labelTexts(*layer, true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(CorsairWorldTest, TheHubShowsThePlacesTheOwnPirateAndTheFriendsTwoToAPage) {
    auto view = open();
    ASSERT_TRUE(view->ownRobber());
    EXPECT_EQ(textOf(view->part("lblFeatRank")), "200");
    EXPECT_EQ(textOf(view->part("lblDamageRank")), texts::get(122102));
    EXPECT_EQ(textOf(view->part("lblFeatToday")), "150");
    ASSERT_EQ(view->friendRobbers().size(), 4u);
    EXPECT_EQ(view->pages()->getPageCount(), 2u);
    EXPECT_TRUE(view->part("btnLeft")->isVisible());
    EXPECT_TRUE(view->part("btnRight")->isVisible());
    EXPECT_FALSE(view->part("emptyPanel")->isVisible());
    EXPECT_EQ(textOf(view->friendRobbers()[0]->part("lblFinder")), texts::get(122005) + ":Mara");
    EXPECT_TRUE(view->friendRobbers()[2]->showsFled());
    EXPECT_TRUE(view->friendRobbers()[3]->showsKilled());
    EXPECT_FALSE(view->friendRobbers()[0]->showsFled());
    // The red point counts daily level 5 as 35: 150 feats reach rows 1 (100) and 5 (120).
    EXPECT_TRUE(view->part("imgRewardRed")->isVisible());
    view->turnPage(1);
    harness().advance(1);
    EXPECT_EQ(view->pages()->getCurrentPageIndex(), 1);
}

TEST_F(CorsairWorldTest, APirateWhoseTimeRunsOutTurnsGreyWithTheFledMark) {
    // Row 1 flees 7200 s after it was found: three seconds are left.
    g_svrManager->setServerTime(kFound + 7197);
    world.server().setServerTime(kFound + 7197);
    auto view = open();
    auto robber = view->friendRobbers()[0];
    ASSERT_FALSE(robber->showsFled());
    harness().advance(4);
    EXPECT_TRUE(robber->showsFled());
    EXPECT_EQ(robber->part("imgIcon")->getProgram(), platform::Program::Grey);
}

// A tap is a touch that ends without a move of more than 5 px to the right; a swipe on
// the friends' pages belongs to the page view, which turns the page and opens nothing.
TEST_F(CorsairWorldTest, OnlyATouchNotMovedRightOpensThePirateAndASwipeTurnsThePage) {
    auto view = open();
    auto robber = view->friendRobbers()[0];
    int opened = 0;
    robber->setOpenListener([&opened](const Json&) { ++opened; });
    harness().drag(*robber, platform::Vec2(6, 0), 2);
    harness().advance(0.2);
    EXPECT_EQ(opened, 0) << "6 px to the right is a move";
    harness().drag(*robber, platform::Vec2(-6, 0), 2);
    harness().advance(0.2);
    EXPECT_EQ(opened, 1) << "6 px to the left is still a tap";
    harness().drag(*robber, platform::Vec2(-300, 0), 10);
    harness().advance(1);
    EXPECT_EQ(opened, 1) << "a swipe opens nothing";
    EXPECT_EQ(view->pages()->getCurrentPageIndex(), 1);
}

class CorsairNoOwnWorldTest : public CorsairWorldTest {
protected:
    CorsairNoOwnWorldTest() : CorsairWorldTest([](Json& data) { data["corsairDB"]["pirateArr"].erase("7001"); }) {}
};

TEST_F(CorsairNoOwnWorldTest, BackFromABattleWhosePirateLeftTheListItShowsKilledAndOffersNoSharing) {
    // The fight record holds the own pirate 7001, which the new list no longer has.
    g_pirateManager->setData({{"pirateArr", {{"7001", {{"id", 4}, {"level", 35}, {"hp", {5, 0, 7}}, {"time", kFound},
                                                         {"finder", "10001"}, {"share", 0}}}}},
                              {"hots", Json::object()}});
    g_pirateManager->dealWithPirateData();
    g_pirateManager->setFightPirateID("7001");
    g_pirateManager->setFightBack(true);
    auto view = open();
    ASSERT_TRUE(view->ownRobber());
    EXPECT_EQ(view->ownRobber()->pirate()["pID"], "7001");
    EXPECT_TRUE(view->ownRobber()->showsKilled());
    EXPECT_TRUE(tipOf<CorsairFight>()) << "the fight panel opens at once on the pirate fought";
    EXPECT_EQ(view->friendRobbers().size(), 4u);
    EXPECT_TRUE(g_pirateManager->getFightPirateID().is_null()) << "the fight is cleared";
    EXPECT_FALSE(tipsShow(texts::get(CorsairView::kTextShareKilled)));
    EXPECT_EQ(world.server().requestCount("corsairSharePirate"), 0u);
}

TEST_F(CorsairWorldTest, BackFromABattleOnTheOwnLiveUnsharedPirateAsksToShareIt) {
    g_pirateManager->setData({{"pirateArr", {{"7001", {{"id", 4}, {"level", 35}, {"hp", {1, 1, 1}}, {"time", kFound},
                                                         {"finder", 10001}, {"share", 0}}}}}});
    g_pirateManager->dealWithPirateData();
    g_pirateManager->setFightPirateID("7001");
    g_pirateManager->setFightBack(true);
    // The world's list still holds 7001, alive: the sharing question comes, not the float.
    auto view = open();
    EXPECT_TRUE(tipsShow(texts::get(CorsairView::kTextShareAsk)));
    EXPECT_FALSE(tipsShow(texts::get(CorsairView::kTextShareKilled)));
    EXPECT_FALSE(g_pirateManager->isFightBack()) << "sharing is offered once";
}

// The sharing question's second button shares the pirate and says so; the world keeps it.
TEST_F(CorsairWorldTest, TheSharingQuestionsSecondButtonSharesThePirate) {
    std::function<void(int)> answer;
    TipManager::setOpener("TipConfirm", [&answer](const TipManager::TipArgs& args) {
        answer = args.callback;
        return platform::Node::create();
    });
    g_pirateManager->setData({{"pirateArr", {{"7001", {{"id", 4}, {"level", 35}, {"hp", {1, 1, 1}}, {"time", kFound},
                                                         {"finder", 10001}, {"share", 0}}}}}});
    g_pirateManager->dealWithPirateData();
    g_pirateManager->setFightPirateID("7001");
    g_pirateManager->setFightBack(true);
    auto view = open();
    ASSERT_TRUE(answer) << "no sharing question";
    answer(2);
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("corsairSharePirate") == 1; }));
    EXPECT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_TRUE(tipsShow(texts::get(CorsairView::kTextShared)));
    EXPECT_EQ((*g_pirateManager->getPirateByID("7001"))["share"], 1);
    TipManager::setOpener("TipConfirm", nullptr);
}

class CorsairEmptyWorldTest : public CorsairWorldTest {
protected:
    CorsairEmptyWorldTest()
        : CorsairWorldTest([](Json& data) { data["corsairDB"]["pirateArr"] = Json::object(); }) {}
};

TEST_F(CorsairEmptyWorldTest, WithNoPiratesTheEmptyPanelLeadsToTheLevelMap) {
    auto view = open();
    EXPECT_FALSE(view->ownRobber());
    EXPECT_TRUE(view->part("emptyPanel")->isVisible());
    EXPECT_FALSE(view->part("btnLeft")->isVisible());
    EXPECT_EQ(textOf(view->part("lblEmpty1")), texts::get(122106));
    views.clear();
    view->onLevelMap();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "LevelMainView");
}

class CorsairTwoFriendsWorldTest : public CorsairWorldTest {
protected:
    CorsairTwoFriendsWorldTest()
        : CorsairWorldTest([](Json& data) {
              data["corsairDB"]["pirateArr"].erase("7004");
              data["corsairDB"]["pirateArr"].erase("7005");
          }) {}
};

TEST_F(CorsairTwoFriendsWorldTest, TwoFriendsFillOnePageWithoutArrows) {
    auto view = open();
    EXPECT_EQ(view->friendRobbers().size(), 2u);
    EXPECT_EQ(view->pages()->getPageCount(), 1u);
    EXPECT_FALSE(view->part("btnLeft")->isVisible());
    EXPECT_FALSE(view->part("btnRight")->isVisible());
}

// The help button, drawn at 1.5 times its size, opens the pirates' help in three sections.
TEST_F(CorsairWorldTest, TheHelpButtonShowsThePiratesHelpInThreeSections) {
    auto view = open();
    auto button = view->part("btnHelp");
    ASSERT_TRUE(button);
    EXPECT_FLOAT_EQ(button->getScale(), CorsairView::kHelpScale);
    ASSERT_TRUE(harness().tap(*button));
    harness().advance(0.5);
    ASSERT_TRUE(tipOf<NewHelpTips>()) << "no help dialog";
    for (int title : {122068, 122108, 122109}) EXPECT_TRUE(tipsShow(texts::get(title))) << title;
    EXPECT_TRUE(tipsShow(texts::get(122071) + texts::get(122072) + texts::get(122073)))
        << "a section's body joins its texts";
}

// The hub's count of waiting feat rewards is the adventure hub's: two wait with 150 feats,
// none once both reached rewards are taken, whatever the award centre said before. The
// role is of a level the pirates are open at.
class CorsairRewardsWorldTest : public CorsairWorldTest {
protected:
    explicit CorsairRewardsWorldTest(Json taken = Json::array())
        : CorsairWorldTest([taken](Json& data) {
              data["roleDB"]["level"] = 40;
              data["corsairDB"]["featDB"]["award"] = taken;
          }) {}
};
class CorsairRewardsTakenWorldTest : public CorsairRewardsWorldTest {
protected:
    CorsairRewardsTakenWorldTest() : CorsairRewardsWorldTest(Json::array({1, 5})) {}
};

TEST_F(CorsairRewardsWorldTest, TheHubTellsTheAdventureHubThatFeatRewardsWait) {
    g_riskManager->setPirateFeatAward(0);
    auto view = open();
    EXPECT_TRUE(view->part("imgRewardRed")->isVisible());
    EXPECT_TRUE(g_riskManager->isPirateFeatAward());
}

TEST_F(CorsairRewardsTakenWorldTest, WithTheReachedRewardsTakenTheAdventureHubHearsNoneWait) {
    g_riskManager->setPirateFeatAward(3);  // an award centre's count from before the takes
    auto view = open();
    EXPECT_FALSE(view->part("imgRewardRed")->isVisible());
    EXPECT_FALSE(g_riskManager->isPirateFeatAward());
}

}  // namespace

// The shop opens in place of the hub with the hub as its way back; it used to record the hub
// and then return to the record just made, which opened the hub again.
TEST_F(CorsairWorldTest, TheShopButtonOpensThePrestigeShopWithTheHubAsItsWayBack) {
    auto view = open();
    auto button = view->part("btnShop");
    ASSERT_TRUE(button);
    views.clear();
    ASSERT_TRUE(harness().tap(*button));
    harness().advance(0.5);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("folder", ""), "corsair");
    EXPECT_EQ(views[0].value("view", ""), "CorsairShopView");
    EXPECT_EQ(views[0]["data"], (Json{{"folder", "corsair"}, {"view", "CorsairView"}}));
}
