// The scene manager's city-view switch, its return record for back buttons and its
// short touch-swallowing guard.
#include "managers/SceneManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "managers/GuideManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        singletons.create({&g_sceneManager});
        for (const char* name : {"CityScene", "BattleScene"})
            g_sceneManager->registerScene(name, [name] { return platform::Scene::create(name); });
        g_sceneManager->setChangeViewHandler([this](const Json& event) { events.push_back(event); });
        g_sceneManager->changeScene("CityScene");
        harness.step();
    }

    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
    std::vector<Json> events;
};

}  // namespace

TEST_F(SceneManagerTest, AViewSwitchReachesTheCityOnlyWhileTheCityRuns) {
    g_sceneManager->NewChangeView({{"folder", "shop"}, {"view", "PetShopView"}, {"footerStyle", "hide"}},
                                  {{"index", 2}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "newChangeView");
    EXPECT_EQ(events[0]["folder"], "shop");
    EXPECT_EQ(events[0]["view"], "PetShopView");
    EXPECT_EQ(events[0]["footerStyle"], "hide");
    EXPECT_TRUE(events[0]["header"].is_null());
    EXPECT_EQ(events[0]["data"], (Json{{"index", 2}}));
    EXPECT_EQ(g_sceneManager->trackedPage(), "PetShopView");

    g_sceneManager->changeScene("BattleScene");
    harness.step();
    g_sceneManager->NewChangeView({{"folder", "main"}, {"view", "MainView"}});
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SceneManagerTest, TheReturnRecordIsTakenOnceThenTheFallbackOpens) {
    g_sceneManager->recordLastLayerInfo({{"folder", "title"}, {"view", "TitleView"}, {"index", 3}});
    EXPECT_EQ(g_sceneManager->getLastLayerInfo(),
              (Json{{"folder", "title"}, {"view", "TitleView"}, {"data", {{"index", 3}}}}));

    // The caller's own data table receives the other keys.
    g_sceneManager->recordLastLayerInfo({{"folder", "shop"}, {"view", "PetShopView"}, {"data", {{"a", 1}}}, {"b", 2}});
    const Json fallback = {{"folder", "main"}, {"view", "MainView"}, {"footerStyle", "in"}};
    g_sceneManager->returnToView(fallback);
    g_sceneManager->returnToView(fallback);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["view"], "PetShopView");
    EXPECT_EQ(events[0]["data"], (Json{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(events[1]["view"], "MainView");
    // A fallback's style acts as the reference's and also reaches the view's data.
    EXPECT_EQ(events[1]["footerStyle"], "in");
    EXPECT_EQ(events[1]["data"], (Json{{"footerStyle", "in"}}));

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
    harness.step();

    EXPECT_TRUE(g_sceneManager->showTouchSwallowLayer());
    EXPECT_FALSE(g_sceneManager->showTouchSwallowLayer());
    harness.tap(*button);
    EXPECT_EQ(clicks, 0);
    harness.advance(0.2);
    harness.tap(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(g_sceneManager->showTouchSwallowLayer(0.5f));
}

TEST(GuideManagerTest, WithNoTutorialLoadedViewsMayRegisterAndAdvanceFreely) {
    platform::test::SingletonScope singletons{&g_guideManager};
    auto node = platform::Node::create();
    g_guideManager->register_("views.main.MainView", node);
    g_guideManager->nextStep();
    g_guideManager->nextStep();
    EXPECT_FALSE(g_guideManager->isSetUp());
    EXPECT_TRUE(g_guideManager->isFinished());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 0);
    g_guideManager->unregister("views.main.MainView");
}
