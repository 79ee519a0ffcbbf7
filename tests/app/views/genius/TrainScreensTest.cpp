// The culture tab as the player sees it in the city, in the development frame under the
// city's header and over its footer: a pet with trained values and a mixed candidate
// (a gain, a loss and no change), after a once culture: keep on the left, once on the right;
// and the potential tab of another team pet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/GeniusTrainView.h"
#include "app/views/genius/PotentialView.h"
#include "data/Pet.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class TrainScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        g_itemManager->addItemByID(40531, 12);
        const std::vector<std::pair<int64_t, Json>> roster = {
            {10001,
             {{"formation", 1}, {"formation_p", 3}, {"level", 20}, {"grade", 1},
              {"culture", {{"hp", {120, 5}}, {"atk", {30, -2}}, {"def", {12, 0}}, {"spe", {4, 0}}}}}},
            {10002, {{"formation", 2}, {"formation_p", 7}, {"level", 30}, {"potential", {{"level", 2}, {"exp", 70}, {"time", 0}}}}}};
        int64_t id = 1;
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

TEST_F(TrainScreens, TheCultureTabWithAMixedCandidate) {
    _city->onChangeView(Json{{"folder", "genius"}, {"view", "FuncsView"}, {"data", {{"data", 1}, {"selViewIndex", 3}, {"idex", 1}}}});
    harness().advance(1.6);  // the frames have slid in, the arrows have faded in again
    auto frame = std::dynamic_pointer_cast<FuncsView>(_city->getContentLayer()->getChildByName("FuncsView"));
    ASSERT_TRUE(frame);
    auto tab = std::dynamic_pointer_cast<GeniusTrainView>(frame->getCurLayer());
    ASSERT_TRUE(tab) << "tab 3 shows the culture";
    ASSERT_EQ(tab->state(), GeniusTrainView::State::mixed);
    EXPECT_TRUE(looksLike("genius_culture_mixed"));
}

}  // namespace

namespace {

// The potential tab of the second team pet: level 2, 70 of the 120 points that level 3
// needs (a fair chance), 3 pills.
TEST_F(TrainScreens, ThePotentialTab) {
    g_itemManager->addItemByID(PotentialView::kPotentialItem, 3);
    _city->onChangeView(Json{{"folder", "genius"}, {"view", "FuncsView"}, {"data", {{"data", 2}, {"selViewIndex", 4}, {"idex", 2}}}});
    harness().advance(1.6);
    auto frame = std::dynamic_pointer_cast<FuncsView>(_city->getContentLayer()->getChildByName("FuncsView"));
    ASSERT_TRUE(frame);
    auto tab = std::dynamic_pointer_cast<PotentialView>(frame->getCurLayer());
    ASSERT_TRUE(tab) << "tab 4 shows the potential";
    EXPECT_TRUE(looksLike("genius_potential"));
}

}  // namespace
