// The city keeps the heartbeat going against the local world while it runs, unmasked,
// and lets go of it when it is left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/network/ServerLinkFixture.h"
#include "app/scenes/CityScene.h"
#include "managers/ViewInfo.h"

namespace {

// Counts the heartbeat requests that reach the local server while time is pumped forward, first in
// the city and then after leaving it for the login scene. The count is cumulative, so each check
// builds on the one before.
class CityHeartBeatTest : public ServerLinkFixture {
protected:
    CityHeartBeatTest() { singletons.create({&g_viewInfo}); }

    size_t beats() {
        size_t count = 0;
        for (const auto& request : world.server().requests()) count += request.act == "awardCenter";
        return count;
    }
};

TEST_F(CityHeartBeatTest, BeatsAtOnceAndEveryTwentySecondsUntilTheCityIsLeft) {
    g_sceneManager->registerScene(CityScene::NAME, [] { return CityScene::create(platform::Json::object()); });
    world.server().clearActs();
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 1; }));
    // 19 seconds fall short of the period; the second beat must then come within 2 more, so
    // between 19 and 21.
    world.pumpFor(19.0);
    EXPECT_EQ(beats(), 1u);
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 2; }, 2.0));
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 3; }, 21.0));
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 4; }, 21.0));
    EXPECT_EQ(masksOnScreen(), 0u);

    ASSERT_TRUE(g_sceneManager->changeScene(SceneManager::LOGIN_SCENE));
    // 45 seconds cover two full periods, so a timer still running would have raised the count
    // above 4.
    world.pumpFor(45.0);
    EXPECT_EQ(beats(), 4u);
}

}  // namespace
