// The battle pets: their screen from the develop menu, the growth host's tabs and the team
// screen's battle pet page.
#include "RoadFixture.h"

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/battlePet/BattlePetCell.h"
#include "app/views/battlePet/BattlePetChosExp.h"
#include "app/views/battlePet/BattlePetChosExpCell.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetInfo.h"
#include "app/views/battlePet/BattlePetLevelUp.h"
#include "app/views/battlePet/BattlePetRefineUp.h"
#include "app/views/battlePet/BattlePetStarUp.h"
#include "app/views/battlePet/BattlePetStarUpResult.h"
#include "app/views/battlePet/BattlePetView.h"
#include "app/views/team/BattlePetDeployPage.h"
#include "app/views/team/TeamView.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;

// The battle pet screen of a raised role: the develop menu's battle pet entry, the first
// row opened and its star tab in the growth host, back by the host's return button, the
// fragments and album tabs, and the city; then the team screen's battle pet page.
std::shared_ptr<BattlePetView> battlePetList(RoadFixture& r) { return r.content<BattlePetView>(); }

// Null whenever another screen is the content, so the steps use the result both to reach the host
// and to test that it is open.
std::shared_ptr<BattlePetFuncs> battlePetHost(RoadFixture& r) { return r.content<BattlePetFuncs>(); }

// Expects the battle pet screen to be open already. Tabs count from 1, the one shown on opening; 2
// is the fragments and 3 the album. The function returns void because the ASSERT macros leave the
// function they stand in with a plain return.
void battlePetTab(RoadFixture& r, int tab) {
    ASSERT_TRUE(battlePetList(r));
    auto button = battlePetList(r)->getGroup()->getButtonByIndex(tab);
    r.tapNode(button->getBtnSprite(), 1, button);
    EXPECT_EQ(battlePetList(r)->shownTab(), tab);
}

// The steps share no variables, only the running game: each starts on the screen the one before it
// left, so moving or dropping a step changes what the later ones find.
TEST_F(Road, TheBattlePetScreenItsGrowthHostAndTheTeamsBattlePetPage) {
    auto steps = pastTheTutorial();
    steps.push_back({"100-raised-role", [](RoadFixture& r) { r.raiseTheRole(45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"101-battle-pet-list", [](RoadFixture& r) {
                         r.toCity();
                         r.tapDevelopEntry(5200);
                         ASSERT_TRUE(battlePetList(r)) << "the battle pet screen did not open";
                         EXPECT_EQ(battlePetList(r)->shownTab(), 1);
                     }});
    steps.push_back({"102-battle-pet-row-open", [](RoadFixture& r) {
                         // This list counts its rows from 1, and unfolded() answers with the same
                         // number. The cast gives null if there is no such row or it is of another
                         // type. The raw pointer keeps nothing alive, so it is not carried beyond
                         // this step.
                         auto* first = dynamic_cast<BattlePetCell*>(battlePetList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("lbl4"), 0.8, battlePetList(r)->listView());
                         EXPECT_EQ(battlePetList(r)->unfolded(), 1);
                     }});
    steps.push_back({"103-battle-pet-star-tab", [](RoadFixture& r) {
                         // This button belongs to the row unfolded in the step before, so that row
                         // must still be open here.
                         r.tap("btn2", 1);
                         ASSERT_TRUE(battlePetHost(r)) << "the growth host did not open";
                         // The host numbers its tabs from 1 too: the star tab is 2 and the refine
                         // tab, opened in the next test, is 3.
                         EXPECT_EQ(battlePetHost(r)->currentTab(), 2);
                     }});
    steps.push_back({"104-battle-pet-host-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(battlePetList(r)) << "not back on the battle pet screen";
                     }, false});
    steps.push_back({"105-battle-pet-fragments", [](RoadFixture& r) { battlePetTab(r, 2); }});
    steps.push_back({"106-battle-pet-album", [](RoadFixture& r) { battlePetTab(r, 3); }});
    steps.push_back({"107-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    // The team screen's battle pet page: its card at the end of the icon row, the fighting
    // battle pet's information from its picture, closed by the tip's own button.
    steps.push_back({"108-team-battle-pet-page", [](RoadFixture& r) {
                         r.tap("btn_2", 0.8);
                         auto team = r.content<TeamView>();
                         ASSERT_TRUE(team) << "the team screen did not open";
                         auto row = std::dynamic_pointer_cast<platform::ui::ListView>(team->part("lSprites"));
                         // kBattlePetIndex counts from 1 and getItems() from 0. If the index were
                         // 7, the row would need at least 7 items and the tap would go to item 6.
                         // This check keeps that access in range and also stops the step if the
                         // cast failed.
                         ASSERT_TRUE(row && row->getItems().size() >= size_t(TeamView::kBattlePetIndex));
                         // The card stands at the end of the row, so the row is moved there first;
                         // a tap needs the card within the visible part.
                         row->jumpToRight();
                         r.tapNode(row->getItems()[TeamView::kBattlePetIndex - 1], 1.5, row);
                         EXPECT_EQ(team->getCurrentIndex(), TeamView::kBattlePetIndex);
                     }});
    steps.push_back({"109-team-battle-pet-info", [](RoadFixture& r) {
                         r.tap("Image_2", 0.8);
                         ASSERT_TRUE(r.tips());
                         ASSERT_TRUE(r.tipOn<BattlePetInfo>()) << "the information tip did not open";
                         // The picture has to be compared while the tip is still up, so this comes
                         // before the close button. The assertion above makes a tip that never
                         // opened fail under its own message and not as a picture that differs.
                         EXPECT_TRUE(r.shots->matches(r.picture("109-team-battle-pet-info")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tipOn<BattlePetInfo>()) << "the tip's close button left it open";
                     }, false});
    steps.push_back({"110-city-home", [](RoadFixture& r) {
                         auto team = r.contentView(TeamView::VIEW);
                         if (team && team->getChildByTag(BattlePetDeployPage::kPickerTag)) {
                             // ADD_FAILURE records the failure without leaving the step, so the
                             // chooser is still closed by back and the walk still reaches the
                             // city.
                             ADD_FAILURE() << "a chooser stands on the team screen";
                             r.back(0.8);
                         }
                         r.toCity();
                     }, false});
    walk(steps);
}

// The battle pet growth tabs of a raised role that holds exp items, stones, star energy
// and fragments: the level tab from the first row's level button, its exp chooser (one row
// ticked and confirmed), the automatic pick, a level-up through the real link and the
// one-key dialog; the star tab from the row's star button, a star-up and its result tip;
// the refine tab by the host's own tab button, a stone tap and the one-key dialog; back by
// the host's return button, and the city.
std::shared_ptr<BattlePetLevelUp> battlePetLevelTab(RoadFixture& r) {
    // Null when the host is not the open screen and also when the host shows another tab. One
    // check of the result therefore proves both that the host is open and that the level tab is in
    // front.
    auto host = battlePetHost(r);
    return host ? std::dynamic_pointer_cast<BattlePetLevelUp>(host->currentLayer()) : nullptr;
}

// Starts from the city whatever screen is open, so the level and the star steps can both use it.
// It leaves the first row unfolded, which is where their btn1 and btn2 taps find the level and the
// star button.
void openBattlePetRow(RoadFixture& r) {
    r.toCity();
    r.tapDevelopEntry(5200);
    ASSERT_TRUE(battlePetList(r)) << "the battle pet screen did not open";
    auto* first = dynamic_cast<BattlePetCell*>(battlePetList(r)->cellAt(1).get());
    ASSERT_TRUE(first);
    r.tapNode(first->part("lbl4"), 0.8, battlePetList(r)->listView());
    EXPECT_EQ(battlePetList(r)->unfolded(), 1);
}

// All the tabs work on the one role raised in the first step, so what the level steps spend is
// gone when the star and refine steps run.
TEST_F(Road, TheBattlePetGrowthTabs) {
    auto steps = pastTheTutorial();
    steps.push_back({"i60-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(45, [](Json& role) {
                             role["roleDB"]["gold"] = 500000;
                             // Each entry sets the held count of one item and leaves the role's
                             // other items as they are. Item 45134 is the one the refine step
                             // counts again later, so it must stay in this list with at least one
                             // unit.
                             for (const auto& [id, count] : std::vector<std::pair<std::string, int>>{
                                      {"45115", 30}, {"45116", 12}, {"45117", 6}, {"45120", 12}, {"45134", 12}, {"45133", 6}, {"45132", 3}})
                                 role["itemDB"][id] = count;
                             role["battlePetfragmentDB"]["120001"] = 40;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i60-level-tab", [](RoadFixture& r) {
                         openBattlePetRow(r);
                         r.tap("btn1", 1.2);
                         ASSERT_TRUE(battlePetLevelTab(r)) << "the level tab did not open";
                     }});
    steps.push_back({"i60-level-chooser", [](RoadFixture& r) {
                         r.tap("effectPanel1", 1);
                         // The chooser replaces the growth host as the content and is not a tip
                         // over it. While it is open battlePetLevelTab gives null, which is how
                         // the next step can tell that the confirm button led back.
                         auto chooser = r.content<BattlePetChosExp>();
                         ASSERT_TRUE(chooser) << "the exp chooser did not open";
                         // Unlike the battle pet list, the chooser counts its rows from 0, and
                         // isTicked uses the same numbering.
                         auto cell = chooser->cellAt(0);
                         ASSERT_TRUE(cell);
                         r.tapNode(cell->part("cellBg"), 0.6, chooser->listView());
                         EXPECT_TRUE(chooser->isTicked(0));
                     }});
    steps.push_back({"i60-level-chosen", [](RoadFixture& r) {
                         r.tap("btnOK", 1.2);
                         ASSERT_TRUE(battlePetLevelTab(r)) << "the chooser did not lead back to the level tab";
                         // Only asks for some exp, not an exact sum, so the check does not depend
                         // on which item the first row holds.
                         EXPECT_GT(battlePetLevelTab(r)->curAddExp(), 0) << "the ticked unit is not in its slot";
                     }});
    steps.push_back({"i60-level-auto", [](RoadFixture& r) {
                         r.tap("btnAuto", 0.8);
                         ASSERT_TRUE(battlePetLevelTab(r));
                         EXPECT_GT(battlePetLevelTab(r)->curAddExp(), 0) << "the automatic pick placed nothing";
                     }});
    steps.push_back({"i60-level-up", [](RoadFixture& r) {
                         // Read before the tap, as the wait below compares against it. A single
                         // press may gain more than one level, so the wait asks for a higher level
                         // and not for before + 1.
                         const int64_t before = battlePetLevelTab(r)->battlePet()->getLevel();
                         r.tap("btnUpgrade", 0.5);
                         r.until([&] {
                             auto tab = battlePetLevelTab(r);
                             // The tab is fetched again on every look, so a moment without it only
                             // means waiting on. A higher level alone is not enough: the controls
                             // must be enabled again too, or the one-key tap of the next step
                             // could meet a disabled button.
                             return tab && tab->battlePet()->getLevel() > before && tab->controlsEnabled();
                         }, "a level gained and the level tab's refresh", 10);
                         r.wait(0.5);
                     }});
    dialogSteps(steps, "i60-level-onekey", [](RoadFixture& r) { r.tap("btnOneKey", 0.8); });
    steps.push_back({"i60-level-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(battlePetList(r)) << "not back on the battle pet screen";
                     }, false});
    steps.push_back({"i60-star-tab", [](RoadFixture& r) {
                         openBattlePetRow(r);
                         r.tap("btn2", 1.5);
                         // The host is tested first because its currentLayer() is read in the same
                         // expression; && stops there when the host is null.
                         ASSERT_TRUE(battlePetHost(r) && std::dynamic_pointer_cast<BattlePetStarUp>(battlePetHost(r)->currentLayer()))
                             << "the star tab did not open";
                     }});
    // The result tip has no close control: any touch after its first second closes it.
    steps.push_back({"i60-star-result", [](RoadFixture& r) {
                         r.tap("btnStar", 0.5);
                         r.until([&] { return r.tipOn<BattlePetStarUpResult>() != nullptr; }, "the star-up result", 10);
                         // The touch below counts only after the tip's first second, so the wait
                         // must stay longer than that.
                         r.wait(3);
                         EXPECT_TRUE(r.shots->matches(r.picture("i60-star-result")));
                         // Fetched after the wait and the picture, so the assertion also shows
                         // that the tip did not close by itself before the touch.
                         auto tip = r.tipOn<BattlePetStarUpResult>();
                         ASSERT_TRUE(tip);
                         r.tapNode(tip->part("Panel_44"), 1, tip);
                         EXPECT_FALSE(r.tipOn<BattlePetStarUpResult>()) << "a touch did not close the result";
                     }, false});
    steps.push_back({"i60-refine-tab", [](RoadFixture& r) {
                         auto host = battlePetHost(r);
                         ASSERT_TRUE(host);
                         // Switches tabs inside the host, which is still open from the star step.
                         // No row is opened again, so the refine tab works on the same battle pet.
                         auto button = host->getGroup()->getButtonByIndex(3);
                         r.tapNode(button->getBtnSprite(), 1.2, button);
                         ASSERT_TRUE(std::dynamic_pointer_cast<BattlePetRefineUp>(battlePetHost(r)->currentLayer()))
                             << "the refine tab did not open";
                     }});
    steps.push_back({"i60-refine-tap", [](RoadFixture& r) {
                         auto tab = std::dynamic_pointer_cast<BattlePetRefineUp>(battlePetHost(r)->currentLayer());
                         // The count is compared with what was held just before the tap and not
                         // with the 12 given at the start. If nothing was spent before, 12 becomes
                         // 11.
                         const int64_t held = g_itemManager->getItem(45134)->getCount();
                         r.tap("btnRefine1", 1);
                         // Gives the spending time to reach the item count and the pending exp,
                         // which are both read after it.
                         r.wait(1.5);
                         EXPECT_EQ(g_itemManager->getItem(45134)->getCount(), held - 1) << "one stone spent";
                         EXPECT_EQ(tab->pendingExp(), 0);
                     }});
    // The level tab's one-key button has the same name, so this tap reaches the refine dialog only
    // because the refine tab is the one in front.
    dialogSteps(steps, "i60-refine-onekey", [](RoadFixture& r) { r.tap("btnOneKey", 0.8); });
    steps.push_back({"i60-refine-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(battlePetList(r)) << "not back on the battle pet screen";
                     }, false});
    steps.push_back({"i60-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
