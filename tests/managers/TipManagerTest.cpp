// The tip manager's floating message and network-error dialog, and the scenes the scene
// manager makes with their tips and mask layers.
#include "managers/TipManager.h"

#include <gtest/gtest.h>

#include "app/network/Http.h"
#include "managers/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

class TipManagerTest : public ::testing::Test {
protected:
    TipManagerTest() {
        singletons.create({&g_http, &g_sceneManager, &g_tipManager});
        g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
        g_sceneManager->changeScene("CityScene");
        harness.step();
    }
    ~TipManagerTest() override { TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, nullptr); }

    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
};

}  // namespace

TEST_F(TipManagerTest, AChangedSceneGetsItsTipsLayerUnderItsMaskLayer) {
    auto scene = platform::Director::getInstance().getRunningScene();
    ASSERT_EQ(scene->getName(), "CityScene");
    auto tips = g_sceneManager->getTipsLayer();
    auto mask = g_sceneManager->getMaskLayer();
    ASSERT_TRUE(tips && mask);
    EXPECT_EQ(tips->getParent(), scene.get());
    EXPECT_EQ(tips->getLocalZOrder(), SceneManager::kTipsLayerZ);
    EXPECT_EQ(mask->getLocalZOrder(), SceneManager::kMaskLayerZ);

    platform::LogCapture log;
    EXPECT_FALSE(g_sceneManager->changeScene("NoSuchScene"));
    EXPECT_TRUE(log.contains("NoSuchScene"));
    harness.step();
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), scene);
}

TEST_F(TipManagerTest, TheNetworkErrorDialogIsOpenedOnceAndOnlyByAnInstalledOpener) {
    platform::LogCapture log;
    EXPECT_EQ(g_tipManager->showNetworkErrorTips([](int) {}, "lost", {"again"}), nullptr);
    EXPECT_TRUE(log.contains(TipManager::NETWORK_ERROR_TIPS));

    std::vector<TipManager::TipArgs> opened;
    TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, [&](const TipManager::TipArgs& args) {
        opened.push_back(args);
        auto node = platform::Node::create();
        node->setVisible(false);
        return node;
    });
    int pressed = 0;
    auto dialog = g_tipManager->showNetworkErrorTips([&](int button) { pressed = button; }, "lost", {"again", "back"});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getTag(), TipManager::NETWORK_ERROR_TAG);
    EXPECT_EQ(dialog->getLocalZOrder(), TipManager::NETWORK_ERROR_Z);
    EXPECT_EQ(dialog->getParent(), g_sceneManager->getTipsLayer().get());
    // A second one while the first is up: nothing, and the first stays as it was.
    EXPECT_EQ(g_tipManager->showNetworkErrorTips([](int) {}, "again lost", {"x"}), nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, "lost");
    EXPECT_EQ(opened[0].buttons, (std::vector<std::string>{"again", "back"}));
    opened[0].callback(2);
    EXPECT_EQ(pressed, 2);

    dialog->removeFromParent();
    EXPECT_TRUE(g_tipManager->showNetworkErrorTips([](int) {}, "lost again", {"x"}));
}

TEST_F(TipManagerTest, AFloatingMessageMayClearTheTipsLayerFirst) {
    auto tips = g_sceneManager->getTipsLayer();
    auto first = g_tipManager->flyMsg("first");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), tips.get());
    auto second = g_tipManager->flyMsg("second");
    EXPECT_EQ(tips->getChildrenCount(), 2u);
    auto third = g_tipManager->flyMsg("third", true);
    EXPECT_EQ(tips->getChildrenCount(), 1u);
    EXPECT_EQ(tips->getChildren().front(), third);
    // It goes by itself after its hold.
    harness.advance(2.5);
    EXPECT_EQ(tips->getChildrenCount(), 0u);
}
