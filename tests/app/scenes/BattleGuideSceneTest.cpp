// The scene of a battle's tutorial layer alone: registered under its name, it keeps the
// scene data it was made with and holds one tutorial layer.
#include "app/scenes/BattleGuideScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scene/BattleGuideLayer.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

TEST(BattleGuideSceneTest, TheSceneManagerMakesItWithItsDataAndOneTutorialLayer) {
    platform::test::Harness harness;
    platform::test::SingletonScope singletons{&g_sceneManager};
    ASSERT_TRUE(SceneManager::hasSceneClass(BattleGuideScene::NAME));
    g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
    ASSERT_TRUE(g_sceneManager->changeScene("CityScene"));
    harness.step();
    ASSERT_TRUE(g_sceneManager->changeScene(BattleGuideScene::NAME, platform::Json{{"index", 2}}));
    harness.step();
    auto scene = std::dynamic_pointer_cast<BattleGuideScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getName(), "BattleGuideScene");
    const auto data = scene->getSceneData();
    EXPECT_EQ(data.value("index", 0), 2);
    EXPECT_EQ(data.value("from", ""), "CityScene");
    EXPECT_EQ(data.value("to", ""), "BattleGuideScene");
    ASSERT_TRUE(scene->getCurLayer());
    EXPECT_EQ(scene->getCurLayer()->getParent(), scene.get());
    EXPECT_FALSE(scene->getCurLayer()->skipButton()) << "no tutorial battle is held";
}

}  // namespace
