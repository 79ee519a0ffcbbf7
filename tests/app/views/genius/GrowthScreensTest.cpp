// The level-up and advance tabs and the advance result as the player sees them in the city:
// the level-up tab of a team pet with its gain preview, the advance tab with its needs, and
// the result dialog whose hit-point row (four digits before and after) is longer than the
// others, so the widest row sets the columns of all four.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/GradeSuccess.h"
#include "app/views/genius/FuncsView.h"
#include "data/Pet.h"
#include "managers/ItemManager.h"
#include "managers/PetCalculateManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

class GrowthScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_petCalculateManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 20}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 5000},       {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        const std::vector<std::pair<int64_t, Json>> roster = {
            {10001, {{"formation", 1}, {"formation_p", 3}, {"level", 12}, {"grade", 1}}},
            {10002, {{"formation", 2}, {"formation_p", 7}, {"level", 9}}},
            {10001, {{"level", 1}}}};
        int64_t id = 1;
        for (const auto& [type, state] : roster) {
            auto pet = g_petManager->createPetByTypeID(type);
            pet->setID(id++);
            pet->setData(state);
            g_petManager->addPet(pet);
        }
        g_petManager->updateInfo();
        g_itemManager->updateMyItemCountByTypeID(40531, 1);
        openCity();
    }
    void openTab(int tab) {
        _city->onChangeView(Json{{"folder", "genius"}, {"view", "FuncsView"}, {"headerStyle", "in"}, {"footerStyle", "in"},
                                 {"data", {{"selViewIndex", tab}, {"data", 1}, {"idex", 1}}}});
        harness().advance(1.2);
    }
};

TEST_F(GrowthScreens, TheLevelUpTab) {
    openTab(1);
    harness().advance(0.8);  // the gains fade out and back in: drawn at their full strength
    EXPECT_TRUE(looksLike("genius_levelup_tab"));
}

TEST_F(GrowthScreens, TheAdvanceTab) {
    openTab(2);
    EXPECT_TRUE(looksLike("genius_advance_tab"));
}

TEST_F(GrowthScreens, TheAdvanceResultWithOneLongRow) {
    openTab(2);
    auto pet = g_petManager->getPetByID(1);
    pet->setData(Json{{"grade", 2}});
    auto dialog = GradeSuccess::open(pet, std::nullopt);
    ASSERT_TRUE(dialog);
    harness().advance(1.3);
    ASSERT_TRUE(dialog->isReady());
    // The widest row's columns are every row's: the before values, arrows and after values align.
    const float before = dialog->part("lblhp")->getPositionX(), after = dialog->part("lblhp1")->getPositionX();
    for (const char* name : {"lblatk", "lblnordef", "lblsupdef"}) EXPECT_EQ(dialog->part(name)->getPositionX(), before) << name;
    for (const char* name : {"lblatk1", "lblnordef1", "lblsupdef1"}) EXPECT_EQ(dialog->part(name)->getPositionX(), after) << name;
    EXPECT_FLOAT_EQ(after - before, dialog->part("lblhp")->getContentSize().width + 20 + 0.3f * dialog->part("jiantouImg2")->getContentSize().width + 20);
    EXPECT_EQ(dialog->part("fade2")->getPositionX(), after + dialog->part("lblhp1")->getContentSize().width + 10);
    EXPECT_TRUE(looksLike("genius_advance_result"));
}

}  // namespace
