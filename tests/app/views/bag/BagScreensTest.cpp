// The bag in the city as a player sees it: the item tab with potions, boxes and materials,
// the awake-item tab, the choice dialog of a chosen box and the one-key dialog halfway
// through its reveal; the summary cell no dialog adds yet, and the decompose tip.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BagTables.h"
#include "app/views/CityScreens.h"
#include "app/views/bag/BagList.h"
#include "app/views/bag/AwardAllTip.h"
#include "app/views/bag/BagView.h"
#include "app/views/bag/OneKeyChooseReward.h"
#include "app/views/bag/OneKeyUse.h"
#include "app/views/bag/OneKeyUseCell2.h"
#include "config/ClientDB.h"
#include "managers/AwakeItemManager.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using namespace bagtest;

// Holds a role of level 60, a filled bag and an open city for the tests, and finds the dialogs
// that the bag opens on the tips layer.
class BagScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_awakeItemManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 60}, {"exp", 50}, {"roleID", 7},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        // The tables go in before the bag is filled, because the counts refer to item ids defined
        // there. The city opens last, when tables, bag and awake items are in place.
        install();
        hold({{kHpPotion, 3}, {kBox, 12}, {kChoosable, 5}, {kPackage, 1}, {kStuff, 40}, {kWpPotion, 2}});
        g_awakeItemManager->setAwakeItemDB({{"80001", 5}, {"80003", 2}, {"80005", 1}});
        openCity();
    }
    template <class T>
    std::shared_ptr<T> tip() const {
        // Returns the first child of the tips layer that is a T, or null if none is open, so
        // callers assert the result before using it.
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        return nullptr;
    }
};

TEST_F(BagScreens, TheItemTabAndTheAwakeTab) {
    auto view = show<BagView>("bag", "BagView");
    ASSERT_TRUE(view);
    harness().advance(0.4);  // the rows have slid in
    EXPECT_TRUE(looksLike("bag_items_tab"));
    view->setCurrentCheckBox(2);
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("bag_awake_tab"));
}

TEST_F(BagScreens, TheChoiceDialog) {
    auto view = show<BagView>("bag", "BagView");
    ASSERT_TRUE(view);
    view->onItemClicked(kChoosable, 0);
    harness().advance(0.4);
    auto dialog = tip<OneKeyChooseReward>();
    ASSERT_TRUE(dialog);
    // The choice moves to the second reward and the count goes up by one, so the dialog is seen
    // away from its opening state.
    dialog->select(2);
    dialog->change(1);
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("bag_choice_dialog"));
}

TEST_F(BagScreens, TheOneKeyDialogMidReveal) {
    auto view = show<BagView>("bag", "BagView");
    ASSERT_TRUE(view);
    auto record = g_clientDB->getDataByID(kBox);
    // The dialog is built directly with an empty callback instead of through a click in the bag.
    // The test then plays the server and hands it the drops through onReply.
    auto dialog = std::make_shared<OneKeyUse>(record, Json{{"count", 5}}, [] {});
    dialog->setVisible(true);
    g_tipManager->addChild(dialog);
    harness().advance(0.4);
    Json drops = Json::array();
    // Five drops against four revealed rows leave one still to come.
    for (int64_t id : {43001, 10001, 43001, 30001, 43001})
        drops.push_back({{"dropType", 16}, {"objectID", id}, {"objectCount", 2}});
    dialog->onReply({{"dropData", drops}});
    harness().advance(0.06 + 0.3 + 0.3 + 0.01);  // four rows shown, the last one sliding in
    ASSERT_EQ(dialog->rows().size(), 4u);
    // The clock now stands at about 0.92 s after the reply. The fourth row has had time to slide
    // in, and the fifth is due at about 0.96 s, so a longer wait here would change the scene.
    harness().advance(0.25);
    EXPECT_TRUE(looksLike("bag_onekey_mid_reveal"));
}

TEST_F(BagScreens, TheSummaryCellMergesAndSortsItsDropsFourToARow) {
    Json drops = Json::array();
    // Id 10001 comes twice with 3 each, so six drops become five entries, the first being 10001
    // with 6. Ids are sorted upwards, which puts it ahead of 30001.
    for (int64_t id : {43001, 10001, 30001, 43006, 42001, 10001})
        drops.push_back({{"dropType", 16}, {"objectID", id}, {"objectCount", 3}});
    auto cell = platform::ui::create<OneKeyUseCell2>(drops);
    ASSERT_EQ(cell->entries().size(), 5u);
    EXPECT_EQ(cell->entries().front(), (std::pair<int64_t, double>{10001, 6}));
    EXPECT_EQ(cell->rowCount(), 2u);
    // Two rows of icons, four in the first, centred in a cell grown by one row.
    EXPECT_FLOAT_EQ(cell->getContentSize().height, 200 + OneKeyUseCell2::kRowStep);
    auto rows = cell->part("iconRows");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->getChildrenCount(), 5u);
    // Icons 0 to 3 share the first row. Icon 4 is alone in the second, lower row, so its centre
    // falls on half the width.
    EXPECT_FLOAT_EQ(rows->getChildren()[0]->getPositionY(), rows->getChildren()[3]->getPositionY());
    EXPECT_GT(rows->getChildren()[0]->getPositionY(), rows->getChildren()[4]->getPositionY());
    EXPECT_FLOAT_EQ(rows->getChildren()[4]->getPositionX(), rows->getContentSize().width / 2);
}

TEST_F(BagScreens, TheDecomposeTipCountsTheStonesHeldAndHandsTheCountOn) {
    row("pet", 10001)["starCoin1"] = 7;  // the stones 20001 are that pet's
    Json handed;
    auto tip = g_tipManager->showDecomposeTip({{"sprID", 20001}, {"num", 12}}, [&handed](const Json& n) { handed = n; });
    auto dialog = std::dynamic_pointer_cast<AwardAllTip>(tip);
    ASSERT_TRUE(dialog) << "showDecomposeTip opens the count picker";
    harness().advance(0.3);
    // Two steps of 10 would pass the 12 stones held, so the number stops at 12; taking 20 off
    // stops at 1. Adding 2 gives 3, and 3 stones at 7 each make the gain of 21.
    dialog->change(10);
    dialog->change(10);
    EXPECT_EQ(dialog->number(), 12);
    dialog->change(-20);
    EXPECT_EQ(dialog->number(), 1);
    dialog->change(2);
    EXPECT_EQ(dialog->gain(), 21);
    dialog->onConfirm();
    // The callback receives the chosen count, 3, and not the gain.
    EXPECT_EQ(handed, Json(3));
}

}  // namespace
