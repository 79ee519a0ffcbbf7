// The level hub's elite tab in the city: a cell per elite chapter, each with its red point
// while a star box waits; a closed chapter floats the name of the chapter being fought,
// an open one opens the elite chapter view; the picture shows the tab over the city.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/level/LevelMainView.h"
#include "app/views/level/MissionCell.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "support/Harness.h"

namespace {

using platform::Json;

class EliteTabTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        _singletons->create({&g_dailyCopyManager, &g_dungeonManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 30}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        row("mapelite", 1)["name"] = "Ember Keep";
        row("mapelite", 2)["name"] = "Frost Hall";
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    void openCity() {
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
    }
    std::shared_ptr<LevelMainView> openEliteTab() {
        _city->onChangeView(Json{{"folder", "level"}, {"view", "LevelMainView"}, {"data", {{"selViewIndex", "elite"}}}});
        harness().advance(1);
        return std::dynamic_pointer_cast<LevelMainView>(_city->getContentLayer()->getChildByName(LevelMainView::VIEW));
    }
    bool shows(const std::string& shown) const {
        auto all = platform::test::Harness::labelTexts(*_city);
        return std::find(all.begin(), all.end(), shown) != all.end();
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(EliteTabTest, ACellPerEliteChapterWithItsRedPointAndWhatATapOpens) {
    // Chapter 1 won with three stars on its first two barriers: six stars, two boxes to take;
    // its third barrier is the one being fought, so chapter 2 is closed.
    g_eliteManager->setEliteData({{"map", {{"101", {3}}, {"102", {3}}}}});
    openCity();
    auto view = openEliteTab();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentTab().value_or(""), "elite");
    ASSERT_EQ(view->cells().size(), g_eliteManager->getChapterList(false).size());
    ASSERT_EQ(view->cells().size(), 2u);
    for (const auto& cell : view->cells()) EXPECT_STREQ(cell->kind(), "EliteCell");
    EXPECT_TRUE(view->cells()[0]->isOpen());
    EXPECT_TRUE(view->cells()[0]->hasRedPoint());
    EXPECT_FALSE(view->cells()[1]->isOpen());
    EXPECT_FALSE(view->cells()[1]->hasRedPoint());

    views.clear();
    view->cells()[1]->onClick();
    harness().advance(0.1);
    EXPECT_TRUE(views.empty()) << "a closed chapter opens nothing";
    std::string closed = text(117043);
    EXPECT_TRUE(shows(closed.replace(closed.find("%s"), 2, "Ember Keep")));

    view->cells()[0]->onClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("folder", ""), "elite");
    EXPECT_EQ(views[0].value("view", ""), "EliteView");
    EXPECT_EQ(views[0]["data"].value("chapterID", 0), 1);
}

TEST_F(EliteTabTest, TheEliteTabOverTheCity) {
    g_eliteManager->setEliteData({{"map", {{"101", {3}}, {"102", {3}}, {"103", {2}}}}});
    openCity();
    ASSERT_TRUE(openEliteTab());
    harness().advance(1);
    EXPECT_TRUE(looksLike("i64_elite_tab"));
}

}  // namespace
