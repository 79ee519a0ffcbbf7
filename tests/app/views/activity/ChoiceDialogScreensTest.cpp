// The two choice dialogs in the city as a player sees them: three rewards with the middle
// one selected, and a pet choice of three groups with one pet chosen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/l_RewardChoose.h"
#include "app/views/CityScreens.h"
#include "app/views/activity/ChargeSpriteTip.h"
#include "app/views/activity/SpriteChooseCell.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Sets up the city with a fixed role, opens each dialog through the tip manager, makes one
// selection and compares the screen with a named picture. The role's values are set before the
// city opens, so they are in place when it is built.
class ChoiceDialogScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 60}, {"gold", 1234}, {"diamond", 560}};
        openCity();
    }
};

TEST_F(ChoiceDialogScreens, ThreeRewardsWithTheMiddleOneSelected) {
    // The rewards travel as one object with a "list", held by shared pointer in the arguments.
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(Json{{"list",
                                                   {{{"objID", 43001}, {"objCount", 5000}},
                                                    {{"objID", 40531}, {"objCount", 2}},
                                                    {{"objID", 47001}, {"objCount", 1}}}}});
    auto tip = std::dynamic_pointer_cast<l_RewardChoose>(g_tipManager->showTipLayer(l_RewardChoose::NAME, args));
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    // Rewards count from 1, so 2 selects the middle one of three.
    tip->ChooseItem(2);
    EXPECT_TRUE(looksLike("reward_choose_three"));
}

TEST_F(ChoiceDialogScreens, APetChoiceOfThreeGroups) {
    // Group 2 has a 0 in second place, which puts a gap between its two pets into the picture.
    const Json groups = {{{"group", 1}, {"objID", {10001, 10002}}, {"objCount", {1, 1}}},
                         {{"group", 2}, {"objID", {10003, 0, 10004}}, {"objCount", {1, 0, 2}}},
                         {{"group", 3}, {"objID", {10005, 10006, 10007}}, {"objCount", {1, 1, 1}}}};
    auto tip = std::dynamic_pointer_cast<ChargeSpriteTip>(g_tipManager->showTipLayerWithParams(
        ChargeSpriteTip::NAME, Json::array({groups, {{"actID", 12}, {"number_1", 1}}})));
    ASSERT_TRUE(tip);
    harness().advance(1.0);  // the pop and the list's entry
    // The second slot of the first cell is the one pet chosen; the other two groups stay open.
    tip->cells()[0]->slot(2)->chooseClick();
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("charge_sprite_tip"));
}

}  // namespace
