// A gold coin's flight: its draws, its hops losing speed at each landing, the left-thrown
// coin that stops drifting once it has landed, its end at the gold counter, and a clock that
// runs only while the coin is on the stage.
#include "app/battle/DropsGold.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

class DropsGoldTest : public ::testing::Test {
protected:
    // A coin from the first seed whose sideways speed has the sign asked for.
    std::shared_ptr<DropsGold> coin(bool left) {
        for (uint64_t seed = 1; seed < 100; ++seed) {
            platform::Random random;
            random.seed(seed);
            auto c = DropsGold::create(platform::Vec2(300, 600), random);
            if ((c->getVx() < 0) == left && c->getVx() != 0) return c;
        }
        ADD_FAILURE() << "no seed gives that coin";
        return nullptr;
    }
    // Ticks of 0.01 s until the coin first lands; false when it never does.
    static bool untilLanded(DropsGold& c) {
        const double vx = c.getVx();
        for (int i = 0; i < 2000; ++i) {
            c.tick(0.01);
            if (c.getVx() != vx) return true;
        }
        return false;
    }

    platform::test::SingletonScope _singletons;
    platform::test::Harness _harness;
};

TEST_F(DropsGoldTest, ItsDrawsSetItsSpeedsAndDrift) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random random;
        random.seed(seed);
        auto c = DropsGold::create(platform::Vec2(300, 600), random);
        SCOPED_TRACE(seed);
        EXPECT_GE(c->getVx(), -40);
        EXPECT_LE(c->getVx(), 40);
        EXPECT_EQ(c->getDir(), c->getVx() < 0 ? -1 : 1);
        // Left-thrown coins drift by 90 to 270 degrees, the others by 270 to 450, turned.
        const double angle = c->getMoveAngle();
        if (c->getVx() < 0) EXPECT_TRUE(angle >= 90 && angle <= 270) << angle;
        else EXPECT_TRUE(angle >= 270 || angle <= 90) << angle;
        EXPECT_EQ(c->getLocalZOrder(), 400);
        EXPECT_EQ(c->getDropsState(), DropsGold::Up);
        auto shadow = c->getChildByName("shadow");
        ASSERT_TRUE(shadow);
        EXPECT_FLOAT_EQ(shadow->getScale(), 0.4f);
        EXPECT_EQ(shadow->getOpacity(), 100);
    }
}

TEST_F(DropsGoldTest, ACoinThrownLeftStopsDriftingAfterItsFirstLanding) {
    auto c = coin(true);
    ASSERT_TRUE(c);
    const float startX = c->getPosition().x;
    ASSERT_TRUE(untilLanded(*c));
    EXPECT_LT(c->getPosition().x, startX);
    EXPECT_EQ(c->getVx(), 0);
    const float landedAt = c->getPosition().x;
    for (int i = 0; i < 300 && c->getDropsState() != DropsGold::Dead; ++i) {
        c->tick(0.01);
        EXPECT_FLOAT_EQ(c->getPosition().x, landedAt);
    }
}

TEST_F(DropsGoldTest, ACoinThrownRightKeepsDriftingMoreSlowlyAndBouncesLower) {
    auto c = coin(false);
    ASSERT_TRUE(c);
    const double vx = c->getVx();
    double top = 0;
    auto hop = [&] {
        double highest = 0;
        const double before = c->getVx();
        for (int i = 0; i < 2000 && c->getVx() == before; ++i) {
            c->tick(0.01);
            highest = std::max(highest, c->getHeight());
            // The shadow shrinks as the coin rises, within its bounds.
            const float shadow = c->getChildByName("shadow")->getScale();
            EXPECT_GE(shadow, 0.02f);
            EXPECT_LE(shadow, 0.5f);
            EXPECT_EQ(c->getLocalZOrder(), static_cast<int>(1000 - c->getPosition().y));
        }
        return highest;
    };
    top = hop();
    EXPECT_NEAR(c->getVx(), vx * 0.85, 1e-9);
    EXPECT_GT(top, 0);
    const double second = hop();
    EXPECT_LT(second, top);
}

TEST_F(DropsGoldTest, ASpentCoinFliesToTheCounterAndGoes) {
    auto scene = _harness.runScene();
    auto c = coin(false);
    ASSERT_TRUE(c);
    scene->addChild(c);
    for (int i = 0; i < 60 * 20 && c->getDropsState() != DropsGold::Dead; ++i) _harness.step();
    ASSERT_EQ(c->getDropsState(), DropsGold::Dead);
    _harness.advance(0.35);
    EXPECT_EQ(c->getChildByName("shadow")->getOpacity(), 0);
    EXPECT_TRUE(c->getParent());
    _harness.advance(0.5);
    EXPECT_FALSE(c->getParent()) << "it reached the counter and removed itself";
    EXPECT_FLOAT_EQ(c->getPosition().x, 280);
    EXPECT_FLOAT_EQ(c->getPosition().y, platform::Director::getInstance().getVisibleSize().height - 20);
}

TEST_F(DropsGoldTest, ItsClockRunsOnlyOnTheStage) {
    auto scene = _harness.runScene();
    auto c = coin(false);
    ASSERT_TRUE(c);
    _harness.advance(0.5);
    EXPECT_EQ(c->getHeight(), 0) << "not yet on the stage";
    scene->addChild(c);
    _harness.advance(0.2);
    EXPECT_GT(c->getHeight(), 0);
    c->removeFromParent();
    const double height = c->getHeight();
    _harness.advance(0.5);
    EXPECT_EQ(c->getHeight(), height);
}

}  // namespace
