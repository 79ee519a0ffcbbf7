// The plunder contest view against a copy of the sample world, the role at team level 40.
// The world's contest opens at the login with 40 fixed and 245 flowing energy (rank 4 of
// four), three challenges, four ladder robots yielding 1000, 1001, 2500 and 2501 energy,
// the goals of 50 and 100 met; a test reshapes it through the role's stored block.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/tips/TipConfirm.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/energy/EnergyView.h"
#include "app/views/energy/c_Opponent.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/EnergyManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Registration.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::JsonField;

class EnergyViewWorldTest : public ViewWorldFixture {
protected:
    // An empty contest keeps the sample world's own block. A non-empty one replaces energyDB as a
    // whole and is not merged into it, so a derived fixture names just the fields it cares about
    // and the others are absent from the stored block.
    explicit EnergyViewWorldTest(Json contest = Json::object())
        : ViewWorldFixture(
              [contest](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["roleDB"]["diamond"] = 500;
                  if (!contest.empty()) data["energyDB"] = contest;
              },
              {&g_energyManager}) {}

    // Returns the view once it has its reply. A timeout is recorded by EXPECT and the view is
    // still returned, so the checks that follow may then fail as well.
    std::shared_ptr<EnergyView> open() {
        auto view = openView<EnergyView>();
        EXPECT_TRUE(world.pumpUntil([&] { return view->hasReply(); }));
        harness().advance(0.1);
        return view;
    }
    // Seconds of the virtual clock, one tick at a time.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) harness().advance(1.0);
    }
    // A running total for the act, so tests take the count beforehand and compare the difference.
    size_t asked(const char* act) { return world.server().requestCount(act); }
    // Called before a step whose tip is checked, so that a tip left from earlier cannot satisfy
    // tipsShow.
    void clearTips() { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Pops are added beside the label they belong to, so both labels' parents are searched. The
    // labels must have different parents, or one pop would be counted twice.
    static int pops(const EnergyView& view, const std::string& text) {
        int n = 0;
        for (const auto& child : view.part("lblEnergy")->getParent()->getChildren())
            if (child->getName() == EnergyView::kPopName && textOf(child) == text) ++n;
        for (const auto& child : view.part("lblChallenges")->getParent()->getChildren())
            if (child->getName() == EnergyView::kPopName && textOf(child) == text) ++n;
        return n;
    }
    // Gives the first confirmation directly under the tips layer, or null when there is none;
    // tests use the null to show that no dialog came up.
    std::shared_ptr<TipConfirm> confirmShown() const {
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) return tip;
        return nullptr;
    }
};

TEST_F(EnergyViewWorldTest, TheFirstReplyDrawsRankEnergyRobLossAndOpponents) {
    EXPECT_TRUE(g_energyManager->getRecord().contains("energyRoleInfo")) << "the login carries the contest at level 40";
    // Taken before the view is built, because opening it is what sends the request.
    const size_t before = asked("energyGetOpponentData");
    auto view = open();
    EXPECT_EQ(asked("energyGetOpponentData"), before + 1);
    EXPECT_EQ(textOf(view->part("lblTitle")), texts::get(118019));
    EXPECT_EQ(textOf(view->part("lblRank")), "4");
    EXPECT_EQ(textOf(view->part("lblEnergy")), "285");
    // 245 * 1500 / 10000 is 36.75 and the fraction is dropped. The 40 fixed energy is not at risk;
    // with it the result would be 42.
    EXPECT_EQ(textOf(view->part("lblRob")), "36") << "245 at 1500 of 10000";
    EXPECT_EQ(textOf(view->part("lblChallenges")), "3");
    EXPECT_TRUE(view->part("imgRewardRed")->isVisible()) << "the goals of 50 and 100 are met";
    EXPECT_FALSE(view->part("lblRefresh")->isVisible());
    EXPECT_TRUE(view->ticking());
    // The limits belong to the lower crystal: 1000 gives the first, 1001 and 2500 the second, 2501
    // the third.
    const char* crystals[] = {c_Opponent::kCrystals[0], c_Opponent::kCrystals[1], c_Opponent::kCrystals[1],
                              c_Opponent::kCrystals[2]};
    for (int i = 0; i < EnergyView::kSlots; ++i) {
        const auto& widget = view->opponents()[i];
        EXPECT_TRUE(widget->isVisible()) << i;
        EXPECT_EQ(widget->crystal(), crystals[i]) << i;
    }
    EXPECT_EQ(textOf(view->opponents()[2]->part("lblRob")), texts::get(118108, lazy::intToString(2500)));
    EXPECT_EQ(view->challengeNumCd(), JsonField::wholeOr(g_energyManager->getRecord(), "challengeResetTime", -1));
}

TEST_F(EnergyViewWorldTest, ItOpensByItsSystemId) {
    // Forgets view changes recorded so far, so the single entry expected below is the one made by
    // the system id.
    views.clear();
    g_sceneManager->changeViewBySysID(3800, Json::object());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["folder"], EnergyView::FOLDER);
    EXPECT_EQ(views[0]["view"], EnergyView::VIEW);
    EXPECT_TRUE(CityScene::canShow(EnergyView::FOLDER, EnergyView::VIEW));
}

class EnergyViewFewOpponentsTest : public EnergyViewWorldTest {
protected:
    // 999960 flowing energy and the 40 fixed make exactly 1000000. With two opponents given,
    // widgets 2 and 3 have nothing to show.
    EnergyViewFewOpponentsTest()
        : EnergyViewWorldTest({{"extra_energy", 999960},
                               {"opponents", Json::array({{{"roleID", 11}, {"name", "Robot 11"}, {"power", 9000}, {"robEnergy", 5}},
                                                          {{"roleID", 12}, {"name", "Robot 12"}, {"power", 8000}, {"robEnergy", 6}}})}}) {}
};

TEST_F(EnergyViewFewOpponentsTest, AMillionShowsShortAndSpareWidgetsHide) {
    auto view = open();
    EXPECT_EQ(textOf(view->part("lblEnergy")), lazy::intToString(1000000));
    // Pins the short form itself: 1000000 is written as 100 units of ten thousand.
    EXPECT_EQ(textOf(view->part("lblEnergy")), texts::get(200088, "100"));
    EXPECT_TRUE(view->opponents()[1]->isVisible());
    EXPECT_FALSE(view->opponents()[2]->isVisible());
    EXPECT_FALSE(view->opponents()[3]->isVisible());
}

TEST_F(EnergyViewWorldTest, AnOpponentTapSavesHimAndStartsThePlunderBattle) {
    auto view = open();
    const size_t before = asked("queryRoleDetailInfo");
    view->opponents()[0]->onClick();
    // The battle starts after the role's details have been asked for, so the world is pumped until
    // the battle type changes.
    ASSERT_TRUE(world.pumpUntil([] { return g_battleManager->getBattleType() == G_BATTLE_TYPE_TAB::BattleEngergy; }));
    EXPECT_EQ(asked("queryRoleDetailInfo"), before + 1);
    const Json& saved = g_energyManager->getOpponentInfo();
    EXPECT_EQ(saved["atkType"], 1);
    EXPECT_EQ(saved["opponentID"], 11);
    // The request is built from the battle manager without the view, so type 1 and opponent 11
    // have to come from what the tap saved.
    const auto request = BattleTypes::of(G_BATTLE_TYPE_TAB::BattleEngergy).resultRequest(*g_battleManager, true);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->params["type"], 1);
    EXPECT_EQ(request->params["opponentID"], 11);
}

class EnergyViewNoChallengeTest : public EnergyViewWorldTest {
protected:
    EnergyViewNoChallengeTest() : EnergyViewWorldTest({{"challenge_num", 0}}) {}
};

TEST_F(EnergyViewNoChallengeTest, AnAttackNeedsAReceivedChallengeEvenAfterARegainAndTheRegainsPop) {
    auto view = open();
    // Read from the view and not assumed to be 60, as part of the period may already be gone when
    // the view opens.
    const int64_t wait = view->energyCd();
    ASSERT_GT(wait, 0);
    seconds(static_cast<int>(wait));
    // One regain of 5 on top of 285. The pop is counted here, before the long wait below brings
    // further energy regains.
    EXPECT_EQ(textOf(view->part("lblEnergy")), "290");
    EXPECT_EQ(pops(*view, "+5"), 1);
    EXPECT_EQ(view->energyCd(), 60) << "a full period again";

    // Runs the challenge countdown to its end, which takes the label from 0 to 1 and starts a new
    // period of 1800 seconds.
    seconds(static_cast<int>(view->challengeNumCd()));
    EXPECT_EQ(textOf(view->part("lblChallenges")), "1");
    EXPECT_EQ(pops(*view, "+1"), 1);
    EXPECT_EQ(view->challengeNumCd(), 1800);

    clearTips();
    const size_t before = asked("queryRoleDetailInfo");
    // The label reads 1, but that challenge was counted up by the view's clock and not received
    // from the server, so the tap gives a tip and no request.
    view->opponents()[1]->onClick();
    // Gives a request sent by mistake time to reach the server; without it the unchanged count
    // would prove little.
    world.pumpFor(0.3);
    EXPECT_TRUE(tipsShow(texts::get(118094)));
    EXPECT_EQ(asked("queryRoleDetailInfo"), before);
}

TEST_F(EnergyViewWorldTest, WithoutRegainPeriodsNothingCountsOrPops) {
    // Zero and a negative period both mean no regain. They are set before the view opens, so it
    // starts out with them.
    for (double period : {0.0, -60.0}) {
        g_energyManager->food_fixed_food_recover_time = period;
        g_energyManager->food_challenge_recover = period;
        auto view = open();
        EXPECT_FALSE(view->part("lblChallengeRegain")->isVisible()) << period;
        // Longer than the usual energy period of 60 seconds, so a regain would have shown by now.
        // The check for "+0" catches a pop for a gain of nothing.
        seconds(65);
        EXPECT_EQ(textOf(view->part("lblEnergy")), "285") << period;
        EXPECT_EQ(pops(*view, "+0"), 0) << period;
        EXPECT_EQ(pops(*view, "+5"), 0) << period;
        EXPECT_EQ(pops(*view, "+1"), 0) << period;
        EXPECT_EQ(textOf(view->part("lblChallenges")), "3") << period;
    }
}

TEST_F(EnergyViewWorldTest, ASecondRefreshDuringTheWaitSendsNothing) {
    auto view = open();
    const size_t before = asked("energyRefreshOpponent");
    view->onRefresh();
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(asked("energyRefreshOpponent"), before + 1);
    // The first four robots were 11 to 14, so the refreshed list starts at 15.
    EXPECT_EQ(view->opponents()[0]->opponent()["roleID"], 15) << "the next four robots";
    EXPECT_TRUE(view->part("lblRefresh")->isVisible());
    clearTips();
    // Still within the wait begun by the first refresh: a tip appears and the request count stays
    // as it was.
    view->onRefresh();
    world.pumpFor(0.3);
    EXPECT_TRUE(tipsShow(texts::get(118091)));
    EXPECT_EQ(asked("energyRefreshOpponent"), before + 1);
    seconds(10);
    EXPECT_EQ(view->refreshCd(), 0);
    EXPECT_FALSE(view->part("lblRefresh")->isVisible());

    // Built again, the view waits for nothing.
    auto again = open();
    EXPECT_EQ(again->refreshCd(), 0);
}

TEST_F(EnergyViewWorldTest, APurchaseIsConfirmedAndPastTheLastOneRefused) {
    auto view = open();
    const size_t before = asked("energyBuyChallengeNum");
    view->onBuy();
    auto confirm = confirmShown();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(asked("energyBuyChallengeNum"), before) << "nothing before the confirmation";
    harness().advance(0.3);
    // btn2 is the confirming button; the request goes out after this tap.
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(asked("energyBuyChallengeNum"), before + 1);
    EXPECT_EQ(textOf(view->part("lblChallenges")), "4");
    // One purchase takes 50 of the 500 diamonds set by the fixture.
    EXPECT_EQ(g_selfModel->getDiamond(), 450);

    // The record is copied, changed and put back whole, which brings the role to five purchases
    // without making them. The next one is then refused before a dialog or a request.
    Json record = g_energyManager->getRecord();
    record["energyRoleInfo"]["buy_challenge_num"] = 5;
    g_energyManager->setValue(EnergyManager::RECORD, record);
    clearTips();
    view->onBuy();
    world.pumpFor(0.3);
    EXPECT_TRUE(tipsShow(texts::get(118007)));
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(asked("energyBuyChallengeNum"), before + 1);
}

class EnergyViewEndingTest : public EnergyViewWorldTest {
protected:
    EnergyViewEndingTest() : EnergyViewWorldTest({{"openSeconds", 40}, {"rewardSeconds", 100}}) {
        // Listening starts before the view is opened, so an end announced too early would be
        // counted as well.
        ends = g_gameContext->addEvt(ENERGY::END_TIME, [this](Json&) { ++endings; });
    }
    platform::Registration ends;
    int endings = 0;
};

TEST_F(EnergyViewEndingTest, TheOpenPhaseEndsOnceAcrossASkippedSecondAndShowsTheResult) {
    auto view = open();
    const size_t before = asked("energyGetOpponentData");
    // The server's clock jumps past the last second.
    seconds(30);
    const int64_t left = g_energyManager->openTimeLeft();
    // With one second or less left, the jump below would not skip over the end.
    ASSERT_GT(left, 1);
    // Lands one second past the end. With 10 seconds left the countdown goes from 10 to below 0
    // without showing 0, so the end must be noticed by passing it and not by meeting it exactly.
    g_svrManager->setServerTime(g_svrManager->getNowServerTime() + left + 1);
    seconds(1);
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(endings, 1);
    // The end of the phase makes the view ask for its data once more, and the result is shown
    // after that reply.
    EXPECT_EQ(asked("energyGetOpponentData"), before + 1);
    EXPECT_TRUE(view->resultShown());
    for (const char* name : {"pnlChallenge", "btnCheck", "btnChange", "btnLeaders", "lblRob"})
        EXPECT_FALSE(view->part(name)->isVisible()) << name;
    // These buttons are checked for being disabled, not hidden, while the reward button stays
    // usable in the reward phase.
    for (const char* name : {"btnHelp", "btnRank", "btnOwned"})
        EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(view->part(name))->isEnabled()) << name;
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Widget>(view->part("btnReward"))->isEnabled());
    EXPECT_FALSE(view->opponents()[0]->isVisible());
    EXPECT_EQ(textOf(view->part("lblClockTitle")), texts::get(118095));
    // More ticks after the end must neither announce it nor ask the server again.
    seconds(3);
    EXPECT_EQ(endings, 1) << "once";
    EXPECT_EQ(asked("energyGetOpponentData"), before + 1);
}

class EnergyViewRewardPhaseTest : public EnergyViewWorldTest {
protected:
    // The open phase ended 10 seconds ago and the reward phase lasts 30, so about 20 seconds
    // remain and the 25 ticks in the test run past its end.
    EnergyViewRewardPhaseTest() : EnergyViewWorldTest({{"openSeconds", -10}, {"rewardSeconds", 30}}) {}
};

TEST_F(EnergyViewRewardPhaseTest, OpenedInTheRewardPhaseItShowsTheResultAtOnceAndItsClockStops) {
    auto view = open();
    EXPECT_TRUE(view->resultShown());
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(view->part("btnRank"))->isEnabled());
    EXPECT_FALSE(view->part("pnlChallenge")->isVisible());
    EXPECT_TRUE(view->ticking());
    seconds(25);
    EXPECT_FALSE(view->ticking()) << "the reward phase's clock stops at 0 or below";
}

}  // namespace
