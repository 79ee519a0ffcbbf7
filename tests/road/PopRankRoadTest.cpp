// The ranking boards from the city's more menu: the fight-power board, the popularity
// board with the player's place and rewards, and the city again by the footer.
#include "RoadFixture.h"

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/main/MainView.h"
#include "app/views/poprank/PopRankView.h"

namespace {

using platform::Json;

constexpr int64_t kRoleLevel = 30;  // past the boards' level

// The steps lean on each other's end state: the popularity step opens nothing itself and stops at
// its first check unless the power-board step has left the boards on screen.
TEST_F(Road, TheRankingBoardsFromTheMoreMenu) {
    auto steps = pastTheTutorial();
    steps.push_back({"i99-rank-raised-role", [](RoadFixture& r) { r.raiseTheRole(kRoleLevel, [](Json&) {}); }, false,
                     RoadFixture::kBattleTab});
    steps.push_back({"i99-rank-power-board", [](RoadFixture& r) {
                         r.toCity();
                         auto view = r.home();
                         ASSERT_TRUE(view) << "not on the city's home";
                         // Tapped only while the menu is closed, since a tap on the toggle of an
                         // open menu could fold it away before the rankings button is reached.
                         if (!view->isOpen(MainView::Menu::More)) r.tapNode(view->toggle(MainView::Menu::More), 0.8);
                         r.tapNode(r.home()->btn(2800), 2);
                         auto boards = r.content<PopRankView>();
                         ASSERT_TRUE(boards) << "the more menu's rankings did not open the boards";
                         // No tab has been tapped yet, so this checks that the boards open on
                         // board 1 by themselves, and the row count below is that board's.
                         EXPECT_EQ(boards->getCurrentCheckBox(), 1);
                         EXPECT_GT(boards->list()->numberOfRows(), 0) << "the fight-power board came empty";
                     }});
    steps.push_back({"i99-rank-popularity-board", [](RoadFixture& r) {
                         auto boards = r.content<PopRankView>();
                         ASSERT_TRUE(boards);
                         // The group's button index and the current check box share one numbering,
                         // so tapping button 3 must read back as 3.
                         r.tapNode(boards->getGroup()->getButtonByIndex(3), 1);
                         EXPECT_EQ(boards->getCurrentCheckBox(), 3);
                         EXPECT_GT(boards->list()->numberOfRows(), 0) << "the popularity board came empty";
                     }});
    steps.push_back({"i99-rank-back", [](RoadFixture& r) {
                         r.toCity();
                         EXPECT_TRUE(r.atHome()) << "the footer's city did not go home";
                     }, false});
    walk(steps);
}

}  // namespace
