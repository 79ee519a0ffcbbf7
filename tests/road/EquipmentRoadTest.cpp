// The equipment list from the develop menu: the enhance, refine and star tabs, the piece's
// tip and the equipment sale.
#include "RoadFixture.h"

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/tips/EquipInfo.h"
#include "app/views/equip/EquipCell.h"
#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/EquipView.h"
#include "app/views/equip/SellEquipView.h"
#include "data/Equip.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace {

// The equipment list from the develop menu of the city's home: the first piece unfolded,
// its enhance tab opened in the development host and left by the host's return button (the
// list comes back with the piece unfolded), the piece's information tip opened from its
// icon and closed by its own button, the fragment tab, and the city again.
std::shared_ptr<EquipView> equipList(RoadFixture& r) { return r.content<EquipView>(); }

TEST_F(Road, TheEquipmentListTheEnhanceTabAndTheTip) {
    auto steps = pastTheTutorial();
    steps.push_back({"80-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    steps.push_back({"81-equip-list", [](RoadFixture& r) {
                         r.tapDevelopEntry(300);
                         ASSERT_TRUE(equipList(r)) << "the equipment list did not open";
                         ASSERT_GT(equipList(r)->pieceCount(), 0) << "the new player owns no equipment";
                     }});
    steps.push_back({"82-equip-unfolded", [](RoadFixture& r) {
                         ASSERT_TRUE(equipList(r));
                         auto* first = dynamic_cast<EquipCell*>(equipList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("lblAttr"), 0.8, std::static_pointer_cast<platform::Node>(equipList(r)->listView()));
                         EXPECT_EQ(equipList(r)->unfolded(), 1);
                     }});
    steps.push_back({"83-equip-enhance", [](RoadFixture& r) { r.tap("btn1", 1); }});
    steps.push_back({"84-equip-enhance-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(equipList(r)) << "not back on the equipment list";
                         EXPECT_EQ(equipList(r)->unfolded(), 1);
                     }, false});
    // The tip is a dialog: its picture is taken while it is open, and its own button closes it.
    steps.push_back({"85-equip-tip", [](RoadFixture& r) {
                         ASSERT_TRUE(equipList(r));
                         auto* first = dynamic_cast<EquipCell*>(equipList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("Button_iconBg_0"), 0.8);
                         ASSERT_TRUE(r.tips() && r.tips()->getChildByName(EquipInfo::NAME)) << "the tip did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("85-equip-tip")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tips()->getChildByName(EquipInfo::NAME));
                         ASSERT_TRUE(equipList(r));
                     }, false});
    steps.push_back({"87-equip-fragments", [](RoadFixture& r) {
                         ASSERT_TRUE(equipList(r));
                         auto tab = equipList(r)->getGroup()->getButtonByIndex(2);
                         r.tapNode(tab->getBtnSprite(), 1, tab);
                         EXPECT_EQ(equipList(r)->shownTab(), 2);
                     }});
    steps.push_back({"88-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}
// Where a raised role's equipment list leads further: a quality-2 piece unfolded, its
// refine tab from the cell's button, the star tab by the host's tab button, the list again
// by the host's return button, the equipment sale from the list's sell button and back by
// its return button, and the city.
TEST_F(Road, TheRefineAndStarTabsAndTheEquipmentSaleOfARaisedRole) {
    auto steps = pastTheTutorial();
    steps.push_back({"a0-raised-role", [](RoadFixture& r) { r.raiseTheRole(45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"a1-equip-list", [](RoadFixture& r) {
                         r.toCity();
                         r.tapDevelopEntry(300);
                         ASSERT_TRUE(equipList(r)) << "the equipment list did not open";
                         // The first piece that rises in stars (quality 2 or better), the list
                         // scrolled to bring it up, as the player would.
                         for (int position = 1; position <= equipList(r)->pieceCount(); ++position) {
                             equipList(r)->listView()->jumpToRow(position - 1, 0);
                             r.wait(0.2);
                             auto* cell = dynamic_cast<EquipCell*>(equipList(r)->cellAt(position).get());
                             if (!cell || !cell->getData() || !cell->getData()->getBase()) continue;
                             if (cell->getData()->getBase()->value("quality", 6) > 2) continue;
                             r.tapNode(cell->part("lblAttr"), 0.8,
                                       std::static_pointer_cast<platform::Node>(equipList(r)->listView()));
                             break;
                         }
                         ASSERT_TRUE(equipList(r)->unfolded()) << "no piece of quality 2 is shown";
                     }, false});
    steps.push_back({"a2-refine-tab", [](RoadFixture& r) {
                         r.tap("btn2", 1.2);
                         auto host = r.content<EquipFuncsView>();
                         ASSERT_TRUE(host) << "the development host did not open";
                         EXPECT_EQ(host->currentTab(), 2);
                     }});
    steps.push_back({"a3-star-tab", [](RoadFixture& r) {
                         auto host = r.content<EquipFuncsView>();
                         ASSERT_TRUE(host);
                         auto tab = host->getGroup()->getButtonByIndex(3);
                         r.tapNode(tab->getBtnSprite(), 1.2, tab);
                         EXPECT_EQ(host->currentTab(), 3);
                     }});
    steps.push_back({"a4-host-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(equipList(r)) << "not back on the equipment list";
                     }, false});
    steps.push_back({"a5-equip-sale", [](RoadFixture& r) {
                         r.tap("btnSale", 1.2);
                         ASSERT_TRUE(r.contentView(SellEquipView::VIEW)) << "the sale did not open";
                     }});
    steps.push_back({"a6-equip-sale-back", [](RoadFixture& r) {
                         auto sale = r.content<SellEquipView>();
                         ASSERT_TRUE(sale);
                         r.tapNode(std::static_pointer_cast<platform::Node>(sale->getReturnButton()), 1);
                         ASSERT_TRUE(equipList(r)) << "not back on the equipment list";
                     }, false});
    steps.push_back({"a7-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
