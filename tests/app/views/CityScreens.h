#pragma once
// Screens drawn in the city as a player sees them: the icon sheets the game loads when it
// starts, and the city scene with its header, footer and top layers, opened once the test
// has set the role and the roster up.
#include <memory>
#include <string>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "managers/SceneManager.h"
#include "platform/core/Random.h"
#include "platform/scene/SpriteFrameCache.h"

class CityScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    static constexpr uint64_t kStartSeed = 0x5eed;  // the generator's own first seed
    void SetUp() override {
        // The city's random lines are drawn as in a program just started, whatever tests
        // ran before in this process.
        platform::Random::current().seed(kStartSeed);
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    // The city as the player enters it, settled a moment.
    void openCity() {
        _city = CityScene::create(platform::Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    // The view the city shows after switching to `view` of `folder`, settled a moment.
    template <class T>
    std::shared_ptr<T> show(const std::string& folder, const std::string& view) {
        _city->onChangeView(platform::Json{{"folder", folder}, {"view", view}});
        harness().advance(0.6);
        return std::dynamic_pointer_cast<T>(_city->getContentLayer()->getChildByName(view));
    }

    std::shared_ptr<CityScene> _city;
};
