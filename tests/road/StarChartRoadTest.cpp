// The star chart and the titles from the city's home.
#include "RoadFixture.h"

#include "app/views/constellation/constellationView.h"
#include "app/views/main/MainView.h"
#include "app/views/title/TitleView.h"

namespace {

using platform::Json;

// A role of team level 30 with star stones: the city's star building opens the chart on
// its first page, and its return goes back home; the "more" menu's titles entry opens the
// title screen with the ranking tab open, and its return goes back home.
TEST_F(Road, TheStarChartAndTheTitlesFromTheCity) {
    auto steps = pastTheTutorial();
    steps.push_back({"i81-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) { role["itemDB"]["45051"] = 3; });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i81-star-chart", [](RoadFixture& r) {
                         r.toCity();
                         auto view = r.home();
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(1000), 2);
                         auto chart = r.content<constellationView>();
                         ASSERT_TRUE(chart) << "the star building did not open the chart";
                         EXPECT_EQ(chart->currentPage(), 1);
                     }, false});
    steps.push_back({"i81-star-chart-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(r.atHome()) << "the chart's return did not go home";
                     }, false});
    steps.push_back({"i81-titles", [](RoadFixture& r) {
                         auto view = r.home();
                         ASSERT_TRUE(view);
                         if (!view->isOpen(MainView::Menu::More)) r.tapNode(view->toggle(MainView::Menu::More), 0.8);
                         r.tapNode(r.home()->btn(3900), 2);
                         auto titles = r.content<TitleView>();
                         ASSERT_TRUE(titles) << "the more menu's titles did not open the title screen";
                         EXPECT_EQ(titles->openTab(), 1);
                     }, false});
    steps.push_back({"i81-titles-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(r.atHome()) << "the title screen's return did not go home";
                     }, false});
    walk(steps);
}

}  // namespace
