// The scene manager's city-view switch, its return record for back buttons and its
// short touch-swallowing guard.
#include "managers/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/utility/Local.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/ViewInfo.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/fs/FileUtils.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        singletons.create({&g_sceneManager});
        // The pointer is captured by value and refers to a string literal, so it stays valid for
        // as long as the factory is kept.
        for (const char* name : {"CityScene", "BattleScene"})
            g_sceneManager->registerScene(name, [name] { return platform::Scene::create(name); });
        // Keeps a copy of each event in order of arrival. The handler refers to this fixture,
        // which owns `events`.
        g_sceneManager->setChangeViewHandler([this](const Json& event) { events.push_back(event); });
        // The tests start with the city running, because view switches reach the handler in no
        // other scene; without this change `events` would stay empty.
        g_sceneManager->changeScene("CityScene");
        harness.step();
    }

    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
    std::vector<Json> events;
};

}  // namespace

TEST_F(SceneManagerTest, AViewSwitchReachesTheCityOnlyWhileTheCityRuns) {
    // The first table names the view and how it is shown, the second is the data handed to it.
    // They arrive as one event with the second under "data".
    g_sceneManager->NewChangeView({{"folder", "shop"}, {"view", "PetShopView"}, {"footerStyle", "hide"}},
                                  {{"index", 2}});
    // Has to stop the test on failure, as the lines below index the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "newChangeView");
    EXPECT_EQ(events[0]["folder"], "shop");
    EXPECT_EQ(events[0]["view"], "PetShopView");
    EXPECT_EQ(events[0]["footerStyle"], "hide");
    // Indexing a mutable Json inserts null for a key that is absent, so this accepts a null header
    // as well as none at all.
    EXPECT_TRUE(events[0]["header"].is_null());
    EXPECT_EQ(events[0]["data"], (Json{{"index", 2}}));
    EXPECT_EQ(g_sceneManager->trackedPage(), "PetShopView");

    g_sceneManager->changeScene("BattleScene");
    harness.step();
    g_sceneManager->NewChangeView({{"folder", "main"}, {"view", "MainView"}});
    // The count is still the one from the city: the switch asked for during the battle is dropped,
    // not queued.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SceneManagerTest, TheReturnRecordIsTakenOnceThenTheFallbackOpens) {
    // Keys other than folder and view are gathered under "data", so `index` does not stay at the
    // top level of the record.
    g_sceneManager->recordLastLayerInfo({{"folder", "title"}, {"view", "TitleView"}, {"index", 3}});
    EXPECT_EQ(g_sceneManager->getLastLayerInfo(),
              (Json{{"folder", "title"}, {"view", "TitleView"}, {"data", {{"index", 3}}}}));

    // The caller's own data table receives the other keys.
    g_sceneManager->recordLastLayerInfo({{"folder", "shop"}, {"view", "PetShopView"}, {"data", {{"a", 1}}}, {"b", 2}});
    const Json fallback = {{"folder", "main"}, {"view", "MainView"}, {"footerStyle", "in"}};
    // Two calls with the same fallback: the first uses up the recorded shop view and ignores the
    // fallback, the second finds no record left and opens the main view.
    g_sceneManager->returnToView(fallback);
    g_sceneManager->returnToView(fallback);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["view"], "PetShopView");
    EXPECT_EQ(events[0]["data"], (Json{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(events[1]["view"], "MainView");
    // A fallback's style acts as the reference's and also reaches the view's data.
    EXPECT_EQ(events[1]["footerStyle"], "in");
    EXPECT_EQ(events[1]["data"], (Json{{"footerStyle", "in"}}));

    // Null clears the record, and reading it afterwards gives an empty object rather than null, so
    // callers can look keys up in it.
    g_sceneManager->recordLastLayerInfo(nullptr);
    EXPECT_EQ(g_sceneManager->getLastLayerInfo(), Json::object());
}

TEST_F(SceneManagerTest, TheTouchSwallowLayerTakesTapsForItsTimeAndStandsOnce) {
    auto scene = platform::Director::getInstance().getRunningScene();
    int clicks = 0;
    auto button = platform::ui::Button::create();
    button->setContentSize({200, 100});
    button->setPosition({320, 480});
    button->addClickEventListener([&](platform::ui::Widget*) { ++clicks; });
    scene->addChild(button);
    // The button is on stage before the layer is shown, so the tap below is one it would otherwise
    // receive.
    harness.step();

    EXPECT_TRUE(g_sceneManager->showTouchSwallowLayer());
    // The second call returns false because the first layer still stands; it adds no second one.
    EXPECT_FALSE(g_sceneManager->showTouchSwallowLayer());
    harness.tap(*button);
    EXPECT_EQ(clicks, 0);
    // Outlasts the layer's default time, after which the same tap reaches the button.
    harness.advance(0.2);
    harness.tap(*button);
    EXPECT_EQ(clicks, 1);
    // True again once the earlier layer has gone, so the guard can be shown repeatedly, here with
    // a time of its own.
    EXPECT_TRUE(g_sceneManager->showTouchSwallowLayer(0.5f));
}

TEST_F(SceneManagerTest, ASwitchToAnotherViewPlaysItsSoundsAndToTheSameViewNone) {
    platform::test::TempDir tmp;
    // The writable folder and the engine are set before the three managers are created, so the
    // managers find both in place from the start.
    platform::FileUtils::getInstance().setWritablePath(tmp.path());
    auto engine = std::make_shared<platform::RecordingAudioEngine>();
    platform::AudioEngine::setCurrent(engine);
    singletons.create({&g_localShare, &g_viewInfo, &g_audioManager});
    auto tips = g_sceneManager->getTipsLayer();
    // These must equal the engine's recorded lines character for character, including the trailing
    // argument, because `heard` counts whole-line matches.
    const std::string open = "playEffect " + GAudioManager::soundPath("OPEN_SOUND") + " false";
    const std::string preload = "preloadEffect " + GAudioManager::soundPath("GRADE_SOUND");
    auto heard = [&](const std::string& line) {
        return std::count(engine->calls().begin(), engine->calls().end(), line);
    };

    g_sceneManager->setCurrentViewID(100);  // the main view
    g_sceneManager->NewChangeView({{"folder", "genius"}, {"view", "GeniusView"}});
    EXPECT_EQ(heard(open), 1);
    EXPECT_EQ(heard(preload), 1);

    // Drops the sounds of the first switch, so that an empty list below speaks for the second
    // switch alone.
    engine->clearCalls();
    // Makes the genius view the current one, so the next call switches to the view already open.
    g_sceneManager->setCurrentViewID(200);
    // Something for the switch to clear: the tips layer is emptied even when the view stays the
    // same and no sound plays.
    tips->addChild(platform::Node::create());
    g_sceneManager->NewChangeView({{"folder", "genius"}, {"view", "GeniusView"}});
    EXPECT_TRUE(engine->calls().empty());
    EXPECT_EQ(tips->getChildrenCount(), 0u);
    // Both switches reached the handler. Being the same view silences the sounds but does not hold
    // back the event.
    EXPECT_EQ(events.size(), 2u);
    platform::AudioEngine::setCurrent(nullptr);
}

TEST(ViewInfoTest, ViewsAreFoundByNameAndByIdWithTheirTab) {
    ViewInfo table;
    EXPECT_EQ(table.getViewInfo("holy", "RobHolyView"),
              (Json{{"id", 420}, {"header", "header6"}, {"headerStyle", "show"}, {"footerStyle", "show"}}));
    platform::LogCapture log;
    // The view exists under "main" but is asked for under another folder, so the lookup fails at
    // the folder and the log names just that. The second lookup passes the folder and fails at the
    // view.
    EXPECT_FALSE(table.getViewInfo("nope", "MainView"));
    EXPECT_TRUE(log.contains("can not find folder:nope"));
    EXPECT_FALSE(table.getViewInfo("main", "NoView"));
    EXPECT_TRUE(log.contains("can not find view:main.NoView"));

    struct Case {
        int id;
        const char* folder;  // null: no row
        const char* view;
        int tab;
    };
    // An id can point at a tab inside a view: 210 gives FuncsView with tab 0 and 213 the same view
    // with tab 3, so callers need the tab as well as the names.
    const Case cases[] = {
        {602, "level", "LevelMainView", 2},  // 601's own row is found by name only
        {210, "genius", "FuncsView", 0},     // the first of two rows with that id
        {213, "genius", "FuncsView", 3},
        {100, "main", "MainView", 0},
        {990, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        auto found = table.getViewInfoByID(c.id);
        ASSERT_EQ(found.has_value(), c.folder != nullptr) << c.id;
        // For 990 an empty result is the right answer, and the lines below would dereference it.
        if (!found) continue;
        EXPECT_EQ(found->folder, c.folder) << c.id;
        EXPECT_EQ(found->view, c.view) << c.id;
        EXPECT_EQ(found->tab, c.tab) << c.id;
    }
}

TEST(GuideManagerTest, WithNoTutorialLoadedViewsMayRegisterAndAdvanceFreely) {
    platform::test::SingletonScope singletons{&g_guideManager};
    auto node = platform::Node::create();
    g_guideManager->register_("views.main.MainView", node);
    g_guideManager->nextStep();
    // Advancing twice leaves the step at 0, so without a tutorial nothing is counted. The guide
    // also reports itself finished although it was never set up, and code that waits for its end
    // goes on.
    g_guideManager->nextStep();
    EXPECT_FALSE(g_guideManager->isSetUp());
    EXPECT_TRUE(g_guideManager->isFinished());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 0);
    g_guideManager->unregister("views.main.MainView");
}
