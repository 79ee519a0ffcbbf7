// The boss widget and the boss screen's controls against a copy of the sample world: the
// killed boss with its revive countdown and killer, back to the live boss with the battle
// effect at 0; the life bar's width; the closed and open layouts with their honour rows;
// the camp panel's slide; the damage lines; the reward red point; and the challenge by real
// taps through the purchase and the camp choice into the boss battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/CorsairCampTip.h"
#include "app/tips/NewHelpTips.h"
#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/corsair/BuyBossChallengeTip.h"
#include "app/views/corsair/CorsairBoss.h"
#include "app/views/corsair/CorsairBossView.h"
#include "app/views/team/ArrangeTeam.h"
#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace {

using platform::Json;

// Opens the boss screen on a chosen server answer and checks what the widget and the controls
// draw. Tests take openData(), change the fields they care about and pass the result to script(),
// which must come before openBoss() because the screen draws the reply it gets on opening. Tests
// that need another state script again and open a new view. Time moves only through the harness,
// so countdowns, slides and rising lines are checked at exact moments.
class CorsairBossWidgetWorldTest : public ViewWorldFixture {
protected:
    explicit CorsairBossWidgetWorldTest(bool open = true)
        : ViewWorldFixture(
              [open](Json& data) {
                  data["roleDB"]["level"] = 45;
                  data["pirateBoss"] = {{"open", open}};
              },
              {&g_pirateBossManager, &g_riskManager}) {}

    // Settling lets the data reply arrive and be drawn. The extra 0.1 s counts towards later
    // timings, such as the revive countdown.
    std::shared_ptr<CorsairBossView> openBoss() {
        auto view = openView<CorsairBossView>();
        EXPECT_TRUE(world.settle());
        harness().advance(0.1);
        return view;
    }
    // The handler keeps its own copy of the data, so a test may change or drop its local
    // afterwards. A later call replaces the answer, and clearActs() brings back the world's own.
    void script(const Json& data) {
        world.server().onAct("getPirateBossData",
                             [data](const Json&, const devserver::Request&) { return Reply::success(data); });
    }
    // A live boss of level 4 with 100 + 100 of 400 life, for a role with two challenges and camp
    // 2. The killer and the 9000 life of the level before matter only once a test sets
    // bossReviveCD. The second honour entry has no name on purpose, to reach the placeholder. Each
    // call builds a new object, so changes stay within one test.
    static Json openData() {
        return {{"isOpen", true},
                {"bossInfo",
                 {{"bossID", 1},
                  {"level", 4},
                  {"monster", {100, 100}},
                  {"monsterTotalHP", 400},
                  {"lastLevelTotalHP", 9000}}},
                {"bossReviveCD", 0},
                {"killerName", "Okon"},
                {"challenge_reset_time", 100},
                {"campHonorList", Json::array({{{"name", "Mara"}, {"score", 3000}}, {{"score", 20}}})},
                {"pirateBossRoleInfo", {{"challenge_num", 2}, {"camp", 2}}}};
    }
    std::string text(const std::shared_ptr<CorsairBossView>& view, const char* name) {
        return textOf(view->part(name));
    }
    // False both for a hidden part and for one the view does not have.
    bool shown(const std::shared_ptr<CorsairBossView>& view, const char* name) {
        auto node = view->part(name);
        return node && node->isVisible();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // with the failure recorded. `settle` is the number of seconds to advance after the replies
    // are in.
    void tapPart(const std::shared_ptr<CorsairBossView>& view, const char* name, double settle = 0.5) {
        auto node = view->part(name);
        ASSERT_TRUE(node) << name;
        harness().tap(*node);
        ASSERT_TRUE(world.settle());
        harness().advance(settle);
    }
};

// The same world with the boss closed. These tests script no reply, so the screen draws the sample
// world's own closed data.
class CorsairBossClosedWidgetWorldTest : public CorsairBossWidgetWorldTest {
protected:
    CorsairBossClosedWidgetWorldTest() : CorsairBossWidgetWorldTest(false) {}
};

TEST_F(CorsairBossWidgetWorldTest, TheKilledBossCountsDownToTheNextAndThenShowsItLive) {
    Json data = openData();
    // A countdown above 0 marks the boss as killed. The block already describes the next boss,
    // level 4, so the screen shows level 4 - 1 = 3 and takes the full life from lastLevelTotalHP,
    // not from monsterTotalHP.
    data["bossReviveCD"] = 3;
    script(data);
    auto view = openBoss();
    auto boss = view->boss();
    ASSERT_TRUE(boss && boss->isVisible());
    EXPECT_EQ(text(view, "lblLevel"), "LV.3") << "the level just killed";
    EXPECT_EQ(text(view, "lblHp"), "0/9000") << "at 0 of that level's full life";
    EXPECT_TRUE(boss->isDead());
    EXPECT_TRUE(shown(view, "imgDead"));
    EXPECT_EQ(boss->part("imgIcon")->getProgram(), platform::Program::Grey);
    EXPECT_EQ(textOf(boss->part("lblReviveCD")), texts::get(122080, int64_t(3)));
    EXPECT_EQ(text(view, "lblKiller"), texts::get(122081, std::string("Okon")));
    // The part is looked up by the effect's name, and null means the effect was not added at all.
    // The same lookup finds it once the boss is live.
    EXPECT_FALSE(boss->part("eft_ui_42")) << "no battle over a killed boss";

    // With the 0.1 s spent in openBoss(), 1.1 s have passed here and the label reads 2. After two
    // more seconds the count is over.
    harness().advance(1.0);
    EXPECT_EQ(textOf(boss->part("lblReviveCD")), texts::get(122080, int64_t(2)));
    harness().advance(2.0);
    EXPECT_FALSE(boss->part("lblReviveCD")->isVisible());
    EXPECT_FALSE(shown(view, "lblKiller"));
    // The script has not changed. The same block now gives its own level and 100 + 100 of 400
    // life.
    EXPECT_EQ(text(view, "lblLevel"), "LV.4");
    EXPECT_EQ(text(view, "lblHp"), "200/400");
    EXPECT_FALSE(boss->isDead());
    EXPECT_EQ(boss->part("imgIcon")->getProgram(), platform::Program::Normal);
    auto effect = boss->part("eft_ui_42");
    ASSERT_TRUE(effect) << "the live boss carries the battle effect";
    EXPECT_FLOAT_EQ(effect->getScale(), 0.5f);
}

TEST_F(CorsairBossWidgetWorldTest, TheLifeBarIs240WideAtFullLife) {
    struct Case {
        Json monster;
        int64_t full;
        float width;
        bool dead;
    };
    // The width is 240 times the summed life over the full life, with the sum held between 0 and
    // the full life: 200 / 400 gives 120, while 800 / 400 is cut to 240. A sum of 0 or less also
    // makes the boss dead, even though bossReviveCD is 0.
    const Case cases[] = {
        {{100, 100}, 400, 120, false},
        {{400, 400}, 400, 240, false},  // more than the full life still draws 240
        {{0, 0}, 400, 0, true},
        {{-50, 0}, 400, 0, true},  // a sum below 0 counts as 0
    };
    // The reply is drawn as the screen opens, so each case scripts its own data and opens another
    // view.
    for (const Case& c : cases) {
        Json data = openData();
        data["bossInfo"]["monster"] = c.monster;
        data["bossInfo"]["monsterTotalHP"] = c.full;
        script(data);
        auto view = openBoss();
        EXPECT_FLOAT_EQ(view->boss()->hpBarWidth(), c.width) << c.monster;
        EXPECT_EQ(view->boss()->isDead(), c.dead) << c.monster;
    }
}

TEST_F(CorsairBossWidgetWorldTest, TheOpenLayoutShowsTheCampAndItsFourRows) {
    script(openData());
    auto view = openBoss();
    // The open boss stands at 320 and the closed one at 130, as the closed layout's test checks.
    EXPECT_FLOAT_EQ(view->boss()->getPositionX(), 320);
    EXPECT_TRUE(shown(view, "imgHpBg"));
    EXPECT_TRUE(view->boss()->isTouchEnabled());
    for (const char* name : {"btnTeam", "btnReport", "pnlFooter", "nodeCamp"}) EXPECT_TRUE(shown(view, name)) << name;
    for (const char* name : {"imgClosedFrame", "pnlClosed"}) EXPECT_FALSE(shown(view, name)) << name;
    auto camp = std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnCamp"));
    ASSERT_TRUE(camp);
    EXPECT_EQ(camp->getNormalFile(), "ui/corsair/Pirates_bt_009.png") << "camp 2's picture";
    EXPECT_EQ(text(view, "lblCampName1"), "Mara");
    EXPECT_EQ(text(view, "lblCampScore1"), "3000 " + texts::get(122004));
    // The list has two entries for four rows. The second has a score but no name and shows the
    // placeholder name; the fourth has no entry and shows a score of 0.
    EXPECT_EQ(text(view, "lblCampName2"), texts::get(122099)) << "an entry without a name";
    EXPECT_EQ(text(view, "lblCampScore4"), "0 " + texts::get(122004)) << "no fourth entry";

    // Camp 0 means none chosen. A second view is opened so that it draws the changed reply.
    Json noCamp = openData();
    noCamp["pirateBossRoleInfo"]["camp"] = 0;
    script(noCamp);
    view = openBoss();
    EXPECT_FALSE(shown(view, "nodeCamp")) << "no camp chosen, no camp node";
}

TEST_F(CorsairBossClosedWidgetWorldTest, TheClosedLayoutStandsTheBossAsideBesideTheLastResults) {
    // An open boss with a life of {0, 0} counts as dead, as the life bar cases show. The closed
    // layout must not draw its boss that way.
    g_pirateBossManager->setValue("bossInfo", Json{{"bossID", 1}, {"level", 2}, {"monster", {0, 0}}});
    auto view = openBoss();
    ASSERT_FALSE(view->isOpen());
    auto boss = view->boss();
    EXPECT_FLOAT_EQ(boss->getPositionX(), 130);
    EXPECT_FALSE(shown(view, "imgHpBg"));
    EXPECT_FALSE(boss->isTouchEnabled());
    EXPECT_FALSE(boss->isDead()) << "the schedule's boss is never drawn dead";
    for (const char* name : {"btnTeam", "btnReport", "pnlFooter", "nodeCamp"}) EXPECT_FALSE(shown(view, name)) << name;
    for (const char* name : {"imgClosedFrame", "pnlClosed"}) EXPECT_TRUE(shown(view, name)) << name;
    // The world's closed list is keyed "1" to "3".
    EXPECT_FALSE(text(view, "lblScheduleName1").empty());
    // The placeholder name would mean that the entry under key "1" was not found, so a different
    // name shows that the keyed list was read.
    EXPECT_NE(text(view, "lblScheduleName1"), texts::get(122099));
    EXPECT_EQ(text(view, "lblScheduleScore1"), "3000 " + texts::get(122004));
    EXPECT_EQ(text(view, "lblScheduleScore3"), "1000 " + texts::get(122004));

    // The closed layout has the name bar shifted. Switching the shift off on the same boss gives
    // the plain position to measure the 50 against.
    const float closedX = boss->part("imgNameBar")->getPositionX();
    boss->setNameBarShowSpecial(false);
    EXPECT_FLOAT_EQ(closedX - boss->part("imgNameBar")->getPositionX(), 50) << "the name bar stands 50 to the right";
}

TEST_F(CorsairBossWidgetWorldTest, TheCampPanelSlidesInAndOutAndIgnoresTapsWhileMoving) {
    script(openData());
    auto view = openBoss();
    auto panel = view->part("pnlCamp");
    // The resting position, read before any tap. The slide in must end one panel width to the
    // right of it, and the slide out exactly on it.
    const float out = panel->getPositionX();
    harness().tap(*view->part("btnCamp"));
    EXPECT_TRUE(view->isCampPanelMoving());
    harness().advance(0.1);
    // Had this tap counted, the panel would be on its way back out by the later checks. At 0.4 s
    // after the first tap it stands fully in, with the arrow turned.
    harness().tap(*view->part("btnCamp"));  // ignored: still moving
    harness().advance(0.3);
    EXPECT_FALSE(view->isCampPanelMoving());
    EXPECT_TRUE(view->isCampPanelIn());
    EXPECT_FLOAT_EQ(panel->getPositionX(), out + panel->getContentSize().width);
    EXPECT_FLOAT_EQ(view->part("imgArrow")->getRotation(), 180);
    harness().tap(*view->part("btnCamp"));
    harness().advance(0.4);
    EXPECT_FALSE(view->isCampPanelIn());
    EXPECT_FLOAT_EQ(panel->getPositionX(), out);
    EXPECT_FLOAT_EQ(view->part("imgArrow")->getRotation(), 0);
}

TEST_F(CorsairBossWidgetWorldTest, DamageLinesPopAboveTheBossRiseAndGo) {
    Json data = openData();
    // Two lines are the least that show both the place of the first and the spacing between lines.
    data["newDamageLan"] = {"Mara dealt 500", "Okon dealt 300"};
    script(data);
    auto view = openView<CorsairBossView>();
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    ASSERT_EQ(view->damageLines(), 2);
    std::vector<std::shared_ptr<platform::ui::Text>> lines;
    // The lines are added beside the title under the same parent, so they are picked from its
    // children by type and name. Keeping the pointers lets the test read the same labels again
    // after they have moved.
    for (const auto& child : view->part("lblTitle")->getParent()->getChildren())
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(child);
            label && child->getName() == "damageLine")
            lines.push_back(label);
    ASSERT_EQ(lines.size(), 2u);
    const auto boss = view->boss();
    EXPECT_FLOAT_EQ(lines[0]->getPositionX(), boss->getPositionX());
    // At 0.2 s the first line still sits exactly on the boss's top edge and has reached full
    // scale; the rise begins later.
    EXPECT_FLOAT_EQ(lines[0]->getPositionY(), boss->getPositionY() + boss->getContentSize().height);
    EXPECT_FLOAT_EQ(lines[1]->getPositionY() - lines[0]->getPositionY(), 30) << "stacked upwards";
    EXPECT_FLOAT_EQ(lines[0]->getScale(), 1);
    EXPECT_EQ(lines[0]->getTextColor().g, 220);
    // This makes 2.4 s since opening, with the lines still on their way up. By 2.7 s the view
    // counts none.
    harness().advance(2.2);
    EXPECT_GT(lines[0]->getPositionY(), boss->getPositionY() + boss->getContentSize().height) << "rising";
    harness().advance(0.3);
    EXPECT_EQ(view->damageLines(), 0);
}

TEST_F(CorsairBossWidgetWorldTest, TheRewardRedPointFollowsTheHubsFlag) {
    script(openData());
    auto view = openBoss();
    EXPECT_FALSE(shown(view, "imgRewardRed"));
    // The flag is set directly on the manager, so the test calls the redraw itself. Further down
    // onDataRsp() has to redraw the point too, which clears it without a call to updateRedPoint().
    g_riskManager->pirateBossAward = 1;
    view->updateRedPoint();
    EXPECT_TRUE(shown(view, "imgRewardRed"));
    g_riskManager->pirateBossAward = 0;
    view->onDataRsp();
    EXPECT_FALSE(shown(view, "imgRewardRed"));
}

// With no challenge left the boss opens the purchase; with challenges and no camp the camp
// choice, whose accepted camp runs the challenge again into the boss battle.
TEST_F(CorsairBossWidgetWorldTest, TheBossTapRunsThroughThePurchaseAndTheCampIntoTheBattle) {
    // The role already has camp 2 here, so the lack of challenges is the only thing between the
    // tap and the battle.
    Json none = openData();
    none["pirateBossRoleInfo"]["challenge_num"] = 0;
    script(none);
    auto view = openBoss();
    harness().tap(*view->boss());
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    auto buy = tipOf<BuyBossChallengeTip>();
    ASSERT_TRUE(buy) << "no challenge left: the purchase";
    buy->hide();
    harness().advance(0.5);

    // The scripted answer has to go before the view is opened again, or the new view would also
    // have no challenge left and the tap would lead to the purchase once more.
    world.server().clearActs();  // the world's own boss from here: five challenges, no camp
    view = openBoss();
    ASSERT_TRUE(view->isOpen());
    harness().tap(*view->boss());
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    auto camps = tipOf<CorsairCampTip>();
    ASSERT_TRUE(camps) << "no camp: the camp choice";
    // No battle may start before a camp is accepted.
    EXPECT_EQ(g_battleManager->getBattleType(), 0);
    // This picture stands for camp 2, as the selected camp shows after the confirmation.
    harness().tap(*camps->contentNode()->findByName("Image_3"));
    harness().advance(0.5);
    auto confirm = tipOf<TipConfirm>();
    ASSERT_TRUE(confirm);
    harness().tap(*confirm->contentNode()->findByName("btn2"));
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_EQ(g_pirateBossManager->getSelectedCamp(), 2);
    // The boss is not tapped a second time: accepting the camp carries on the challenge that the
    // first tap began.
    EXPECT_EQ(g_battleManager->getBattleType(), CorsairBoss::kBattleType) << "the challenge ran on into the battle";
}

TEST_F(CorsairBossWidgetWorldTest, TheHelpShopAndTeamButtons) {
    script(openData());
    auto view = openBoss();
    tapPart(view, "btnHelp");
    auto help = tipOf<NewHelpTips>();
    ASSERT_TRUE(help) << "the help";
    const auto texts = platform::test::Harness::labelTexts(*help, true);
    // The local variable does not get in the way of texts::get, because a name before :: is looked
    // up only among namespaces and types.
    EXPECT_NE(std::find(texts.begin(), texts.end(), texts::get(122097)), texts.end());
    // The help is closed first, so that it does not lie over the button tapped next.
    help->hide();
    harness().advance(0.5);

    // Cleared so that the only entry afterwards is the one the shop button makes.
    views.clear();
    tapPart(view, "btnShop");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("folder", ""), "corsair");
    EXPECT_EQ(views[0].value("view", ""), "CorsairShopView");
    // The whole object is compared, so a missing key or an extra one fails the test.
    EXPECT_EQ(views[0]["data"], (Json{{"folder", "corsair"}, {"view", "CorsairView"}}));

    // Asking for the shop was only recorded, so the boss view is still there and its next button
    // can be tapped.
    tapPart(view, "btnTeam");
    EXPECT_TRUE(tipOf<ArrangeTeam>()) << "the line-up";
}

}  // namespace
