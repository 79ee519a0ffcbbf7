// The equipment screens as the player sees them in the city, under the city's header and
// over its footer: the list with a piece unfolded, the enhance tab, and the information
// tip of a worn piece opened from the team screen (type 1).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/tips/EquipInfo.h"
#include "app/views/equip/EquipCell.h"
#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/EquipView.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// Fills the managers first and opens the city last, so the screens are built from data that is
// already in place. The pet takes id 7 because pieces 1, 3 and 4 name owner 7; pieces 5, 6 and 9
// have no owner. Each test then brings one screen up, runs the clock so it can settle, and
// compares the result under a fixed name.
class EquipScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 50}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 91234},      {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        auto pet = g_petManager->createPetByTypeID(10001);
        pet->setID(7);
        pet->setData(Json{{"formation", 1}, {"formation_p", 3}, {"level", 12}});
        g_petManager->addPet(pet);
        g_petManager->updateInfo();
        _pet = pet;
        g_equipManager->setEquipDB(Json{{"1", {{"id", 30011}, {"enhance", 12}, {"refine", 2}, {"owner", 7}, {"star", {{"level", 2}}}}},
                                        {"3", {{"id", 30013}, {"enhance", 8}, {"owner", 7}}},
                                        {"4", {{"id", 30014}, {"enhance", 6}, {"owner", 7}}},
                                        {"5", {{"id", 30021}, {"enhance", 3}}},
                                        {"6", {{"id", 30041}, {"enhance", 1}}},
                                        {"9", {{"id", 30031}, {"enhance", 1}}}});
        openCity();
    }
    // Kept from SetUp because the information tip is given the pet itself, while the enhance tab
    // gets only its id.
    std::shared_ptr<Pet> _pet;
};

TEST_F(EquipScreens, TheListWithAPieceUnfolded) {
    auto list = show<EquipView>("equip", "EquipView");
    ASSERT_TRUE(list);
    auto* second = dynamic_cast<EquipCell*>(list->cellAt(2).get());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(harness().tap(*second->part("lblAttr")));
    harness().advance(0.6);
    // Asserted before the picture is compared, so a tap that unfolds nothing fails here and not as
    // a picture that differs.
    ASSERT_EQ(list->unfolded(), 2);
    EXPECT_TRUE(looksLike("equip_list_unfolded"));
}

TEST_F(EquipScreens, TheEnhanceTab) {
    // The request carries ids only: data is the server id of the piece, petData the id of the pet
    // wearing it.
    _city->onChangeView(Json{{"folder", "equip"},
                             {"view", "FuncsView"},
                             {"data", {{"selViewIndex", 1}, {"data", 1}, {"petData", 7}, {"idex", 1}}}});
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("equip_enhance_tab"));
}

TEST_F(EquipScreens, TheInformationTipOfAWornPiece) {
    _city->onChangeView(Json{{"folder", "team"}, {"view", "TeamView"}});
    harness().advance(0.6);
    // The tip goes over the team screen, so that screen gets its 0.6 seconds first. Piece 1
    // belongs to pet 7, the same pet that is passed along.
    ASSERT_TRUE(g_tipManager->showEquipInfoTip(g_equipManager->getEquipBySvrID(1), 1, 1, _pet));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("equip_info_tip"));
}

}  // namespace
