// The outfit screen from the mine base: the hall and the enhance tab.
#include "RoadFixture.h"

#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/FashionStrongView.h"
#include "app/views/fashions/MachasNode.h"
#include "app/views/main/MainView.h"
#include "app/views/mineBase/MineBaseView.h"
#include "app/views/risk/RiskCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace {

// The outfits as a player finds them: the player's own mine base's hall button opens the
// outfit screen on the hall once the collection came; the enhance tab shows the owned
// outfit; the back button returns to the mine base.
TEST_F(Road, TheOutfitScreenFromTheMineBase) {
    auto steps = pastTheTutorial();
    steps.push_back({"i77-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i77-mine-base", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toMineBase()) << "the mine cell did not open the mine base";
                     }, false});
    steps.push_back({"i77-outfit-hall", [](RoadFixture& r) {
                         auto base = r.content<MineBaseView>();
                         ASSERT_TRUE(base);
                         r.tapNode(base->part("btnHall"), 2);
                         auto screen = r.content<FashionMainView>();
                         ASSERT_TRUE(screen) << "the hall button did not open the outfit screen";
                         r.until([&] { return screen->currentIndex().has_value(); }, "the outfit collection", 10);
                         EXPECT_EQ(screen->currentIndex(), FashionMainView::kHall);
                         EXPECT_FALSE(screen->strip()->cells().empty());
                         r.wait(0.5);
                     }});
    steps.push_back({"i77-outfit-enhance", [](RoadFixture& r) {
                         auto screen = r.content<FashionMainView>();
                         ASSERT_TRUE(screen);
                         r.tapNode(screen->tab(FashionMainView::kEnhance), 1);
                         ASSERT_EQ(screen->currentIndex(), FashionMainView::kEnhance) << "the enhance tab did not open";
                         EXPECT_TRUE(std::dynamic_pointer_cast<FashionStrongView>(screen->currentTabView()));
                     }});
    steps.push_back({"i77-outfit-back", [](RoadFixture& r) {
                         auto screen = r.content<FashionMainView>();
                         ASSERT_TRUE(screen);
                         r.tapNode(screen->part("btnBack"), 3);
                         ASSERT_TRUE(r.content<MineBaseView>()) << "the outfit screen's back button did not go to the base";
                         r.until([&] { return !r.content<MineBaseView>()->cells().empty(); }, "the mine sites", 10);
                         r.tapNode(r.content<MineBaseView>()->part("btnBack"), 3);
                         EXPECT_TRUE(r.adventureHub());
                         r.toCity();
                     }, false});
    walk(steps);
}

}  // namespace
