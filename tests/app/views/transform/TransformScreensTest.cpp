// The transform view as the player sees it in the city, under the city's header and over
// its footer, with both pets chosen: the source blinking on the left, the kind it becomes
// on the right, the cost below with the spirit the player lacks in red.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/transform/TransformConfirm.h"
#include "app/views/transform/TransformPreview.h"
#include "app/views/transform/TransformView.h"
#include "data/Pet.h"
#include "managers/TransformManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class TransformScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_transformManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 48}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560},
                                        {"spirit", 3000}};
        auto pet = g_petManager->createPetByTypeID(19010);
        pet->setID(109);
        pet->setData({{"level", 30}, {"grade", 1}});
        g_petManager->addPet(pet);
        g_petManager->updateInfo();
        openCity();
    }
};

TEST_F(TransformScreens, BothPetsChosen) {
    _city->onChangeView(
        Json{{"folder", "transform"}, {"view", "TransformView"}, {"data", {{"source", 109}, {"target", 10011}}}});
    harness().advance(0.6);
    auto view = std::dynamic_pointer_cast<TransformView>(_city->getContentLayer()->getChildByName("TransformView"));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->state(), TransformView::State::BothChosen);
    // Halfway through the blink's fade-in, so the source stands fully drawn.
    harness().advance(1.4);
    EXPECT_TRUE(looksLike("transform_both_chosen"));
}

// The preview over the view, on its potential tab: the source kind has no combo skill,
// so that line is left out on its side only.
TEST_F(TransformScreens, ThePreviewOnItsPotentialTab) {
    auto source = g_petManager->createPetByTypeID(10006);
    source->setID(106);
    source->setData({{"level", 12}, {"potential", {{"level", 3}}}});
    g_petManager->addPet(source);
    _city->onChangeView(
        Json{{"folder", "transform"}, {"view", "TransformView"}, {"data", {{"source", 106}, {"target", 10011}}}});
    harness().advance(0.6);
    auto target = g_clientDB->getBaseVoById("pet", Json(10011));
    ASSERT_TRUE(target);
    auto preview = std::make_shared<TransformPreview>(source, *target);
    g_tipManager->addChild(preview);
    preview->onShowData({{"petData", {{"id", 10011}, {"level", 12}, {"potential", {{"level", 3}}}}}});
    preview->selectTab(4);
    harness().advance(1.4);
    EXPECT_TRUE(looksLike("transform_preview_potential"));
}

// The confirm dialog with a three-number cost: diamonds, spirit and sprite essence.
TEST_F(TransformScreens, TheConfirmDialogWithTheEssence) {
    g_selfModel->getRoleVo()["level"] = 55;
    auto source = g_petManager->createPetByTypeID(10010);
    source->setID(110);
    source->setData({{"level", 20}});
    g_petManager->addPet(source);
    _city->onChangeView(
        Json{{"folder", "transform"}, {"view", "TransformView"}, {"data", {{"source", 110}, {"target", 18006}}}});
    harness().advance(0.6);
    auto target = g_clientDB->getBaseVoById("pet", Json(18006));
    ASSERT_TRUE(target);
    g_tipManager->addChild(std::make_shared<TransformConfirm>([] {}, source, *target));
    harness().advance(1.4);
    EXPECT_TRUE(looksLike("transform_confirm_essence"));
}

}  // namespace
