// The league from the adventure hub: the camp, the point race and its shop.
#include "RoadFixture.h"

#include "app/tips/CorsairCampTip.h"
#include "app/tips/TipConfirm.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/league/LeaguePointRaceView.h"
#include "app/views/league/LeagueShopView.h"
#include "app/views/league/LeagueView.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/risk/RiskView.h"
#include "platform/ui/ScrollView.h"

namespace {

using platform::Json;

// The league as a player of team level 40 meets it while the point race runs on his
// server: the adventure hub's league cell opens the league, whose entry asks for a camp
// first; the camp confirmed, the point race opens with its three opponents; its shop
// lists the league's goods and the shop's return comes back to the point race; its back
// goes to the league and the league's back to the adventure hub.
std::shared_ptr<LeagueView> leagueScreen(RoadFixture& r) { return r.content<LeagueView>(); }
std::shared_ptr<LeaguePointRaceView> pointRace(RoadFixture& r) { return r.content<LeaguePointRaceView>(); }
std::shared_ptr<LeagueShopView> leagueShop(RoadFixture& r) { return r.content<LeagueShopView>(); }

TEST_F(Road, TheLeagueFromTheAdventureHub) {
    auto steps = pastTheTutorial();
    steps.push_back({"i73-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(40, [](Json& role) { role["roleInfoEx"]["scorematchisopen"] = 1; });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i73-league", [](RoadFixture& r) {
                         auto hubView = r.toAdventureHub();
                         ASSERT_TRUE(hubView) << "the adventure button did not open the hub";
                         auto cell = r.hubCell(3700);
                         ASSERT_TRUE(cell) << "no league cell";
                         // The hub's list scrolls the league cell into the middle of its frame.
                         auto list = hubView->listView();
                         const float low = list->convertToWorldSpace({0, 0}).y + 100;
                         const float high = list->convertToWorldSpace({0, list->getContentSize().height}).y - 100;
                         for (int percent = 0; percent <= 100; percent += 5) {
                             list->jumpToPercentVertical(float(percent));
                             r.wait(0.1);
                             auto picture = cell->part("imgPic");
                             const float y = picture->convertToWorldSpace(
                                 {picture->getContentSize().width / 2, picture->getContentSize().height / 2}).y;
                             if (y > low && y < high) break;
                         }
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(leagueScreen(r)) << "the league cell did not open the league";
                         r.until([&] { return leagueScreen(r)->part("pnlCountdown")->isVisible(); },
                                 "the running point race", 10);
                     }, false});
    steps.push_back({"i73-league-camp", [](RoadFixture& r) {
                         r.tapNode(leagueScreen(r)->part("btnEntry"), 1.5);
                         auto tip = r.tipOn<CorsairCampTip>();
                         ASSERT_TRUE(tip) << "the entry without a camp did not ask for one";
                         EXPECT_TRUE(tip->isLeague());
                         r.tapNode(tip->contentNode()->findByName(CorsairCampTip::kPictureNodes[0]), 1);
                         ASSERT_TRUE(r.tipOn<TipConfirm>()) << "the camp did not ask to be sure";
                         r.tap("btn2", 2, r.tips());
                         r.until([&] { return pointRace(r) != nullptr; }, "the point race", 10);
                         r.wait(1);
                         EXPECT_TRUE(pointRace(r)->cardPart("pnlCard", 1)->isVisible());
                     }, false});
    steps.push_back({"i73b-league-shop", [](RoadFixture& r) {
                         r.tapNode(pointRace(r)->part("btnShop"), 2);
                         ASSERT_TRUE(leagueShop(r)) << "the point race's shop button did not open the shop";
                         r.until([&] { return !leagueShop(r)->cells().empty(); }, "the league's goods", 10);
                         r.tapNode(leagueShop(r)->top()->part("btnReturn"), 2);
                         r.until([&] { return pointRace(r) != nullptr; }, "the shop's return to the point race", 10);
                     }, false});
    steps.push_back({"i73-league-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         ASSERT_TRUE(leagueScreen(r)) << "the point race's back did not go to the league";
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(r.adventureHub()) << "the league's back did not go to the adventure hub";
                         r.toCity();
                     }, false});
    walk(steps);
}

}  // namespace
