// The pet list as the player sees it in the city, under the city's header and over its
// footer: tab 1 with the second pet unfolded to its development buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/genius/GeniusCell.h"
#include "app/views/genius/GeniusView.h"
#include "data/Pet.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// Puts a fixed role and six pets into the global models, opens the city, and compares the pet list
// with the picture named genius_list_unfolded. The models are filled before openCity(), so the
// scene is built on this data. The test then shows the list, unfolds one cell by a real tap and
// checks the picture last.
class GeniusScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 20}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        const std::vector<std::pair<int64_t, Json>> roster = {
            {10001, {{"formation", 1}, {"formation_p", 3}, {"level", 12}, {"grade", 1}}},
            {10002, {{"formation", 2}, {"formation_p", 7}, {"level", 9}}},
            {10003, {{"formation", 3}, {"formation_p", 9}, {"level", 8}}},
            {10005, {{"ally", 1}, {"level", 6}}},
            {10004, {{"wait_for_battle", 1}, {"level", 5}}},
            {10007, {{"level", 1}}}};
        int64_t id = 1;
        // Ids follow the order of the rows, not the type ids: 10005 gets 4 and 10004 gets 5.
        for (const auto& [type, state] : roster) {
            auto pet = g_petManager->createPetByTypeID(type);
            pet->setID(id++);
            pet->setData(state);
            g_petManager->addPet(pet);
        }
        g_petManager->updateInfo();
        openCity();
    }
};

TEST_F(GeniusScreens, TheFirstTabWithOnePetUnfolded) {
    auto list = show<GeniusView>("genius", "GeniusView");
    ASSERT_TRUE(list);
    auto* second = dynamic_cast<GeniusCell*>(list->cellAt(2).get());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(harness().tap(*second->part("cellBg")));
    harness().advance(0.6);
    // Checked first and fatally, so a tap that missed stops here and does not show up as a picture
    // difference.
    ASSERT_EQ(list->unfolded(), 2);
    EXPECT_TRUE(looksLike("genius_list_unfolded"));
}

}  // namespace
