// The battle's banners drawn on the desktop backend: the skill banner of three pets, an
// enemy's mirrored banner whose name still reads, and a formation-buff line of a battle pet.
#include <gtest/gtest.h>

#include "app/battle/BattleShowFixture.h"
#include "app/battle/SkillPool.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Json;

// Starts small battles through BattleShowFixture, waits for a banner or buff line to be on screen
// and compares the picture with a stored one.
class BattleBannerScreens : public BattleShowFixture {};

TEST_F(BattleBannerScreens, ASkillBannerWithThreePortraits) {
    platform::test::ScreenshotCheck shots;
    oneWave(5);
    enter();
    harness().advance(3);
    auto own = at(3);
    ASSERT_TRUE(own && at(7) && at(9));
    bool done = false;
    // The callback must have run by 1.7 seconds after this call: 0.2 before the picture and 1.5
    // after it.
    own->getSkillPool().showSkillNameEft({own, at(7), at(9)}, [&done] { done = true; });
    harness().advance(0.2);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/BattleSkillBanner_three.png"));
    harness().advance(1.5);
    EXPECT_TRUE(done);
}

TEST_F(BattleBannerScreens, AnEnemysBannerIsMirroredAndItsNameReads) {
    platform::test::ScreenshotCheck shots;
    oneWave(2);
    enter();
    harness().advance(3);
    // Takes the last entry of the fighters' container; the assertion on side -1 guards against
    // picking one of the player's own.
    auto enemy = layer->getAllBattleSolders().rbegin()->second;
    ASSERT_EQ(enemy->getSide(), -1);
    enemy->getSkillPool().showSkillNameEft({enemy}, [] {});
    harness().advance(0.2);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/BattleSkillBanner_enemy.png"));
}

TEST_F(BattleBannerScreens, AFormationBuffLineOfTwelveAndAHalfPerCent) {
    platform::test::ScreenshotCheck shots;
    oneWave(3);
    withBattlePets();
    Json zones = Json::array();
    // The value counts hundredths of a per cent: 1250 / 100 gives the 12.5 of the test's name.
    // Five empty zones follow, making six in all.
    zones.push_back({{"effectType", {51}}, {"effectValue", {1250}}});
    for (int i = 0; i < 5; ++i) zones.push_back({{"effectType", Json::array()}, {"effectValue", Json::array()}});
    flow.ownEffects = zones;
    enter();
    // Steps until the line first appears, at most 360 times, so the picture is taken at a fixed
    // age of the line. If it never comes, the size check below fails.
    for (int i = 0; i < 60 * 6 && named("buffLine").empty(); ++i) harness().step();
    ASSERT_EQ(named("buffLine").size(), 1u);
    harness().advance(0.2);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/BattleBuffLine.png"));
}

}  // namespace
