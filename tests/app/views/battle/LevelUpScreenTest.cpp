// The level-up screen after a lost battle and from the sweep, its shortcuts by the level
// table, and the review prompt at level 20 on iOS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/layer/LevelUpLayer.h"
#include "app/tips/CommentTip.h"
#include "app/views/battle/FailedView.h"
#include "app/views/battle/ResultViewsFixture.h"
#include "app/views/battle/l_FightUp.h"
#include "engine/Context.h"
#include "platform/device/DesktopBrowser.h"
#include "platform/ui/Button.h"
#include "serviceModel/EventNames.h"

namespace {
using Json = platform::Json;

// Adds the two ways into the level-up screen to the result views' fixture: battleScreen builds it
// from a battle's record, while the sweep tests create it themselves with kSweep and a click
// handler.
class LevelUpScreenTest : public ResultViewsFixture {
protected:
    // The environment variable and the current browser belong to the whole process, not to the
    // fixture, so a test that sets them would otherwise change what later tests see.
    void TearDown() override {
        ::unsetenv("PETCLIENT_STORE_REVIEW_URL");
        platform::Browser::setCurrent(nullptr);
        ResultViewsFixture::TearDown();
    }

    // A level-up screen of a battle's record on the battle scene, its entrance run.
    std::shared_ptr<LevelUpLayer> battleScreen(int64_t level) {
        // The role is brought to the same level as the record, so that the two agree when the
        // screen is built.
        setRole(level, 10);
        enterBattle(BT::BattleLevel);
        auto screen = platform::ui::create<LevelUpLayer>(levelRecord(level));
        platform::Director::getInstance().getRunningScene()->addChild(screen, 10);
        // 1.2 seconds is enough for the rows to stand; before that the screen ignores the
        // continue, as the first test below shows.
        harness().advance(1.2);
        return screen;
    }
    // The parts agree with each other: for level 12 the step is from 11 to 12, hp from 80 to 90
    // and mp from 40 to 45, which are the 10 and 5 of the level event. Change one number and its
    // counterpart has to follow.
    static Json levelRecord(int64_t level) {
        return {{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 1}}},
                {"curAttr", {{"level", level}, {"hp", 90}, {"mp", 45}}},
                {"preAttr", {{"level", level - 1}, {"hp", 80}, {"mp", 40}}},
                {"levelEvent", {{{"level", level}, {"hp", 10}, {"mp", 5}}}}};
    }
    static std::string textIn(const std::shared_ptr<platform::Node>& root, const std::string& name) {
        return textOf(root->findByName(name));
    }
    // Searches the tips layer by type. Null means that no prompt is open, and the review test uses
    // it both ways: to find the prompt and to see that it has gone.
    std::shared_ptr<CommentTip> openComment() {
        for (const auto& child : tips()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<CommentTip>(child)) return tip;
        return nullptr;
    }
};
}  // namespace

TEST_F(LevelUpScreenTest, ADefeatThatBroughtALevelPassesThroughTheLevelUpScreen) {
    setRole(12, 10);
    auto* view = open<FailedView>(BT::BattleLevel, levelRecord(12));
    ASSERT_TRUE(view);
    harness().advance(3.2);
    // The defeat view has its own waiting time, over by 3.2 seconds; only then does its continue
    // count.
    ASSERT_TRUE(view->canContinue());
    view->onGoon();
    harness().step();
    // The record carries a level event, so the continue must not enter the city yet but put the
    // level-up screen on the same scene.
    EXPECT_EQ(cityEntries(), 0);
    auto scene = platform::Director::getInstance().getRunningScene();
    auto screen = std::dynamic_pointer_cast<LevelUpLayer>(scene->getChildByName("LevelUpLayer"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getLocalZOrder(), 10);
    // The plain names show the values before the rise and those ending in _0 the values after it:
    // level 11 to 12, with hp 80 taken from preAttr and mp 45 from curAttr.
    EXPECT_EQ(textIn(screen, "lbllv"), "11");
    EXPECT_EQ(textIn(screen, "lbllv_0"), "12");
    EXPECT_EQ(textIn(screen, "lbltili"), "80");
    EXPECT_EQ(textIn(screen, "lbljinli_0"), "45");
    EXPECT_EQ(timesPlayed("TEAM_UP_SOUND"), 1);

    // A tap before the rows stand does nothing; then the continue leaves once.
    screen->btnClickOK();
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 0);
    harness().advance(1.2);
    ASSERT_TRUE(screen->canContinue());
    EXPECT_TRUE(screen->findByName("continue")->isVisible());
    // Puts something in the pending level-up, so that the null found after the continue shows it
    // was cleared and had not simply been empty all along.
    g_levelManager->setLevelUp(Json::array({Json::object()}));
    // The tap already leaves the screen; the direct call after it stands for a second, hasty click
    // and must not enter the city again.
    ASSERT_TRUE(harness().tap(platform::Vec2(320, 480)));
    screen->btnClickOK();
    harness().advance(0.1);
    EXPECT_EQ(cityEntries(), 1);
    EXPECT_TRUE(g_levelManager->getLevelUp().is_null());
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(LevelUpScreenTest, TheShortcutsFollowTheLockTable) {
    // The sample rows: shortcuts needing levels 1, 5 and 12; the third stays shut (state 0)
    // below level 12 and opens with state 1 from there.
    struct Case {
        int64_t level;
        std::vector<bool> open;
        std::vector<std::string> locks;
    };
    const std::vector<Case> cases{
        {1, {false, false, false}, {"Opens soon", "Opens at level 5", "Opens at level 12"}},
        {5, {false, false, false}, {"Opens soon", "Opens soon", "Opens at level 12"}},
        {6, {true, true, false}, {"", "", "Opens at level 12"}},
        {11, {true, true, false}, {"", "", "Opens at level 12"}},
        {12, {true, true, true}, {"", "", ""}},
        {13, {false, false, false}, {"Opens soon", "Opens soon", "Opens soon"}},
        {20, {true, true, true}, {"", "", ""}},
        {22, {false, false, false}, {"Opens soon", "Opens soon", "Opens soon"}},
        {30, {false, false, false}, {"Opens soon", "Opens soon", "Opens soon"}},
    };
    for (const auto& c : cases) {
        auto screen = battleScreen(c.level);
        for (int i = 1; i <= 3; ++i) {
            // The screen numbers its shortcuts from 1, as in "des1", while the case's lists start
            // at 0.
            const size_t k = static_cast<size_t>(i - 1);
            EXPECT_EQ(screen->isShortcutOpen(i), c.open[k]) << "level " << c.level << " shortcut " << i;
            auto lock = screen->findByName("des" + std::to_string(i));
            // An empty text in the case means that the lock line must be hidden, not shown without
            // words.
            if (!c.locks[k].empty()) {
                EXPECT_TRUE(lock->isVisible()) << "level " << c.level << " shortcut " << i;
                EXPECT_EQ(textOf(lock), c.locks[k]) << "level " << c.level << " shortcut " << i;
            } else {
                EXPECT_FALSE(lock->isVisible()) << "level " << c.level << " shortcut " << i;
            }
        }
        EXPECT_EQ(textIn(screen, "jumpName1"), "Summon");
        // Takes the screen down before the next case builds its own, so that two never stand at
        // once.
        screen->removeFromParent();
    }
}

// Without a row in the level table the shortcut panels are hidden altogether, unlike a shut
// shortcut, which stays and shows its lock text. The attribute rows do not depend on that table
// row and still appear.
TEST_F(LevelUpScreenTest, ALevelWithoutItsRowOffersNoShortcut) {
    auto screen = battleScreen(999);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(screen->isShortcutOpen(i));
        EXPECT_FALSE(screen->findByName("panelGo" + std::to_string(i))->isVisible());
    }
    EXPECT_TRUE(screen->findByName("panelAttr1")->isVisible());
}

TEST_F(LevelUpScreenTest, AShortcutOverTheBattleSceneEntersTheCityWithItsView) {
    auto screen = battleScreen(12);
    // At level 12 all three shortcuts are open, so the second one may be used here.
    screen->onCmd(2);
    harness().step();
    ASSERT_EQ(cityEntries(), 1);
    // The empty default turns a missing key into a failed comparison instead of an exception.
    EXPECT_EQ(entered.back().second.value("folder", ""), "genius");
    EXPECT_EQ(entered.back().second.value("view", ""), "GeniusView");
    EXPECT_TRUE(screen->isVisible());  // a shortcut does not close the screen
}

// The sweep has no before and after in its data, so the screen works back from the role: hp 100
// less the event's 10 gives 90, mp 50 less 5 gives 45, and level 8 was 7 before.
TEST_F(LevelUpScreenTest, TheSweepPathShowsTheRecordsAndRunsItsHandler) {
    setRole(8, 10, 100, 50);
    int resumed = 0;
    auto screen = platform::ui::create<LevelUpLayer>(Json::array({{{"level", 8}, {"hp", 10}, {"mp", 5}}}), LevelUpLayer::kSweep);
    // With a handler set the continue runs it in place of entering the city, which is why
    // cityEntries stays at 0 below. The second click must not run it again.
    screen->setClickHandler([&] { ++resumed; });
    platform::Director::getInstance().getRunningScene()->addChild(screen, 10);
    EXPECT_EQ(textIn(screen, "lbllv"), "7");
    EXPECT_EQ(textIn(screen, "lbltili"), "90");
    EXPECT_EQ(textIn(screen, "lbltili_0"), "100");
    EXPECT_EQ(textIn(screen, "lbljinli"), "45");
    harness().advance(1.2);
    screen->btnClickOK();
    screen->btnClickOK();
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(cityEntries(), 0);
}

TEST_F(LevelUpScreenTest, AtLevel20OnIosTheContinueAsksForAReviewFirst) {
    g_launcher->platform = "ios";
    ::setenv("PETCLIENT_STORE_REVIEW_URL", "https://store.example.com/review", 1);
    std::vector<std::vector<std::string>> opened;
    // Records the command line and reports success, so no browser is started while the test runs.
    platform::Browser::setCurrent(std::make_shared<platform::DesktopBrowser>([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    }));
    // The field pages is a running total over the cases, because the list of opened pages is not
    // emptied between them: 0, then 1, still 1 after the second wait, then 2.
    struct Case {
        const char* button;
        bool withHandler;
        size_t pages;
    };
    const std::vector<Case> cases{
        {"btnWait", false, 0}, {"btnGo", false, 1}, {"btnWait", true, 1}, {"btnGo", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.withHandler ? " with a handler" : " without"));
        int resumed = 0;
        std::shared_ptr<LevelUpLayer> screen;
        // The handler cases take the sweep path and the others the battle path, so the prompt is
        // tried in front of both ways of going on.
        if (c.withHandler) {
            setRole(20, 10);
            screen = platform::ui::create<LevelUpLayer>(Json::array({{{"level", 20}, {"hp", 10}, {"mp", 5}}}), LevelUpLayer::kSweep);
            screen->setClickHandler([&] { ++resumed; });
            platform::Director::getInstance().getRunningScene()->addChild(screen, 10);
            harness().advance(1.2);
        } else {
            screen = battleScreen(20);
        }
        screen->btnClickOK();
        harness().advance(0.5);
        auto tip = openComment();
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->getLocalZOrder(), LevelUpLayer::kTipDepth);
        // As long as the prompt is open nothing may go on; the city or the handler follows only
        // once it has been answered.
        EXPECT_EQ(cityEntries(), 0);
        auto button = tip->findByName(c.button);
        ASSERT_TRUE(button);
        if (std::string(c.button) == "btnGo") tip->onGo(); else tip->onWait();
        harness().advance(0.5);
        EXPECT_EQ(opened.size(), c.pages);
        // Both answers go on exactly once, through the handler where there is one and into the
        // city otherwise.
        EXPECT_EQ(resumed, c.withHandler ? 1 : 0);
        EXPECT_EQ(cityEntries(), c.withHandler ? 0 : 1);
        EXPECT_FALSE(openComment());
        // The third case enters no battle and expects no city entry, so the entry left behind by
        // the second has to be dropped here.
        entered.clear();
    }
}

// An address that is empty or not a web page must start no program, and the player must still get
// on: the handler runs although nothing was opened.
TEST_F(LevelUpScreenTest, AReviewPageThatIsNoWebAddressOpensNothingAndGoesOn) {
    for (const char* address : {"", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        ::setenv("PETCLIENT_STORE_REVIEW_URL", address, 1);
        // Both counters start again for each address, so a second spawn or a second resume cannot
        // hide behind the first.
        int spawned = 0;
        platform::Browser::setCurrent(std::make_shared<platform::DesktopBrowser>([&](const std::vector<std::string>&) {
            ++spawned;
            return true;
        }));
        int resumed = 0;
        // Opens the prompt directly, without a level-up screen, so neither level 20 nor the iOS
        // platform is needed to reach it.
        auto tip = LevelUpLayer::showComment([&] { ++resumed; });
        ASSERT_TRUE(tip);
        std::dynamic_pointer_cast<CommentTip>(tip)->onGo();
        harness().advance(0.5);
        EXPECT_EQ(spawned, 0);
        EXPECT_EQ(resumed, 1);
    }
}

TEST_F(LevelUpScreenTest, ADefeatOnMap8MarksTheTutorialsKeyOnce) {
    setRole(30, 10);
    // Barrier 801 in the level data is what sets this test apart from the next one, which has the
    // same role and the same defeat but no such entry and finds the key still null.
    g_levelManager->setLevelData({{"map", {{"801", {2}}}}});
    auto* view = open<FailedView>(BT::BattleLevel, {{"changeAttr", {{"gold", 0}, {"exp", 0}}}});
    ASSERT_TRUE(view);
    EXPECT_EQ(g_localShare->get("isInsertCfg6_7001"), Json(1));
    // The first defeat's view is taken down, so that the second open below runs the marking again
    // on a fresh view.
    _view->removeFromParent();
    // A key the speed-reward tip already moved on stays as it is.
    g_localShare->update("isInsertCfg6_7001", 2);
    open<FailedView>(BT::BattleLevel, {{"changeAttr", {{"gold", 0}, {"exp", 0}}}});
    EXPECT_EQ(g_localShare->get("isInsertCfg6_7001"), Json(2));
}

// Reads the key as null, which differs from a stored 0: nothing at all was written.
TEST_F(LevelUpScreenTest, ADefeatElsewhereLeavesTheKeyAlone) {
    setRole(30, 10);
    open<FailedView>(BT::BattleLevel, {{"changeAttr", {{"gold", 0}, {"exp", 0}}}});
    EXPECT_TRUE(g_localShare->get("isInsertCfg6_7001").is_null());
}

TEST_F(LevelUpScreenTest, TheCampaignShortcutsPutTheIdleBattleBackFirst) {
    setRole(30, 10);
    std::vector<Json> events;
    // The check sits inside the listener because the order matters and cannot be seen afterwards:
    // whoever hears the event has to find the idle battle as the current type already.
    auto listener = g_gameContext->addEvt(BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT, [&](const Json& e) {
        events.push_back(e);
        // The idle battle is already back when the event goes out.
        EXPECT_EQ(g_battleManager->getBattleType(), BT::BattleAuto);
    });
    // A tab of 0 means that the case makes no claim about a selected tab; only the bag is expected
    // to open on one, number 3.
    struct Case {
        int icon;
        const char* folder;
        const char* view;
        int tab;
    };
    const std::vector<Case> cases{{1, "shop", "NewShopView", 0}, {2, "team", "TeamView", 0}, {3, "bag", "BagView", 3}};
    for (const auto& c : cases) {
        events.clear();
        entered.clear();
        auto* view = open<FailedView>(BT::BattleLevel, {{"changeAttr", {{"gold", 0}}}});
        ASSERT_TRUE(view);
        // The shortcuts belong to the panel inside nodeUpFight, a view of its own, so the call
        // goes to that view and not to the FailedView around it.
        c_Base::viewOf<l_FightUp>(ui(view, "nodeUpFight").get())->onSystemIcon(c.icon);
        harness().step();
        ASSERT_EQ(events.size(), 1u) << c.icon;
        // The default is the opposite of the expected value, so an event without the key fails
        // here.
        EXPECT_EQ(events[0].value("isNextFight", true), false);
        ASSERT_EQ(cityEntries(), 1) << c.icon;
        const Json& data = entered.back().second;
        EXPECT_EQ(data.value("folder", ""), c.folder);
        EXPECT_EQ(data.value("view", ""), c.view);
        // The record is const, and looking up a missing key with [] on a const json object is
        // undefined, so "data" is read only in the case that expects it.
        if (c.tab) EXPECT_EQ(data["data"].value("selViewIndex", 0), c.tab);
    }
}

TEST_F(LevelUpScreenTest, TheLevelUpScreenLooksRight) {
    auto screen = battleScreen(12);
    // Lets everything that still moves after the entrance come to rest before the picture is
    // compared.
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("battle_level_up"));
}
