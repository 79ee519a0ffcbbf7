// The selectable pet cell of the pickers, and the picker list's rows of their own height.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Makes pets of a given type and state, puts their cells on the scene and taps them through the
// harness, so a mark changes by the same path as a player's touch. Each pet gets the ID 1; tests
// tell cells apart by the cell object and the pet's type.
class SeleSpriteCellTest : public LayerFixture {
protected:
    std::shared_ptr<Pet> pet(int64_t typeID, const Json& state = Json::object()) {
        auto made = g_petManager->createPetByTypeID(typeID);
        made->setID(1);
        made->setData(state);
        return made;
    }
    std::shared_ptr<SeleSpriteCell> show(std::shared_ptr<SeleSpriteCell> cell) {
        _scene->addChild(cell);
        return cell;
    }
    void tapPicture(SeleSpriteCell& cell) { harness().tap(*cell.part("Button_iconBg")); }
    // Counts the stars a player would see. A missing or hidden panel gives 0 whatever its stars'
    // own flags say, so a test that cares about the panel checks it separately. A visible panel
    // must hold star1 to star5, as each is dereferenced.
    static int litStars(const SeleSpriteCell& cell) {
        auto panel = cell.part("starPanel");
        if (!panel || !panel->isVisible()) return 0;
        int lit = 0;
        for (int i = 1; i <= 5; ++i) lit += panel->findByName("star" + std::to_string(i))->isVisible();
        return lit;
    }
};

TEST_F(SeleSpriteCellTest, ACellWithoutAChooserFlipsItsOwnMark) {
    auto cell = show(SeleSpriteCell::create(pet(10001), 4));
    EXPECT_FALSE(cell->isSelected());
    tapPicture(*cell);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_TRUE(cell->part("Image_50")->isVisible());
    tapPicture(*cell);
    EXPECT_FALSE(cell->isSelected());
}

// With a chooser the cell leaves its mark alone and calls the rule, which marks it through
// updSelect.
TEST_F(SeleSpriteCellTest, InAPickerThePickersRuleDecidesTheMark) {
    auto picker = platform::Node::create();
    int chosen = 0;
    const int limit = 1;
    SeleSpriteCell::Chooser rule = [&](SeleSpriteCell& cell) {
        // Only adding is refused when full; a marked cell can still be unmarked.
        if (!cell.isSelected() && chosen >= limit) return;  // the picker is full
        // Reads the old mark, so it has to run before updSelect flips it.
        chosen += cell.isSelected() ? -1 : 1;
        cell.updSelect(!cell.isSelected());
    };
    auto first = show(SeleSpriteCell::create(pet(10001), 1, rule, picker));
    auto second = show(SeleSpriteCell::create(pet(10002), 2, rule, picker));
    // Moved clear of the first cell, so that each tap lands on the cell it is meant for.
    second->setPosition(0, 200);
    tapPicture(*first);
    tapPicture(*second);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected()) << "the picker's limit holds on the picture too";
    EXPECT_EQ(chosen, 1);

    // This was the last owner, so the cells must not keep the picker alive. Had the rule still
    // run, the tap would have unmarked the first cell and taken chosen back to 0.
    picker.reset();  // the picker has gone
    tapPicture(*first);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(chosen, 1);
}

TEST_F(SeleSpriteCellTest, StarsShowOnlyWhereTheAwakeningTabIsOpen) {
    // Quality 3 never awakens; quality 2 at the levels needed does.
    auto locked = show(SeleSpriteCell::create(pet(10001, {{"level", 50}, {"awake", {{"level", 23}}}}), 1));
    EXPECT_EQ(litStars(*locked), 0);
    EXPECT_FALSE(locked->part("starPanel")->isVisible());
    // Same level and awake level as the locked pet; only the type differs, so the type alone opens
    // the stars. Awake level 23 lights two of the five.
    auto open = show(SeleSpriteCell::create(pet(10005, {{"level", 50}, {"awake", {{"level", 23}}}}), 2));
    EXPECT_TRUE(open->part("starPanel")->isVisible());
    EXPECT_EQ(litStars(*open), 2);
}

TEST_F(SeleSpriteCellTest, TheCellShowsWhatThePetGivesAsFoodUnlessItHidesIt) {
    auto food = pet(10007, {{"level", 3}, {"grade", 2}});
    // The fifth argument starts the cell marked; the sixth, used below, hides the food experience
    // and its caption.
    auto cell = show(SeleSpriteCell::create(food, 1, {}, {}, true));
    EXPECT_TRUE(cell->isSelected());
    auto text = [&](const char* name) { return std::dynamic_pointer_cast<platform::ui::Text>(cell->part(name)); };
    EXPECT_EQ(text("lblExp")->getString(), std::to_string(food->getMaxSupportExp()));
    EXPECT_EQ(text("lblExp_0")->getString(), texts::get(SeleSpriteCell::kTextFoodExp));
    EXPECT_EQ(text("lblGradeLv")->getString(), "+2");
    EXPECT_TRUE(text("lblGradeLv")->isVisible());
    auto hidden = show(SeleSpriteCell::create(food, 2, {}, {}, false, true));
    EXPECT_FALSE(hidden->part("lblExp")->isVisible());
    EXPECT_FALSE(hidden->part("lblExp_0")->isVisible());
}

class SourceListRowsTest : public LayerFixture {};

// Rows count from 0 here. The view is 500 high and the rows 100, so a jump to row 3 with 40 puts
// the view's top 340 into the content, with rows 4 to 6 in sight.
TEST_F(SourceListRowsTest, ARowOfItsOwnHeightKeepsTheRowsAboveInPlaceAndMovesThoseBelow) {
    auto list = SourceListView::create(platform::Size(640, 500), 100);
    std::map<int, int> filled;
    list->setSource({[] { return 20; }, [&](platform::ui::Widget&, int index, bool) { ++filled[index]; }});
    _scene->addChild(list);
    list->reloadData();
    list->jumpToRow(3, 40);
    EXPECT_EQ(list->firstVisibleRow(), (std::pair<int, float>{3, 40}));
    auto worldY = [&](int row) { return list->rowAt(row)->convertToWorldSpace(platform::Vec2(0, 0)).y; };
    // Taken before the height changes, because worldY reads the rows as they stand at the call.
    const float row4 = worldY(4), row6 = worldY(6);
    list->setRowHeightAt(5, 230);
    EXPECT_EQ(list->firstVisibleRow(), (std::pair<int, float>{3, 40})) << "the view's top stays";
    EXPECT_EQ(list->rowAt(5)->getContentSize().height, 230);
    EXPECT_FLOAT_EQ(worldY(4), row4);
    // Row 5 grows from 100 to 230, so row 6 goes down by 130; world y grows upwards, hence the
    // minus.
    EXPECT_FLOAT_EQ(worldY(6), row6 - 130);
    EXPECT_FLOAT_EQ(list->rowTop(7), 7 * 100 + 130);
    list->jumpToRow(6, 0);
    EXPECT_EQ(list->firstVisibleRow(), (std::pair<int, float>{6, 0}));
    list->setRowHeightAt(5, 100);
    EXPECT_FLOAT_EQ(list->rowTop(7), 700);
    // Past the end the list shows its last rows.
    list->jumpToRow(19, 0);
    EXPECT_NE(list->rowAt(19), nullptr);
    // 20 rows make 2000, less the view of 500 leaves 1500 as the furthest top, so row 15 comes
    // first and row 19 last.
    EXPECT_EQ(list->firstVisibleRow().first, 15);
}

}  // namespace
