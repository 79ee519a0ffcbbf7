// Where the city opens: back from the dungeon, epic and elite fights with the data of
// their views, after a fight that a tutorial step follows, and after the login at the
// tutorial's first view; and how long a view change swallows touches.
#include "app/scenes/CityScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleCity.h"
#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "platform/fs/FileUtils.h"
#include "support/SourceTree.h"
#include "managers/EliteManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

using platform::Json;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {

// What each stand-in view was given, by view name.
std::vector<std::pair<std::string, Json>>& given() {
    // One list for the whole program run: it outlives views and tests, so entries stay until
    // someone clears it, and a test that enters the city twice has to clear it in between to count
    // again.
    static std::vector<std::pair<std::string, Json>> list;
    return list;
}

void registerStandIns() {
    for (auto [folder, view] : std::vector<std::pair<const char*, const char*>>{{"main", "MainView"},
                                                                               {"mall", "ShopView"},
                                                                               {"team", "TeamView"},
                                                                               {"level", "LevelMainView"},
                                                                               {"elite", "EliteView"},
                                                                               {"dungeon", "DungeonGuanKaView"}}) {
        std::string name = view;
        CityScene::registerView(folder, view,
                                {[] { return platform::Node::create(); },
                                 [name](platform::Node&, const Json& data) { given().emplace_back(name, data); }});
    }
}

// Fixture for entering the city from a named scene. A test first sets the managers that the city
// consults (battle type, saved elite record, tutorial steps), then calls enterFrom(), then
// compares curContent() with the expected view, given() with its data and `_reported` with the
// number of change events.
class CitySceneReturn : public ::testing::Test {
protected:
    void SetUp() override {
        registerStandIns();
        // The list is static, so the previous test's entries would otherwise still be in it.
        given().clear();
        // Counts the events only; their content is ignored. The listener uses `this`, so its
        // registration is kept in a member of the fixture.
        _reports = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [this](Json&) { ++_reported; });
        g_sceneManager->registerScene("BattleScene", [] { return platform::Scene::create("BattleScene"); });
        g_sceneManager->registerScene("LoginScene", [] { return platform::Scene::create("LoginScene"); });
    }

    // Leaves `from` for the city, which the battle flow gave `sceneData`.
    std::shared_ptr<CityScene> enterFrom(const std::string& from, const Json& sceneData = Json::object()) {
        // Registered anew on each call, because the factory carries its own copy of `sceneData`
        // and runs only when the scene changes.
        g_sceneManager->registerScene(CityScene::NAME, [sceneData] { return CityScene::create(sceneData); });
        EXPECT_TRUE(g_sceneManager->changeScene(from));
        _harness.step();
        EXPECT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
        _harness.step();
        // Null when the running scene is not a city, which is why callers assert the result before
        // using it.
        return std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    }

    // Member order matters: the harness is built first and destroyed last, and `_reports` goes
    // before the singletons, so the listener's registration ends while the context still exists.
    platform::test::Harness _harness;
    platform::test::SingletonScope _singletons{&g_gameContext, &g_viewInfo,     &g_sceneManager, &g_battleManager,
                                               &g_eliteManager, &g_dungeonManager, &g_guideManager, &g_selfModel,
                                               &g_clientDB,    &g_dailyCopyManager};
    platform::Registration _reports;
    int _reported = 0;
};

TEST_F(CitySceneReturn, DungeonEpicAndEliteFightsReturnToTheirViews) {
    // The elite chapters' rows, which say which barrier is a chapter's last (1-03).
    platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder());
    g_clientDB->loadTable("mapelitedata", "mapEliteData.json");
    struct Case {
        const char* name;
        int type;
        Json elite;     // the elite barrier saved before the fight
        bool attacked;  // the elite model's flag: the barrier had been passed before
        const char* view;
        Json data;
    };
    const Json map = {{"id", 2003}, {"name", "Sunken road"}};
    // The elite rows differ in level and flag. Level 2 of map 1 leads back to EliteView, while
    // level 3, the chapter's last and not passed before, leads to LevelMainView with the elite
    // tab. A saved remPosX of 120 and remPosY of -40 come back as `pos` {120, -40}; rows without
    // them expect no `pos` at all.
    const std::vector<Case> cases = {
        {"dungeon", BT::BattleDungeon, Json(), false, "DungeonGuanKaView",
         {{"id", 2003}, {"name", "Sunken road"}, {"bAni", false}}},
        {"epic", BT::BattleEpic, Json(), false, "LevelMainView", {{"tag", "dungeon"}, {"selViewIndex", "dungeon"}}},
        {"elite passed before", BT::BattleElite,
         {{"remPosX", 120}, {"remPosY", -40}, {"currentScene", 1}, {"mapid", 1}, {"levelid", 2}}, true, "EliteView",
         {{"flag", true}, {"pos", {120, -40}}, {"chapterID", 1}}},
        {"elite not last", BT::BattleElite, {{"currentScene", 1}, {"mapid", 1}, {"levelid", 2}}, false, "EliteView",
         {{"flag", true}, {"chapterID", 1}}},
        // Fields of those names in the record are no flags of the model.
        {"elite not last, the record's own fields ignored", BT::BattleElite,
         {{"currentScene", 1}, {"mapid", 1}, {"levelid", 2}, {"_isattack", true}, {"isLastLevel", true}}, false,
         "EliteView", {{"flag", true}, {"chapterID", 1}}},
        {"elite last of its chapter", BT::BattleElite, {{"currentScene", 1}, {"mapid", 1}, {"levelid", 3}}, false,
         "LevelMainView", {{"bAni", false}, {"tag", "level"}, {"selViewIndex", "elite"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        given().clear();
        _reported = 0;
        g_battleManager->setBattleType(c.type);
        g_eliteManager->setLevelDataBeforeFight(c.elite);
        g_eliteManager->setIsAttackedBefEnter(c.attacked);
        g_dungeonManager->setOpenMapData(map);
        // Each round passes the same scene data naming EliteView, and the map is set each time
        // too, so a dungeon or epic fight that lands elsewhere shows that the battle type decides,
        // not the scene data.
        auto city = enterFrom("BattleScene", {{"folder", "elite"}, {"view", "EliteView"}});
        ASSERT_TRUE(city);
        EXPECT_EQ(city->curContent(), c.view);
        ASSERT_EQ(given().size(), 1u);
        EXPECT_EQ(given()[0].second, c.data);
        EXPECT_EQ(_reported, 1);  // the change the fight brought is reported
    }
    // The dungeon's level screen stands without a footer, under the third strip.
    g_battleManager->setBattleType(BT::BattleDungeon);
    auto city = enterFrom("BattleScene");
    EXPECT_FALSE(city->foot());
    EXPECT_TRUE(city->head());
}

// Follows a daily copy from the server's weekday to the page the city asks for: the weekday orders
// the maps, the fight's group picks one of them, and its place in that order becomes `index`.
TEST_F(CitySceneReturn, ADailyCopyReturnsToThePageOfItsMapInTodaysOrder) {
    platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder());
    g_clientDB->loadTable("dailyMap", "dailyMap.json");
    // The rows are written into the loaded table itself, so the manager's sorting reads these
    // weekdays instead of those in the file.
    ConfigTable* maps = g_clientDB->findTable("dailyMap");
    ASSERT_TRUE(maps);
    // Maps 1 to 6, of which 2 and 5 open on weekday 4: the pages run 2, 5, 1, 3, 4, 6.
    for (int64_t id = 1; id <= 6; ++id)
        maps->put(ConfigKey(id), Json{{"id", id}, {"weekday", id == 2 || id == 5 ? Json{4, 6} : Json{1}}});
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", "4"}});
    // Open maps come first and each group keeps ascending ids. A map that is not in the list, such
    // as 99, gets position 1.
    EXPECT_EQ(g_dailyCopyManager->sortDailyMapId(), (std::vector<int64_t>{2, 5, 1, 3, 4, 6}));
    EXPECT_EQ(g_dailyCopyManager->getPosInPageView(99), 1);

    // The map is found by `groupId`, not by the fight's `id`: group 5 stands second in 2, 5, 1, 3,
    // 4, 6, so the view receives `index` 2, counted from 1.
    g_dailyCopyManager->setFightInfo({{"id", 503}, {"groupId", 5}});
    g_battleManager->setBattleType(BT::BattleDailyCopy);
    auto city = enterFrom("BattleScene", {{"folder", "level"}, {"view", "LevelMainView"}, {"selViewIndex", "daily"}});
    EXPECT_EQ(city->curContent(), "LevelMainView");
    ASSERT_EQ(given().size(), 1u);
    EXPECT_EQ(given()[0].second, (Json{{"flag", false}, {"selViewIndex", "daily"}, {"index", 2}}));
    EXPECT_EQ(_reported, 1);
}

// The city asks the battle type's row where to go back; an opener the row keeps for a later
// reply opens nothing once the city is gone. A type without a row takes the plain way back.
TEST_F(CitySceneReturn, ATypesRowOpensItsReturnViewAndItsLaterOpenerNothingOnceTheCityIsGone) {
    constexpr int kTestType = 98;
    constexpr int kTypeWithoutRow = 97;
    // Lives outside the row's function, which fills it by reference, so that the opener can still
    // be called after the return has finished and even after the city has gone.
    BattleCity::Opener later;
    BattleTypes::Row row;
    // The function sees the folder, view and extra fields of the scene data, and may open
    // something else: here it turns TeamView into ShopView and passes on `from`. The false beside
    // it goes with the zero reports expected below.
    row.cityReturn = {[&later](BattleCity& city) {
                          EXPECT_EQ(city.folder(), "team");
                          EXPECT_EQ(city.view(), "TeamView");
                          city.openView("mall", "ShopView", {{"from", city.returnData().value("from", Json())}});
                          later = city.laterOpener();
                      },
                      false};
    BattleTypes::add(kTestType, std::move(row));
    g_battleManager->setBattleType(kTestType);
    auto city = enterFrom("BattleScene", {{"folder", "team"}, {"view", "TeamView"}, {"from", "test"}});
    ASSERT_TRUE(city);
    EXPECT_EQ(city->curContent(), "ShopView");
    ASSERT_EQ(given().size(), 1u);
    EXPECT_EQ(given()[0].second, (Json{{"from", "test"}}));
    EXPECT_EQ(_reported, 0) << "the row reports no change";

    ASSERT_TRUE(later);
    later("team", "TeamView", Json::object());
    EXPECT_EQ(city->curContent(), "TeamView") << "while the city is open";
    // The test's own pointer has to go first; while it is held, the city would outlive the scene
    // change and the check would prove nothing.
    city.reset();
    ASSERT_TRUE(g_sceneManager->changeScene("LoginScene"));
    _harness.step();
    // Drops the ShopView and TeamView entries from above, so that an empty list afterwards means
    // the late call opened nothing.
    given().clear();
    later("mall", "ShopView", Json::object());
    EXPECT_TRUE(given().empty());

    g_battleManager->setBattleType(kTypeWithoutRow);
    city = enterFrom("BattleScene", {{"folder", "team"}, {"view", "TeamView"}});
    EXPECT_EQ(city->curContent(), "TeamView");
}

TEST_F(CitySceneReturn, AStepThatOpensAViewAfterItsFightTakesThePlayerThere) {
    // `paramkey` is split at the semicolon and matched with `paramValue` by position: "tab;from"
    // with {2, "guide"} gives {"tab": 2, "from": "guide"}. The step wins over the TeamView named
    // in the scene data.
    g_guideManager->queueSteps(Json::array({{{"ID", 1}, {"targetID", 700}, {"dialogType", 8},
                                             {"paramkey", "tab;from"}, {"paramValue", {2, "guide"}}},
                                            {{"ID", 2}}}));
    g_battleManager->setBattleType(BT::BattleLevel);
    auto city = enterFrom("BattleScene", {{"folder", "team"}, {"view", "TeamView"}});
    EXPECT_EQ(city->curContent(), "ShopView");
    ASSERT_EQ(given().size(), 1u);
    EXPECT_EQ(given()[0].second, (Json{{"tab", 2}, {"from", "guide"}}));

    // A pending step of another kind leaves the return view to the fight's own rule.
    g_guideManager->uninstall();
    // Same target but `dialogType` 3 instead of 8, so the way back is again the one in the scene
    // data. The earlier steps are removed first, or they would still be pending.
    g_guideManager->queueSteps(Json::array({{{"ID", 1}, {"targetID", 700}, {"dialogType", 3}}}));
    EXPECT_EQ(enterFrom("BattleScene", {{"folder", "team"}, {"view", "TeamView"}})->curContent(), "TeamView");
}

// A campaign fight started from a chapter's map (whose way back names the chapter view of
// the level folder) comes back to the idle battle, as every campaign fight does: the city
// opens no view of the level folder after a fight.
TEST_F(CitySceneReturn, ACampaignFightFromAChapterMapReturnsToTheBattleTab) {
    g_battleManager->setBattleType(BT::BattleLevel);
    auto city = enterFrom("BattleScene",
                          {{"folder", "level"}, {"view", "LevelView"}, {"data", {{"flag", true}, {"pos", {0, -200}}}}});
    ASSERT_TRUE(city);
    // The scene data, including its nested `data`, is passed over for this battle type, yet the
    // change is still reported once.
    EXPECT_EQ(city->curContent(), CityScene::BATTLE_VIEW);
    EXPECT_EQ(_reported, 1);
}

TEST_F(CitySceneReturn, AfterTheLoginTheTutorialsFirstViewOpensWhenItsConditionHolds) {
    struct Case {
        const char* name;
        Json step;
        int64_t level;
        const char* view;
    };
    // A step that can open TeamView with {"a": 7}; the rows below add a condition to it.
    const Json base = {{"ID", 1}, {"UIID", 500}, {"paramkey", "a"}, {"paramValue", {7}}};
    auto with = [&](Json extra) {
        // Works on a copy, so rows do not affect each other. update() replaces keys that are
        // already there, which is how the last row turns `UIID` 500 into 0.
        Json row = base;
        row.update(extra);
        return row;
    };
    // The level condition includes its bound: with `condParam` 5, level 5 opens the view and level
    // 4 does not. Types 5 and 7 open it even at level 1, type 9 does not even at 60, and a `UIID`
    // of 0 leaves nothing to open, although its condition type is one that passes.
    const std::vector<Case> cases = {
        {"level reached", with({{"condType", 1}, {"condParam", 5}}), 5, "TeamView"},
        {"level not reached", with({{"condType", 1}, {"condParam", 5}}), 4, CityScene::BATTLE_VIEW},
        {"equipment", with({{"condType", 5}}), 1, "TeamView"},
        {"pet", with({{"condType", 7}}), 1, "TeamView"},
        {"relic", with({{"condType", 9}}), 60, CityScene::BATTLE_VIEW},
        {"no view", with({{"condType", 5}, {"UIID", 0}}), 1, CityScene::BATTLE_VIEW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        given().clear();
        // Removes the previous row's step, which would otherwise still be queued when the next
        // city opens.
        g_guideManager->uninstall();
        g_guideManager->queueSteps(Json::array({c.step}));
        g_selfModel->setLevel(c.level);
        auto city = enterFrom("LoginScene");
        ASSERT_TRUE(city);
        EXPECT_EQ(city->curContent(), c.view);
        // The step's parameters are compared only where its view opens; the other rows end at the
        // battle view.
        if (std::string(c.view) == "TeamView") {
            ASSERT_EQ(given().size(), 1u);
            EXPECT_EQ(given()[0].second, (Json{{"a", 7}}));
        }
    }
    g_guideManager->uninstall();  // no tutorial: the idle battle
    EXPECT_EQ(enterFrom("LoginScene")->curContent(), CityScene::BATTLE_VIEW);
}

TEST_F(CitySceneReturn, AViewChangeSwallowsTouchesLongerWhileTheTutorialRuns) {
    // Looks for the swallowing node among the direct children of the running scene, known by its z
    // order alone.
    auto swallowing = [] {
        auto scene = platform::Director::getInstance().getRunningScene();
        for (const auto& child : scene->getChildren())
            if (child->getLocalZOrder() == SceneManager::kTouchSwallowZ) return true;
        return false;
    };
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "no tutorial");
        g_guideManager->uninstall();
        // A single queued step is enough to count as a running tutorial.
        if (tutorial) g_guideManager->queueSteps(Json::array({{{"ID", 1}}}));
        auto city = enterFrom("BattleScene", {{"folder", "mall"}, {"view", "ShopView"}});
        // Lets a full second pass, longer than either hold measured below, so that touches
        // swallowed on entering the city cannot be mistaken for those of the view change.
        _harness.advance(1);
        city->onChangeView({{"folder", "team"}, {"view", "TeamView"}});
        ASSERT_TRUE(swallowing());
        // Two samples bracket the hold: without a tutorial it has ended by 0.4 seconds, with one
        // it still lasts then and has ended by 0.8.
        _harness.advance(0.4);
        EXPECT_EQ(swallowing(), tutorial);
        _harness.advance(0.4);
        EXPECT_FALSE(swallowing());
    }
}

}  // namespace
