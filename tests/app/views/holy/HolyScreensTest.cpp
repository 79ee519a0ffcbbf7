// The relic screens as the player sees them in the city, under the city's header and over
// its footer: the list with a relic unfolded, the enhance page with food chosen, the food
// picker, the refine page, and the information tip of a worn relic opened from the team
// screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/tips/HolyInfo.h"
#include "app/views/holy/HolyCell.h"
#include "app/views/holy/HolyView.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// Compares whole relic screens with stored pictures, inside the real city scene. SetUp fills the
// role, one pet, five relics and one item, and opens the city last, so that everything drawn
// already has its data. A test then opens a view through the city, lets the harness clock run
// until the movement is over, and calls looksLike with the picture's name. A change to the seeded
// data can therefore change several pictures at once.
class HolyScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 50}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 91234},      {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        // Relic 1 names owner 7 below, so the pet with that ID has to be in the manager for the
        // relic to be worn by someone.
        auto pet = g_petManager->createPetByTypeID(10001);
        pet->setID(7);
        pet->setData(Json{{"formation", 1}, {"formation_p", 3}, {"level", 12}});
        g_petManager->addPet(pet);
        g_petManager->updateInfo();
        g_holyManager->setHolyDB(Json{{"1", {{"id", 60011}, {"enhance", 12}, {"refine", 2}, {"owner", 7}}},
                                      {"2", {{"id", 60001}, {"enhance", 3}, {"exp", 40}}},
                                      {"3", {{"id", 60032}, {"enhance", 1}}},
                                      {"4", {{"id", 60031}, {"enhance", 1}}},
                                      {"5", {{"id", 60011}, {"enhance", 1}}}});
        g_itemManager->setItemDB(Json{{"45041", 1}});
        HolyInfo::installOpener();
        openCity();
    }
};

TEST_F(HolyScreens, TheListWithARelicUnfolded) {
    auto list = show<holy::HolyView>("holy", "HolyView");
    ASSERT_TRUE(list);
    // Cells are counted by place in the sorted list, so 2 here is not server id 2. The cast gives
    // null if the cell has not been made.
    auto* second = dynamic_cast<holy::HolyCell*>(list->cellAt(2).get());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(harness().tap(*second->part("lblLv")));
    // The drawer needs time to open; a picture taken at once would catch it half way.
    harness().advance(0.6);
    ASSERT_EQ(list->unfolded(), 2);
    EXPECT_TRUE(looksLike("holy_list_unfolded"));
}

TEST_F(HolyScreens, TheEnhancePageWithFoodChosen) {
    // Relic 2 is the one being enhanced. The addition lists five food places by server id, with 0
    // for an empty one: relics 3 and 4 sit in the first and third places.
    _city->onChangeView(Json{{"folder", "holy"},
                             {"view", "FuncsView"},
                             {"data", {{"selViewIndex", 1}, {"data", 2}, {"addition", {3, 0, 4, 0, 0}}}}});
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("holy_enhance_page"));
}

TEST_F(HolyScreens, TheFoodPicker) {
    // Relic 3 is handed over as already chosen, so the picker opens with one of its five places
    // taken.
    _city->onChangeView(Json{{"folder", "holy"}, {"view", "ChosExp"}, {"data", {{"data", 2}, {"addition", {3, 0, 0, 0, 0}}}}});
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("holy_food_picker"));
}

TEST_F(HolyScreens, TheRefinePage) {
    // Relic 5 is a free 60011 that has not been refined, unlike relic 1 of the same config id.
    _city->onChangeView(Json{{"folder", "holy"}, {"view", "FuncsView"}, {"data", {{"selViewIndex", 2}, {"data", 5}}}});
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("holy_refine_page"));
}

TEST_F(HolyScreens, TheInformationTipOfAWornRelic) {
    // The team screen is brought up first and given time to settle, because the tip is drawn over
    // it and both are in the picture.
    _city->onChangeView(Json{{"folder", "team"}, {"view", "TeamView"}});
    harness().advance(0.6);
    ASSERT_TRUE(g_tipManager->showHolyInfoTip(g_holyManager->getHoly(1), 1, 5));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("holy_info_tip"));
}

}  // namespace
