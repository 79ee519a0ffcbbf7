// The result views of the battle scene on the virtual clock: what shows when, and that the
// continue leaves the battle once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/views/battle/ResultViewsFixture.h"
#include "app/views/battle/FailedView.h"
#include "app/views/battle/WinView.h"
#include "app/views/battle/l_FightUp.h"
#include "app/views/battle/l_Prize.h"
#include "managers/ViewInfo.h"
#include "config/GlobalConstants.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {
using Json = platform::Json;
using ResultViewsTest = ResultViewsFixture;

// Most tests here open a win or defeat view through the fixture, advance the clock step by step,
// and read node visibility, captions and the recorded scene entries. The advances within a test
// add up, so an expectation depends on the total time since the view was opened, not on the last
// step alone. Opening a view starts a new battle and clears the recorded entries, so a city count
// covers only changes made since then. The shared win record has two stars, gains in experience
// and gold, and a level that stays at 12.
Json campaignWin() {
    return {{"star", 2},
            {"changeAttr", {{"exp", 120}, {"gold", 300}, {"level", 0}}},
            {"curAttr", {{"level", 12}}},
            {"preAttr", {{"level", 12}}}};
}
}  // namespace

// The title is looked up statically from record and type, so no view is opened and no clock is
// needed.
TEST_F(ResultViewsTest, TheTitleFollowsTheStarsAndTheBattleType) {
    struct Case {
        Json record;
        int type;
        const char* title;
    };
    // Stars choose the title in the campaign and arena rows, with values outside 1 to 3 clamped: 0
    // gives the one-star title and 5 the three-star one. The type decides in the others: three
    // stars give eft_ui_10 in the campaign but eft_ui_09 in an expedition.
    const std::vector<Case> cases{
        {{{"star", 1}}, BT::BattleLevel, "eft_ui_11"},
        {{{"star", 2}}, BT::BattleLevel, "eft_ui_09"},
        {{{"star", 3}}, BT::BattleLevel, "eft_ui_10"},
        {Json::object(), BT::BattleLevel, "eft_ui_10"},  // no star: three
        {{{"star", 0}}, BT::BattleArena, "eft_ui_11"},   // nearest of 1 to 3
        {{{"star", 5}}, BT::BattleArena, "eft_ui_10"},
        {{{"star", 3}}, BT::BattleExpedition, "eft_ui_09"},
        {{{"star", 1}}, BT::BattleDungeon, "eft_ui_09"},
        {{{"star", 3}}, BT::BattleCorsair, "eft_ui_67"},
        {{{"star", 3}}, BT::BattleGuild, "eft_ui_67"},
        {{{"star", 3}}, BT::BattleCorsairBoss, "eft_ui_67"},
    };
    // The record and type are printed on failure because the rows share one expectation and could
    // not be told apart otherwise.
    for (const auto& c : cases)
        EXPECT_STREQ(WinView::titleEffect(c.record, c.type), c.title) << c.record.dump() << " type " << c.type;
}

TEST_F(ResultViewsTest, ACampaignWinShowsItsRowsThenTheMarkerAndATapLeavesOnce) {
    auto* view = open<WinView>(BT::BattleLevel, campaignWin());
    ASSERT_TRUE(view);
    harness().advance(0.1);
    EXPECT_EQ(timesPlayed("WAR_WIN_SOUND"), 1);
    // No description panel: rise at 0.5 s, rewards at 0.75 s, marker 1.2 s later.
    harness().advance(0.7);
    // 0.8 s have passed, just after the rewards start at 0.75 s.
    auto prize = _view->findByName("nodeDesc1");
    ASSERT_TRUE(prize);
    EXPECT_TRUE(prize->isVisible());
    EXPECT_FALSE(_view->findByName("nodeDesc2")->isVisible());  // half a second after the first
    // The total is now 1.3 s: past the second row at 1.25 s, but short of the marker at 1.95 s, so
    // continuing must still be refused.
    harness().advance(0.5);
    EXPECT_TRUE(_view->findByName("nodeDesc2")->isVisible());
    EXPECT_FALSE(view->canContinue());
    EXPECT_FALSE(shown(view, "imgGo"));
    harness().advance(0.8);
    EXPECT_TRUE(view->canContinue());
    EXPECT_TRUE(shown(view, "imgGo"));

    // The second call comes before the scene change has run, and must not queue another entry to
    // the city.
    view->onContinue();
    view->onContinue();
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 1);
    EXPECT_FALSE(g_battleManager->isInBattleScene());
}

TEST_F(ResultViewsTest, ATapBeforeTheMarkerDoesNothing) {
    auto* view = open<WinView>(BT::BattleLevel, campaignWin());
    ASSERT_TRUE(view);
    // At 0.5 s the marker is still 1.45 s away. The same point is tapped again at 2.6 s, so only
    // the timing differs between the ignored tap and the accepted one.
    harness().advance(0.5);
    ASSERT_TRUE(harness().tap(platform::Vec2(320, 480)));
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 0);
    harness().advance(2);
    ASSERT_TRUE(harness().tap(platform::Vec2(320, 480)));
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 1);
}

TEST_F(ResultViewsTest, AutomaticCampaignModeLeavesASecondAfterTheMarkerAndOnlyOnce) {
    g_battleManager->setAutoBarrier(true, false);
    auto* view = open<WinView>(BT::BattleLevel, campaignWin());
    ASSERT_TRUE(view);
    // The marker is up at 1.95 s, so 2 s falls inside the one-second wait; the departure is due at
    // about 2.95 s and is checked at 3.1 s.
    harness().advance(2);
    EXPECT_TRUE(view->canContinue());
    EXPECT_EQ(cityEntries(), 0);
    harness().advance(1.1);
    EXPECT_EQ(cityEntries(), 1);
    // Two more seconds would expose a timer that kept firing after the departure.
    harness().advance(2);
    EXPECT_EQ(cityEntries(), 1);
}

TEST_F(ResultViewsTest, AFriendWinShowsNoRewards) {
    auto* view = open<WinView>(BT::BattlePlayer, campaignWin());
    ASSERT_TRUE(view);
    // With no rewards to wait for, the marker comes before 0.8 s, when a campaign win has only
    // begun its first row.
    harness().advance(0.8);
    EXPECT_TRUE(view->canContinue());
    // The row must be absent from the tree, not merely hidden.
    EXPECT_FALSE(_view->findByName("nodeDesc1"));
}

TEST_F(ResultViewsTest, ALostPirateBattleOnTheWinViewTakesTheDamageTitle) {
    // The record holds damage but no star.
    auto* view = open<WinView>(BT::BattleCorsair, {{"changeAttr", {{"hurt", 5000}}}});
    ASSERT_TRUE(view);
    harness().advance(0.8);
    auto title = std::dynamic_pointer_cast<platform::ui::ImageView>(_view->findByName("imgTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getRenderFile(), "ui/public/public_667.png");
}

TEST_F(ResultViewsTest, ACampaignDefeatBreaksTheStarsAndShowsZeroRowsAndTheGrowthPanel) {
    auto* view = open<FailedView>(BT::BattleLevel, {{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 0}}},
                                                    {"curAttr", {{"level", 12}}}});
    ASSERT_TRUE(view);
    EXPECT_EQ(timesPlayed("WAR_FAIL_SOUND"), 1);
    EXPECT_EQ(textOf(view, "lblStarDesc"), "Your team was defeated");  // no battle layer held
    // The stars go one after another: by 0.55 s the first is gone and the second still stands, and
    // by 1.05 s the third is gone too.
    harness().advance(0.55);
    EXPECT_FALSE(shown(view, "imgStar1"));
    EXPECT_TRUE(shown(view, "imgStar2"));
    harness().advance(0.5);
    EXPECT_FALSE(shown(view, "imgStar3"));
    EXPECT_TRUE(shown(view, "lblStarDesc"));
    // Rise at 1.5 s, content at 1.75 s, marker and growth panel 1.2 s later.
    harness().advance(0.8);
    EXPECT_TRUE(shown(view, "nodePrize"));
    EXPECT_FALSE(shown(view, "imgTitle"));
    // Three zero attributes give two rows, so gains of zero are still listed in a defeat, though
    // not every attribute gets a row.
    EXPECT_EQ(c_Base::viewOf<l_Prize>(ui(view, "nodePrize").get())->prizeCount(), 2);
    EXPECT_FALSE(shown(view, "nodeUpFight"));
    // The total is 3.15 s, past the marker and growth panel at 2.95 s.
    harness().advance(1.3);
    EXPECT_TRUE(shown(view, "nodeUpFight"));
    EXPECT_TRUE(view->canContinue());
    view->onGoon();
    view->onGoon();
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 1);
}

TEST_F(ResultViewsTest, AGuildWarDefeatHasNeitherGrowthPanelNorExperience) {
    auto* view = open<FailedView>(BT::BattleGuildFight, {{"changeAttr", {{"gold", 0}}}});
    ASSERT_TRUE(view);
    EXPECT_FALSE(shown(view, "nodeExp"));
    // No time has passed yet, so the star is hidden from the start rather than broken. That also
    // lets the marker arrive within 2 s.
    EXPECT_FALSE(shown(view, "imgStar1"));
    harness().advance(2);
    EXPECT_TRUE(view->canContinue());
    EXPECT_FALSE(shown(view, "nodeUpFight"));
}

TEST_F(ResultViewsTest, TheRewardPanelKeepsToItsFourRows) {
    auto* view = open<WinView>(BT::BattleLevel, campaignWin());
    ASSERT_TRUE(view);
    harness().advance(0.8);
    // The reward panel is reached as the parent of the title image.
    auto* prize = c_Base::viewOf<l_Prize>(_view->findByName("imgTitle")->getParent());
    ASSERT_TRUE(prize);
    // The win has already filled some rows, so these four calls overrun the limit; the count must
    // stop at 4 and the fifth row stay hidden.
    for (int i = 0; i < 4; ++i) prize->setPrize(43001, 10);
    EXPECT_EQ(prize->prizeCount(), 4);
    EXPECT_FALSE(_view->findByName("nodeDesc5")->isVisible());
}

TEST_F(ResultViewsTest, ACampaignWinLooksRight) {
    // The role is set before the view is made, so its level and experience are there to be read.
    // The picture is taken at 3 s, after the marker.
    setRole(12, 3000);
    open<WinView>(BT::BattleLevel, campaignWin());
    harness().advance(3);
    EXPECT_TRUE(looksLike("battle_win_campaign"));
}

TEST_F(ResultViewsTest, ACampaignDefeatLooksRight) {
    setRole(12, 3000);
    open<FailedView>(BT::BattleLevel, {{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 0}}},
                                       {"curAttr", {{"level", 12}}}});
    harness().advance(3.5);
    EXPECT_TRUE(looksLike("battle_failed_campaign"));
}

TEST_F(ResultViewsTest, TheGrowthShortcutsChangeToTheCityWithTheirSystemsView) {
    struct Case {
        int type;
        int icon;
        const char* folder;
        const char* view;
    };
    const std::vector<Case> cases{
        {BT::BattleArena, 1, "mall", "ShopView"},
        {BT::BattleArena, 2, "genius", "GeniusView"},
        {BT::BattleElite, 3, "equip", "EquipView"},
        {BT::BattleLevel, 2, "team", "TeamView"},
    };
    for (const auto& c : cases) {
        // Each pass opens a fresh battle, which clears the entries, so the expected count is 1 for
        // every row of the table.
        auto* view = open<FailedView>(c.type, {{"changeAttr", {{"gold", 0}}}});
        ASSERT_TRUE(view);
        auto* panel = c_Base::viewOf<l_FightUp>(ui(view, "nodeUpFight").get());
        ASSERT_TRUE(panel);
        panel->onSystemIcon(c.icon);
        harness().step();
        ASSERT_EQ(cityEntries(), 1) << c.type << " icon " << c.icon;
        // The count asserted above guarantees a last entry to read, and a missing key falls back
        // to an empty string, which fails the comparison.
        EXPECT_EQ(entered.back().second.value("folder", ""), c.folder);
        EXPECT_EQ(entered.back().second.value("view", ""), c.view);
    }
    EXPECT_EQ(l_FightUp::systemOf(1, BT::BattleLevel), 5600);
    EXPECT_EQ(l_FightUp::systemOf(3, BT::BattleLevel), 803);
}

TEST_F(ResultViewsTest, EachGrowthShortcutIsCaptionedWithWhatItOpens) {
    struct Case {
        int type;
        std::vector<std::string> captions;
    };
    const std::vector<Case> cases{
        {BT::BattleArena, {"Summon pets", "Train pets", "Gear up"}},
        {BT::BattleLevel, {"Shop", "Team", "Bag"}},
    };
    for (const auto& c : cases) {
        auto* view = open<FailedView>(c.type, {{"changeAttr", {{"gold", 0}}}});
        ASSERT_TRUE(view);
        auto* panel = c_Base::viewOf<l_FightUp>(ui(view, "nodeUpFight").get());
        ASSERT_TRUE(panel);
        // Labels count from 1 and captions from 0, so lblSys2 is compared with captions[1].
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(textOf(panel, "lblSys" + std::to_string(i)), c.captions[static_cast<size_t>(i - 1)])
                << "type " << c.type << " shortcut " << i;
    }
}

TEST_F(ResultViewsTest, TheRewardRowsFollowTheBattleType) {
    struct Case {
        int type;
        Json record;
        int rows;
        std::string firstCaption;
    };
    // In the first row honor, one drop and two energy amounts make 4 rows. Without the extra
    // energy, the regular amount adds none, leaving 1. In the guild row the zero alliance_exp is
    // left out, giving 2.
    const std::vector<Case> cases{
        {BT::BattleEngergy,
         {{"changeAttr", {{"honor", 10}}},
          {"dropData", {{{"objectID", 43001}, {"objectCount", 5}}}},
          {"robRegularEnergy", 3},
          {"robRegularExtraEnergy", 2}},
         4, "Gained Honour:"},
        {BT::BattleEngergy, {{"changeAttr", {{"honor", 10}}}, {"robRegularEnergy", 3}}, 1, "Gained Honour:"},
        {BT::BattleGuild, {{"changeAttr", {{"hurt", 900}}}, {"alliance_honor", 4}, {"alliance_exp", 0}}, 2,
         "Damage dealt:"},
        {BT::BattleCorsairBoss, {{"changeAttr", {{"hurt", 900}, {"honor", 7}, {"prestige", 3}}}}, 3, "Damage dealt:"},
        {BT::BattleScore, {{"changeAttr", {{"Score", 75}, {"medal", 2}}}}, 2, "League points:"},
    };
    for (const auto& c : cases) {
        auto* view = open<WinView>(c.type, c.record);
        ASSERT_TRUE(view);
        harness().advance(2.5);
        auto* prize = c_Base::viewOf<l_Prize>(_view->findByName("imgTitle")->getParent());
        ASSERT_TRUE(prize);
        EXPECT_EQ(prize->prizeCount(), c.rows) << c.record.dump();
        EXPECT_EQ(textOf(prize, "lbl1"), c.firstCaption) << c.record.dump();
        if (c.type == BT::BattleCorsairBoss) {
            EXPECT_EQ(textOf(prize, "lbl2"), "Honour:");
            EXPECT_FALSE(shown(prize, "icon2"));
        }
        // Leaving the battle here ends this pass's view before the next row opens its own.
        view->onContinue();
        harness().step();
    }
}
