// The donation screen against a copy of the sample world whose role (team level 30, VIP 0,
// 5000 gold and 200 diamonds) is a member of guild 7 "Tide" at level 1, where the chests
// open at 50, 100, 200 and 400 progress and 25 members may give up to 30 each. The screen
// fills from the world's donation state, a donation pays its cost and flies its gains, the
// taps the screen refuses send nothing, and the box dialog in guild mode takes a reached
// chest once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/layer/l_Daily/DailyReward.h"
#include "app/layer/l_ObtainWay.h"
#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/DonateProgressPanle.h"
#include "app/views/guild/GuildCheckBox.h"
#include "app/views/guild/GuildDonate.h"
#include "app/views/guild/GuildGuide.h"
#include "app/views/guild/ProgressBox.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "platform/anim/Armature.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Builds the guildDB block the world starts from: a plain member (rank 0) with 40 honour in
// "Tide". The charge argument becomes chargeDB, the day's donation state. A null charge, which is
// the fixture's default, leaves the key out altogether rather than storing a null under it.
Json guild(const Json& charge) {
    Json block = {{"allianceDB", {{"alliance_id", "7"}, {"level", 1}, {"exp", 0}, {"alliance_name", "Tide"}}},
                  {"memberDB", {{"rank", 0}, {"honor", 40}}},
                  {"applyNum", 0},
                  {"signal", {{"charge_times", 1}}},
                  {"cityDB", Json::object()}};
    if (!charge.is_null()) block["chargeDB"] = charge;
    return block;
}

// Common ground of the donation tests. The derived fixtures differ only in the donation state,
// gold and diamonds they hand to the constructor; the tests then drive the screen through open(),
// tapLevel() and tapBox() and check both the widgets and the number of requests the world
// received.
class GuildDonateWorldTest : public ViewWorldFixture {
protected:
    // The lambda captures its values by copy, so it does not depend on the arguments, some of them
    // temporaries, outliving this call. It edits the role and guild data of the world copy.
    explicit GuildDonateWorldTest(const Json& charge = Json(), int64_t gold = 5000, int64_t diamonds = 200)
        : ViewWorldFixture([charge, gold, diamonds](Json& data) {
              data["roleDB"]["level"] = 30;
              data["roleDB"]["gold"] = gold;
              data["roleDB"]["diamond"] = diamonds;
              data["guildDB"] = guild(charge);
          }) {
        // The hall would have asked for the guild before opening the screen.
        Heard info;
        send("AllianceInfo", info);
        // EXPECT and not ASSERT, because gtest's fatal assertions cannot be used in a constructor.
        // The reply must be in before a test opens the screen, since the guild store is read from
        // then on.
        EXPECT_TRUE(world.pumpUntil([&] { return info.replies == 1; }));
    }
    // Opens the screen and returns once its own donation state has been asked for and answered.
    // The last 0.6 s give the opening animation time: the threshold test expects the guide in
    // place straight after this call.
    std::shared_ptr<GuildDonate> open() {
        // Remembering the count lets a test open the screen twice: the wait needs one request more
        // than before, so an earlier one cannot satisfy it.
        const size_t before = received("allianceChargeInfo");
        auto view = openView<GuildDonate>();
        EXPECT_TRUE(world.pumpUntil([&] { return received("allianceChargeInfo") > before; }));
        EXPECT_TRUE(world.settle());
        harness().advance(0.6);
        return view;
    }
    // The world's answers come first and the 0.3 s of screen time after them, so animations
    // started by a reply are also carried forward.
    void settle() {
        EXPECT_TRUE(world.settle());
        harness().advance(0.3);
    }
    template <class T>
    static T* dialogOf() {
        // Looks only at the direct children of the tips layer and returns the first view of type
        // T, or null when there is no layer or no such view. The pointer keeps nothing alive, so
        // look the dialog up again once it has closed.
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& child : layer->getChildren())
                if (auto* view = c_Base::viewOf<T>(child.get())) return view;
        return nullptr;
    }
    // A widget of a donation level or of the donation bar, found below the node it was made on.
    static platform::NodePtr partIn(const platform::NodePtr& node, const char* name) {
        return platform::ui::LayoutReader::find(node, name);
    }
    static std::string textIn(GuildCheckBox* cell, const char* name) { return cell ? textOf(partIn(cell->node(), name)) : ""; }
    // The gain labels from the lowest up.
    std::vector<std::string> gains(const GuildDonate& view) const {
        std::vector<std::shared_ptr<platform::ui::Text>> labels;
        for (const auto& child : view.getChildren())
            if (child->getName() == GuildDonate::kGainName)
                if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(child)) labels.push_back(label);
        // Child order says nothing about where a label stands, so the labels are ordered by
        // height. The stable sort keeps child order for labels at the same height.
        std::stable_sort(labels.begin(), labels.end(),
                         [](const auto& a, const auto& b) { return a->getPositionY() < b->getPositionY(); });
        std::vector<std::string> out;
        for (const auto& label : labels) out.push_back(label->getString());
        return out;
    }
    // A missing panel or box gives 0 instead of a null dereference, so the caller's comparison
    // decides the outcome.
    static int states(const GuildDonate& view, int box) {
        return view.panel() && view.panel()->box(box) ? view.panel()->box(box)->state() : 0;
    }
};

// Width of the bar at chest 2: 111.37 for the segment up to chest 1 plus 111 for the one between
// chests 1 and 2, so 222.37.
constexpr float kToChest2 = 111.37f + 111;

class GuildDonateAtAThreshold : public GuildDonateWorldTest {
protected:
    // 100 points are exactly chest 2's threshold. Chest 1 is recorded as taken, with its number
    // written as the text "1", and three donors are listed.
    GuildDonateAtAThreshold()
        : GuildDonateWorldTest({{"point", 100},
                                {"chargeAward", {"1"}},
                                {"chargeList", {{{"name", "a"}}, {{"name", "b"}}, {{"name", "c"}}}}}) {}
};

TEST_F(GuildDonateAtAThreshold, TheScreenFillsFromTheWorldsDonationStateAndAChestNumberAsTextIsTaken) {
    auto view = open();
    EXPECT_EQ(received("allianceChargeInfo"), 1u);
    ASSERT_TRUE(view->panel());
    // 100 points complete the first two segments and add nothing of the third, so the width is
    // 222.37. An off-by-one in the comparison with the mark would show here.
    EXPECT_NEAR(view->panel()->fill(), kToChest2, 0.01) << "a point at a threshold fills exactly to its chest";
    EXPECT_EQ(textOf(partIn(view->panel()->node(), "lblProgress")), texts::get(DonateProgressPanle::kTextProgress, 100));
    EXPECT_EQ(textOf(partIn(view->panel()->node(), "lblDonors")), texts::get(DonateProgressPanle::kTextDonors, 3, 25));
    EXPECT_EQ(states(*view, 1), ProgressBox::kEmpty) << "chest \"1\" was taken";
    EXPECT_EQ(states(*view, 2), ProgressBox::kFull);
    EXPECT_EQ(states(*view, 3), ProgressBox::kClosed);
    EXPECT_EQ(states(*view, 4), ProgressBox::kClosed);
    EXPECT_TRUE(view->panel()->box(2)->effect()) << "the full chest glows";
    EXPECT_FALSE(view->panel()->box(1)->effect());
    EXPECT_EQ(textOf(platform::ui::LayoutReader::find(view->panel()->box(4)->node(), "lblNeed")), "400");
    // The signal is 1 because chest 2 is reached and not yet taken. The default of 0 makes a
    // missing key fail the check.
    EXPECT_EQ(g_guildManager->getAllianceSignal().value("charge_award", 0), 1);

    // The top panel: guild name, honour, and the experience toward level 2.
    EXPECT_EQ(textOf(view->part("lblName")), "Tide");
    EXPECT_EQ(textOf(view->part("lblHonor")), "40");
    EXPECT_EQ(textOf(view->part("lblExp")), "0/5000");

    // The levels: their lines, the gold cost, and the third locked behind VIP 2.
    EXPECT_EQ(textIn(view->cell(1), "lblProgress"), texts::get(GuildCheckBox::kTextProgress, 10));
    EXPECT_EQ(textIn(view->cell(2), "lblExp"), texts::get(GuildCheckBox::kTextExp, 60));
    EXPECT_EQ(textIn(view->cell(3), "lblHonor"), texts::get(GuildCheckBox::kTextHonor) + "+250");
    EXPECT_EQ(textIn(view->cell(1), "lblCost"), "2000");
    EXPECT_EQ(view->cell(1)->state(), GuildCheckBox::kNormal);
    EXPECT_EQ(view->cell(3)->state(), GuildCheckBox::kLocked);
    // A locked level shows its VIP line in place of the cost line, so both visibilities are
    // checked together.
    EXPECT_TRUE(partIn(view->cell(3)->node(), "lblVip")->isVisible());
    EXPECT_FALSE(partIn(view->cell(3)->node(), "costLine")->isVisible());
    EXPECT_EQ(textIn(view->cell(3), "lblVip"), texts::get(GuildCheckBox::kTextNeedVip, 2));

    // The guide walked in and speaks the thresholds; the help names them too.
    ASSERT_TRUE(view->guide());
    EXPECT_TRUE(view->guide()->node()->isVisible());
    EXPECT_TRUE(view->guide()->bubble()->isVisible());
    EXPECT_FLOAT_EQ(view->guide()->figure()->getPositionX(), GuildGuide::kFigureX);
    EXPECT_EQ(view->guide()->text(), texts::get(116066, 50) + texts::get(116067, 100) + texts::get(116068, 200) +
                                         texts::get(116069, 400));
    EXPECT_NE(view->helpText().find(texts::get(116065, 400)), std::string::npos);

    // Beyond the guild's whole day the bar is full; the chests follow the point.
    g_guildManager->updateChargeInfo({{"point", 900}});
    view->refresh(GuildDonate::Reply::kChest);
    EXPECT_FLOAT_EQ(view->panel()->fill(), DonateProgressPanle::kBarWidth);
    for (int box = 2; box <= 4; ++box) EXPECT_EQ(states(*view, box), ProgressBox::kFull) << box;
    // Here the taken list is emptied as well. With 0 points and nothing taken, each of the four
    // chests has to go back to closed, chest 1 included.
    g_guildManager->updateChargeInfo({{"point", 0}, {"chargeAward", Json::array()}});
    view->refresh(GuildDonate::Reply::kChest);
    EXPECT_FLOAT_EQ(view->panel()->fill(), 0);
    for (int box = 1; box <= 4; ++box) EXPECT_EQ(states(*view, box), ProgressBox::kClosed) << box;
    EXPECT_FALSE(view->panel()->box(2)->effect()) << "a chest leaving full loses its glow";
    EXPECT_EQ(g_guildManager->getAllianceSignal().value("charge_award", 0), 0);
}

// Checks fillWidth() on its own, without a screen or world. Its marks are the four chest
// thresholds followed by the whole day's total, and the width grows linearly within each segment
// up to 557.
TEST(GuildDonateBar, TheFillWalksTheMarksAndNeverDividesByNothing) {
    // The last mark is 25 members times 30 = 750. With these marks 150 points are half way from
    // 100 to 200, which gives 222.37 + 55.5 = 277.87.
    const std::array<int64_t, 5> plain = {50, 100, 200, 400, 750};
    // Two equal marks leave a segment with no length, where a plain interpolation would divide by
    // 0. At 99 points the bar stands at 99/100 of the first segment; at 100 it jumps past the
    // empty one to chest 2.
    const std::array<int64_t, 5> twin = {100, 100, 200, 400, 750};
    // With every mark at 0 even 0 points have reached them all, so the bar is expected full at 557
    // and not empty.
    const std::array<int64_t, 5> zeros = {0, 0, 0, 0, 0};
    const struct {
        const char* why;
        std::array<int64_t, 5> marks;
        int64_t point;
        float fill;
    } cases[] = {
        {"nothing given", plain, 0, 0},
        {"half way to chest 1", plain, 25, 111.37f / 2},
        {"at chest 1", plain, 50, 111.37f},
        {"at chest 2", plain, 100, kToChest2},
        {"half way to chest 3", plain, 150, kToChest2 + 55.5f},
        {"at the whole day", plain, 750, 557},
        {"above the whole day", plain, 10000, 557},
        {"just short of twin chests", twin, 99, 111.37f * 0.99f},
        {"at twin chests: the empty segment between them fills", twin, 100, kToChest2},
        {"past twin chests", twin, 150, kToChest2 + 55.5f},
        {"every mark at 0", zeros, 0, 557},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const float fill = DonateProgressPanle::fillWidth(c.point, c.marks);
        // A division of 0 by 0 gives NaN, so finiteness is checked separately: the failure then
        // names the cause and not just a wrong width.
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_NEAR(fill, c.fill, 0.01);
    }
}

TEST_F(GuildDonateWorldTest, ADonationPaysItsCostFliesTheGainsAndLeavesNoSecondTap) {
    auto view = open();
    view->tapLevel(2);
    // The choice shows at once, before the world has answered; the state becomes kDonated only
    // after the reply.
    EXPECT_EQ(view->cell(2)->state(), GuildCheckBox::kSelected);
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceCharge") == 1; }));
    EXPECT_TRUE(world.settle());
    // A short step on purpose: the gain labels must still be on the screen when they are read. The
    // 1.5 s further down are what lets them finish and go.
    harness().advance(0.15);
    EXPECT_EQ(gains(*view), (std::vector<std::string>{texts::get(116073, 60), texts::get(116072, 60),
                                                      texts::get(116071, 20), texts::get(GuildDonate::kTextGainTitle)}))
        << "the gains from the lowest up, the title on top";
    // Level 2 costs 50 diamonds, 200 - 50 = 150. The same reply raises honour from 40 to 100 and
    // the progress from 0 to 20.
    EXPECT_EQ(g_selfModel->getDiamond(), 150);
    EXPECT_TRUE(view->hasCharge());
    EXPECT_EQ(view->cell(2)->state(), GuildCheckBox::kDonated);
    EXPECT_FALSE(partIn(view->cell(2)->node(), "imgFrame")->isVisible());
    EXPECT_EQ(textOf(partIn(view->panel()->node(), "lblProgress")), texts::get(DonateProgressPanle::kTextProgress, 20));
    EXPECT_EQ(textOf(partIn(view->panel()->node(), "lblDonors")), texts::get(DonateProgressPanle::kTextDonors, 1, 25));
    EXPECT_EQ(textOf(view->part("lblHonor")), "100");
    // Reading with a default of 1 makes an absent charge_times fail, so the 0 must really have
    // been stored.
    EXPECT_EQ(g_guildManager->getAllianceSignal().value("charge_times", 1), 0);

    harness().advance(1.5);
    EXPECT_TRUE(gains(*view).empty()) << "the gains flew to the bar and went";
    // A different level is tapped than the one given, because one donation closes all the levels
    // for the day. The request count must stay at 1.
    view->tapLevel(1);
    harness().advance(0.3);
    EXPECT_TRUE(showsText(texts::get(GuildDonate::kTextDonated)));
    EXPECT_EQ(received("allianceCharge"), 1u);

    // Opened again, the world's state says the same.
    view = open();
    EXPECT_TRUE(view->hasCharge());
    EXPECT_EQ(view->cell(2)->state(), GuildCheckBox::kDonated);
}

class GuildDonateRefused : public GuildDonateWorldTest {
protected:
    // 100 gold is below level 1's cost of 2000 and 10 diamonds are below level 2's 50, so each
    // open level is refused for its own currency.
    GuildDonateRefused() : GuildDonateWorldTest(Json(), 100, 10) {}
};

TEST_F(GuildDonateRefused, TapsTheScreenRefusesSendNothing) {
    auto view = open();
    view->tapLevel(3);
    harness().advance(0.3);
    EXPECT_TRUE(showsText(texts::get(GuildDonate::kTextVipLocked, 2))) << "VIP 0 for a VIP 2 level";
    EXPECT_EQ(view->cell(3)->state(), GuildCheckBox::kLocked);

    view->tapLevel(1);
    harness().advance(0.3);
    EXPECT_TRUE(dialogOf<l_ObtainWay>()) << "too little gold opens the ways to gold";
    EXPECT_EQ(view->cell(1)->state(), GuildCheckBox::kSelected) << "the refused level stays chosen";

    // Choosing level 2 has to release level 1, even though neither donation went out: at most one
    // level is selected at a time.
    view->tapLevel(2);
    harness().advance(0.3);
    auto ask = tipOf<TipConfirm>();
    ASSERT_TRUE(ask) << "too few diamonds asks to top up";
    EXPECT_EQ(view->cell(1)->state(), GuildCheckBox::kNormal);
    EXPECT_EQ(view->cell(2)->state(), GuildCheckBox::kSelected);
    EXPECT_EQ(received("allianceCharge"), 0u);
}

class GuildDonateGivenToday : public GuildDonateWorldTest {
protected:
    // chargeLvl 2 says that the member gave at level 2 before the screen was opened, so the
    // refusal must come from the world's state and not from a tap in this session.
    GuildDonateGivenToday() : GuildDonateWorldTest({{"point", 20}, {"chargeLvl", 2}}) {}
};

TEST_F(GuildDonateGivenToday, EveryLevelFloatsThatTheMemberHasGiven) {
    auto view = open();
    EXPECT_EQ(view->cell(2)->state(), GuildCheckBox::kDonated);
    // Level 3 is included although VIP 0 locks it: the test expects the given-today text there
    // too.
    for (int level = 1; level <= 3; ++level) {
        view->tapLevel(level);
        harness().advance(0.3);
        EXPECT_TRUE(showsText(texts::get(GuildDonate::kTextDonated))) << level;
    }
    EXPECT_EQ(received("allianceCharge"), 0u);
}

class DailyRewardGuildMode : public GuildDonateWorldTest {
protected:
    // 100 points reach chests 1 and 2 and leave 3 and 4 closed. Nothing is taken yet, so the
    // signal has two chests behind it at the start.
    DailyRewardGuildMode() : GuildDonateWorldTest({{"point", 100}}) {}
};

TEST_F(DailyRewardGuildMode, AReachedChestIsTakenOnceAndAClosedOneCannotBe) {
    auto view = open();
    // No time passes between the two taps, so the second falls inside the 0.2 s in which the
    // screen ignores it.
    view->tapBox(2);
    view->tapBox(2);
    size_t dialogs = 0;
    // Counts over all the children, since dialogOf() stops at the first match and could not tell
    // one dialog from two.
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        dialogs += c_Base::viewOf<DailyReward>(child.get()) != nullptr;
    EXPECT_EQ(dialogs, 1u) << "a second tap within 0.2 s opens no second dialog";
    auto* dialog = dialogOf<DailyReward>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->type(), DailyReward::kGuildMode);
    EXPECT_EQ(dialog->rewardCount(), 2u);
    EXPECT_EQ(textOf(dialog->getUI("lblTip")), texts::get(DailyReward::kTextNeed, 100));
    EXPECT_EQ(textOf(dialog->getUI("lblNote")), texts::get(DailyReward::kTextNote, 3)) << "the note names index + 1";
    // Gives the dialog time to finish opening before its button is tapped through the harness.
    harness().advance(0.5);
    ASSERT_TRUE(dialog->getButton()->isVisible() && dialog->getButton()->isEnabled());
    EXPECT_FALSE(dialog->getUI("lblTaken")->isVisible());
    ASSERT_TRUE(harness().tap(*dialog->getButton()));
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceChargeAward") == 1; }));
    settle();
    EXPECT_FALSE(dialogOf<DailyReward>()) << "the dialog closed with the reply";
    EXPECT_EQ(states(*view, 2), ProgressBox::kEmpty);
    EXPECT_EQ(states(*view, 1), ProgressBox::kFull);
    // Chest 2 brings 3000 gold on top of the 5000 the role started with.
    EXPECT_EQ(g_selfModel->getGold(), 5000 + 3000);
    EXPECT_EQ(g_guildManager->getAllianceSignal().value("charge_award", 0), 1) << "chest 1 still waits";

    // The taken chest shows its label; a closed one's button is off and sends nothing.
    harness().advance(0.3);
    view->tapBox(2);
    dialog = dialogOf<DailyReward>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->getButton()->isVisible());
    EXPECT_TRUE(dialog->getUI("lblTaken")->isVisible());
    // The old dialog must be gone before the next is opened, because dialogOf() returns the first
    // one it finds.
    dialog->hide();
    harness().advance(0.3);
    view->tapBox(3);
    dialog = dialogOf<DailyReward>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->getButton()->isEnabled());
    // Calls the handler directly, past the disabled button: the handler itself has to refuse a
    // closed chest. The count staying at 1 shows that nothing was sent.
    dialog->onGetBtnClick();
    settle();
    EXPECT_EQ(received("allianceChargeAward"), 1u);
}

}  // namespace
