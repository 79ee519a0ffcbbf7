// The pet list from the develop menu and its development frame: the sale, the soul stones,
// the advance, level-up, culture, potential and awakening tabs.
#include "RoadFixture.h"

#include "app/common/c_AwakeItem.h"
#include "app/common/c_Icon.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/genius/ChosGradePet.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/GeniusAwakeView.h"
#include "app/views/genius/GeniusCell.h"
#include "app/views/genius/GeniusView.h"
#include "app/views/genius/SellHeroView.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// The pet list from the develop menu of the city's home: the first pet unfolded, its
// advance tab opened in the development frame and left by the frame's return button (the
// list comes back with the pet unfolded), the pet sale opened and left by its return button,
// the soul-stone tab, and the city again.
std::shared_ptr<GeniusView> petList(RoadFixture& r) { return r.content<GeniusView>(); }

// Unfolds the pet list's first cell by tapping it (the list takes the tap).
void unfoldFirstPet(RoadFixture& r) {
    ASSERT_TRUE(petList(r)) << "the pet list did not open";
    auto* first = dynamic_cast<GeniusCell*>(petList(r)->cellAt(1).get());
    ASSERT_TRUE(first);
    r.tapNode(first->part("cellBg"), 0.8, std::static_pointer_cast<platform::Node>(petList(r)->listView()));
}

TEST_F(Road, ThePetListTheDevelopmentFrameAndTheSale) {
    auto steps = pastTheTutorial();
    steps.push_back({"70-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    steps.push_back({"71-pet-list", [](RoadFixture& r) {
                         r.tapDevelopEntry(200);
                         ASSERT_TRUE(petList(r)) << "the pet list did not open";
                     }});
    steps.push_back({"72-pet-unfolded", [](RoadFixture& r) {
                         unfoldFirstPet(r);
                         EXPECT_EQ(petList(r)->unfolded(), 1);
                     }});
    steps.push_back({"73-pet-frame", [](RoadFixture& r) { r.tap("btn2", 1); }});
    steps.push_back({"74-pet-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                         EXPECT_EQ(petList(r)->unfolded(), 1);
                     }});
    steps.push_back({"75-pet-sale", [](RoadFixture& r) { r.tap("btnSale", 1); }});
    steps.push_back({"76-pet-sale-back", [](RoadFixture& r) {
                         auto sale = r.content<SellHeroView>();
                         ASSERT_TRUE(sale);
                         r.tapNode(std::static_pointer_cast<platform::Node>(sale->getReturnButton()), 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }, false});
    steps.push_back({"77-soul-stones", [](RoadFixture& r) {
                         ASSERT_TRUE(petList(r));
                         auto tab = petList(r)->getGroup()->getButtonByIndex(2);
                         r.tapNode(tab->getBtnSprite(), 1, tab);  // the tab hears the touch itself
                         EXPECT_EQ(petList(r)->shownTab(), 2);
                     }});
    steps.push_back({"78-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

// The advance and level-up tabs from the pet list: the first pet's advance tab opened from
// its unfolded cell, its copies slot tapped (the chooser, left by its return button, when
// the pet has copies; otherwise the message), the level-up tab by the frame's tab button,
// one level bought when the role's level allows it, and the pet list again by the frame's
// return button.
std::shared_ptr<FuncsView> frame(RoadFixture& r) { return r.content<FuncsView>(); }

TEST_F(Road, TheLevelUpAndAdvanceTabs) {
    auto steps = pastTheTutorial();
    steps.push_back({"80-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    steps.push_back({"81-pet-list", [](RoadFixture& r) {
                         r.tapDevelopEntry(200);
                         unfoldFirstPet(r);
                     }, false});
    steps.push_back({"82-advance-tab", [](RoadFixture& r) {
                         r.tap("btn2", 1.2);
                         ASSERT_TRUE(frame(r)) << "the development frame did not open";
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 2);
                     }});
    steps.push_back({"83-advance-copies", [](RoadFixture& r) {
                         auto slot = r.player.find("IconBgBtn_2");
                         if (!slot || !r.player.reaches(*slot)) {
                             // No copies asked: the advance press answers what is still missing.
                             r.tap("Button_20", 0.3);
                             if (frame(r)->getData()->getLevel() < 10) EXPECT_TRUE(r.shows(texts::get(101107)));
                             return;
                         }
                         r.tap("IconBgBtn_2", 1);
                         if (auto chooser = r.content<ChosGradePet>()) {
                             r.tapNode(std::static_pointer_cast<platform::Node>(chooser->getReturnButton()), 1.2);
                             ASSERT_TRUE(frame(r)) << "not back on the development frame";
                             EXPECT_EQ(frame(r)->getCurPageIdx(), 2);
                         }
                     }});
    // The level-up tab by the frame's tab button (the cell's level-up button does not react
    // while the pet stands at the role level).
    steps.push_back({"84-levelup-tab", [](RoadFixture& r) {
                         auto tab = frame(r)->getGroup()->getButtonByIndex(1);
                         r.tapNode(tab->getBtnSprite(), 1.8, tab);  // the message before has floated away
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 1);
                     }});
    steps.push_back({"85-levelup-bought", [](RoadFixture& r) {
                         const int64_t level = frame(r)->getData()->getLevel();
                         auto button = r.player.find("btnUpgrade");
                         if (!button || !r.player.reaches(*button)) {
                             EXPECT_GE(level, g_selfModel->getLevel()) << "the level-up button is hidden below the role level";
                             return;
                         }
                         r.tap("btnUpgrade", 1.5);
                         EXPECT_EQ(frame(r)->getData()->getLevel(), level + 1);
                     }, false});
    steps.push_back({"86-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }});
    steps.push_back({"87-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}
// Where a raised role's pet list leads further: the first pet's culture tab from its
// unfolded cell, the potential tab by the frame's tab button, the pet list again by the
// frame's return button, and the city.
TEST_F(Road, TheCultureAndPotentialTabsOfARaisedRole) {
    auto steps = pastTheTutorial();
    steps.push_back({"90-raised-role", [](RoadFixture& r) { r.raiseTheRole(45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"91-pet-list", [](RoadFixture& r) {
                         r.toCity();
                         r.tapDevelopEntry(200);
                         unfoldFirstPet(r);
                     }, false});
    steps.push_back({"92-culture-tab", [](RoadFixture& r) {
                         r.tap("btn3", 1.2);
                         ASSERT_TRUE(frame(r)) << "the development frame did not open";
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 3);
                     }});
    steps.push_back({"93-potential-tab", [](RoadFixture& r) {
                         auto tab = frame(r)->getGroup()->getButtonByIndex(4);
                         r.tapNode(tab->getBtnSprite(), 1.2, tab);
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 4);
                     }});
    steps.push_back({"94-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }, false});
    steps.push_back({"95-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}
// A raised role whose first team pet has grown into a kind that awakens and reached the
// level for it: its awakening tab from the pet list's unfolded cell, an awake item's
// information from a slot, and back to the pet list and the city.
TEST_F(Road, TheAwakeningTabOfARaisedPet) {
    auto steps = pastTheTutorial();
    steps.push_back({"96-raised-for-awakening", [](RoadFixture& r) {
                         r.raiseTheRole(45, [](Json& role) {
                             Json& pet = role["petDB"]["101"];
                             pet["id"] = 10010;
                             pet["level"] = 45;
                             role["awakeItemDB"] = {{"80001", 5}, {"80003", 2}, {"80005", 6}, {"80006", 3}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"97-pet-list", [](RoadFixture& r) {
                         r.toCity();
                         r.tapDevelopEntry(200);
                         unfoldFirstPet(r);
                     }, false});
    steps.push_back({"98-awake-tab", [](RoadFixture& r) {
                         r.tap("btn5", 1.5);
                         ASSERT_TRUE(frame(r)) << "the development frame did not open";
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 5);
                     }});
    steps.push_back({"99-awake-item-worn", [](RoadFixture& r) {
                         auto tab = std::dynamic_pointer_cast<GeniusAwakeView>(frame(r)->getCurLayer());
                         ASSERT_TRUE(tab);
                         ASSERT_EQ(tab->slots().size(), 4u);
                         // The owned item's slot opens its information with the wear button.
                         r.tapNode(tab->slots()[0]->icon()->self()->findByName("bg"), 1);
                         r.tap("btnEquip", 1);
                         r.until([&] { return tab->slots().size() == 4 && tab->slots()[0]->state() == c_AwakeItem::Default; },
                                 "the item worn", 10);
                         r.wait(2.5);  // the bonus line rises and fades
                     }});
    steps.push_back({"99b-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }, false});
    steps.push_back({"99c-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
