// The pirates: one found on an elite barrier, the pirate hub and its dialogs, and the pirate
// boss.
#include "RoadFixture.h"

#include "app/tips/CorsairCampTip.h"
#include "app/views/corsair/CorsairBoss.h"
#include "app/views/corsair/CorsairBossView.h"
#include "app/views/corsair/CorsairFight.h"
#include "app/views/corsair/CorsairRank.h"
#include "app/views/corsair/CorsairRew.h"
#include "app/views/corsair/CorsairRobber.h"
#include "app/views/corsair/CorsairView.h"
#include "app/views/level/EliteView.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/missionBtn.h"
#include "platform/ui/ScrollView.h"

namespace {

using platform::Json;

// The pirates as a player meets them: a won elite barrier turns up a pirate, the elite
// chapter says so, and its "go" opens the pirate hub with the pirate as the player's own;
// there the pirate opens its fight panel, and the reward and rank buttons their dialogs,
// each closed by its own button; the hub's back button goes back to the elite chapter.
std::shared_ptr<CorsairView> pirateHub(RoadFixture& r) { return r.content<CorsairView>(); }

std::shared_ptr<EliteView> eliteChapter(RoadFixture& r) { return r.content<EliteView>(); }

TEST_F(Road, APirateFoundOnAnEliteBarrierAndThePirateHub) {
    auto steps = pastTheTutorial();
    steps.push_back({"i71b-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i71b-elite-fight", [](RoadFixture& r) {
                         r.fightTheFirstEliteBarrier();
                     }, false});
    steps.push_back({"i71b-pirate-notice", [](RoadFixture& r) {
                         r.toThePirateNotice();
                         if (::testing::Test::HasFatalFailure()) return;
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-notice")));
                         r.tap("btn2", 2, r.tips());
                         ASSERT_TRUE(pirateHub(r)) << "the notice's go did not open the pirate hub";
                     }, false});
    steps.push_back({"i71b-pirate-hub", [](RoadFixture& r) {
                         r.until([&] { return pirateHub(r)->ownRobber() != nullptr; }, "the pirate found", 10);
                         r.wait(1);
                         EXPECT_FALSE(pirateHub(r)->ownRobber()->showsFled()) << "the own pirate is not the one just found";
                     }});
    steps.push_back({"i71b-pirate-fight-panel", [](RoadFixture& r) {
                         auto robber = pirateHub(r)->ownRobber();
                         ASSERT_TRUE(robber);
                         r.tapNode(robber, 1.5);
                         ASSERT_TRUE(r.tipOn<CorsairFight>()) << "the pirate did not open its fight panel";
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-fight-panel")));
                         r.tap("btnClose", 1, r.tips());
                         EXPECT_FALSE(r.tipOn<CorsairFight>());
                     }, false});
    steps.push_back({"i71b-pirate-feat-rewards", [](RoadFixture& r) {
                         r.tap("btnReward", 1.5);
                         ASSERT_TRUE(r.tipOn<CorsairRew>()) << "no feat rewards";
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-feat-rewards")));
                         r.tap("btnClose", 1, r.tips());
                         EXPECT_FALSE(r.tipOn<CorsairRew>());
                     }, false});
    steps.push_back({"i71b-pirate-ranks", [](RoadFixture& r) {
                         r.tap("btnRank", 1.5);
                         auto ranks = r.tipOn<CorsairRank>();
                         ASSERT_TRUE(ranks) << "no ranks";
                         r.until([&] { return ranks->answers() >= 1; }, "the ranks", 10);
                         r.wait(0.5);
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-ranks")));
                         r.tap("btnClose", 1, r.tips());
                         EXPECT_FALSE(r.tipOn<CorsairRank>());
                     }, false});
    // Back goes to the last screen recorded, the elite chapter the notice came from.
    steps.push_back({"i71b-pirate-hub-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         ASSERT_TRUE(eliteChapter(r)) << "the pirate hub's back button did not go back to the elite chapter";
                         r.tap("btnReturn", 1.5);
                         ASSERT_TRUE(r.levelHub()) << "the elite view's return did not come back to the level hub";
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(r.adventureHub());
                         r.toCity();
                     }, false});
    walk(steps);
}

// The pirate boss as a player of team level 40 meets it while the event is open: the
// adventure hub, a won elite barrier and its pirate notice lead into the pirate hub, whose
// boss button opens the boss screen with the live boss; a tap on the boss without a camp
// asks for one, and the camp choice's close leaves the screen as it was; the boss
// screen's back goes back to the pirate hub, and the hub's back on to the adventure hub.
std::shared_ptr<CorsairBossView> bossScreen(RoadFixture& r) { return r.content<CorsairBossView>(); }

TEST_F(Road, ThePirateBossFromThePirateHub) {
    auto steps = pastTheTutorial();
    steps.push_back({"i72a-raised-role", [](RoadFixture& r) {
                         // Open, with half an hour of the fight left (the report counts it down).
                         r.raiseTheRole(40, [](Json& role) { role["pirateBoss"] = {{"open", true}, {"lastEndTime", 1800}}; });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i72a-to-the-pirate-hub", [](RoadFixture& r) {
                         r.fightTheFirstEliteBarrier();
                         if (::testing::Test::HasFatalFailure()) return;
                         r.toThePirateNotice();
                         if (::testing::Test::HasFatalFailure()) return;
                         r.tap("btn2", 2, r.tips());
                         ASSERT_TRUE(pirateHub(r)) << "the notice's go did not open the pirate hub";
                     }, false});
    steps.push_back({"i72a-boss-screen", [](RoadFixture& r) {
                         auto boss = pirateHub(r)->part("btnBoss");
                         ASSERT_TRUE(boss && boss->isVisible()) << "the pirate hub shows no boss button";
                         r.tapNode(boss, 2);
                         ASSERT_TRUE(bossScreen(r)) << "the boss button did not open the boss screen";
                         r.until([&] { return bossScreen(r)->isOpen(); }, "the open boss event", 10);
                         r.wait(1);
                         ASSERT_TRUE(bossScreen(r)->boss() && bossScreen(r)->boss()->isVisible());
                     }});
    steps.push_back({"i72a-boss-camp-choice", [](RoadFixture& r) {
                         r.tapNode(bossScreen(r)->boss(), 2);
                         ASSERT_TRUE(r.tipOn<CorsairCampTip>()) << "a challenge without a camp did not ask for one";
                         r.tap("Button_close", 1, r.tips());
                         EXPECT_FALSE(r.tipOn<CorsairCampTip>());
                         EXPECT_TRUE(bossScreen(r)) << "closing the camp choice left the boss screen";
                     }, false});
    steps.push_back({"i72a-boss-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         ASSERT_TRUE(pirateHub(r)) << "the boss screen's back did not go back to the pirate hub";
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(r.adventureHub()) << "the pirate hub's back did not go to the adventure hub";
                         r.toCity();
                     }, false});
    walk(steps);
}

}  // namespace
