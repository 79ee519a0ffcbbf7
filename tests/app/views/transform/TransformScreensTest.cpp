// The transform view as the player sees it in the city, under the city's header and over
// its footer, with both pets chosen: the source blinking on the left, the kind it becomes
// on the right, the cost below with the spirit the player lacks in red.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/transform/TransformView.h"
#include "data/Pet.h"
#include "managers/TransformManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class TransformScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        _singletons->create({&g_transformManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 48}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560},
                                        {"spirit", 3000}};
        auto pet = g_petManager->createPetByTypeID(19010);
        pet->setID(109);
        pet->setData({{"level", 30}, {"grade", 1}});
        g_petManager->addPet(pet);
        g_petManager->updateInfo();
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    std::shared_ptr<CityScene> _city;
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

}  // namespace
