// The dungeon screens over the city: the level hub's dungeon tab with map 1 passed, its
// epic open, map 2 being fought and map 3 closed, and the level screen of map 3 with its
// first three levels won (the box of level 303 ready, level 304 next).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/dungeon/DungeonGuanKaView.h"
#include "app/views/level/LevelMainView.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// Both tests write a dungeon record first and then ask the city for a view, which they find again
// by name in the content layer. They check the number of cells or items before comparing the
// picture, so a wrong record shows up as a count and not only as a differing image.
class DungeonScreensOverCityTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        _singletons->create({&g_dailyCopyManager, &g_dungeonManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 30}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    // Only the list of won levels varies between the tests. The taken boxes and epics stay empty,
    // so the box of level 303 is still there to be taken in the level screen.
    static void won(const Json& bio) {
        g_dungeonManager->setDungeonData({{"bio", bio}, {"tdbio", {201}}, {"epic", Json::array()}, {"box", Json::array()}});
        g_dungeonManager->setFirstGetData(true);
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(DungeonScreensOverCityTest, TheHubsDungeonTab) {
    // Map 1 has all of 101 to 103, while map 2 has only 201 and so is still being fought, which
    // keeps map 3 closed.
    won({101, 102, 103, 201});
    _city->onChangeView(Json{{"folder", "level"}, {"view", "LevelMainView"}, {"data", {{"selViewIndex", "dungeon"}}}});
    harness().advance(1.5);
    auto hub = std::dynamic_pointer_cast<LevelMainView>(_city->getContentLayer()->getChildByName(LevelMainView::VIEW));
    ASSERT_TRUE(hub);
    ASSERT_EQ(hub->dungeonCells().size(), 4u) << "map 1 and its open epic, map 2 being fought, map 3 closed";
    EXPECT_TRUE(looksLike("dungeon_hub_tab"));
}

TEST_F(DungeonScreensOverCityTest, TheLevelScreenOfAMap) {
    // This must come before the request below, because getFBInfo(1, 3) is evaluated while the
    // request is being built and reads the manager at that moment.
    won({101, 102, 103, 201, 202, 203, 301, 302, 303});
    _city->onChangeView(Json{{"folder", "dungeon"}, {"view", "DungeonGuanKaView"}, {"header", "header3"},
                             {"footerStyle", "hide"}, {"data", g_dungeonManager->getFBInfo(1, 3)}});
    harness().advance(1.5);
    auto screen =
        std::dynamic_pointer_cast<DungeonGuanKaView>(_city->getContentLayer()->getChildByName(DungeonGuanKaView::VIEW));
    ASSERT_TRUE(screen);
    // Eight items are expected although only three levels are won, so levels not yet reached are
    // listed too.
    ASSERT_EQ(screen->items().size(), 8u);
    EXPECT_TRUE(looksLike("dungeon_level_screen"));
}

}  // namespace
