// The refine tab against the world: taps, long presses and the one-key choice on the
// tab's named widgets, and the requests the world receives from each, on the virtual
// clock (a press begins after 0.1 s and ticks at 0.3, 0.5, 0.7 s ...).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/l_ObtainWay.h"
#include "app/tips/OneKeyTip.h"
#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/GearWorldFixture.h"
#include "app/views/equip/PurifyFunc.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "platform/scene/Director.h"

namespace {

using platform::Json;

// Every test here opens its tab through refine() except the last, which builds one by hand to give
// it a piece the world does not own.
class PurifyFuncTest : public GearWorldFixture {
protected:
    // Opens the host view on its refine tab. Requests made while opening are cleared, so sent()
    // later lists only what the test itself caused. The pointer returned owns nothing and is null
    // when the current layer is of another type, hence the assertion after each call.
    PurifyFunc* refine(int64_t piece) {
        auto host = open<EquipFuncsView>(Json{{"selViewIndex", 2}, {"data", piece}});
        world.server().clearRequests();
        return dynamic_cast<PurifyFunc*>(host->currentLayer().get());
    }
    std::string label(PurifyFunc* tab, const char* name) { return textOf(tab->part(name)); }
    // The body of a request for one kind of stone: id and count are plain numbers. A one-key
    // request differs, joining its ids and counts into comma-separated strings.
    static Json stones(int64_t piece, int64_t stone, int64_t count) {
        return Json{{"equipID", piece}, {"itemID", stone}, {"itemCnt", count}};
    }
};

TEST_F(PurifyFuncTest, TapsAndPressesSendTheStonesOfEachCase) {
    struct Case {
        const char* why;
        int64_t piece;
        int button;
        double held;  // seconds the finger stays down
        std::vector<Json> expected;
    };
    // Button 1 spends 45505 (10 exp each) and button 2 spends 45510 (50 each). In the third case
    // the ticks at 0.3, 0.5 and 0.7 s make 50, 100 and 150, which fills the level. In the last,
    // two ticks use up both stones and the third, at 0.7 s, finds none left and sends them.
    const std::vector<Case> cases = {
        {"a tap under 0.1 s sends one stone", 202, 2, 0.05, {stones(202, 45510, 1)}},
        {"a release between 0.1 s and 0.3 s sends nothing", 202, 2, 0.2, {}},
        {"the third stone of 50 fills 150 at 0.7 s: one request of 3", 203, 2, 1.0, {stones(203, 45510, 3)}},
        {"two stones of 10 held: two local steps, then one request of 2 and no more", 207, 1, 1.6,
         {stones(207, 45505, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new tab for each case, but the world is not rebuilt: stones spent by one case stay
        // spent in the next, so added cases must count on what the earlier ones used.
        auto* tab = refine(c.piece);
        ASSERT_NE(tab, nullptr);
        press(*tab->part("btn" + std::to_string(c.button)));
        harness().advance(c.held);
        release();
        // Time for a late or repeated request to show up; without it an empty list would prove
        // little, and a second request in the last case could go unseen.
        world.pumpFor(3);
        EXPECT_EQ(sent("equipPurify"), c.expected);
    }
}

TEST_F(PurifyFuncTest, WhileAPressesRequestIsOpenItsLaterTicksSendNothing) {
    // The world holds its answer: every tick after the send finds the request open.
    world.server().onAct("equipPurify", [](const Json&, const devserver::Request&) {
        // Two stones of 10 make the exp of 20 in this reply, so the piece ends where the local
        // steps had already put it.
        auto reply = devserver::Reply::success({{"equipID", 207},
                                                {"equipData", {{"id", 30011}, {"exp", 20}}},
                                                {"itemID", {45505}},
                                                {"itemCnt", {2}}});
        // The reply is made but kept back until releaseHeld(), which keeps the request open for as
        // long as the test wants.
        reply.neverAnswer = true;
        return reply;
    });
    auto* tab = refine(207);
    ASSERT_NE(tab, nullptr);
    press(*tab->part("btn1"));  // two stones of 10 held against 200
    harness().advance(1.6);     // sent at 0.7 s; ticks at 0.9 to 1.5 s
    release();
    world.pumpFor(0.5);
    EXPECT_EQ(sent("equipPurify"), std::vector<Json>{stones(207, 45505, 2)});
    EXPECT_EQ(tab->pending().count, 2) << "still pending until the reply";
    // Only now does the reply arrive. The pending count falls to zero and the piece itself takes
    // the exp, which until here was only a local sum.
    world.server().releaseHeld();
    ASSERT_TRUE(world.pumpUntil([&] { return tab->pending().count == 0; }));
    EXPECT_EQ(g_equipManager->getEquipBySvrID(207)->getExp(), 20);
    // Counted again after the reply: settling the pending stones must not set off another request.
    EXPECT_EQ(world.server().requestCount("equipPurify"), 1u);
}

TEST_F(PurifyFuncTest, PendingStonesShowAsSpentAndTheFillingPressStaysBusyUntilItsFeedbackEnds) {
    auto* tab = refine(203);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(label(tab, "lblItemCount_2"), "10");
    EXPECT_EQ(label(tab, "lblExp"), "0/150");
    press(*tab->part("btn2"));
    // 0.55 s stops between the ticks at 0.5 and 0.7 s, so exactly two stones are pending and the
    // level is still 50 short.
    harness().advance(0.55);  // ticks at 0.3 and 0.5 s: two local steps
    EXPECT_EQ(tab->pending().count, 2);
    EXPECT_EQ(label(tab, "lblItemCount_2"), "8");
    // 2 x 50 is shown before anything is sent: the labels add the pending stones to the piece's
    // own data.
    EXPECT_EQ(label(tab, "lblExp"), "100/150");
    EXPECT_TRUE(sent("equipPurify").empty());
    // Brings the press to 0.75 s, past the tick at 0.7 s.
    harness().advance(0.2);  // the third fills the level
    EXPECT_TRUE(tab->isBusy());
    // The finger stays down to 1.35 s, over further ticks; the single request of three checked
    // below shows that they add nothing to a filled level.
    harness().advance(0.6);
    release();
    // The piece has its new level while the tab is still busy, so the data changing is no sign
    // that the tab takes input again.
    ASSERT_TRUE(world.pumpUntil([] { return g_equipManager->getEquipBySvrID(203)->getRefine() == 1; }));
    EXPECT_TRUE(tab->isBusy()) << "the level-up feedback is playing";
    // Busy, a tap sends nothing.
    harness().tap(*tab->part("btn2"));
    world.pumpFor(0.5);
    EXPECT_EQ(sent("equipPurify"), std::vector<Json>{stones(203, 45510, 3)});
    ASSERT_TRUE(world.pumpUntil([&] { return !tab->isBusy(); }, 10));
    // The labels are read after the feedback ends. The three stones used exactly the 150 exp of
    // the first level, so the bar restarts at 0 and shows the 300 of the next one.
    EXPECT_EQ(label(tab, "lblLv"), texts::get(PurifyFunc::kTextRefine, 1));
    EXPECT_EQ(label(tab, "lblItemCount_2"), "7");
    EXPECT_EQ(label(tab, "lblExp"), "0/300");
}

TEST_F(PurifyFuncTest, ARefusedRequestThatFilledTheLevelLeavesTheNextTapFree) {
    auto* tab = refine(202);
    ASSERT_NE(tab, nullptr);
    world.server().onAct("equipPurify", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("item_not_enough");
    });
    harness().tap(*tab->part("btn4"));  // one stone of 1000 fills the level of 200: busy
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("equipPurify") == 1; }));
    world.pumpFor(1);
    EXPECT_FALSE(tab->isBusy()) << "the refusal ended what the request began";
    // Drops the scripted refusal, so the second tap gets the world's own answer.
    world.server().clearActs();
    harness().tap(*tab->part("btn4"));
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("equipPurify") == 2; }));
    ASSERT_TRUE(world.pumpUntil([] { return g_equipManager->getEquipBySvrID(202)->getRefine() > 0; }));
    EXPECT_EQ(g_equipManager->getEquipBySvrID(202)->getRefine(), 2) << "1000 exp: 200 + 400, then 400 of 600";
}

// A single tab serves both halves: stones and exp are changed under it, and the second tap has to
// go by the new values rather than those at opening.
TEST_F(PurifyFuncTest, OneKeyRefusesWithoutALevelsWorthAndSendsTheDialogsFourCounts) {
    // Stones of 10 x2 only, and the piece's own 190 of 200 exp: the stones alone fall short.
    g_itemManager->updateMyItemCountByTypeID(45510, -10);
    g_itemManager->updateMyItemCountByTypeID(45520, -5);
    g_equipManager->getEquipBySvrID(202)->setExp(190);
    auto* tab = refine(202);
    ASSERT_NE(tab, nullptr);
    harness().tap(*tab->part("Onekey_Refine"));
    // The whole list is compared, so the shortage message must be the only one on the layer.
    EXPECT_EQ(platform::test::Harness::labelTexts(*g_tipManager->getTipsLayer()),
              std::vector<std::string>{texts::get(PurifyFunc::kTextOneKeyShort)});
    EXPECT_FALSE(shownOn<OneKeyTip>());

    g_itemManager->addItemByID(45520, 5);
    g_equipManager->getEquipBySvrID(202)->setExp(0);
    harness().advance(0.3);
    harness().tap(*tab->part("Onekey_Refine"));
    auto tip = tipOf<OneKeyTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getMaxCount(), 10) << "the cap of 10 less refine 0";
    // Calls the handler with a choice of its own instead of working the dialog. The two arrays
    // pair up by position, and kinds with a count of 0 are still sent. 2 x 10 + 1000 = 1020 exp
    // pays 200 and 400 and leaves 420, hence refine 2.
    tab->onOneKey(Json{45505, 45510, 45515, 45520}, Json{2, 0, 0, 1});
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("equipPurify") == 1; }));
    EXPECT_EQ(sent("equipPurify"),
              (std::vector<Json>{{{"equipID", 202}, {"itemID", "45505,45510,45515,45520"}, {"itemCnt", "2,0,0,1"}}}));
    ASSERT_TRUE(world.pumpUntil([] { return g_equipManager->getEquipBySvrID(202)->getRefine() == 2; }));

    // A one-key reply that raises no level, with no stone pending: "+0" over the bar.
    tab->onOneKey(Json{45505, 45510, 45515, 45520}, Json{0, 1, 0, 0});
    ASSERT_TRUE(world.pumpUntil([&] { return tab->getChildByName("flyAddExp") || (tab->part("imgExp") &&
                                                                                 tab->part("imgExp")->getParent()->getChildByName("flyAddExp")); }));
    auto plus = tab->part("imgExp")->getParent()->getChildByName("flyAddExp");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(platform::test::Harness::labelTexts(*plus, true), std::vector<std::string>{"+0"});
}

TEST_F(PurifyFuncTest, AtTheCapTheColumnsRepeatTheBarIsFullAndNothingIsSent) {
    // 30021 (quality 3) stops at refine 10: level 9 is finished with 1500 exp.
    g_equipManager->getEquipBySvrID(203)->setRefine(10);
    auto* tab = refine(203);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(label(tab, "lblExp"), "1500/1500") << "the exp of level 9 twice";
    // There is no next level to compare with, so the second column shows the current values again.
    EXPECT_EQ(label(tab, "lblAttrValue_1"), label(tab, "lblAttrValue_2"));
    EXPECT_EQ(label(tab, "lblAttr2Value_1"), label(tab, "lblAttr2Value_2"));
    harness().tap(*tab->part("btn2"));
    harness().advance(0.3);
    harness().tap(*tab->part("Onekey_Refine"));
    world.pumpFor(1);
    EXPECT_TRUE(sent("equipPurify").empty());
    // Both refusals may be on the layer together, so each is searched for and their order does not
    // matter.
    const auto messages = platform::test::Harness::labelTexts(*g_tipManager->getTipsLayer());
    EXPECT_NE(std::find(messages.begin(), messages.end(), texts::get(PurifyFunc::kTextCap)), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), texts::get(PurifyFunc::kTextOneKeyCap)), messages.end());
}

TEST_F(PurifyFuncTest, AStoneNotHeldOpensOneObtainWayAndSendsNothing) {
    auto* tab = refine(202);
    ASSERT_NE(tab, nullptr);
    harness().tap(*tab->part("btn3"));  // 45515: none held
    harness().advance(0.3);
    harness().tap(*tab->part("btn3"));
    world.pumpFor(0.5);
    EXPECT_TRUE(sent("equipPurify").empty());
    int panels = 0;
    // The comparison adds 1 for each child whose view is an obtain panel, so other tips on the
    // layer do not disturb the count. Two taps must still give one panel.
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren()) panels += c_Base::viewOf<l_ObtainWay>(child.get()) != nullptr;
    EXPECT_EQ(panels, 1);
}

// A piece whose own row names a cap past the refine table's last row.
class RowPiece : public Equip {
public:
    // The id is read from the row for the base class before setBase() moves the row away; from
    // then on it has to come from getConfigID().
    RowPiece(int64_t id, Json row) : Equip(row.value("ID", int64_t(0))) {
        setBase(std::move(row));
        setData(id, Json{{"id", getConfigID()}, {"refine", 10}, {"exp", 30}});
    }
};

TEST_F(PurifyFuncTest, ALevelTheTableDoesNotPriceShowsAsFullAndDividesNothing) {
    // A copy of the row, so that the raised limit below does not reach the configuration the other
    // pieces use.
    Json row = *g_equipManager->getEquipBySvrID(203)->getBase();
    row["refineLevelLimit"] = 12;  // the table prices levels up to 10
    // Refine 10 is below this row's limit of 12, so the piece is not at its cap, yet the table has
    // no price for the next level: a needed exp of 0 that the bar must not divide by.
    auto piece = std::make_shared<RowPiece>(203, row);
    auto tab = platform::ui::create<PurifyFunc>();
    platform::Director::getInstance().getRunningScene()->addChild(tab);
    tab->setData(piece, std::nullopt, nullptr);
    EXPECT_EQ(label(tab.get(), "lblExp"), "0/0");
    auto fill = tab->part("Image_30");
    ASSERT_NE(fill, nullptr);
    // Scale times content width is the width drawn, so the check holds however the bar's image is
    // sized.
    EXPECT_FLOAT_EQ(fill->getScaleX() * fill->getContentSize().width, 395) << "the bar stands full";
    // The scene was given the tab directly, without a host view, so the test takes it out again
    // itself.
    tab->removeFromParent();
}

}  // namespace
