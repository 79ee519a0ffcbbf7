// The masters tip: the kinds the open functions offer, the current and next master level
// of each, every worn item's progress, the bonus lines, and the road into an item's
// development view.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/UISelectButton.h"
#include "app/layer/LayerFixture.h"
#include "app/tips/StrengthenMasters.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/PetCalculateManager.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Links the pet row to what it wears: wear() sets it as the owner of the equipment and relics, and
// SetUp() uses it as the pet's key.
constexpr int64_t kPetID = 101;

// The tests put items on the pet with wear(), adjust table rows or the role level, and then call
// open(), which builds a tip and hands it the pet. The helpers read the layout of the newest tip
// through shown. A change made after opening is followed by another open(), so that the checks see
// a tip built from the new values.
class StrengthenMastersTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        _singletons->create({&g_petCalculateManager});
        g_petManager->setPetDB({{std::to_string(kPetID), {{"id", 10001}, {"formation", 1}}}});
        pet = g_petManager->getPetByID(kPetID);
    }
    // Four pieces at those enhance and refine levels, and two relics.
    void wear(int64_t enhance, int64_t refine, int relics = 2) {
        // The pieces take the IDs 1 to 4 in the order of their types.
        int64_t id = 1;
        for (int64_t type : {30001, 30002, 30003, 30004}) {
            auto equip = g_equipManager->createEquipByID(type);
            equip->setID(id++);
            equip->setOwner(kPetID);
            equip->setEnhance(enhance);
            equip->setRefine(refine);
            g_equipManager->addEquip(equip);
        }
        for (int64_t type : {60001, 60002}) {
            // The count is compared before it is lowered. With 2, the test sees 2 and then 1 and
            // both relics are added; with 1, it sees 1 and then 0, and the loop stops after the
            // first.
            if (relics-- <= 0) break;
            auto holy = g_holyManager->createHolyByID(type);
            // This gives 60101 and 60102, well apart from the equipment's 1 to 4. The item tap
            // test expects the second of them.
            holy->setID(100 + type);
            holy->setOwner(kPetID);
            holy->setEnhance(enhance);
            holy->setRefine(refine);
            g_holyManager->addHoly(holy);
        }
    }
    // A second call adds a further tip and points shown at it, without removing the earlier one
    // here. The tip is on the layer before it receives the pet.
    StrengthenMasters& open() {
        auto tip = std::make_shared<StrengthenMasters>();
        tips()->addChild(tip, 1000);
        tip->setData(pet);
        shown = tip;
        return *tip;
    }
    // The name must belong to a text part, as the cast is used without a check.
    std::string label(const char* name) const {
        return std::dynamic_pointer_cast<platform::ui::Text>(shown->part(name))->getString();
    }
    bool visible(const char* name) const { return shown->part(name)->isVisible(); }
    // The index is the position in the button row, counted from 1, and not the kind. With the
    // kinds 1 and 3 on offer, pick(2) selects kind 3.
    void pick(int index) {
        shown->setCurrentCheckBox(index);
    }

    std::shared_ptr<Pet> pet;
    std::shared_ptr<StrengthenMasters> shown;
};

TEST_F(StrengthenMastersTest, AtMasterLevelZeroTheExplanationStandsInForTheCurrentLevel) {
    // Enhance 5 is below the first row's target of 10, so the pet has not reached level 1.
    wear(5, 0);
    open();
    EXPECT_EQ(shown->currentKind(), 1);
    EXPECT_EQ(shown->masterLevel(), 0);
    EXPECT_TRUE(visible("strengthExplainLabel"));
    EXPECT_EQ(label("strengthExplainLabel"), text(102014));
    EXPECT_FALSE(visible("Panel_property_cur"));
    EXPECT_EQ(label("strengthenLevel"), text(102012) + g_clientDB->getTextByID(102016, 0));
    EXPECT_EQ(label("sLevelNext"), text(102012) + g_clientDB->getTextByID(102016, 1));
    EXPECT_EQ(label("needLabelNext"), g_clientDB->getTextByID(102017, 10));
    EXPECT_EQ(label("progressLabel_1"), "5/10");
    // 0.88 is the scale of a full bar, so 5 of 10 gives 0.44.
    EXPECT_FLOAT_EQ(shown->part("progressSprite_1")->getScaleX(), 0.88f * 0.5f);
    for (const char* slot : {"Image_panel_3", "Image_panel_4"}) EXPECT_TRUE(visible(slot)) << "equipment has four slots";
}

TEST_F(StrengthenMastersTest, AtTheHighestLevelTheTargetIsTheCurrentRowsAndTheNextSaysSo) {
    // 55 is above the last row's target of 50, so no next row exists to supply a target or bonus
    // lines.
    wear(55, 0);
    open();
    EXPECT_EQ(shown->masterLevel(), 5);
    EXPECT_EQ(label("sLevelNext"), text(102012) + text(102018));
    EXPECT_EQ(label("needLabelNext"), "");
    EXPECT_EQ(label("addPropertyNext_1"), "");
    EXPECT_EQ(label("progressLabel_2"), "55/50");
    EXPECT_FLOAT_EQ(shown->part("progressSprite_2")->getScaleX(), 0.88f) << "a value past its target fills the bar";
    EXPECT_TRUE(visible("Panel_property_cur"));
    EXPECT_FALSE(visible("strengthExplainLabel"));
    EXPECT_EQ(label("sLevelCur"), text(102012) + g_clientDB->getTextByID(102016, 5));
}

TEST_F(StrengthenMastersTest, AValueOfTwelveAgainstTenAndTheBonusLines) {
    // 12 reaches the first target, 10, but not the second, 20. The level is therefore 1 and the
    // next level's lines come from row 2, which is why that row is edited before the tip opens.
    wear(12, 0);
    // Type 1 is a plain number; types above 50 are hundredths of a per cent, rounded down.
    row("equipUpgradeMaster", 2)["effectType1"] = 1;
    row("equipUpgradeMaster", 2)["effectValue1"] = 300;
    row("equipUpgradeMaster", 2)["effectType2"] = 51;
    // 1550 hundredths are 15.5 per cent, shown as 15.
    row("equipUpgradeMaster", 2)["effectValue2"] = 1550;
    open();
    EXPECT_EQ(shown->masterLevel(), 1);
    EXPECT_EQ(label("progressLabel_1"), "12/20");
    EXPECT_EQ(label("addPropertyNext_1"), *g_clientDB->getEffectTypeStr(1) + "+300");
    EXPECT_EQ(label("addPropertyNext_2"), *g_clientDB->getEffectTypeStr(51) + "+15%");
    EXPECT_FALSE(visible("addPropertyNext_3")) << "no third effect";
    // The current level's line comes from row 1, which this test leaves as the sample data has it.
    EXPECT_EQ(label("addPropertyCur_1"), *g_clientDB->getEffectTypeStr(1) + "+50");

    // A highest row that asks for 0: the pet stands at it, and its target is 0.
    row("equipUpgradeMaster", 5)["equipLevel"] = 0;
    open();
    // 12 still misses row 2's target of 20, yet it meets row 5's 0. The level is thus the highest
    // row that is met, not the last one before the first unmet row.
    ASSERT_EQ(shown->masterLevel(), 5);
    EXPECT_EQ(label("progressLabel_1"), "12/0");
    EXPECT_FLOAT_EQ(shown->part("progressSprite_1")->getScaleX(), 0.88f) << "a target of 0 is a full bar";
}

TEST_F(StrengthenMastersTest, AClosedRefineFunctionLeavesItsButtonOutAndTheRowKeepsEachKind) {
    g_selfModel->setLevel(25);  // equipment refine opens at 30, relic enhance at 15, relic refine at 40
    wear(10, 2);
    open();
    // Level 25 passes 15 but neither 30 nor 40, so kinds 2 and 4 drop out and the remaining
    // buttons close up.
    EXPECT_EQ(shown->buttonKinds(), (std::vector<int>{1, 3}));
    pick(2);
    EXPECT_EQ(shown->currentKind(), 3);
    EXPECT_EQ(label("strengthenLevel"), text(103017) + g_clientDB->getTextByID(102016, 1));
    for (const char* slot : {"Image_panel_3", "Image_panel_4"}) EXPECT_FALSE(visible(slot)) << "relics have two slots";

    // 60 is above the three opening levels named above, so the refine kinds come back once the tip
    // is opened again.
    g_selfModel->setLevel(60);
    open();
    EXPECT_EQ(shown->buttonKinds(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(StrengthenMastersTest, RelicButtonsAreDisabledWithFewerThanTwoRelics) {
    wear(10, 2, 1);
    open();
    // The indices below match the kinds less one only while four buttons are present, so the count
    // is asserted first.
    ASSERT_EQ(shown->buttons().size(), 4u);
    EXPECT_TRUE(shown->buttons()[2]->isDisable());
    EXPECT_TRUE(shown->buttons()[3]->isDisable());
    // An equipment button stays enabled, which shows that the lack of relics affects the relic
    // kinds and not the whole row.
    EXPECT_FALSE(shown->buttons()[1]->isDisable());
}

TEST_F(StrengthenMastersTest, AnItemTapOpensItsDevelopmentViewOnTheKindsTab) {
    wear(10, 2);
    open();
    pick(4);
    ASSERT_EQ(shown->currentKind(), 4);
    // The argument is the item's slot, counted from 1, so 2 means the second relic.
    shown->onEquipBtnClicked(2);
    ASSERT_EQ(views.size(), 1u);
    const Json& event = views.back();
    EXPECT_EQ(event["folder"], "holy");
    EXPECT_EQ(event["view"], "FuncsView");
    // Kind 4 is relic refine, the second of the two relic kinds, and so leads to the view's second
    // tab.
    EXPECT_EQ(event["data"]["selViewIndex"], 2);
    EXPECT_EQ(event["data"]["data"], 100 + 60002) << "the relic of type 2";
    EXPECT_FALSE(shown->getParent()) << "the view change empties the tips layer";
}

// The buttons are wired while the tip is built; tapped on the screen, they answer.
TEST_F(StrengthenMastersTest, TappedItemAndCloseButtonsAnswer) {
    wear(10, 2);
    open();
    // The taps here go through the screen instead of calling the handler, so the button must have
    // come to rest first.
    harness().advance(0.5);  // the opening pop
    auto item = shown->part("Button_equip_2");
    ASSERT_TRUE(item);
    EXPECT_TRUE(harness().tap(*item));
    EXPECT_EQ(views.size(), 1u) << "the item's development view";

    // Going to the item's view has emptied the tips layer, so the close button needs a tip of its
    // own.
    open();
    harness().advance(0.5);
    auto close = shown->part("btnClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(harness().tap(*close));
    harness().advance(0.5);
    EXPECT_FALSE(shown->getParent()) << "closed";
}

}  // namespace
