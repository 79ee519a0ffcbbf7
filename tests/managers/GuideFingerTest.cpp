// The finger on the tips layer: its mask lets a touch near the target through to the
// widget and takes every other one, with or without the clear circle.
#include "managers/GuideManagerFixture.h"

#include "managers/SceneManager.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"

namespace {

class GuideFinger : public GuideManagerFixture {
protected:
    GuideFinger() {
        singletons.create({&g_sceneManager});
        g_sceneManager->registerScene("CityScene", [](const Json&) { return platform::Scene::create("CityScene"); });
        g_sceneManager->changeScene("CityScene");
        harness.frames(2);
    }
    std::shared_ptr<platform::Scene> running() { return platform::Director::getInstance().getRunningScene(); }
};

TEST_F(GuideFinger, ATouchNearTheTargetReachesItAndOthersAreSwallowed) {
    for (int64_t style : {0, 1}) {
        SCOPED_TRACE(style);
        g_guideManager->uninstall();
        table({row(11, 1, 1, 1, 0, "btn", 0, {{"Special_effects", style}, {"delay", 0.2}}), row(12, 1, 1, 1, 6, "x")});
        g_guideManager->setNewbie(true);
        g_guideManager->setUp(Json::array());

        auto button = platform::ui::Button::create();
        button->setContentSize({120, 120});
        button->setAnchorPoint({0, 0});
        button->setPosition({260, 440});  // its middle at (320, 500)
        int clicks = 0;
        button->addClickEventListener([&clicks](platform::ui::Widget*) { ++clicks; });
        running()->addChild(button, 5);
        // A widget behind everything counts the touches the mask lets by.
        auto back = platform::ui::Button::create();
        back->setContentSize({640, 960});
        back->setAnchorPoint({0, 0});
        int backClicks = 0;
        back->addClickEventListener([&backClicks](platform::ui::Widget*) { ++backClicks; });
        running()->addChild(back, 1);

        g_guideManager->register_("btn", button);
        EXPECT_TRUE(g_guideManager->getFingerNodes().empty());  // during the delay
        harness.advance(0.2);
        auto nodes = g_guideManager->getFingerNodes();
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front()->getParent(), g_sceneManager->getTipsLayer().get());
        EXPECT_EQ(nodes.front()->getLocalZOrder(), 100);

        harness.tap({320 + 45, 500 - 40});
        EXPECT_EQ(clicks, 1);
        harness.tap({320 + 55, 500});  // on the button, yet outside the square
        harness.tap({100, 100});
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(backClicks, 0);

        // The guided action done: the finger goes.
        g_guideManager->nextStep();
        EXPECT_TRUE(g_guideManager->getFingerNodes().empty());
        button->removeFromParent();
        back->removeFromParent();
    }
}

}  // namespace
