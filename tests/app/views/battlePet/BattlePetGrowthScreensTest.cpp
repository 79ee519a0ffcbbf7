// The battle pet growth tabs as the player sees them in the city, under the city's header
// and over its footer: the level tab with three exp units in its slots, the exp chooser,
// the star tab and its result tip, and the refine tab.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetChosExp.h"
#include "app/views/battlePet/BattlePetLevelUp.h"
#include "app/views/battlePet/BattlePetRefineUp.h"
#include "app/views/battlePet/BattlePetStarUp.h"
#include "app/views/battlePet/BattlePetStarUpResult.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// Puts one battle pet, its fragments and a handful of items straight into the client's managers,
// opens the city on top of them, and checks each growth screen with looksLike under its own name.
// SetUp must fill the managers before openCity, so the city is built with this role and stock.
// From there a test changes the city's view, lets the clock run until the screen has settled, and
// reaches the open tab through host(). No test here sends a growth request, so what is drawn comes
// from the records set up here.
class BattlePetGrowthScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 45}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 91234},      {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        // The key "7" is the pet id that each view change below passes as "data"; the two must
        // stay the same.
        g_battlePetManager->setBattlePetDB(
            Json{{"7", {{"base_id", 110001}, {"level", 10}, {"exp", 120}, {"star", 2}, {"power", 1200}, {"formation", 100},
                        {"ally", 0}, {"refine", {{"level", 1}, {"exp", 30}}}}}});
        g_battlePetManager->setBattlePetfragmentDB(Json{{"120001", 12}});
        // The stock covers the units the tests place: two of the seven 45115 and one of the two
        // 45116.
        g_itemManager->setItemDB(Json{{"45115", 7}, {"45116", 2}, {"45117", 1}, {"45120", 9}, {"45134", 6}, {"45133", 2}});
        openCity();
    }
    std::shared_ptr<BattlePetFuncs> host() const {
        // Null when the content layer has no child of that name, since the cast passes a null
        // pointer through.
        return std::dynamic_pointer_cast<BattlePetFuncs>(_city->getContentLayer()->getChildByName(BattlePetFuncs::VIEW));
    }
    void openTab(int tab, const Json& addition = Json::array()) {
        // selViewIndex picks the tab: 1 level, 2 star, 3 refine. addition holds five slots of item
        // ids, 0 for an empty one.
        _city->onChangeView(Json{{"folder", "battlePet"},
                                 {"view", "BattlePetFuncs"},
                                 {"data", {{"selViewIndex", tab}, {"data", 7}, {"addition", addition}}}});
        harness().advance(1.2);
    }
};

TEST_F(BattlePetGrowthScreens, TheLevelTabWithThreeUnitsInItsSlots) {
    openTab(1, Json::array({45115, 45116, 0, 45115, 0}));
    ASSERT_TRUE(host());
    auto tab = std::dynamic_pointer_cast<BattlePetLevelUp>(host()->currentLayer());
    ASSERT_TRUE(tab) << "the level tab was not built";
    // Two units of 45115 and one of 45116 make 600 together; the two empty slots add nothing.
    EXPECT_EQ(tab->curAddExp(), 600);
    EXPECT_TRUE(looksLike("battle_pet_level_tab"));
}

TEST_F(BattlePetGrowthScreens, TheExpChooserWithTwoUnitsTicked) {
    // The chooser is a view of its own, not a tab of BattlePetFuncs, so it is opened without
    // openTab and takes no selViewIndex.
    _city->onChangeView(Json{{"folder", "battlePet"},
                             {"view", "BattlePetChosExp"},
                             {"data", {{"data", 7}, {"addition", {45115, 0, 45116, 0, 0}}}}});
    harness().advance(0.8);
    ASSERT_TRUE(_city->getContentLayer()->getChildByName(BattlePetChosExp::VIEW));
    EXPECT_TRUE(looksLike("battle_pet_exp_chooser"));
}

TEST_F(BattlePetGrowthScreens, TheStarTab) {
    openTab(2);
    ASSERT_TRUE(std::dynamic_pointer_cast<BattlePetStarUp>(host()->currentLayer()));
    EXPECT_TRUE(looksLike("battle_pet_star_tab"));
}

TEST_F(BattlePetGrowthScreens, TheStarResultTipWithItsStarsLit) {
    openTab(2);
    TipManager::TipArgs args;
    // The tip reads the pet's record, so star 2 from SetUp gives two lit stars without a star-up.
    args.record = g_battlePetManager->getPet(7);
    ASSERT_TRUE(g_tipManager->showTipLayer(BattlePetStarUpResult::NAME, args));
    // The stars light one after another; a shorter wait could catch the tip with some still dark.
    harness().advance(3);
    EXPECT_TRUE(looksLike("battle_pet_star_result"));
}

TEST_F(BattlePetGrowthScreens, TheRefineTab) {
    openTab(3);
    ASSERT_TRUE(std::dynamic_pointer_cast<BattlePetRefineUp>(host()->currentLayer()));
    EXPECT_TRUE(looksLike("battle_pet_refine_tab"));
}

}  // namespace
