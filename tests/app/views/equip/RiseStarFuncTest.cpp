// The star tab against the world: the star effect, luck grade and cost rows it shows, single
// and automatic rises with the chosen cost, what ends the automatic mode (a star, a short
// cost, a refusal, a second tap, a vanished cost row) and the dialog that greets a star.
// Piece 207 (30011) stands at star 3 with 50 of 400 exp; its rows cost 1000 gold, 20
// diamonds or one fragment 50011, and give effectExp 40 toward star 4.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/GearWorldFixture.h"
#include "app/views/equip/RiseStarFunc.h"
#include "app/views/equip/RiseStarSucTip.h"
#include "config/Texts.h"
#include "data/Equip.h"

namespace {

using platform::Json;

class RiseStarFuncTest : public GearWorldFixture {
protected:
    // Replaces the opener of the top-up page with one that notes the mode asked for and returns no
    // node, so a test can check that the page was wanted without showing it.
    RiseStarFuncTest() {
        TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
            vipModes.push_back(args.arg("mode"));
            return nullptr;
        });
    }
    // The opener is registered with TipManager itself and holds this fixture's pointer, so it has
    // to be removed before the fixture goes.
    ~RiseStarFuncTest() override { TipManager::setOpener("VipTips", nullptr); }

    // Opens the host view on its star tab and forgets the requests made so far, so later counts
    // start at zero. Scripted replies are not touched, so a test may set them before or after this
    // call.
    RiseStarFunc* star(int64_t piece) {
        auto host = open<EquipFuncsView>(Json{{"selViewIndex", 3}, {"data", piece}});
        world.server().clearRequests();
        return dynamic_cast<RiseStarFunc*>(host->currentLayer().get());
    }
    // A failed assertion in here ends only this helper, and the test goes on. The clock moves 0.25
    // s after each tap, so a label checked right afterwards is seen at that later time.
    void tapAt(RiseStarFunc* tab, const std::string& path) {
        auto node = tab->at(path);
        ASSERT_NE(node, nullptr) << path;
        harness().tap(*node);
        harness().advance(0.25);
    }
    // A missing button gives "(none)" instead of a crash, so the comparison in the test fails with
    // a readable text.
    std::string buttonText(RiseStarFunc* tab, const std::string& path) {
        auto button = tab->at<platform::ui::Button>(path);
        return button ? button->getTitleText() : "(none)";
    }
    // A reply to a rise that fills `exp` of the stars at `level`.
    static void scriptRise(devserver::DevServer& server, int64_t level, int64_t exp, double critical = 0) {
        // The level and exp are captured by value because the handler runs long after this call
        // has returned. They are totals, not gains: each rise gets the same stars back, however
        // many are sent, which lets the automatic mode run on without ever gaining a star.
        server.onAct("equipStar", [=](const Json& params, const devserver::Request&) {
            return devserver::Reply::success(
                {{"equipID", 207},
                 {"equipData", {{"id", 30011}, {"star", {{"level", level}, {"exp", exp}, {"luck", 0}}}}},
                 {"itemID", params.value("type", 1) == 2 ? 43501 : 43001},
                 {"itemCnt", params.value("type", 1) == 2 ? 20 : 1000},
                 {"critical", critical}});
        });
    }
    // The texts now flying over the tab, from the nodes flyNd_1 to flyNd_8 that exist at this
    // moment. An empty result means that none has appeared yet, so the tests also use it as a
    // condition to wait on.
    std::vector<std::string> flying(RiseStarFunc* tab) {
        std::vector<std::string> texts;
        for (int n = 1; n <= 8; ++n)
            if (auto node = tab->getChildByName("flyNd_" + std::to_string(n)))
                for (const auto& text : platform::test::Harness::labelTexts(*node, true)) texts.push_back(text);
        return texts;
    }

    // The modes asked of the top-up page, in the order of the calls.
    std::vector<Json> vipModes;
};

TEST_F(RiseStarFuncTest, TheStarEffectAndLuckGradeFollowTheRows) {
    // Star 2 of 5 with 40 of 100 toward star 3 (effectExp 50, effectStar 30), rows 1 and 2 worth 120.
    const std::map<int64_t, Json> rows = {{1, {{"effectExp", 20}, {"effectStar", 40}}},
                                          {2, {{"effectExp", 30}, {"effectStar", 30}}},
                                          {3, {{"effectExp", 50}, {"effectStar", 30}, {"needExp", 100}}},
                                          {4, {{"effectExp", 60}, {"effectStar", 30}, {"needExp", 0}}}};
    // Rows 1 and 2 count in full, 20 + 40 + 30 + 30 = 120, and 40 of the 100 exp toward star 3
    // brings 50 x 40 / 100 = 20 more.
    EXPECT_EQ(RiseStarFunc::starEffectOf(rows, 2, 40), 140);
    // With no exp the sum is the bare 120; the whole effectExp of the next row is then added by
    // hand, which is how the tab's second column is reckoned.
    EXPECT_EQ(RiseStarFunc::starEffectOf(rows, 2, 0) + 50, 170);
    // Rows 1 to 3 give 60 + 60 + 80 = 200. Row 4 needs 0 exp, so its share must be skipped rather
    // than divided.
    EXPECT_EQ(RiseStarFunc::starEffectOf(rows, 3, 70), 200) << "a row that needs no exp adds no exp part";
    const Json section = {{"successDescSection", {0, 30, 60}}};
    const struct {
        int64_t luck;
        int grade;
    } grades[] = {{0, 1}, {29, 1}, {35, 2}, {60, 3}, {500, 3}};
    // The grade is the number of thresholds reached, and a threshold counts as soon as it is met:
    // 29 stays in grade 1, 35 is in grade 2, and 60 is already grade 3. Any luck above the last
    // threshold stays there.
    for (const auto& g : grades) EXPECT_EQ(RiseStarFunc::luckGrade(section, g.luck), g.grade) << g.luck;
    EXPECT_EQ(RiseStarFunc::luckGrade(Json::object(), 35), 1) << "no thresholds";

    auto* tab = star(207);
    ASSERT_NE(tab, nullptr);
    // Rows 1 to 3 give 180; 40 x 50 / 400 of row 4 adds 5.
    EXPECT_EQ(tab->textAt("Panel_2/Panel_4/Text_3"), "+185");
    // The 180 of the finished rows plus row 4's whole effectExp of 40: the effect just before the
    // star is gained.
    EXPECT_EQ(tab->textAt("Panel_2/Panel_5/Text_3"), "+220");
    // What gaining the star adds on top: 220 + 80 = 300, the base of star 4.
    EXPECT_EQ(tab->textAt("Panel_2/Panel_5/Text_5"), "+80");
    EXPECT_EQ(tab->textAt("Panel_3/Panel_1/Text_1"), "50/400");
    EXPECT_EQ(tab->textAt("Panel_3/Panel_1/Text_3"), texts::get(RiseStarFunc::kTextGrade1));
    EXPECT_EQ(tab->textAt("Panel_3/Panel_1/Panel_2/Text_2"), "1000");
    EXPECT_EQ(tab->textAt("Panel_3/Panel_1/Panel_3/Text_2"), "20");
    EXPECT_EQ(tab->textAt("Panel_3/Panel_1/Panel_4/Text_2"), "1/0") << "one fragment needed, none held";
    // Image_2 marks the chosen cost, and gold is chosen when the tab opens.
    EXPECT_TRUE(tab->at("Panel_3/Panel_1/Panel_2/Image_2")->isVisible());
    EXPECT_FALSE(tab->at("Panel_3/Panel_1/Panel_3/Image_2")->isVisible());
}

TEST_F(RiseStarFuncTest, ARowWithoutADiamondCostHidesItsRowAndAThreeStarPieceShowsThree) {
    auto* tab = star(209);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->at("Panel_3/Panel_1/Panel_3")->isVisible());
    // With the diamond row gone, the gold and fragment rows take these two heights, so no gap is
    // left between them.
    EXPECT_EQ(tab->at("Panel_3/Panel_1/Panel_2")->getPositionY(), 115);
    EXPECT_EQ(tab->at("Panel_3/Panel_1/Panel_4")->getPositionY(), 75);
    // The surplus stars are taken out of the tree, not just hidden, so at() finds null. Drawing
    // again must cope with their absence and must not take out further ones, which a single
    // drawing would not show.
    for (int redraw = 0; redraw < 3; ++redraw) {
        tab->setData(g_equipManager->getEquipBySvrID(209));
        EXPECT_EQ(tab->at("Panel_1/Image_4"), nullptr);
        EXPECT_EQ(tab->at("Panel_1/Image_8"), nullptr);
        EXPECT_NE(tab->at("Panel_1/Image_6"), nullptr);
    }
    EXPECT_EQ(tab->textAt("Panel_2/Panel_4/Text_3"), "+3.0%") << "star 1 of 30041: 100 + 200 hundredths";

    // The dialog that greets its second star shows three stars on each side too.
    TipManager::TipArgs args;
    args.record = g_equipManager->getEquipBySvrID(209);
    // The dialog gets the piece as it is now in the record and the stars before the rise in the
    // data; its left side is worked out from these old stars.
    args.data = std::make_shared<const Json>(Json{{"oldStar", {{"level", 0}, {"exp", 50}}}});
    ASSERT_TRUE(g_tipManager->showTipLayer(RiseStarFunc::kSuccessTip, args));
    auto tip = tipOf<RiseStarSucTip>();
    ASSERT_NE(tip, nullptr);
    for (const char* side : {"Panel_1/Panel_3/", "Panel_1/Panel_4/"}) {
        int shown = 0;
        // Each visible star adds 1. The dialog hides its surplus stars where the tab removes them,
        // so all five can be looked up here.
        for (int k = 1; k <= 5; ++k) shown += tip->part(side + std::string("Image_") + std::to_string(k))->isVisible();
        EXPECT_EQ(shown, 3) << side;
    }
    // With the first image hidden, the three shown are not simply the first three of the row.
    EXPECT_FALSE(tip->part("Panel_1/Panel_3/Image_1")->isVisible());
    EXPECT_EQ(tip->text("Panel_1/Panel_3/Text_3"), "+0.5%") << "no star, 50 of 100 toward the first: 100 x 50 / 100";
}

TEST_F(RiseStarFuncTest, ASingleRisePaysTheChosenCostAndTheTabRedrawsAfterTheCountUp) {
    auto* tab = star(207);
    ASSERT_NE(tab, nullptr);
    tapAt(tab, "Panel_3/Panel_1/Button_1");
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("equipStar") == 1; }));
    EXPECT_EQ(sent("equipStar"), (std::vector<Json>{{{"equipID", 207}, {"type", 1}}}));
    // The gold falls as soon as the reply is taken in, while the labels wait for the count-up;
    // this is why the test runs on for 4 s before it reads them.
    ASSERT_TRUE(world.pumpUntil([] { return g_selfModel->getGold() == 100000 - 1000; }));
    world.pumpFor(4);
    // effectExp 40 on top of the 50 exp at the start. The effect follows: 180 + 40 x 90 / 400 =
    // 189.
    EXPECT_EQ(tab->textAt("Panel_3/Panel_1/Text_1"), "90/400");
    EXPECT_EQ(tab->textAt("Panel_3/Panel_1/Text_4"), texts::get(RiseStarFunc::kTextLuck, "10"));
    EXPECT_EQ(tab->textAt("Panel_2/Panel_4/Text_3"), "+189");
}

TEST_F(RiseStarFuncTest, TheAutomaticModeKeepsTheChosenCostAndStopsWhenItRunsShort) {
    // 30 diamonds pay for one rise of 20; the second finds 10 and opens the top-up page.
    auto* tab = star(207);
    ASSERT_NE(tab, nullptr);
    // Tapping the box of the diamond row makes it the chosen cost, type 2 in the request.
    tapAt(tab, "Panel_3/Panel_1/Panel_3/Image_1");
    EXPECT_EQ(tab->chosenCost(), 2);
    tapAt(tab, "Panel_3/Panel_1/Button_2");
    EXPECT_EQ(buttonText(tab, "Panel_3/Panel_1/Button_2"), texts::get(RiseStarFunc::kTextStop));
    ASSERT_TRUE(world.pumpUntil([&] { return !tab->isAuto(); }, 10));
    // A redraw lies between the two rises. Had it put the choice back to gold, a second request,
    // of type 1, would be in this list.
    EXPECT_EQ(sent("equipStar"), (std::vector<Json>{{{"equipID", 207}, {"type", 2}}}))
        << "the redraw kept diamonds; the second rise found them short";
    EXPECT_EQ(vipModes, std::vector<Json>{2});
    EXPECT_EQ(buttonText(tab, "Panel_3/Panel_1/Button_2"), texts::get(RiseStarFunc::kTextAuto));
    // Running short ends the mode but leaves the choice with the player.
    EXPECT_EQ(tab->chosenCost(), 2);
}

TEST_F(RiseStarFuncTest, WhatEndsTheAutomaticMode) {
    struct Case {
        const char* why;
        std::function<void(devserver::DevServer&)> script;
        size_t rises;  // requests before the mode ends
    };
    // Both replies come to the first rise, so one request is expected in each case. The star case
    // answers with level 4, one above the piece's 3.
    const std::vector<Case> cases = {
        {"an error reply", [](devserver::DevServer& server) {
             server.onAct("equipStar", [](const Json&, const devserver::Request&) {
                 return devserver::Reply::error("role_gold_not_enough");
             });
         }, 1},
        {"a star gained", [](devserver::DevServer& server) { scriptRise(server, 4, 10, 2); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.script(world.server());
        auto* tab = star(207);
        ASSERT_NE(tab, nullptr);
        tapAt(tab, "Panel_3/Panel_1/Button_2");
        ASSERT_TRUE(world.pumpUntil([&] { return !tab->isAuto(); }, 10));
        // The mode has ended, but a rise set going earlier could still be sent; 3 s more shows
        // that none is.
        world.pumpFor(3);
        EXPECT_EQ(world.server().requestCount("equipStar"), c.rises);
        EXPECT_EQ(buttonText(tab, "Panel_3/Panel_1/Button_2"), texts::get(RiseStarFunc::kTextAuto));
        // Neither the script nor a tip may reach the next case: the star case opens the success
        // dialog, which would otherwise still be there for what follows.
        world.server().clearActs();
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
    }

    // The last star reached: the automatic mode finds no next row and sends nothing.
    g_equipManager->getEquipBySvrID(209)->getData()["star"] = {{"level", 3}, {"exp", 0}};
    g_equipManager->getEquipBySvrID(209)->setData(209, g_equipManager->getEquipBySvrID(209)->getData());
    auto* last = star(209);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->at("Panel_3/Panel_2")->isVisible()) << "the maximum panel";
    // Calls the handler of the automatic mode directly: it must leave the mode off by itself when
    // the piece has no next row.
    last->onOneKey();
    world.pumpFor(1);
    EXPECT_FALSE(last->isAuto());
    EXPECT_EQ(world.server().requestCount("equipStar"), 0u);

    // The player's second tap.
    scriptRise(world.server(), 3, 60);
    auto* tab = star(207);
    tapAt(tab, "Panel_3/Panel_1/Button_2");
    // Flying texts mean that the first rise has been answered, so the second tap comes while the
    // mode is between rises.
    ASSERT_TRUE(world.pumpUntil([&] { return !flying(tab).empty(); }));
    EXPECT_TRUE(tab->isAuto());
    tapAt(tab, "Panel_3/Panel_1/Button_2");
    EXPECT_FALSE(tab->isAuto());
    // Taken right after the stop, so a rise that was already planned and still goes out would show
    // as a higher count below.
    const size_t rises = world.server().requestCount("equipStar");
    world.pumpFor(3);
    EXPECT_FALSE(tab->isAuto());
    EXPECT_EQ(world.server().requestCount("equipStar"), rises);
}

TEST_F(RiseStarFuncTest, AStarGainedShowsItsGainThenOpensTheDialogAfterTheRedraw) {
    // From 50 of 400 at star 3 to 10 of star 4's exp: 350 + 10 gained, critical 2.
    scriptRise(world.server(), 4, 10, 2);
    auto* tab = star(207);
    ASSERT_NE(tab, nullptr);
    tapAt(tab, "Panel_3/Panel_1/Button_1");
    // The tab pauses itself between the reply and the end of the hit effect.
    ASSERT_TRUE(world.pumpUntil([&] { return tab->isPaused(); })) << "the hit effect plays first";
    tapAt(tab, "Panel_3/Panel_1/Button_1");
    EXPECT_EQ(world.server().requestCount("equipStar"), 1u) << "a rise while paused is ignored";
    ASSERT_TRUE(world.pumpUntil([&] { return !flying(tab).empty(); }));
    EXPECT_FALSE(tab->isPaused());
    // One reading serves both checks, since the flying nodes may change as the clock runs. The
    // variable bears the name of the texts namespace, but a name before :: ignores variables, so
    // texts::get still finds the function.
    const auto texts = flying(tab);
    EXPECT_NE(std::find(texts.begin(), texts.end(), texts::get(RiseStarFunc::kTextExpUp) + "360"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), texts::get(RiseStarFunc::kTextCritical, "2")), texts.end());
    EXPECT_EQ(tipOf<RiseStarSucTip>(), nullptr) << "not before the redraw";
    // The dialog follows the redraw by itself. It compares the stars kept from before the rise
    // with those the piece has now.
    ASSERT_TRUE(world.pumpUntil([] { return tipOf<RiseStarSucTip>() != nullptr; }, 6));
    auto tip = tipOf<RiseStarSucTip>();
    // Before: star 3 with 50 exp (180 + 5); after: star 4 with 10 of 500 (300 + 1).
    EXPECT_EQ(tip->text("Panel_1/Panel_3/Text_3"), "+185");
    EXPECT_EQ(tip->text("Panel_1/Panel_4/Text_3"), "+301");
}

TEST_F(RiseStarFuncTest, AVanishedCostRowChoosesTheFirstShownAndStopsTheAutomaticMode) {
    // The replies keep the piece at star 3, so no star gained can end the mode before the cost row
    // vanishes.
    scriptRise(world.server(), 3, 60);
    auto* tab = star(207);
    ASSERT_NE(tab, nullptr);
    tapAt(tab, "Panel_3/Panel_1/Panel_3/Image_1");
    tapAt(tab, "Panel_3/Panel_1/Button_2");
    ASSERT_TRUE(tab->isAuto());
    // Gives the open tab another piece in the middle of the automatic mode. The chosen diamond row
    // is no longer there, so the choice falls back to gold, the first row shown.
    tab->setData(g_equipManager->getEquipBySvrID(209));  // a row without diamonds
    EXPECT_EQ(tab->chosenCost(), 1);
    EXPECT_TRUE(tab->at("Panel_3/Panel_1/Panel_2/Image_2")->isVisible());
    EXPECT_FALSE(tab->isAuto()) << "no automatic rise pays with a cost the player did not pick";
}

}  // namespace
