// The panels of the result views: the reward rows by battle type, the experience bar, the
// pirate boss's event lines, the guild war's totals and the description panels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/RichLabel.h"
#include "app/views/battle/FailedView.h"
#include "app/views/battle/ResultViewsFixture.h"
#include "app/views/battle/WinView.h"
#include "app/views/battle/l_Prize.h"
#include "platform/scene/Label.h"

namespace {
using Json = platform::Json;
using ResultPanelsTest = ResultViewsFixture;

// Only the name and the rank matter to the panels, so the first argument is the same 9 for every
// opponent.
ArenaPlayer opponent(const char* name, int64_t rank) {
    ArenaPlayer player(9, rank, ArenaPlayer::ArenaChallenge);
    player.name = name;
    return player;
}

// The reward panel is recognised by its title image, whose parent node carries the l_Prize view.
// Null means the panel has not been put up yet, and the description panel test relies on that.
l_Prize* prizeOf(const std::shared_ptr<platform::Node>& view) {
    auto title = view->findByName("imgTitle");
    return title ? c_Base::viewOf<l_Prize>(title->getParent()) : nullptr;
}

// A missing widget gives -1, which lies outside every share of the bar, so the checks fail instead
// of passing by chance.
float scaleXOf(c_Base* view, const std::string& name) {
    auto n = view->getUI(name);
    return n ? n->getScaleX() : -1;
}
}  // namespace

// The bar runs from (have - gained) / need to have / need, both held between 0 and 1. With 50
// held, 20 gained and 100 needed that is 0.3 to 0.5; with 10 held and 40 gained the start would be
// -0.3 and becomes 0.
TEST_F(ResultPanelsTest, TheExperienceSharesStayWithinTheBar) {
    struct Case {
        int64_t have, gained, need;
        double from, to;
    };
    const std::vector<Case> cases{
        {50, 20, 100, 0.3, 0.5},
        {10, 40, 100, 0, 0.1},     // more gained than held: a level was crossed
        {250, 0, 100, 1, 1},       // more held than needed
        {30, 10, 0, 1, 1},         // the top level or a level without a row: full
        {-5, 0, 100, 0, 0},
    };
    for (const auto& c : cases) {
        const auto s = l_Prize::expShares(c.have, c.gained, c.need);
        EXPECT_DOUBLE_EQ(s.from, c.from) << c.have << " " << c.gained << " " << c.need;
        EXPECT_DOUBLE_EQ(s.to, c.to) << c.have << " " << c.gained << " " << c.need;
    }
}

TEST_F(ResultPanelsTest, TheExperienceBarGrowsToTheHeldShare) {
    // The share held is 4225 / 8450 = 0.5. The battle brought 845 of it, so the bar starts from
    // 3380 / 8450 = 0.4.
    setRole(12, 4225);  // level 12 needs the 8450 of level 13's row
    auto* view = open<WinView>(BT::BattleLevel, {{"changeAttr", {{"exp", 845}, {"gold", 10}, {"level", 0}}},
                                                 {"curAttr", {{"level", 12}}},
                                                 {"preAttr", {{"level", 12}}}});
    ASSERT_TRUE(view);
    harness().advance(0.8);
    auto* prize = prizeOf(_view);
    ASSERT_TRUE(prize);
    EXPECT_EQ(textOf(prize, "lblExp"), "4225/8450");
    // The moving bar still stands near its start, while imgExpAdd already marks the end it will
    // grow to.
    EXPECT_NEAR(scaleXOf(prize, "imgExpBar"), 0.4, 0.02);
    EXPECT_FLOAT_EQ(scaleXOf(prize, "imgExpAdd"), 0.5f);
    EXPECT_FALSE(shown(prize, "nodeExp"));  // after the second row
    harness().advance(1.6);
    EXPECT_TRUE(shown(prize, "nodeExp"));
    EXPECT_NEAR(scaleXOf(prize, "imgExpBar"), 0.5, 0.001);
}

TEST_F(ResultPanelsTest, AfterALevelUpTheBarFillsTheOldLevelThenStartsAgain) {
    // Level 11 needed 7200 (level 12's row); 1000 were gained, 200 are held at level 12.
    setRole(12, 200);
    auto* view = open<WinView>(BT::BattleLevel, {{"changeAttr", {{"exp", 1000}, {"level", 1}}},
                                                 {"curAttr", {{"level", 12}}},
                                                 {"preAttr", {{"level", 11}}}});
    ASSERT_TRUE(view);
    harness().advance(0.8);
    auto* prize = prizeOf(_view);
    ASSERT_TRUE(prize);
    // The experience before the battle comes out as 200 - 1000 + 7200 = 6400. The marker stands at
    // 1, because the old level is filled to its end first.
    EXPECT_EQ(textOf(prize, "lblExp"), "6400/7200");
    EXPECT_FLOAT_EQ(scaleXOf(prize, "imgExpAdd"), 1);
    harness().advance(1.6);
    // The second run has begun: the text has changed to the new level's need and the bar grows
    // from empty to 200 / 8450.
    EXPECT_EQ(textOf(prize, "lblExp"), "200/8450");
    harness().advance(1.6);
    EXPECT_NEAR(scaleXOf(prize, "imgExpBar"), 200.0 / 8450, 0.001);
}

TEST_F(ResultPanelsTest, ARiseOfTwoLevelsKeepsTheBarOnTheBar) {
    // The experience before the battle comes out below 0: the bar starts empty.
    setRole(13, 100);
    // Even with the 7200 and 8450 of both crossed levels added, 100 - 20000 comes to -4250, so the
    // starting share has to be cut off at 0.
    auto* view = open<WinView>(BT::BattleLevel, {{"changeAttr", {{"exp", 20000}, {"level", 1}}},
                                                 {"curAttr", {{"level", 13}}},
                                                 {"preAttr", {{"level", 11}}}});
    ASSERT_TRUE(view);
    harness().advance(0.8);
    auto* prize = prizeOf(_view);
    ASSERT_TRUE(prize);
    // The lower bound also catches a missing bar, for which scaleXOf gives -1.
    EXPECT_GE(scaleXOf(prize, "imgExpBar"), 0);
    EXPECT_LE(scaleXOf(prize, "imgExpBar"), 1);
}

// The daily copy puts all its drops into one row, named after the first of them; the BattleMiJing
// cases give each drop a row. That is why three pieces with two different ids read "Bronze Blade"
// and 3.
TEST_F(ResultPanelsTest, MoreRowsByBattleType) {
    struct Case {
        int type;
        Json record;
        std::vector<std::string> captions;
        std::vector<std::string> values;
    };
    const std::vector<Case> cases{
        // A daily copy whose first drop is gold: the gold row alone.
        {BT::BattleDailyCopy,
         {{"changeAttr", {{"gold", 500}}}, {"dropData", {{{"objectID", 43001}, {"objectCount", 500}}}}},
         {"Gained Gold:"},
         {"500"}},
        // Equipment comes one piece to a drop: the row counts the drops.
        {BT::BattleDailyCopy,
         {{"dropData", {{{"objectID", 30001}, {"objectCount", 1}}, {{"objectID", 30001}, {"objectCount", 1}},
                        {{"objectID", 30002}, {"objectCount", 1}}}}},
         {"Gained Bronze Blade:"},
         {"3"}},
        {BT::BattleMiJing,
         {{"dropData", {{{"objectID", 43001}, {"objectCount", 100}}, {{"objectID", 43501}, {"objectCount", 2}}}}},
         {"Gained Gold:", "Gained Diamonds:"},
         {"100", "2"}},
        {BT::BattleMiJing, {{"dropData", {{{"objectID", 43001}, {"objectCount", 100}}}}}, {"Gained Gold:"}, {"100"}},
    };
    for (const auto& c : cases) {
        auto* view = open<WinView>(c.type, c.record);
        ASSERT_TRUE(view);
        harness().advance(3);
        auto* prize = prizeOf(_view);
        ASSERT_TRUE(prize);
        // The count is checked first, so a row too many fails here although no caption in the case
        // would mention it.
        ASSERT_EQ(prize->prizeCount(), static_cast<int>(c.captions.size())) << c.record.dump();
        for (size_t i = 0; i < c.captions.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(textOf(prize, "lbl" + n), c.captions[i]) << c.record.dump();
            EXPECT_EQ(textOf(prize, "value" + n), c.values[i]) << c.record.dump();
        }
        EXPECT_FALSE(shown(prize, "nodeExp"));
        // Leaves the view the way a player would, so the next case opens its battle without this
        // one's view in the way.
        view->onContinue();
        harness().step();
    }
}

TEST_F(ResultPanelsTest, TheDailyCopysRowStandsInTheMiddle) {
    auto* view = open<WinView>(BT::BattleDailyCopy, {{"changeAttr", {{"gold", 500}}}});
    ASSERT_TRUE(view);
    harness().advance(3);
    auto* prize = prizeOf(_view);
    ASSERT_TRUE(prize);
    auto caption = prize->getUI("lbl1");
    auto value = prize->getUI("value1");
    // The caption ends at its position and the value begins at its own, so the row reaches from
    // the caption's position less its width to the value's position plus its width.
    const float left = caption->getPositionX() - caption->getContentSize().width;
    const float right = value->getPositionX() + value->getContentSize().width;
    // The sum of both edges is compared rather than their middle: the added terms cancel to 640,
    // twice 320. The tolerance of 2 is therefore one unit for the middle.
    EXPECT_NEAR(left + right, 640 - 35 - 32 + 35 + 32, 2);  // centred on 320
}

TEST_F(ResultPanelsTest, ACritShowsItsTextAndColour) {
    // The two rewards carry different crit levels, so one view covers both a level that has a text
    // and one that has none.
    auto* view = open<WinView>(BT::BattleExpedition, {{"changeAttr", {{"gold", 500}, {"goldCrit", 4}, {"titan", 3}, {"titanCrit", 1}}}});
    ASSERT_TRUE(view);
    harness().advance(4);
    auto* prize = prizeOf(_view);
    ASSERT_TRUE(prize);
    auto crit = std::dynamic_pointer_cast<platform::ui::Text>(prize->getUI("lblCrit1"));
    ASSERT_TRUE(crit);
    EXPECT_TRUE(crit->isVisible());
    EXPECT_EQ(crit->getString(), g_uiHelper->getCritString(4));
    // Without this check the comparison above would also hold if both strings were empty.
    EXPECT_FALSE(crit->getString().empty());
    EXPECT_TRUE(shown(prize, "lblCrit2"));  // level 1: shown, without text
    EXPECT_EQ(textOf(prize, "lblCrit2"), "");
}

TEST_F(ResultPanelsTest, ThePirateBossEventLinesFollowTheRows) {
    // Three plain values give three rows, and the boss events follow as lines. The kill entry
    // holds two objects but still makes one line, so with the luck line and the closing line there
    // are three.
    Json record = {{"changeAttr",
                    {{"hurt", 900},
                     {"honor", 7},
                     {"prestige", 3},
                     {"bossEvents",
                      {{"luck", {{{"objectID", 43001}, {"objectCount", 50}}}},
                       {"kill", {{{"objectID", 43001}, {"objectCount", 80}}, {{"objectID", 43501}, {"objectCount", 1}}}}}}}}};
    auto* view = open<WinView>(BT::BattleCorsairBoss, record);
    ASSERT_TRUE(view);
    harness().advance(0.8);
    auto* prize = prizeOf(_view);
    ASSERT_TRUE(prize);
    const auto& lines = prize->eventLines();
    ASSERT_EQ(lines.size(), 3u);  // luck, kill, the closing line
    // Three rows take 0, 0.5 and 1 s; the lines follow half a second apart.
    EXPECT_FALSE(lines[0]->isVisible());
    // At 2.4 seconds the first line is up and the second is not; one more second brings the rest,
    // so the lines come singly and in order.
    harness().advance(1.6);
    EXPECT_TRUE(lines[0]->isVisible());
    EXPECT_FALSE(lines[1]->isVisible());
    harness().advance(1.0);
    EXPECT_TRUE(lines[2]->isVisible());
    // The y axis points up, so falling values mean that each line stands below the one before it.
    EXPECT_GT(lines[0]->getPositionY(), lines[1]->getPositionY());
    EXPECT_GT(lines[1]->getPositionY(), lines[2]->getPositionY());
    auto luck = std::dynamic_pointer_cast<RichLabel>(lines[0]);
    ASSERT_TRUE(luck);
    // The line is compared with its markup, which gives the caption and the reward different
    // colours; the reward is written as name, x and count.
    EXPECT_EQ(luck->getTextStr().value_or(""), "[fontColor=f0ddbc]Lucky strike: [/fontColor][fontColor=ff6600]Goldx50[/fontColor]");
    EXPECT_FALSE(shown(prize, "nodeExp"));
}

TEST_F(ResultPanelsTest, AGuildWarWinShowsItsTotalsInsteadOfExperience) {
    // Both totals come from the battle manager and not from the record, whose changeAttr is empty,
    // so they have to be set before the view opens.
    g_battleManager->setGuildScore(40);
    g_battleManager->setGuildDamage(12345);
    auto* view = open<WinView>(BT::BattleGuildFight, {{"changeAttr", Json::object()}});
    ASSERT_TRUE(view);
    harness().advance(1);
    auto* prize = prizeOf(_view);
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->prizeCount(), 0);
    EXPECT_TRUE(shown(prize, "nodeDesc5"));
    EXPECT_EQ(textOf(prize, "Text_score"), "40");
    EXPECT_EQ(textOf(prize, "Text_damage"), "12345");
    EXPECT_FALSE(shown(prize, "nodeExp"));
}

TEST_F(ResultPanelsTest, WithoutItsTitleThePanelStands75Higher) {
    const Json record = {{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 0}}}, {"curAttr", {{"level", 12}}}};
    enterBattle(BT::BattleLevel);
    // Builds the panel directly, without a win view around it. Both panels get the same record on
    // the same scene, so the title flag alone can account for any difference.
    auto make = [&](bool withTitle) {
        auto panel = c_Base::createNode_ccs(l_Prize::NAME);
        platform::Director::getInstance().getRunningScene()->addChild(panel);
        auto* prize = c_Base::viewOf<l_Prize>(panel.get());
        prize->setData(record, withTitle);
        return prize;
    };
    auto* with = make(true);
    auto* without = make(false);
    harness().advance(2);
    EXPECT_FLOAT_EQ(with->getHeight() - without->getHeight(), 75);
    // Without the title the contents move up by the 75 that the panel's height loses, so a larger
    // y is expected for the panel without it.
    EXPECT_FLOAT_EQ(without->getUI("nodeDesc1")->getPositionY() - with->getUI("nodeDesc1")->getPositionY(), 75);
    EXPECT_FLOAT_EQ(without->getUI("nodeExp")->getPositionY() - with->getUI("nodeExp")->getPositionY(), 75);
    EXPECT_FALSE(shown(without, "imgTitle"));
}

TEST_F(ResultPanelsTest, TheDescriptionPanelsSayWhatTheBattleWasAbout) {
    // Each description panel reads from the manager of its own battle type and not from the
    // record, so all four are filled before the first view opens.
    g_arenaManager->setRank(120);
    g_leagueManager->setScoreDB({{"ScoreMatchInfo", {{"WinNum", 4}, {"CampID", 2}}}});
    g_energyManager->saveOpponentInfo(1, 9, "[fontColor=ff0000]Rex");
    g_miJingManager->setFightMapIndexAndInfo(3, {{"detail", {{"baseInfo", {{"name", "Mira"}}}}}});
    struct Case {
        int type;
        std::function<void(c_Base*)> check;
    };
    const std::vector<Case> cases{
        {BT::BattleArena,
         [&](c_Base* panel) {
             EXPECT_EQ(textOf(panel, "lblName"), "Kato");
             // The player stood at 120 and beat an opponent at 80. A smaller number is the better
             // rank, so the box shows the climb from 120 to 80.
             EXPECT_EQ(textOf(panel, "lblOldLv"), "120");
             EXPECT_EQ(textOf(panel, "lblLv"), "80");
             EXPECT_TRUE(shown(panel, "nodePanel"));
             auto desc = panel->getUI("lblDesc");
             auto name = panel->getUI("lblName");
             const float left = desc->getPositionX();
             const float right = name->getPositionX() + name->getContentSize().width;
             // The description and the name are laid out as one line centred on 320, whatever the
             // length of the name, with a gap of 3 between them.
             EXPECT_NEAR(left + right, 640, 1);
             EXPECT_NEAR(name->getPositionX() - (left + desc->getContentSize().width), 3, 0.01);
         }},
        {BT::BattleScore, [&](c_Base* panel) { EXPECT_EQ(textOf(panel, "lblName"), "Wins: 4"); }},
        {BT::BattleEngergy,
         [&](c_Base* panel) {
             auto line = std::dynamic_pointer_cast<RichLabel>(panel->getUI("n1")->getChildren().front());
             ASSERT_TRUE(line);
             // The opponent's name is shown as written, markup and all.
             std::string shownText;
             // Puts together the text the player really sees from the label's pieces. If the name
             // had been read as markup, its tag would be missing from them.
             for (const auto& sprite : line->getSpriteArray())
                 if (auto label = std::dynamic_pointer_cast<platform::Label>(sprite)) shownText += label->getString();
             EXPECT_NE(shownText.find("[fontColor=ff0000]Rex"), std::string::npos) << shownText;
         }},
        {BT::BattleMiJing,
         [&](c_Base* panel) {
             EXPECT_EQ(textOf(panel, "Text_3"), "Mira");
             auto first = panel->getUI("Text_2");
             auto last = panel->getUI("Text_20");
             // Three texts form one centred line here, so its edges are the start of the first and
             // the end of the last.
             EXPECT_NEAR(first->getPositionX() + last->getPositionX() + last->getContentSize().width, 640, 1);
         }},
    };
    for (const auto& c : cases) {
        g_arenaManager->setCurOpponent(opponent("Kato", 80));
        auto* view = open<WinView>(c.type, {{"changeAttr", {{"honor", 5}}}});
        ASSERT_TRUE(view);
        harness().advance(0.6);
        c_Base* panel = nullptr;
        // Takes the view that is not the reward panel, looking below "root" if the layout has such
        // a node and directly below the view otherwise.
        for (const auto& child : _view->findByName("root") ? _view->findByName("root")->getChildren()
                                                           : _view->getChildren())
            if (auto* v = c_Base::of(child.get()); v && v->getClassName() != l_Prize::NAME) panel = v;
        ASSERT_TRUE(panel) << c.type;
        c.check(panel);
        // The panel waits a second before the title rises and the rewards come.
        EXPECT_FALSE(prizeOf(_view));
        harness().advance(1.3);
        EXPECT_TRUE(prizeOf(_view));
        view->onContinue();
        harness().step();
    }
}

// The counterpart to the arena case above: with rank 50 a win over rank 80 moves the player
// nowhere, so there is no change of rank to show.
TEST_F(ResultPanelsTest, AnArenaOpponentRankedBelowThePlayerHidesTheRankBox) {
    g_arenaManager->setRank(50);
    g_arenaManager->setCurOpponent(opponent("Kato", 80));
    auto* view = open<WinView>(BT::BattleArena, {{"changeAttr", {{"honor", 5}}}});
    ASSERT_TRUE(view);
    harness().advance(0.6);
    auto box = _view->findByName("nodePanel");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(ResultPanelsTest, ARelicRobbingWinShowsTheFragmentTaken) {
    struct Case {
        int64_t fragment;
        bool caption;
    };
    // A fragment id of 0 means that nothing was taken: the caption stands alone. With an id the
    // box takes its place, and the two never show together.
    for (const auto& c : std::vector<Case>{{0, true}, {70011, false}}) {
        auto* view = open<WinView>(BT::BattleRobHoly, {{"changeAttr", {{"exp", 5}}}, {"fragmentID", c.fragment}});
        ASSERT_TRUE(view);
        harness().advance(1);
        auto caption = _view->findByName("lblDesc");
        auto box = _view->findByName("nodeFragment");
        ASSERT_TRUE(caption && box);
        EXPECT_EQ(caption->isVisible(), c.caption) << c.fragment;
        EXPECT_EQ(box->isVisible(), !c.caption) << c.fragment;
        if (!c.caption) EXPECT_EQ(textOf(_view->findByName("lblWin")), "You took:");
        // The fragment panel holds the marker back one second more.
        harness().advance(1.6);
        EXPECT_FALSE(view->canContinue());
        harness().advance(1.1);
        EXPECT_TRUE(view->canContinue());
        view->onContinue();
        harness().step();
    }
}

TEST_F(ResultPanelsTest, AnExpeditionSaysWhatItsGroupSaysOfTheResult) {
    struct Case {
        int result;
        const char* view;
        const char* says;
    };
    const std::vector<Case> cases{{1, WinView::NAME, "The first camp of the expedition is yours"},
                                  {0, FailedView::NAME, "The first camp held out: strengthen your team and try again"}};
    for (const auto& c : cases) {
        // The win panel reads after the win's record is stored, so barrier 101 is passed
        // then; the loss leaves it the current barrier.
        g_expeditionManager->setValue("barrier", c.result == 1 ? Json{{"101", 2}} : Json::object());
        g_expeditionManager->setCurrentBarrierStar(2);
        enterBattle(BT::BattleExpedition);
        // Goes through the manager's reply and not through open, because the text depends on the
        // expedition state that the reply changes before the view is built.
        g_battleManager->battleResultCbk({{"battleResult", c.result}, {"gold", 300}});
        harness().advance(1.8);
        auto scene = platform::Director::getInstance().getRunningScene();
        std::shared_ptr<platform::Node> view;
        // The manager opens the view itself, so the test has to find it among the scene's children
        // by its class name.
        for (const auto& child : scene->getChildren())
            if (auto* v = c_Base::of(child.get()); v && v->getClassName() == c.view) view = child;
        ASSERT_TRUE(view) << c.view;
        auto condition = view->findByName("lblCondition");
        ASSERT_TRUE(condition) << c.view;
        EXPECT_EQ(textOf(condition), c.says);
        if (c.result == 0) {
            // A lost expedition shows no reward panel, only the way to grow stronger.
            harness().advance(1.5);
            EXPECT_FALSE(view->findByName("nodePrize")->isVisible());
            EXPECT_TRUE(view->findByName("nodeUpFight")->isVisible());
        }
    }
}

TEST_F(ResultPanelsTest, EveryBattleTypeEndsInItsResultView) {
    for (int type = 1; type <= 18; ++type) {
        // These two types are left out here, so the loop covers the remaining sixteen, each with a
        // win and a loss.
        if (type == BT::BattleAuto || type == BT::BattleGuide) continue;  // no result view of their own
        for (int result : {1, 0}) {
            SCOPED_TRACE("type " + std::to_string(type) + " result " + std::to_string(result));
            enterBattle(type);
            // The reply holds the result and nothing else, so each view must also open without
            // rewards, drops or attributes.
            g_battleManager->battleResultCbk({{"battleResult", result}});
            harness().step();
            // These three types end in the win view even when the reply says 0.
            const bool alwaysWins = type == BT::BattleCorsair || type == BT::BattleGuild || type == BT::BattleCorsairBoss;
            const std::string expected = result == 1 || alwaysWins ? WinView::NAME : FailedView::NAME;
            EXPECT_EQ(g_battleManager->getResultViewName(), expected);
            int shownViews = 0;
            for (const auto& child : platform::Director::getInstance().getRunningScene()->getChildren())
                if (auto* v = c_Base::of(child.get()); v && v->getClassName() == expected) ++shownViews;
            // Exactly one view is expected, so a type that opened its result twice would fail here
            // as well.
            EXPECT_EQ(shownViews, 1);
            // Copied first, because removeFromParent changes the scene's own list of children
            // while the loop runs.
            const auto children = platform::Director::getInstance().getRunningScene()->getChildren();
            for (const auto& child : children)
                if (auto* v = c_Base::of(child.get()); v && v->getClassName() == expected) child->removeFromParent();
        }
    }
}

TEST_F(ResultPanelsTest, AViewTheBattleOpensByNameShowsTheRecordOfItsReply) {
    // The battle manager opens the win view by name, without handing it a record: the
    // view takes the one the battle opened it with, so the reply's gold is what it shows.
    enterBattle(BT::BattleDailyCopy);
    // The gold stands at the top of the reply and not in a changeAttr as in the records above; the
    // view has to receive it in the form its rows are built from.
    g_battleManager->battleResultCbk(
        {{"battleResult", 1}, {"gold", 500}, {"dropData", {{{"objectID", 43001}, {"objectCount", 500}}}}});
    harness().advance(3);
    std::shared_ptr<platform::Node> view;
    for (const auto& child : platform::Director::getInstance().getRunningScene()->getChildren())
        if (auto* v = c_Base::of(child.get()); v && v->getClassName() == WinView::NAME) view = child;
    ASSERT_TRUE(view);
    auto* prize = prizeOf(view);
    ASSERT_TRUE(prize);
    // The gold appears both as the reply's sum and as a drop, yet it must make one row of 500 and
    // not two.
    ASSERT_EQ(prize->prizeCount(), 1);
    EXPECT_EQ(textOf(prize, "lbl1"), "Gained Gold:");
    EXPECT_EQ(textOf(prize, "value1"), "500");
}
