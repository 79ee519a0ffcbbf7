// On a wide screen the side lines frame the picture above everything a scene draws, even
// a layer that covers the whole screen at a high local order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/ScreenshotCheck.h"
#include "support/SingletonScope.h"

TEST(SideLineScreenTest, TheSideLinesStandAboveACoveringLayer) {
    platform::test::Harness harness;
    platform::test::SingletonScope singletons{&g_sceneManager};
    platform::test::ScreenshotCheck shots;
    const platform::Color4B cover(20, 60, 120, 255);
    g_sceneManager->registerScene("CityScene", [cover] {
        auto scene = platform::Scene::create("CityScene");
        scene->addChild(platform::LayerColor::create(cover), 5000);
        return scene;
    });
    g_launcherConfig.ADPAT_OFFSET_X = 60;
    ASSERT_TRUE(g_sceneManager->changeScene("CityScene"));
    harness.step();

    EXPECT_TRUE(shots.matches("tests/fixtures/screens/SideLines.png"));
    // Inside the frame the covering layer shows; at the frame's edges the lines do.
    EXPECT_EQ(shots.at(320, 480), cover);
    EXPECT_NE(shots.at(55, 480), cover);
    EXPECT_NE(shots.at(585, 480), cover);
    g_launcherConfig.ADPAT_OFFSET_X = 0;
}
