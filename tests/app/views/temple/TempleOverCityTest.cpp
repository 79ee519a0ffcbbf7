// The temple over the city, on fixture tables: the temple view with its task panel open,
// and the award of a completed task.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/temple/TempleView.h"
#include "engine/ConfigTable.h"
#include "managers/SceneManager.h"
#include "managers/TempleManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// Draws the temple view over a running city and holds two of its states against named pictures
// through looksLike. SetUp works from the data outwards: the tables go into g_clientDB, a
// TempleManager is seeded with believers, task and rank, the city scene runs with its top layers,
// and the view built on that manager is added to the city last. Each test then puts the view into
// one state and advances half a second before comparing.
class TempleOverCityTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 30}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        ConfigTable levels = ConfigTable::keyed("lv");
        levels.put(1, {{"lv", 1}, {"exp", 0}, {"name", "Hill shrine"}, {"rewardGold", 500}, {"rewardExp", 10}});
        levels.put(2, {{"lv", 2}, {"exp", 100}, {"name", "Stone temple"}, {"rewardGold", 800}, {"rewardExp", 15}});
        ConfigTable tasks = ConfigTable::keyed("ID");
        tasks.put(1, {{"ID", 1}, {"taskType", 2}, {"taskQuestion", "Which pet likes the river best?"},
                      {"answer1", "Yours does: ask it."}, {"answer2", "Find one and ask it."}, {"cardID", 10001}});
        g_clientDB->setTable("templelv", levels);
        g_clientDB->setTable("templetask", tasks);
        temple = std::make_shared<TempleManager>();
        // The 40 believers fall between the exp of the two level rows, 0 and 100, and mission 1 is
        // the ID of the one row in the task table.
        temple->setTempleDB({{"believer", 40}, {"mission", 1}});
        temple->setTempleRank(12);
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
        view = platform::ui::create<TempleView>(temple);
        _city->addChild(view, 50);
        harness().advance(0.3);
    }
    void TearDown() override {
        // The view leaves while the city and the sprite frames still exist. The check covers a
        // SetUp that stopped before the view was made.
        if (view) view->removeFromParent();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    std::shared_ptr<TempleManager> temple;
    std::shared_ptr<TempleView> view;
    std::shared_ptr<CityScene> _city;
};

TEST_F(TempleOverCityTest, TheTempleWithItsTaskPanel) {
    view->openTaskInfo();
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("temple_task_panel"));
}

TEST_F(TempleOverCityTest, TheAwardOfATask) {
    // The award data is handed straight to the view, so nothing is submitted. Its gold 500 and
    // believer 10 equal rewardGold and rewardExp of the level 1 row.
    view->showAward(Json{{"gold", 500}, {"believer", 10}, {"submitMission", 1},
                         {"dropData", {{"name", "Gold"}, {"code", 43001}, {"quality", 2}}}});
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("temple_award"));
}

}  // namespace
