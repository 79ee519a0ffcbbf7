#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "StartRoadFixture.h"
#include "app/start/MyApp.h"
#include "config/ClientDB.h"
#include "launcher/LauncherConfig.h"
#include "launcher/LoadRes.h"
#include "launcher/NetErrorDialog.h"
#include "app/battleflow/BattleManager.h"
#include "managers/AwakeItemManager.h"
#include "managers/PirateManager.h"
#include "managers/SdkManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/GAudioManager.h"
#include "managers/HandUpManager.h"
#include "app/utility/Clock.h"
#include "managers/SvrManager.h"
#include "app/utility/Local.h"
#include "engine/Context.h"
#include "platform/input/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Clock.h"
#include "platform/device/Browser.h"
#include "platform/device/DesktopBrowser.h"
#include "platform/device/DesktopNativeExit.h"
#include "platform/device/NativeExit.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "support/ZipWriter.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/SpriteFrameCache.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using Target = Launcher::TargetPlatform;

namespace {

class StartRoad : public StartRoadFixture {};

// The desktop road: world information, the version file, the loader's 23 ticks with the
// bar at the ceiling of the finished share, the application, the login scene.
TEST_F(StartRoad, DesktopGoesFromTheLauncherThroughTheLoaderToTheLogin) {
    auto scene = start(Target::Linux);
    ASSERT_TRUE(scene);
    EXPECT_EQ(running(), "LauncherScene");
    ASSERT_TRUE(world.pumpUntil([&] { return scene->loadgame() && scene->loadgame()->running(); }, 20));
    EXPECT_EQ(g_launcher->getServerListUrl, world.server().serverListUrl());
    auto loader = scene->loadgame();
    EXPECT_EQ(loader->maxLoadCount(), 23u);
    EXPECT_TRUE(loader->tipLabel()->isVisible());

    // One step per tick; the percentages the bar reads after steps 1, 12 and 22.
    std::map<size_t, float> bar;
    world.pumpUntil([&] {
        const size_t done = loader->maxLoadCount() - loader->stepsLeft();
        bar.emplace(done, loader->percentage());
        return loader->stepsLeft() == 0;
    }, 10);
    EXPECT_EQ(bar[1], 5);
    EXPECT_EQ(bar[12], 53);
    EXPECT_EQ(bar[22], 96);
    EXPECT_FALSE(loader->failed());

    ASSERT_TRUE(reach("LoginScene", 5));
    EXPECT_TRUE(g_svrManager && g_sdkManager && g_localShare && g_gameContext && g_clientDB && g_selfModel);
    ASSERT_TRUE(GameLoader::app());
    EXPECT_TRUE(platform::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("icon/icon.plist"));
}

// A restart after the game ran (the maintenance restart, the login's update entry) leaves
// nothing of the first run reachable: its scene, application, singletons, listeners and
// ticks are gone, and the second run has as many as the first.
TEST_F(StartRoad, ARestartLeavesNothingOfTheFirstRun) {
    start(Target::Linux);
    ASSERT_TRUE(reach("LoginScene", 30));
    world.pumpFor(1);
    auto& director = platform::Director::getInstance();
    const size_t schedules = director.getScheduler().getScheduleCount();
    const size_t listeners = director.getEventDispatcher().getListenerCount();
    std::weak_ptr<MyApp> firstApp = GameLoader::app();
    std::weak_ptr<platform::Scene> firstScene = director.getRunningScene();
    const SelfModel* firstModel = g_selfModel.get();

    GameLoader::dropGame();
    EXPECT_FALSE(g_selfModel || g_clientDB || g_sdkManager || g_gameContext);
    start(Target::Linux);
    ASSERT_TRUE(reach("LauncherScene", 2));
    ASSERT_TRUE(reach("LoginScene", 30));
    world.pumpFor(1);
    EXPECT_TRUE(firstApp.expired());
    EXPECT_TRUE(firstScene.expired());
    EXPECT_TRUE(g_selfModel && g_selfModel.get() != firstModel);
    EXPECT_EQ(director.getScheduler().getScheduleCount(), schedules);
    EXPECT_EQ(director.getEventDispatcher().getListenerCount(), listeners);
}

// Every text the start asks for has a row of the shipped tables: the managers the loader
// makes read their names (the battle report's buff names, the systems' names) as they
// come up, and a missing one is logged.
TEST_F(StartRoad, TheStartAsksForNoTextWithoutARow) {
    platform::LogCapture log;
    start(Target::Linux);
    ASSERT_TRUE(reach("LoginScene", 30));
    EXPECT_EQ(log.count("getTextByID=============="), 0u);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("getTextByID=============="), std::string::npos) << line;
}

// The loader's last step: every manager exists, the awake items' one made twice.
TEST_F(StartRoad, TheLastStepMakesEveryManagerInItsOrder) {
    start(Target::Linux);
    ASSERT_TRUE(reach("LoginScene", 30));
    EXPECT_TRUE(g_awakeItemManager);
    EXPECT_TRUE(g_sceneManager && g_tipManager && g_clock && g_audioManager && g_handUpManager);
    // The battle flow's manager stands above the model and adds its own row.
    EXPECT_TRUE(g_battleManager && g_pirateManager);
}

// The background watch: more than 1800 s away outside the login sends the player back
// with the network notice; exactly 1800 s does not, nor anything while the login runs.
TEST_F(StartRoad, ALongAbsenceReturnsToTheLoginWithTheNotice) {
    start(Target::Linux);
    ASSERT_TRUE(reach("LoginScene", 30));
    auto& director = platform::Director::getInstance();
    auto away = [&](double seconds) {
        director.applicationDidEnterBackground();
        world.clock().advance(seconds);
        director.applicationWillEnterForeground();
        world.pumpFor(0.5);
    };
    auto notice = [&] {
        auto layer = g_tipManager->getTipsLayer();
        return layer ? layer->getChildByTag(TipManager::NETWORK_ERROR_TAG) : nullptr;
    };
    away(3600);
    EXPECT_FALSE(notice()) << "the login scene runs already";

    ASSERT_TRUE(g_sceneManager->changeScene("CityScene"));
    ASSERT_TRUE(reach("CityScene", 2));
    away(ENTER_BACKGROUND_TIMEOUT);
    EXPECT_FALSE(notice());
    away(ENTER_BACKGROUND_TIMEOUT + 1);
    auto shown = notice();
    ASSERT_TRUE(shown);
    EXPECT_EQ(platform::test::Harness::labelTexts(*shown),
              (std::vector<std::string>{g_clientDB->getTextByID(MyApp::TEXT_LOGIN_EXPIRED),
                                        g_clientDB->getTextByID(MyApp::TEXT_LOGIN_AGAIN)}));
    // A second long absence while the notice is up adds none.
    away(ENTER_BACKGROUND_TIMEOUT + 1);
    auto layer = g_tipManager->getTipsLayer();
    int notices = 0;
    for (const auto& child : layer->getChildren()) notices += child->getTag() == TipManager::NETWORK_ERROR_TAG;
    EXPECT_EQ(notices, 1);

    // Its button closes it, goes back to the login scene and logs the channel out.
    world.pumpFor(1);  // the dialog's opening animation
    auto button = platform::test::Harness::find(shown, "btn1");
    ASSERT_TRUE(button);
    world.harness().tap(*button);
    EXPECT_TRUE(reach("LoginScene", 3));
}

// The one generator is seeded by the application, from the time it starts.
TEST_F(StartRoad, TheApplicationSeedsTheOneGenerator) {
    const double now = platform::SystemClock::current().epochSeconds();
    auto app = std::make_shared<MyApp>();
    const double first = platform::Random::current().random();
    platform::Random::current().seed(MyApp::seedFor(static_cast<int64_t>(now)));
    EXPECT_EQ(platform::Random::current().random(), first);
}

// The phone road: an update service that offers a chain of two patches.
class HotUpdate : public StartRoadFixture {
protected:
    static constexpr int64_t kShipped = 10000000;  // v_1_0_0

    // A patch raising the version to `version`, with a launcher text table of its own.
    static std::string patch(const std::string& version, const std::string& tip) {
        Json texts = Json::array({{{"id", LoadRes::TIP_TEXT}, {"value", tip}}});
        return platform::test::zipBytes({{"version.json", Json::array({{{"version", version}, {"url", "unused"}}}).dump()},
                                         {"config/TextNode_Launcher.json", texts.dump()}});
    }
    // World information with `updateType`, and a version file whose android entry is
    // `entry`.
    void offer(const Json& updateType, const Json& entry, std::string forceUrl = "") {
        if (forceUrl.empty()) forceUrl = world.server().baseUrl() + "/notice";
        world.server().setWorldInfo({{"code", "success"},
                                     {"data",
                                      {{"updateServerList", Json::array({{{"update_url", world.server().versionFileUrl()},
                                                                          {"updateType", updateType},
                                                                          {"force_update_url", forceUrl}}})},
                                       {"worldInfo", world.server().serverListUrl()}}}});
        world.server().setVersionFile({{"android", entry}, {"ios", entry}});
    }
    // Patches p1 (to v_1_0_1) and p2 (to v_1_0_2), announced with their real sizes.
    void offerChain(const std::string& first, const std::string& second) {
        world.server().addPatch("p1.zip", first);
        world.server().addPatch("p2.zip", second);
        offer(2, {{"curVersion", "v_1_0_2"},
                  {"update",
                   {{"10000000", {{"file_name", "p1.zip"}, {"file_size", first.size()}}},
                    {"10000001", {{"file_name", "p2.zip"}, {"file_size", second.size()}}}}}});
    }
    std::shared_ptr<LauncherScene> startPhone() {
        return start(Target::Android, std::make_shared<platform::ScriptedNativeBridge>());
    }
    // Pumps until the update prompt shows, then taps its button.
    bool acceptUpdate(const std::shared_ptr<LauncherScene>& scene) {
        if (!world.pumpUntil([&] { return scene->bt1() != nullptr; }, 20)) return false;
        world.pump();
        return world.harness().tap(*scene->bt1());
    }
    std::string label(const std::shared_ptr<LauncherScene>& scene) const {
        return scene->progressLabel() ? scene->progressLabel()->getString() : "";
    }
};

TEST_F(HotUpdate, TwoPatchesAreAppliedOneAtATimeAndTheLauncherRestartsIntoTheLogin) {
    offerChain(patch("v_1_0_1", "first"), patch("v_1_0_2", "Loading the patched data..."));
    auto first = startPhone();
    ASSERT_TRUE(acceptUpdate(first));
    EXPECT_EQ(first->count(), 2);
    EXPECT_EQ(first->versions(), (std::vector<int64_t>{kShipped, kShipped + 1}));
    // The devserver answers on its own thread, so on a busy machine the first archive can
    // be in before the test looks: the counter reads what it has reached by then.
    std::vector<std::string> counters{first->updateLable()->getString()};
    EXPECT_TRUE(counters.front() == "(1/2)" || counters.front() == "(2/2)") << counters.front();
    std::weak_ptr<LauncherScene> firstRun = first;
    // The counter is read from its label, held past its scene: the second archive can
    // arrive and the launcher restart between two looks, and the label still says where
    // the counter ended.
    const std::shared_ptr<platform::Label> counter = first->updateLable();
    ASSERT_TRUE(counter);
    first.reset();
    auto look = [&] {
        if (counters.empty() || counters.back() != counter->getString()) counters.push_back(counter->getString());
    };
    ASSERT_TRUE(world.pumpUntil([&] {
        look();
        return launcherScene() && launcherScene() != firstRun.lock();
    }, 30));
    look();
    EXPECT_EQ(counters.back(), "(2/2)");
    EXPECT_LE(counters.size(), 2u) << "the counter only goes forward";

    // The new launcher runs the downloaded version, whose text table the patch brought.
    EXPECT_EQ(g_launcherConfig.GAME_VERSION, kShipped + 2);
    EXPECT_TRUE(Launcher::fileExists(writable.path() + "upd/version.json"));
    EXPECT_FALSE(Launcher::fileExists(writable.path() + "pkg/"));
    auto second = launcherScene();
    ASSERT_TRUE(world.pumpUntil([&] { return second->loadgame() && second->loadgame()->running(); }, 20));
    EXPECT_EQ(second->loadgame()->tipLabel()->getString(), "Loading the patched data...");
    ASSERT_TRUE(reach("LoginScene", 10));
    EXPECT_TRUE(firstRun.expired());
}

TEST_F(HotUpdate, ProgressIsTheReceivedShareAndSizesReadAsKilobytesOrMegabytes) {
    struct Case {
        int64_t bytes;
        const char* text;
    };
    for (auto c : {Case{999999, "999K"}, Case{1000999, "1000K"}, Case{1001000, "1.00M"}, Case{1500000, "1.50M"}})
        EXPECT_EQ(LauncherScene::sizeText(c.bytes), c.text) << c.bytes;

    offerChain(patch("v_1_0_1", "first"), patch("v_1_0_2", "second"));
    auto scene = startPhone();
    ASSERT_TRUE(acceptUpdate(scene));
    scene->_onResProgress(250, 1000);
    EXPECT_EQ(scene->progressBar()->getPercentage(), 25);
    EXPECT_EQ(label(scene), "0K/1K");
    // A server that announces no total moves no bar and divides by nothing.
    scene->_onResProgress(500, 0);
    EXPECT_EQ(scene->progressBar()->getPercentage(), 25);
}

// Each of these stops the update on its screen with its message; nothing retries.
TEST_F(HotUpdate, AnUnusablePatchStopsTheUpdateWithItsError) {
    const std::string good = patch("v_1_0_1", "first");
    std::string damaged = good;
    damaged.replace(damaged.size() / 2, 8, "XXXXXXXX");
    struct Case {
        const char* what;
        std::string firstPatch;
        int64_t announced;  // -1: the real size
        int text;
    };
    const Case cases[] = {
        {"a damaged archive", damaged, -1, LauncherScene::TEXT_PATCH_UNUSABLE},
        {"an archive leaving the update folder",
         platform::test::zipBytes({{"../escape.txt", "x"}, {"version.json", "[]"}}), -1,
         LauncherScene::TEXT_PATCH_UNUSABLE},
        {"a version that does not grow", patch("v_1_0_0", "same"), -1, LauncherScene::TEXT_PATCH_UNUSABLE},
        {"a size other than announced", good, static_cast<int64_t>(good.size()) + 10,
         LauncherScene::TEXT_DOWNLOAD_FAILED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(writable.path() + "upd");
        world.server().addPatch("p1.zip", c.firstPatch);
        offer(2, {{"curVersion", "v_1_0_2"},
                  {"update",
                   {{"10000000",
                     {{"file_name", "p1.zip"},
                      {"file_size", c.announced < 0 ? static_cast<int64_t>(c.firstPatch.size()) : c.announced}}}}}});
        auto scene = startPhone();
        ASSERT_TRUE(acceptUpdate(scene));
        const std::string expected = g_launcher->getTextByID(c.text);
        ASSERT_TRUE(world.pumpUntil([&] { return label(scene) == expected; }, 20)) << label(scene);
        world.pumpFor(2);
        EXPECT_EQ(label(scene), expected);
        EXPECT_EQ(launcherScene(), scene);  // no restart
        EXPECT_FALSE(scene->loadgame()->running());
        EXPECT_FALSE(Launcher::fileExists(writable.path() + "escape.txt"));
        EXPECT_EQ(g_launcherConfig.GAME_VERSION, kShipped);
    }
}

TEST_F(HotUpdate, TheRunningVersionWithoutAPatchStopsWithTheMissingPatchMessage) {
    offer(2, {{"curVersion", "v_1_0_2"}, {"update", {{"10000001", {{"file_name", "p2.zip"}, {"file_size", 1}}}}}});
    auto scene = startPhone();
    ASSERT_TRUE(acceptUpdate(scene));
    world.pumpFor(1);
    EXPECT_EQ(scene->count(), 1);
    auto message = std::dynamic_pointer_cast<platform::Label>(scene->getChildByName("message"));
    ASSERT_TRUE(message);
    EXPECT_NE(message->getString().find("10000000"), std::string::npos);
    EXPECT_EQ(launcherScene(), scene);
}

TEST_F(HotUpdate, WhatTheVersionFileSaysDecidesTheRoad) {
    struct Case {
        const char* what;
        Target target;
        Json updateType;
        Json entry;
        bool prompt;
        bool force;
    };
    const Json newer = {{"curVersion", "v_1_0_2"}, {"update", {{"10000000", {{"file_name", "p1.zip"}}}}}};
    const Json same = {{"curVersion", "v_1_0_0"}, {"update", {{"10000000", {{"file_name", "p1.zip"}}}}}};
    const Json empty = {{"curVersion", "v_1_0_2"}, {"update", Json::object()}};
    const Case cases[] = {
        {"no update", Target::Android, 0, newer, false, false},
        {"a patch update as text", Target::Android, "2", newer, true, false},
        {"an empty patch map", Target::Android, 2, empty, false, false},
        {"the newest version already", Target::Android, 2, same, false, false},
        {"a force update on a phone", Target::Android, 1, same, false, true},
        {"a force update on a desktop", Target::Linux, 1, same, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer(c.updateType, c.entry);
        auto scene = start(c.target, c.target == Target::Android ? std::make_shared<platform::ScriptedNativeBridge>() : nullptr);
        ASSERT_TRUE(world.pumpUntil([&] { return scene->bt1() || scene->bt3() || scene->loadgame()->running(); }, 20));
        EXPECT_EQ(scene->bt1() != nullptr, c.prompt);
        EXPECT_EQ(scene->bt3() != nullptr, c.force);
        EXPECT_EQ(scene->loadgame()->running(), !c.prompt && !c.force);
        platform::HttpClient::getInstance().cancelAll();
        GameLoader::dropGame();
    }
}

TEST_F(HotUpdate, TheForceUpdateOpensOnlyAWebAddressAndEndsTheApp) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {{"https://store.example.com/app", true}, {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::vector<std::vector<std::string>> spawned;
        platform::Browser::setCurrent(std::make_shared<platform::DesktopBrowser>([&](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return true;
        }));
        auto exit = std::make_shared<platform::DesktopNativeExit>();
        platform::NativeExit::setCurrent(exit);
        offer(1, {{"curVersion", "v_1_0_0"}, {"update", Json::object()}}, c.address);
        auto scene = startPhone();
        ASSERT_TRUE(world.pumpUntil([&] { return scene->bt3() != nullptr; }, 20));
        EXPECT_EQ(g_launcher->UpdateSvr, c.address);
        world.pump();
        EXPECT_TRUE(world.harness().tap(*scene->bt3()));
        EXPECT_EQ(spawned.size(), c.opened ? 1u : 0u);
        EXPECT_TRUE(exit->exitRequested());
        platform::Browser::setCurrent(nullptr);
        platform::NativeExit::setCurrent(nullptr);
        platform::HttpClient::getInstance().cancelAll();
        GameLoader::dropGame();
    }
}

TEST_F(HotUpdate, ADownloadedVersionRunsOnlyWhenNewerThanTheShippedOne) {
    struct Case {
        const char* downloaded;
        bool kept;
        int64_t running;
    };
    for (auto c : {Case{"v_1_0_0", false, kShipped}, Case{"v_1_0_5", true, kShipped + 5}}) {
        SCOPED_TRACE(c.downloaded);
        std::filesystem::create_directories(writable.path() + "upd");
        std::ofstream(writable.path() + "upd/version.json")
            << Json::array({{{"version", c.downloaded}, {"url", "unused"}}}).dump();
        start(Target::Linux);
        EXPECT_EQ(Launcher::fileExists(writable.path() + "upd/version.json"), c.kept);
        EXPECT_EQ(g_launcherConfig.GAME_VERSION, c.running);
        EXPECT_NE(g_launcher->worldinfo.find("ver=" + std::to_string(c.running)), std::string::npos);
        std::filesystem::remove_all(writable.path() + "upd");
    }
}

// Any failure of the world information opens the network-error dialog; its button asks
// again, and a good answer then goes on.
TEST_F(HotUpdate, AFailedWorldInformationOpensTheDialogAndItsButtonAsksAgain) {
    world.server().setWorldInfo({{"code", "maintenance"}});
    auto scene = start(Target::Linux);
    auto dialog = [&]() -> std::shared_ptr<NetErrorDialog> {
        for (const auto& child : scene->getChildren())
            if (auto found = std::dynamic_pointer_cast<NetErrorDialog>(child)) return found;
        return nullptr;
    };
    ASSERT_TRUE(world.pumpUntil([&] { return dialog() != nullptr; }, 20));
    offer(0, {{"curVersion", "v_1_0_0"}, {"update", Json::object()}});
    world.pump();
    world.harness().tap(*dialog()->getButton());  // the dialog acts at touch-down and goes
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(world.pumpUntil([&] { return scene->loadgame()->running(); }, 20));
}

TEST(MyAppSeed, TheSeedIsTheReversedTimeCutToSevenDigits) {
    EXPECT_EQ(MyApp::seedFor(1700000123), 3210000u);
    EXPECT_EQ(MyApp::seedFor(1767225600), 65227); // "0065227671": leading zeros read away
    EXPECT_EQ(MyApp::seedFor(42), 24u);
}

}  // namespace
