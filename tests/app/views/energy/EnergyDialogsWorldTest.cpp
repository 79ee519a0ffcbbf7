// The plunder contest's dialogs against a copy of the sample world, the role at team level
// 40 with the world's contest: goals of 50 and 100 met (of 50, 100, 300, 1000 and 5000), rank
// 4 of four behind Brisk (face 7), Coral and Dune, rank brackets 1-3, 4-10 (five drops each)
// and 11-50, seven robbers (the last one's lead pet without a card) and two attack reports,
// one of an attacker who took nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/tips/TipConfirm.h"
#include "config/GlobalConstants.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/energy/EnergyAward.h"
#include "app/views/energy/EnergyAwardCell.h"
#include "app/views/energy/EnergyBattleReport.h"
#include "app/views/energy/EnergyBattleReportCell.h"
#include "app/views/energy/EnergyOwned.h"
#include "app/views/energy/EnergyOwnedCell.h"
#include "app/views/energy/EnergyRank.h"
#include "app/views/energy/EnergyRankCell1.h"
#include "app/views/energy/EnergyRankReward.h"
#include "app/views/energy/EnergyResult.h"
#include "app/views/energy/EnergyView.h"
#include "app/views/energy/c_OpponentRevenge.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/EnergyManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::JsonField;

// Opens the contest's dialogs over a test world and checks what they show, what they ask of the
// server and how they follow each other's changes. Most tests call openEnergy() first and wait for
// its reply, then bring up a dialog with openTip(), which lets the requests finish and the dialog
// appear. Open dialogs share the energy manager and the tips layer, so an action in one can change
// the labels of another. The derived fixtures hand the constructor a different contest record to
// start in another state. Requests are counted as differences from a number taken beforehand.
class EnergyDialogsWorldTest : public ViewWorldFixture {
protected:
    explicit EnergyDialogsWorldTest(Json contest = Json::object())
        : ViewWorldFixture(
              [contest](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["roleDB"]["diamond"] = 500;
                  // An empty object leaves the world's own contest alone. Any other takes the
                  // place of the whole record, not just of the keys it names.
                  if (!contest.empty()) data["energyDB"] = contest;
              },
              {&g_energyManager}) {}

    std::shared_ptr<EnergyView> openEnergy() {
        auto view = openView<EnergyView>();
        EXPECT_TRUE(world.pumpUntil([&] { return view->hasReply(); }));
        harness().advance(0.1);
        return view;
    }
    // Shows a dialog by name and returns it as T, or null when no dialog of that type is up. The
    // requests it sends on opening are settled before the time for its appearance is added.
    template <class T>
    std::shared_ptr<T> openTip(const char* name) {
        g_tipManager->showTipLayerWithParams(name, Json::object());
        EXPECT_TRUE(world.settle());
        harness().advance(0.4);
        return tipOf<T>();
    }
    size_t asked(const char* act) { return world.server().requestCount(act); }
    void clearTips() { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }
    // Compares whole labels, so a longer text that merely contains this one does not count.
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::shared_ptr<TipConfirm> confirmShown() const { return tipOf<TipConfirm>(); }
    // Presses the second button after giving the dialog time to appear, and returns once the
    // request this sends has been answered. A failed ASSERT ends only this helper.
    void confirm() {
        auto dialog = confirmShown();
        ASSERT_TRUE(dialog);
        harness().advance(0.3);
        harness().tap(*platform::ui::LayoutReader::find(dialog->contentNode(), "btn2"));
        ASSERT_TRUE(world.settle());
        harness().advance(0.1);
    }
};

TEST_F(EnergyDialogsWorldTest, GoalsInOrderWithTheirMarksAndAClaimClearsTheRedPoint) {
    auto view = openEnergy();
    auto award = openTip<EnergyAward>(EnergyAward::NAME);
    ASSERT_TRUE(award);
    EXPECT_EQ(textOf(award->part("lblEnergy")), texts::get(118059, 285));
    const auto& cells = award->cells();
    ASSERT_EQ(cells.size(), 5u);
    // The cells go by goal, not by id: the goal of 50 has id 2 and so stands before id 1 with 100.
    const int64_t ids[] = {2, 1, 3, 4, 5};  // 50, 100, 300, 1000, 5000
    // 1 is ready to claim and 0 not reached. The own score of 285 meets 50 and 100 but not 300. A
    // claimed goal turns to 2.
    const int states[] = {1, 1, 0, 0, 0};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->id(), ids[i]) << i;
        EXPECT_EQ(cells[i]->shownState(), states[i]) << i;
    }
    EXPECT_TRUE(view->part("imgRewardRed")->isVisible());
    const size_t before = asked("energyTakeAward");
    // Each claim is settled before the next, so every cell is checked against its own reply.
    for (int i : {0, 1}) {
        cells[i]->onClaim();
        ASSERT_TRUE(world.settle());
        harness().advance(0.1);
        EXPECT_EQ(cells[i]->shownState(), 2) << i;
    }
    EXPECT_EQ(asked("energyTakeAward"), before + 2);
    EXPECT_FALSE(view->part("imgRewardRed")->isVisible()) << "nothing else is ready";
}

TEST_F(EnergyDialogsWorldTest, TheRankBoardByScoreWithTheOwnAndNextBrackets) {
    auto rank = openTip<EnergyRank>(EnergyRank::NAME);
    ASSERT_TRUE(rank);
    ASSERT_TRUE(world.pumpUntil([&] { return rank->leaders().size() == 4; }));
    harness().advance(0.1);
    EXPECT_EQ(rank->leaders()[0]["name"], "Brisk");
    EXPECT_EQ(rank->leaders()[3]["score"], 285);
    EXPECT_EQ(textOf(rank->part("lblOwnRank")), "4");
    // Rank 4 falls into the bracket 4-10. The next better one is 1-3, and the rank shown as the
    // target is its last place, 3.
    EXPECT_EQ(textOf(rank->part("lblOwnReward1")), "10000");
    EXPECT_EQ(textOf(rank->part("lblOwnReward2")), "100");
    EXPECT_TRUE(rank->part("pnlNext")->isVisible());
    EXPECT_EQ(textOf(rank->part("lblNextRank")), "3");
    EXPECT_EQ(rank->rows(), 4u);
    auto list = std::dynamic_pointer_cast<platform::ui::ListView>(rank->part("listHolder")->getChildByName("rankList"));
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->getItems().empty());
    auto first = std::dynamic_pointer_cast<EnergyRankCell1>(list->getItems()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shownFace(), 1) << "face 7 shows as 1";
    EXPECT_TRUE(first->part("imgMedal")->isVisible());

    // The second tab lists the reward brackets, three of them, in place of the four leaders.
    rank->selectTab(2);
    EXPECT_EQ(rank->rows(), 3u);
    // Ranks 1 and 2 are in the top bracket, with nothing above to show. Rank 20 is in 11-50, and
    // 99 is below every bracket: it earns 0 but still sees a next one.
    const struct {
        int64_t rank;
        bool next;
        const char* reward1;
    } cases[] = {{1, false, "20000"}, {2, false, "20000"}, {20, true, "3333"}, {99, true, "0"}};
    for (const auto& c : cases) {
        // The reply is handed straight to the dialog, so each rank can be tried without changing
        // the world.
        rank->onBoardRsp({{"rankList", Json::array()}, {"myRank", c.rank}});
        EXPECT_EQ(rank->part("pnlNext")->isVisible(), c.next) << c.rank;
        EXPECT_EQ(textOf(rank->part("lblOwnReward1")), c.reward1) << c.rank;
    }
}

TEST_F(EnergyDialogsWorldTest, RobbersInPagesOfThreeWithTheDefaultCardAndReportsWithoutLoss) {
    openEnergy();
    auto owned = openTip<EnergyOwned>(EnergyOwned::NAME);
    ASSERT_TRUE(owned);
    ASSERT_TRUE(world.pumpUntil([&] { return owned->pages() == 3; }));
    // Seven robbers at three a page make pages of 3, 3 and 1, so the last page fills one slot and
    // hides the other two.
    const auto& last = owned->cells()[2]->slots();
    EXPECT_TRUE(last[0]->isVisible());
    EXPECT_FALSE(last[1]->isVisible());
    EXPECT_FALSE(last[2]->isVisible());
    EXPECT_EQ(last[0]->card(), c_OpponentRevenge::kDefaultCard) << "the lead pet has no card";
    EXPECT_EQ(owned->cells()[0]->slots()[0]->card(), "pet/comCard/pet10001_c.png");
    EXPECT_EQ(textOf(owned->part("lblRevenge")), texts::get(118063, 3));
    owned->turn(1);
    // A page turn takes time to slide; the wait lets it end before the page is read or turned
    // again.
    harness().advance(1.0);
    EXPECT_EQ(owned->currentPage(), 1);
    owned->turn(1);
    harness().advance(1.0);
    owned->turn(1);
    harness().advance(1.0);
    // Pages count from 0: the turns go to 1, then 2, and the third stays at 2.
    EXPECT_EQ(owned->currentPage(), 2) << "no page after the last";

    // The robbers' dialog stays open underneath, which the shared label and the closing below both
    // need.
    auto reports = openTip<EnergyBattleReport>(EnergyBattleReport::NAME);
    ASSERT_TRUE(reports);
    ASSERT_TRUE(world.pumpUntil([&] { return reports->cells().size() == 2; }));
    EXPECT_TRUE(reports->cells()[0]->part("btnRevenge")->isVisible());
    // An attack that took nothing gets its own text and no revenge button.
    EXPECT_EQ(textOf(reports->cells()[1]->part("lblDesc")), texts::get(118011));
    EXPECT_FALSE(reports->cells()[1]->part("btnRevenge")->isVisible());

    // A revenge bought with both open updates both labels.
    const size_t before = asked("energyBuyChallengeNum");
    // The purchase is started from the reports, yet the robbers' dialog must change as well: both
    // go from 3 to 4.
    EnergyOwned::buyRevenge(*reports);
    confirm();
    EXPECT_EQ(asked("energyBuyChallengeNum"), before + 1);
    EXPECT_EQ(textOf(owned->part("lblRevenge")), texts::get(118063, 4));
    EXPECT_EQ(textOf(reports->part("lblRevenge")), texts::get(118063, 4));

    // The open phase's end closes them.
    g_gameContext->dispatchEvt(Json{{"name", ENERGY::END_TIME}});
    // Time for both dialogs to finish closing before they are looked up.
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<EnergyOwned>());
    EXPECT_FALSE(tipOf<EnergyBattleReport>());
}

TEST_F(EnergyDialogsWorldTest, ARevengeSavesTheRobberAsARevenge) {
    openEnergy();
    auto owned = openTip<EnergyOwned>(EnergyOwned::NAME);
    ASSERT_TRUE(world.pumpUntil([&] { return owned->pages() == 3; }));
    const size_t before = asked("queryRoleDetailInfo");
    // The second slot of the first page, the robber with id 102 that the saved opponent is checked
    // for below.
    owned->cells()[0]->slots()[1]->onClick();
    ASSERT_TRUE(world.pumpUntil([] { return g_battleManager->getBattleType() == G_BATTLE_TYPE_TAB::BattleEngergy; }));
    EXPECT_EQ(asked("queryRoleDetailInfo"), before + 1);
    // An attack type of 2 marks a revenge.
    EXPECT_EQ(g_energyManager->getOpponentInfo()["atkType"], 2);
    EXPECT_EQ(g_energyManager->getOpponentInfo()["opponentID"], 102);
    // The mark has to survive into the request that reports the battle's result, which is built
    // from the managers after the dialog's part is done.
    const auto request = BattleTypes::of(G_BATTLE_TYPE_TAB::BattleEngergy).resultRequest(*g_battleManager, true);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->params["type"], 2);
}

// The same contest dialogs for a role whose revenges are used up.
class EnergyNoRevengeTest : public EnergyDialogsWorldTest {
protected:
    EnergyNoRevengeTest() : EnergyDialogsWorldTest({{"revenge_num", 0}}) {}
};

TEST_F(EnergyNoRevengeTest, NoRevengeLeftFloatsItsTextAndAsksNothing) {
    openEnergy();
    auto owned = openTip<EnergyOwned>(EnergyOwned::NAME);
    ASSERT_TRUE(world.pumpUntil([&] { return owned->pages() == 3; }));
    // Only texts floated from here on should be found. The dialog leaves the layer too, but the
    // shared pointer held here keeps it alive for the call below.
    clearTips();
    const size_t before = asked("queryRoleDetailInfo");
    EnergyOwned::revenge(*owned, owned->cells()[0]->slots()[0]->target());
    // Gives a request time to go out, so that an unchanged count really means that none was sent.
    world.pumpFor(0.3);
    EXPECT_TRUE(tipsShow(texts::get(118012)));
    EXPECT_EQ(asked("queryRoleDetailInfo"), before);
}

// A contest whose open time has run out and whose reward phase has 300 seconds left.
class EnergyResultTest : public EnergyDialogsWorldTest {
protected:
    EnergyResultTest() : EnergyDialogsWorldTest({{"openSeconds", -10}, {"rewardSeconds", 300}}) {}
};

TEST_F(EnergyResultTest, TheResultsClaimOpensTheRankRewardWithFourOfFiveDropsCentred) {
    openEnergy();
    // No test call opens this dialog; the contest view brings it up itself during the reward
    // phase.
    auto result = tipOf<EnergyResult>();
    ASSERT_TRUE(result) << "the reward phase shows the result at once";
    EXPECT_TRUE(result->part("pnlPlace3")->isVisible());
    EXPECT_TRUE(result->part("btnClaim")->isVisible());
    EXPECT_FALSE(result->part("imgClaimed")->isVisible());
    // The rank reward is claimed through the same act as the goals, so the count is taken just
    // before.
    const size_t before = asked("energyTakeAward");
    result->onClaim();
    ASSERT_TRUE(world.settle());
    harness().advance(0.4);
    EXPECT_EQ(asked("energyTakeAward"), before + 1);
    EXPECT_TRUE(result->part("imgClaimed")->isVisible());
    auto reward = tipOf<EnergyRankReward>();
    ASSERT_TRUE(reward);
    // The bracket of rank 4 holds five drops and the dialog shows four of them.
    EXPECT_EQ(reward->shownIcons(), 4);
    // Icons are placed by their left edge, so half their size is added to get the middle. The four
    // middles lie 120 apart at -180, -60, +60 and +180 from the centre, so the row is even on both
    // sides.
    const float centre = reward->contentNode()->getContentSize().width / 2;
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(reward->part(("icon" + std::to_string(i)).c_str())->getPositionX() + EnergyRankReward::kIconSize / 2,
                        centre - 60 * 3 + 120 * (i - 1))
            << i;

    // Two leaders hide the third place.
    auto two = std::make_shared<EnergyResult>(Json{{"rankList", Json::array({{{"name", "A"}, {"score", 9}}, {{"name", "B"}, {"score", 8}}})},
                                                   {"myScore", 5}, {"myRank", 3}, {"rankAwardStatus", 0}});
    EXPECT_TRUE(two->part("pnlPlace2")->isVisible());
    EXPECT_FALSE(two->part("pnlPlace3")->isVisible());
    // An award status of 0 leaves no button to claim with, and the description takes a text of its
    // own.
    EXPECT_FALSE(two->part("btnClaim")->isVisible());
    EXPECT_EQ(textOf(two->part("lblDesc")), texts::get(118080));
}

}  // namespace
