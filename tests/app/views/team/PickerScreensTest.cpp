// The pickers as a player sees them over the full-screen formation dialog: the pet
// picker with four candidates (one with a grade, one with fates, one completing a
// combo), and the equipment picker with an unworn piece, a worn one and the switch; the
// formation dialog itself with three pets and the battle pet's team effects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/views/team/ArrangeTeam.h"
#include "data/BattlePet.h"
#include "app/views/team/SelectEquipView.h"
#include "app/views/team/SelectPetView.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "platform/scene/SpriteFrameCache.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Puts three team dialogs into a full-screen scene and checks them with looksLike under four
// picture names. The fixture supplies the icon sheets and one team pet, and each test adds its own
// pets or equipment. Control then runs in a fixed order: refresh the managers' derived state, show
// and fill the dialog, advance the clock, compare the picture.
class PickerScreensTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        // The frame cache is a shared instance, so what is loaded here outlives the test unless
        // TearDown removes it.
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        aster = g_petManager->createPetByTypeID(10001);
        aster->setID(1);
        // This pet holds team slot 1 and cell 3. No updateInfo() follows here, because each test
        // calls it once its own records are in.
        aster->setData({{"formation", 1}, {"formation_p", 3}, {"level", 20}});
        g_petManager->addPet(aster);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    std::shared_ptr<Pet> aster;
};

TEST_F(PickerScreensTest, ThePetPickerWithFourCandidates) {
    // Type, id and state. None of the four has a "formation" entry, unlike the fixture's pet, so
    // they are the candidates getUnTeamPetList() supplies below.
    const std::tuple<int64_t, int64_t, Json> pets[] = {
        {10002, 2, {{"level", 18}, {"grade", 3}}},
        {10003, 3, {{"level", 15}}},
        {10005, 4, {{"level", 12}}},
        {10006, 5, {{"level", 9}}},
    };
    for (const auto& [type, id, state] : pets) {
        auto pet = g_petManager->createPetByTypeID(type);
        pet->setID(id);
        pet->setData(state);
        g_petManager->addPet(pet);
    }
    g_petManager->updateInfo();
    auto view = std::make_shared<SelectPetView>(true);
    _scene->addChild(view, SelectPetView::kZOrder);
    view->setData(nullptr, Arrange_PetToType::Formation, std::nullopt, g_petManager->getUnTeamPetList());
    harness().advance(0.2);
    EXPECT_TRUE(looksLike("select_pet_view"));
}

TEST_F(PickerScreensTest, TheEquipmentPickerWithAWornPiece) {
    // Type, id and state. The second piece has owner 1, which is the id of the fixture's pet, so
    // it is the worn one; the other two name no owner. Enhance, refine and star levels are spread
    // over the pieces to bring different row details into the picture.
    for (const auto& [type, id, state] :
         {std::tuple<int64_t, int64_t, Json>{30021, 1, {{"enhance", 12}}},
          {30001, 2, {{"enhance", 5}, {"refine", 2}, {"owner", 1}}},
          {30011, 3, {{"star", {{"level", 3}}}}}}) {
        auto piece = g_equipManager->createEquipByID(type);
        piece->setData(id, state);
        g_equipManager->addEquip(piece);
    }
    g_petManager->updateInfo();
    auto view = std::make_shared<SelectEquipView>();
    _scene->addChild(view, SelectEquipView::kZOrder);
    view->setData(1, nullptr, aster);
    harness().advance(0.2);
    EXPECT_TRUE(looksLike("select_equip_view"));
}

TEST_F(PickerScreensTest, TheFormationDialogWithThreePets) {
    // Together with the fixture's pet on cell 3, these two fill cells 3, 7 and 9, the ones asked
    // for by getCard below.
    for (const auto& [type, id, slot, cell] : {std::tuple<int64_t, int64_t, int, int>{10002, 2, 2, 7}, {10003, 3, 3, 9}}) {
        auto pet = g_petManager->createPetByTypeID(type);
        pet->setID(id);
        pet->setData({{"formation", slot}, {"formation_p", cell}, {"level", 18}});
        g_petManager->addPet(pet);
    }
    g_petManager->updateInfo();
    g_battlePetManager->setBattlePetDB(Json::parse(R"({"401": {"animalID": 110001, "level": 10, "star": 1,
        "formation": 100, "ally": 0, "refine": {"level": 1, "exp": 0}}})"));
    auto dialog = std::make_shared<ArrangeTeam>(Json::array(), false);
    _scene->addChild(dialog, 10);
    harness().advance(0.2);
    // Cards are looked up by grid cell, not team slot. A missing card stops the test here, before
    // a picture mismatch that would be harder to read.
    ASSERT_TRUE(dialog->getCard(3) && dialog->getCard(7) && dialog->getCard(9));
    EXPECT_TRUE(looksLike("arrange_team"));

    // The fate list over the grid, as its button shows it.
    auto fates = std::dynamic_pointer_cast<platform::ui::Widget>(dialog->contentNode()->findByName("Bt_ShowAlly"));
    ASSERT_TRUE(fates);
    // The tap acts on the dialog already pictured, so the second picture shows the same three pets
    // with the list opened.
    harness().tap(*fates);
    harness().advance(0.2);
    EXPECT_TRUE(looksLike("arrange_team_fates"));
}

}  // namespace
