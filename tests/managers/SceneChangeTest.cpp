// Changing scenes by name: what the new scene is given, what the scene left passes on,
// and what leaving a battle releases.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "launcher/Launcher.h"
#include "launcher/LauncherConfig.h"
#include "managers/SdkManager.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "managers/SceneDataSource.h"
#include "managers/SceneManager.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;

// A scene that keeps the data it was made with and gives back a table of its own.
class DataScene : public platform::Scene, public SceneDataSource {
public:
    // In the initialiser list the names in parentheses are the parameters, which hide the members
    // of the same name. They have been moved from by the time the body runs, so the body reads
    // only `name`.
    DataScene(const std::string& name, Json data, Json remembered) : data(std::move(data)), remembered(std::move(remembered)) {
        setName(name);
    }
    // Null for a scene whose name has no entry in `remembered`. Leaving such a scene passes on
    // `from` and `to` without any field of its own, as the city does below.
    Json getSceneData() const override { return remembered; }
    Json data, remembered;
};

// A screen that writes the return record when it leaves the stage, as the feature views do.
class RecordingView : public platform::Node {
public:
    // Writes the record on every exit, whatever the cause, so whether the record sticks is decided
    // by the scene manager and not here.
    void onExit() override {
        g_sceneManager->recordLastLayerInfo(Json{{"folder", "mine"}, {"view", "Left"}});
        platform::Node::onExit();
    }
};

class SceneChangeTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the engine is current and the
    // scope exists before the scene manager is created and the factories are registered.
    SceneChangeTest() {
        platform::AudioEngine::setCurrent(audio);
        singletons.create({&g_sceneManager});
        for (const char* name : {"CityScene", "BattleScene", "RoleScene"})
            g_sceneManager->registerScene(name, [this, name](const Json& data) {
                // The table is looked up when the scene is made, so a test fills `remembered`
                // before the change that enters the scene. A name without an entry yields null.
                auto scene = std::make_shared<DataScene>(name, data, remembered[name]);
                made.push_back(scene);
                return scene;
            });
        // This factory takes no data and its scene is no SceneDataSource, so it adds nothing to
        // `made` and has no table to pass on.
        g_sceneManager->registerScene("PlainScene", [] { return platform::Scene::create("PlainScene"); });
    }
    ~SceneChangeTest() override { platform::AudioEngine::setCurrent(nullptr); }

    std::shared_ptr<platform::RecordingAudioEngine> audio = std::make_shared<platform::RecordingAudioEngine>();
    // Members are destroyed in reverse order, so the harness goes before this scope and the
    // singletons it created.
    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
    Json remembered = Json::object();
    // In order of creation, so `back()` is the newest. Holding the scenes also keeps their
    // addresses from being reused, which makes the pointer comparisons below reliable.
    std::vector<std::shared_ptr<DataScene>> made;
};

}  // namespace

TEST_F(SceneChangeTest, TheNewSceneGetsItsLayersAndDataAndTheLeftSceneItsTable) {
    remembered["BattleScene"] = {{"battleType", 3}};
    remembered["RoleScene"] = {{"from", "RoleScene"}};
    // Music has to be playing before the change, or the check that it stopped would pass without
    // proving anything.
    audio->playBackgroundMusic("audio/scene/guaji.mp3", true);

    ASSERT_TRUE(g_sceneManager->changeScene("BattleScene", {{"stage", 7}}));
    // `from` is present but null, since no named scene came before this one.
    EXPECT_EQ(made.back()->data, (Json{{"stage", 7}, {"from", nullptr}, {"to", "BattleScene"}}));
    EXPECT_TRUE(audio->currentMusic().empty());  // the music stops with the scene left
    // Read without a step: the first change has its scene running as soon as changeScene returns.
    auto scene = platform::Director::getInstance().getRunningScene();
    ASSERT_EQ(scene, made.back());
    ASSERT_TRUE(g_sceneManager->getTipsLayer());
    EXPECT_EQ(g_sceneManager->getTipsLayer()->getParent(), scene.get());
    EXPECT_EQ(g_sceneManager->getTipsLayer()->getLocalZOrder(), SceneManager::kTipsLayerZ);
    EXPECT_EQ(g_sceneManager->getMaskLayer()->getLocalZOrder(), SceneManager::kMaskLayerZ);
    // The first scene follows the loading screen, which remembers nothing.
    EXPECT_TRUE(g_sceneManager->getLastSceneData().is_null());

    struct Case {
        const char* to;
        Json data;
        Json expectedData;  // what the new scene is made with
        Json expectedLast;  // what the scene left passes on
    };
    // The rows depend on their order, since each leaves the scene that the row before entered; the
    // first leaves the battle. There the battle's {"battleType": 3} gains `from` and `to`. In the
    // second row the city has no table, and because of `force` the record says "force" in `from`
    // and takes over folder and view, while the new scene's own data still names CityScene.
    const Case cases[] = {
        {"CityScene", Json(),
         {{"from", "BattleScene"}, {"to", "CityScene"}},
         {{"battleType", 3}, {"from", "BattleScene"}, {"to", "CityScene"}}},
        {"BattleScene", {{"folder", "equip"}, {"view", "EquipView"}, {"force", "force"}},
         {{"folder", "equip"}, {"view", "EquipView"}, {"force", "force"}, {"from", "CityScene"}, {"to", "BattleScene"}},
         {{"from", "force"}, {"to", "BattleScene"}, {"folder", "equip"}, {"view", "EquipView"}}},
        // A forced change names the view to open in place of the scene left.
        {"CityScene", {{"folder", "equip"}, {"view", "EquipView"}, {"force", "force"}},
         {{"folder", "equip"}, {"view", "EquipView"}, {"force", "force"}, {"from", "BattleScene"}, {"to", "CityScene"}},
         {{"battleType", 3}, {"from", "force"}, {"to", "CityScene"}, {"folder", "equip"}, {"view", "EquipView"}}},
        {"RoleScene", Json(), {{"from", "CityScene"}, {"to", "RoleScene"}}, {{"from", "CityScene"}, {"to", "RoleScene"}}},
        {"PlainScene", Json(), Json(), {{"from", "RoleScene"}, {"to", "PlainScene"}}},
        // A scene that gives nothing leaves the last table as it was.
        {"CityScene", Json(), {{"from", "PlainScene"}, {"to", "CityScene"}}, {{"from", "RoleScene"}, {"to", "PlainScene"}}},
    };
    for (const Case& c : cases) {
        // Taken before the change, because the factories append to `made` while it runs.
        const size_t before = made.size();
        ASSERT_TRUE(g_sceneManager->changeScene(c.to, c.data)) << c.to;
        harness.step();
        // A null expectation marks the plain scene, which never enters `made`; `back()` would
        // still be the scene before it.
        if (!c.expectedData.is_null()) {
            ASSERT_EQ(made.size(), before + 1) << c.to;
            EXPECT_EQ(made.back()->data, c.expectedData) << c.to;
        }
        EXPECT_EQ(g_sceneManager->getLastSceneData(), c.expectedLast) << c.to << " " << c.data;
        EXPECT_EQ(g_sceneManager->getTipsLayer()->getParent(), platform::Director::getInstance().getRunningScene().get());
    }
    // The names move on even where the table does not: the last row left the table at RoleScene
    // and PlainScene, yet these report the change that really came last.
    EXPECT_EQ(g_sceneManager->from(), "PlainScene");
    EXPECT_EQ(g_sceneManager->to(), "CityScene");
    EXPECT_EQ(g_sceneManager->trackedPage(), "CityScene");
}

TEST_F(SceneChangeTest, AViewLeavingWithItsSceneLeavesTheReturnRecordAsItStood) {
    ASSERT_TRUE(g_sceneManager->changeScene("CityScene"));
    harness.step();
    // The test's own reference keeps the view alive after removeFromParent, so the same view can
    // be added again below.
    auto view = std::make_shared<RecordingView>();
    platform::Director::getInstance().getRunningScene()->addChild(view);
    // Leaving within the city, the view records itself.
    view->removeFromParent();
    EXPECT_EQ(g_sceneManager->getLastLayerInfo().value("view", ""), "Left");

    platform::Director::getInstance().getRunningScene()->addChild(view);
    // Replaces the "Left" record first, so that a write by the leaving view would show in the
    // comparison below.
    g_sceneManager->recordLastLayerInfo(Json{{"folder", "risk"}, {"view", "RiskView"}});
    // Leaving with the city for a battle, it does not: the battle's way back opens it again,
    // and its return button leads where it led before.
    ASSERT_TRUE(g_sceneManager->changeScene("BattleScene"));
    harness.step();
    // Shows that the view really left the stage. Without this, an unchanged record could just mean
    // that onExit had not run yet.
    ASSERT_FALSE(view->isRunning());
    EXPECT_EQ(g_sceneManager->getLastLayerInfo(), (Json{{"folder", "risk"}, {"view", "RiskView"}, {"data", Json::object()}}));
    EXPECT_FALSE(platform::Director::getInstance().isRunningSceneLeaving());
}

TEST_F(SceneChangeTest, LeavingTheBattleSceneAloneCollectsAndRestoresTheTimeScale) {
    int collected = 0;
    g_sceneManager->setLeaveBattleHook([&] { ++collected; });
    auto& director = platform::Director::getInstance();
    struct Step {
        const char* to;
        int collectedAfter;
        float scaleAfter;
    };
    // One chain of changes, each from the scene before. Only the third step leaves the battle, so
    // there the count goes to 1 and the scale from 10 to 1. The fourth step shows that a later
    // change neither collects again nor touches the scale.
    const Step steps[] = {{"CityScene", 0, 10}, {"BattleScene", 0, 10}, {"CityScene", 1, 1}, {"RoleScene", 1, 10}};
    for (const Step& step : steps) {
        // Set anew in each round, otherwise the 1 restored by the third step would carry over into
        // the fourth.
        director.setTimeScale(10);
        g_sceneManager->changeScene(step.to);
        harness.step();
        EXPECT_EQ(collected, step.collectedAfter) << step.to;
        EXPECT_EQ(director.getTimeScale(), step.scaleAfter) << step.to;
    }
    // The last step leaves the scale at 10, and the director is shared by the tests that follow in
    // this process.
    director.setTimeScale(1);
}

TEST_F(SceneChangeTest, WideScreensGetSideLinesAboveEverythingAndEveryScreenTheBackKey) {
    for (double offset : {0.0, 40.0}) {
        g_launcherConfig.ADPAT_OFFSET_X = offset;
        // The second round goes from CityScene to CityScene. The lines expected there mean that a
        // change to the scene already running still builds it anew with the current offset.
        g_sceneManager->changeScene("CityScene");
        harness.step();
        auto scene = platform::Director::getInstance().getRunningScene();
        std::vector<float> zs;
        for (const auto& child : scene->getChildren())
            if (child->getName() == "sideLine") zs.push_back(child->getGlobalZOrder());
        if (offset == 0) {
            EXPECT_TRUE(zs.empty());
        } else {
            // Vector equality also fixes the order of the children: the two lower lines were added
            // before the two upper ones.
            EXPECT_EQ(zs, (std::vector<float>{2000000, 2000000, 2000001, 2000001}));
        }
        auto keys = scene->getChildByName("keyLayer");
        ASSERT_TRUE(keys);
        EXPECT_EQ(keys->getLocalZOrder(), SceneManager::kKeyLayerZ);
    }
    g_launcherConfig.ADPAT_OFFSET_X = 0;
}

TEST_F(SceneChangeTest, AnUnknownSceneChangesNothing) {
    g_sceneManager->changeScene("CityScene");
    harness.step();
    auto before = platform::Director::getInstance().getRunningScene();
    EXPECT_FALSE(g_sceneManager->changeScene("NoSuchScene"));
    harness.step();
    // Compares the scene object itself, so a city that was rebuilt under the same name would fail
    // too.
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), before);
    EXPECT_EQ(g_sceneManager->to(), "CityScene");
}

TEST_F(SceneChangeTest, TheBackKeyAsksTheChannelToLeaveOnPhonesOnly) {
    struct Case {
        Launcher::TargetPlatform target;
        size_t exitCalls;
    };
    singletons.create({&g_sdkManager});
    for (const Case& c : {Case{Launcher::TargetPlatform::Android, 1}, Case{Launcher::TargetPlatform::Linux, 0}}) {
        auto bridge = std::make_shared<platform::ScriptedNativeBridge>();
        bridge->answer(std::string(Launcher::DEFAULT_MAIN_CLASS), "SDK_exit", nullptr);
        Launcher::Options options;
        options.target = c.target;
        options.bridge = bridge;
        // The launcher is replaced before the SDK manager, so the new manager starts with this
        // round's target and bridge.
        g_launcher = std::make_unique<Launcher>(options);
        g_sdkManager = std::make_unique<SdkManager>();
        g_sceneManager->changeScene("CityScene");
        harness.step();
        // Drops whatever was called while the scene was set up, so the count below belongs to the
        // key press.
        bridge->clearCalls();
        harness.pressBack();
        EXPECT_EQ(bridge->callCount(std::string(Launcher::DEFAULT_MAIN_CLASS), "SDK_exit"), c.exitCalls);
        // The launcher was not created through `singletons`, so the test releases it itself.
        g_launcher.reset();
    }
}
