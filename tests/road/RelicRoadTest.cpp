// The relics: the list from the develop menu with its enhance and refine tabs, and the
// robbing screen from the adventure hub.
#include "RoadFixture.h"

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/tips/HolyInfo.h"
#include "app/views/holy/FuncsView.h"
#include "app/views/holy/HolyCell.h"
#include "app/views/holy/HolySweepInfo.h"
#include "app/views/holy/HolyView.h"
#include "app/views/holy/OneKeyHoly.h"
#include "app/views/holy/OneKeySysTip.h"
#include "app/views/holy/RobHolyCell.h"
#include "app/views/holy/RobHolyListView.h"
#include "app/views/holy/RobHolyView.h"
#include "app/views/risk/RiskCell.h"
#include "platform/scene/Scale9Sprite.h"

namespace {

using platform::Json;

// Looked up afresh on each call, so a step does not hold on to a view that a screen change has
// replaced. The tests read an empty result as the relic list not being on screen.
std::shared_ptr<holy::HolyView> relicList(RoadFixture& r) { return r.content<holy::HolyView>(); }

std::shared_ptr<holy::FuncsView> relicHost(RoadFixture& r) { return r.content<holy::FuncsView>(); }

// A raised role's relics: the list from the develop menu, a relic unfolded, its enhance
// and refine tabs, the list again by the host's return button with the relic still
// unfolded, and the city.
TEST_F(Road, TheRelicListAndItsEnhanceAndRefineTabs) {
    // The order of the steps matters: a2 unfolds the relic at index 1, a3 and a4 move through the
    // host's tabs, and a5 expects that same relic unfolded on return. A step put in between that
    // taps a cell would upset the check in a5.
    auto steps = pastTheTutorial();
    steps.push_back({"a0-raised-role", [](RoadFixture& r) { r.raiseTheRole(45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"a1-relic-list", [](RoadFixture& r) {
                         r.toCity();
                         r.tapDevelopEntry(400);
                         ASSERT_TRUE(relicList(r)) << "the relic list did not open";
                         ASSERT_GT(relicList(r)->holyCount(), 0) << "the player owns no relic";
                     }});
    steps.push_back({"a2-relic-unfolded", [](RoadFixture& r) {
                         // The raw pointer does not keep the cell alive, so it is used within this
                         // step only, and a6 asks the list for the cell again.
                         auto* first = dynamic_cast<holy::HolyCell*>(relicList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         // The tap goes to the cell's level label, with the list view handed over
                         // alongside it. The list must then report 1 as unfolded, the same index
                         // that cellAt was given.
                         r.tapNode(first->part("lblLv"), 0.8, std::static_pointer_cast<platform::Node>(relicList(r)->listView()));
                         EXPECT_EQ(relicList(r)->unfolded(), 1);
                     }});
    steps.push_back({"a3-relic-enhance", [](RoadFixture& r) {
                         r.tap("btn1", 1);
                         ASSERT_TRUE(relicHost(r)) << "the relic host did not open";
                         // The host must come up on tab 1 without a tab being tapped; the next
                         // step relies on this to show a real change to tab 2.
                         EXPECT_EQ(relicHost(r)->currentTab(), 1);
                     }});
    steps.push_back({"a4-relic-refine", [](RoadFixture& r) {
                         // Button 2 of the host's group stands for tab 2. The tap is aimed at the
                         // button's sprite, while the button itself is passed along as the third
                         // argument.
                         auto tab = relicHost(r)->getGroup()->getButtonByIndex(2);
                         r.tapNode(tab->getBtnSprite(), 1.2, tab);
                         EXPECT_EQ(relicHost(r)->currentTab(), 2);
                     }});
    steps.push_back({"a5-relic-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(relicList(r)) << "not back on the relic list";
                         // The unfolded index was set in a2, before the host took the list's
                         // place, so this fails if the way there and back loses it.
                         EXPECT_EQ(relicList(r)->unfolded(), 1);
                     }, false});
    // The tip is a dialog: its picture is taken while it is open, and its own button closes it.
    steps.push_back({"a6-relic-tip", [](RoadFixture& r) {
                         auto* first = dynamic_cast<holy::HolyCell*>(relicList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("Button_iconBg_0"), 0.8);
                         // The tips layer is checked before it is searched, because the lookup by
                         // name would otherwise go through a null pointer.
                         ASSERT_TRUE(r.tips() && r.tips()->getChildByName(HolyInfo::NAME)) << "the tip did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("a6-relic-tip")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tips()->getChildByName(HolyInfo::NAME));
                         ASSERT_TRUE(relicList(r));
                     }, false});
    steps.push_back({"a7-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

// An empty result counts here too: after the robberies the test expects this lookup to find
// nothing.
std::shared_ptr<holy::RobHolyListView> opponentList(RoadFixture& r) { return r.content<holy::RobHolyListView>(); }

std::shared_ptr<holy::RobHolyView> robScreen(RoadFixture& r) { return r.content<holy::RobHolyView>(); }

// The robbing screen of a raised role that holds one of the two fragments of its first
// relic: from the adventure hub's relic cell, the missing fragment's opponent list, five
// robberies that win it (closing the list), the compose and the new relic's tip, one-key
// robbing of the relic's fragments again, the screen's back button back to the hub, and
// the city.
TEST_F(Road, TheRelicRobbingScreen) {
    // The fragments tie the steps together: the role starts with 70011, the robberies win 70012,
    // composing uses the pair up, and the one-key robbing makes the relic composable again. Each
    // step therefore needs the fragments exactly as the one before left them.
    auto steps = pastTheTutorial();
    steps.push_back({"i58-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(45, [](Json& role) {
                             // This replaces the role's whole fragment table, leaving one 70011
                             // and no 70012. With a 70012 already held, the relic could be
                             // composed before a single robbery.
                             role["holyFragmentDB"] = Json{{"70011", 1}};
                             role["roleDB"]["mp"] = 100;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i58-rob-screen", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub()) << "the adventure button did not open the hub";
                         ASSERT_TRUE(r.tapHubCell(holy::RobHolyView::kSystem)) << "no relic robbing cell";
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen) << "the robbing screen did not open";
                         // The screen is there before its pages need be, so the rob list and the
                         // fragment icons are read only once it reports itself built.
                         r.until([&] { return screen->isBuilt(); }, "the robbing screen's pages", 10);
                         r.wait(1);
                         ASSERT_FALSE(screen->robList().empty());
                         EXPECT_EQ(screen->fragmentIcons(screen->currentPage()).size(), 2u);
                     }});
    steps.push_back({"i58-opponent-list", [](RoadFixture& r) {
                         auto icons = robScreen(r)->fragmentIcons(robScreen(r)->currentPage());
                         ASSERT_EQ(icons.size(), 2u);
                         // Of the two icons, index 0 is the fragment held and index 1 the missing
                         // one, which the list confirms below as 70012.
                         r.tapNode(icons[1], 2);
                         auto list = opponentList(r);
                         ASSERT_TRUE(list) << "the missing fragment did not open the opponent list";
                         // The list can open before its opponents are in. The next step takes the
                         // first cell, so this one waits for the cells to arrive.
                         r.until([&] { return !list->cells().empty(); }, "the opponents", 10);
                         EXPECT_EQ(list->fragmentID(), 70012);
                         r.wait(0.5);
                     }});
    steps.push_back({"i58-five-robberies", [](RoadFixture& r) {
                         auto list = opponentList(r);
                         ASSERT_TRUE(list && !list->cells().empty());
                         auto first = list->cells().front();
                         r.tapNode(first->part("Button_16"), 1, first);
                         // Declared outside the polling lambda, which captures it by reference, so
                         // the dialog found by the last poll is still at hand for the close tap.
                         std::shared_ptr<holy::HolySweepInfo> tip;
                         r.until([&] {
                             tip = r.tips() ? std::dynamic_pointer_cast<holy::HolySweepInfo>(
                                                  r.tips()->getChildByName(holy::HolySweepInfo::NAME))
                                            : nullptr;
                             // The order guards against a dialog not yet open, as a null tip ends
                             // the test early. Three rows give false, and so do five rows while
                             // the reveal still runs; only five rows at rest let the picture be
                             // taken.
                             return tip && tip->rowCount() == 5 && !tip->isRevealing();
                         }, "five robberies revealed", 10);
                         r.wait(0.5);
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-five-robberies")));
                         r.tap("btn_close", 1, tip);
                         EXPECT_FALSE(opponentList(r)) << "the fragment won closes the list";
                         ASSERT_TRUE(robScreen(r)) << "not back on the robbing screen";
                         // The wait for the pages is repeated because the robbing screen has just
                         // come back in the list's place and the next step reads its current page.
                         r.until([&] { return robScreen(r)->isBuilt(); }, "the robbing screen's pages", 10);
                         r.wait(1);
                     }, false});
    steps.push_back({"i58-composable", [](RoadFixture& r) {
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen);
                         // One 70011 from the start and one 70012 from the robberies make up the
                         // pair, so the current page must now allow the compose.
                         EXPECT_TRUE(screen->isComposeAvaliable(screen->currentPage()));
                     }});
    steps.push_back({"i58-composed", [](RoadFixture& r) {
                         r.tap("btnCompose", 3);
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen);
                         // The information dialog is looked for only after the compose has ended;
                         // checking sooner could find the tips layer still empty.
                         r.until([&] { return !screen->isComposing(); }, "the compose", 10);
                         r.wait(1);
                         ASSERT_TRUE(r.tips() && !r.tips()->getChildren().empty()) << "the new relic's information";
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-composed")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_TRUE(r.tips()->getChildren().empty()) << "the information's close button left it open";
                     }, false});
    steps.push_back({"i58-one-key", [](RoadFixture& r) {
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen);
                         // The compose has spent the fragments. Making sure of that first means
                         // the opposite check at the end of this step can only be met by what the
                         // one-key robbing wins.
                         ASSERT_FALSE(screen->isComposeAvaliable(screen->currentPage()));
                         r.tap("Button_1", 1);
                         ASSERT_TRUE(r.tips() && r.tips()->getChildByName(holy::OneKeySysTip::NAME)) << "no confirmation";
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-one-key")));
                         r.tap("btn_confirm", 1, r.tips());
                         std::shared_ptr<holy::OneKeyHoly> tip;
                         r.until([&] {
                             tip = r.tips() ? std::dynamic_pointer_cast<holy::OneKeyHoly>(
                                                  r.tips()->getChildByName(holy::OneKeyHoly::NAME))
                                            : nullptr;
                             // Unlike the five robberies, no fixed number of rows is expected
                             // here: at least one must be shown and the reveal must be over.
                             return tip && tip->rowCount() > 0 && !tip->isRevealing();
                         }, "the one-key rows", 15);
                         r.wait(0.5);
                         EXPECT_TRUE(tip->closingLineShown());
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-one-key-result")));
                         r.tap("btn_continue", 1, tip);
                         EXPECT_FALSE(r.tips()->getChildByName(holy::OneKeyHoly::NAME));
                         // This reads the same screen object as at the start of the step, so the
                         // robbing must have updated it in place, without the screen being opened
                         // again.
                         EXPECT_TRUE(screen->isComposeAvaliable(screen->currentPage()));
                     }, false});
    steps.push_back({"i58-rob-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(r.adventureHub()) << "the back button did not come back to the hub";
                     }, false});
    steps.push_back({"i58-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
