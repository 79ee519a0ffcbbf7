// A new role rises by playing: the tutorial's later groups, the campaign's barriers and the
// idle battle taken in large steps of the clock, and what the world keeps of it.
#include "RoadFixture.h"

#include <iostream>
#include <map>

#include "app/views/guild/GuildApplyView.h"
#include "app/views/main/MainView.h"
#include "config/ClientDB.h"
#include "data/Item.h"
#include "managers/GuideManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// The bag's counts by item type id.
std::map<int64_t, int64_t> bagCounts() {
    std::map<int64_t, int64_t> counts;
    if (!g_itemManager) return counts;
    for (const auto& item : g_itemManager->getItemList())
        if (item && item->getBase()) counts[platform::JsonField::wholeOr(*item->getBase(), "ID", 0)] = item->getCount();
    return counts;
}

// What the progression took, for the closing note.
struct Progress {
    int battles = 0;
    int won = 0;
    int idleMinutes = 0;
    std::string fights;  // each barrier fought, with its outcome and the team level then
};

// The world's clock follows the program's: the idle battle is paid by the time the world sees.
void worldClockFollows(RoadFixture& r) {
    r.world.server().setServerTime(static_cast<int64_t>(r.world.clock().epochSeconds()));
}

// What the tutorial shows, played as a player plays it: a dialogue tapped to its end, a
// finger on a footer button followed there and back to the battle tab. True when it
// showed something.
bool followTutorial(RoadFixture& r) {
    bool shown = false;
    for (int i = 0; i < 12; ++i) {
        r.wait(0.6);  // a step's delay before it shows
        // A gift shown keeps the screen from taps for a moment after its talk.
        r.until([] { return !g_sceneManager->getTipsLayer()->getChildByName("guideRewardGuard"); }, "the gift's guard", 3);
        if (g_guideManager->getTalkLayer()) {
            r.tapTalk(0.3);
            shown = true;
            continue;
        }
        if (g_guideManager->getFingerNodes().empty()) break;
        const auto row = g_guideManager->getCurData();
        const std::string target = row ? row->value("name", std::string()) : std::string();
        const std::string footer = "views.BtmView.btn";
        if (target.rfind(footer, 0) != 0) {
            ADD_FAILURE() << "a finger on " << target << " the road does not follow";
            break;
        }
        shown = true;
        const std::string place = target.substr(footer.size());
        r.tap("btn_" + place, place == "4" ? 2.2 : 0.8);
        if (place != "3") r.tap("btn_3", 0.8);
    }
    return shown;
}

// Idle time on the battle tab in one large step of the clock: the program's timers see it
// at once (its idle clocks fire on the next frames and ask the world), then the replies land.
void idle(RoadFixture& r, double seconds, Progress& progress) {
    r.world.clock().advance(seconds);
    worldClockFollows(r);
    platform::Director::getInstance().mainLoop(static_cast<float>(seconds));
    r.wait(2);
    progress.idleMinutes += static_cast<int>(seconds / 60);
    // A level-up screen the idle battle opened goes by its continue (a tap on it).
    for (int i = 0; i < 5; ++i) {
        auto layer = platform::Director::getInstance().getRunningScene()->getChildByName("LevelUpLayer");
        if (!layer) break;
        r.wait(2.5);
        r.tapNode(layer, 1);
    }
    followTutorial(r);
    r.closeDialogs();
}

// The next campaign barrier from the battle tab's fight button, fought to its end; true
// when it was won.
bool fightNextBarrier(RoadFixture& r, Progress& progress) {
    const int64_t next = g_levelManager->getLastSceneID();
    worldClockFollows(r);
    followTutorial(r);
    r.tap("Bt_Fight", 0.6);
    // The fight button is a guided action too: a step it brought in is played first.
    for (int i = 0; i < 3 && followTutorial(r); ++i) r.tap("Bt_Fight", 0.6);
    if (!g_sceneManager->getTipsLayer()->getChildByName("LevelTip")) {
        ADD_FAILURE() << "the barrier dialog of " << next << " did not open";
        return false;
    }
    r.tap("Button_18", 0.5);
    if (!r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10)) return false;
    ++progress.battles;
    for (int i = 0; i < 240 && r.running() != "CityScene"; ++i) {
        r.wait(1);
        // A tutorial talk over the result is read first: it takes every touch.
        if (g_guideManager->getTalkLayer()) {
            r.tapTalk(0.3);
            continue;
        }
        for (const char* talk : {"imgGo"})
            if (auto go = r.player.find(talk); go && go->isVisible()) r.tapNode(go, 0.5, go->getParent()->shared_from_this());
    }
    r.until([&] { return r.running() == "CityScene"; }, "the city after the fight", 30);
    r.wait(1.5);
    followTutorial(r);
    r.closeDialogs();
    const bool won = g_levelManager->getCurBarrierID() >= next;
    progress.won += won;
    progress.fights += " " + std::to_string(next) + (won ? " won" : " lost") + " at level " +
                       std::to_string(g_selfModel->getLevel()) + ";";
    return won;
}

// A new role plays the tutorial, the campaign's next barriers from the battle tab and the
// idle battle (taken in large steps of the clock) until its team reaches level 20; the
// guild building then opens the guild list; the program and the world run again and the
// role is where it was left: its level, gold and items. Nothing writes the world's file
// but the world itself.
// The tutorial's later groups come in the session that reaches their level: the idle
// battle raises the new role to level 6, whose gift talk shows once a fight has been won
// (the idle battle's, or the barrier's the player starts); its gift lands in the bag, and
// the world keeps it: after a restart the bag holds it and the group is not queued again.
TEST_F(Road, TheTutorialsLevelGroupAndItsGiftComeInTheSameSession) {
    Progress progress;
    int64_t herbs = 0;
    worldClockFollows(*this);
    auto steps = pastTheTutorial();
    steps.push_back({"g1-idle-to-level-six", [&](RoadFixture& r) {
                         idle(r, 600, progress);
                         ASSERT_GE(g_selfModel->getLevel(), 6);
                         EXPECT_FALSE(g_guideManager->isFinished()) << "level 6 brought no tutorial step";
                     }, false});
    steps.push_back({"g2-gift-over-the-win", [&](RoadFixture& r) {
                         herbs = bagCounts()[40531];
                         // The talk shows on the result; the fight's loop reads it to its end.
                         EXPECT_TRUE(fightNextBarrier(r, progress));
                         EXPECT_TRUE(g_guideManager->isFinished()) << "the level group did not reach its end";
                         EXPECT_EQ(bagCounts()[40531], herbs + 1) << "the gift is not in the bag";
                     }, false});
    steps.push_back({"g3-restart", [&](RoadFixture& r) {
                         r.stopProgram();
                         r.restartWorld();
                         worldClockFollows(r);
                         r.logInAgain();
                         EXPECT_EQ(bagCounts()[40531], herbs + 1) << "the world did not keep the gift";
                         for (int i = 1; auto row = g_guideManager->getStepData(i); ++i)
                             EXPECT_NE(row->value("groupID", Json()), 106) << "the gift's group is queued again";
                     }, false});
    walk(steps);
}

TEST_F(Road, ANewRoleRisesByPlayingToTeamLevelTwentyAndTheGuildList) {
    Progress progress;
    struct Seen {
        int64_t level = 0, gold = 0;
        std::map<int64_t, int64_t> items;
    } seen;
    worldClockFollows(*this);
    auto steps = pastTheTutorial();
    steps.push_back({"p1-first-barriers", [&](RoadFixture& r) {
                         EXPECT_TRUE(fightNextBarrier(r, progress)) << "barrier 104 was lost";
                     }, false});
    steps.push_back({"p2-idle-and-barriers-to-twenty", [&](RoadFixture& r) {
                         int lost = 0;
                         while (g_selfModel->getLevel() < 20 && progress.idleMinutes < 48 * 60) {
                             idle(r, 3600, progress);
                             if (::testing::Test::HasFatalFailure()) return;
                             // The next barrier once the team has its level; one the team
                             // lost twice waits for a stronger team.
                             const auto row = g_clientDB->getBaseVoById("mapdata", g_levelManager->getLastSceneID());
                             if (row && lost < 2 && row->value("needLevel", int64_t{99}) <= g_selfModel->getLevel())
                                 lost = fightNextBarrier(r, progress) ? 0 : lost + 1;
                         }
                         EXPECT_GE(g_selfModel->getLevel(), 20);
                     }, false});
    steps.push_back({"p3-guild-list", [&](RoadFixture& r) {
                         r.toCity();
                         // The city's home may bring the tutorial's step of a level reached
                         // on the way; it is followed, and the home opened again.
                         if (followTutorial(r) && !r.atHome()) r.toCity();
                         auto view = r.home();
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         EXPECT_TRUE(r.content<GuildApplyView>()) << "the guild building did not open the guild list";
                         r.tap("btnReturn", 1);
                         EXPECT_TRUE(r.atHome()) << "the guild list's return did not reach the city";
                     }, false});
    steps.push_back({"p4-restart", [&](RoadFixture& r) {
                         seen.level = g_selfModel->getLevel();
                         seen.gold = g_selfModel->getGold();
                         seen.items = bagCounts();
                         r.stopProgram();
                         r.restartWorld();
                         worldClockFollows(r);
                         r.logInAgain();
                         EXPECT_EQ(g_selfModel->getLevel(), seen.level);
                         EXPECT_EQ(g_selfModel->getGold(), seen.gold);
                         EXPECT_EQ(bagCounts(), seen.items);
                     }, false});
    walk(steps);
    std::cout << "progression: " << progress.battles << " battles (" << progress.won << " won), "
              << progress.idleMinutes << " idle minutes to team level " << seen.level << ":" << progress.fights << "\n";
}

}  // namespace
