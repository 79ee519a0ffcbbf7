// The demo's entrances by style with the counter capsules and stones share, and its
// interlude: the first stage's title, the second stage's fall and landing, and the stages
// where nothing happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "DEMO/DemoFixture.h"
#include "DEMO/EntranceForDemo.h"
#include "DEMO/InterludeForDemo.h"
#include "engine/Context.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/scene/Sprite.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

// Drives the demo's entrance and stage interlude on the virtual clock and checks positions,
// visibility and completion callbacks just before and just after their due times. Soldiers are
// passed in as a map keyed by place, enemies at 100 plus their place. Both pieces take a callback,
// and the tests count its calls. The interlude works on the fixture's layer and keeps its map from
// one startMove() to the next, so the second- and fourth-stage tests run stage 1 first.
class DemoEntranceTest : public DemoFixture {};

}  // namespace

// A due time above 0 is probed from both sides: 3.3 s is checked at 3.25 s, when nothing may have
// completed, and again at 3.35 s. With mixed styles the slowest soldier decides, so {1, 0, 3} ends
// with the runner at 2.0 s and not with the stone at 1.8 s.
TEST_F(DemoEntranceTest, EachStyleComesInOnItsOwnTime) {
    struct Case {
        std::vector<int> styles;  // the soldiers' styles by place 1, 2, ...
        double complete;          // when the last has come in
        int shakes;
    };
    // Capsule n opens after (n - 1) x 1.5 s and fades in 1.3 s later over 0.5 s; a stone
    // waits 0.2 s per capsule or stone counted before it, shakes 0.3 s after it falls and
    // fades in 1 s after the shake.
    const Case cases[] = {
        {{0}, 0, 0},
        {{1}, 2.0, 0},
        {{2}, 1.8, 0},
        {{3}, 1.8, 1},
        {{2, 2}, 3.3, 0},
        {{3, 3, 3}, 2.2, 3},
        {{2, 3}, 2.0, 1},
        {{3, 2}, 3.3, 1},
        {{1, 0, 3}, 2.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.styles));
        std::map<int, std::shared_ptr<Soldier>> soldiers;
        for (size_t i = 0; i < c.styles.size(); ++i) {
            auto s = soldier(19010, static_cast<int>(i) + 1, 1, c.styles[i]);
            // Hidden beforehand, so that the visibility check right after the call shows
            // entrance() revealing the soldiers at once, even those still waiting their turn.
            s->setVisible(false);
            soldiers[static_cast<int>(i) + 1] = s;
        }
        int shakes = 0;
        auto entry = g_gameContext->addEvt(BATTLE_MSG::SHAKESCENE, [&](Json& e) {
            EXPECT_EQ(e["count"], 2);
            ++shakes;
        });
        auto entrance = demo::EntranceForDemo::create();
        int completed = 0;
        entrance->entrance(soldiers, [&] { ++completed; });
        for (const auto& [pos, s] : soldiers) EXPECT_TRUE(s->isVisible());
        if (c.complete > 0) {
            harness().advance(c.complete - 0.05);
            EXPECT_EQ(completed, 0);
        }
        harness().advance(0.1);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(entrance->isEntranceComplete());
        EXPECT_EQ(shakes, c.shakes);
        for (const auto& [pos, s] : soldiers) {
            EXPECT_EQ(s->getPosition(), s->getInitXY());
            EXPECT_EQ(s->getAvatar()->getOpacity(), 255);
        }
        harness().advance(5);
        EXPECT_EQ(completed, 1);
        for (const auto& [pos, s] : soldiers) s->removeFromParent();
    }
}

// Own runners come from the left and enemies from the right, 350 away along x with y unchanged.
// The offset is already in place when entrance() returns, before a frame has passed.
TEST_F(DemoEntranceTest, RunnersStartBesideTheirPlaceAndStayersMakeNoEntrance) {
    auto own = soldier(19010, 1, 1, 1);
    auto enemy = soldier(19010, 1, -1, 1);
    auto stayed = soldier(19010, 2, 1, 2);
    // A capsule would be in by 1.8 s, ahead of the runners' 2.0 s, so the completion time cannot
    // tell whether this soldier was skipped; the counter checked at the end can.
    stayed->setRemain(true);
    auto entrance = demo::EntranceForDemo::create();
    int completed = 0;
    entrance->entrance({{1, own}, {2, stayed}, {101, enemy}}, [&] { ++completed; });
    EXPECT_FLOAT_EQ(own->getPositionX(), own->getInitXY().x - 350);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), enemy->getInitXY().x + 350);
    EXPECT_FLOAT_EQ(own->getPositionY(), own->getInitXY().y);
    EXPECT_FALSE(entrance->isEntranceComplete());
    harness().advance(1);
    EXPECT_GT(own->getPositionX(), own->getInitXY().x - 350);
    harness().advance(1.05);
    EXPECT_EQ(completed, 1);
    // The one that stayed took no capsule: the counter is untouched.
    EXPECT_EQ(entrance->counter(), 0);
}

// Stage 1 reports completion twice: the callback fires inside startMove(), while
// isInterludeComplete() turns true at about 1.5 s. The title stays until about 3.5 s, so neither
// signal means that it has gone.
TEST_F(DemoEntranceTest, TheFirstStageTitleCompletesTheInterludeAndThenGoes) {
    auto interlude = demo::InterludeForDemo::create();
    int completed = 0;
    interlude->startMove(*layer, {}, 1, [&] { ++completed; });
    EXPECT_EQ(completed, 1);  // the fight need not wait for the title
    ASSERT_TRUE(interlude->map());
    EXPECT_EQ(interlude->map()->getParent(), layer->getSceneNode().get());
    EXPECT_EQ(interlude->map()->getAnchorPoint(), platform::Vec2(0.5f, 0));
    auto ground = std::dynamic_pointer_cast<platform::Armature>(interlude->ground());
    ASSERT_TRUE(ground);
    EXPECT_TRUE(ground->getAnimation().isPause());
    EXPECT_EQ(ground->getPosition(), platform::Vec2(320 - 22, 575));

    EXPECT_EQ(interlude->map()->getResourceName(), demo::InterludeForDemo::MAP_1);
    auto title = interlude->title();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getPosition(), platform::Vec2(320, 480 + 50));
    harness().advance(1.45);
    EXPECT_FALSE(interlude->isInterludeComplete());
    harness().advance(0.1);
    EXPECT_TRUE(interlude->isInterludeComplete());
    harness().advance(1.9);  // 3.45 s
    EXPECT_TRUE(title->getParent());
    EXPECT_GT(title->getPositionY(), 480 + 50);
    harness().advance(0.1);
    EXPECT_FALSE(title->getParent());
    // The local pointer would itself keep the label alive, so it is dropped before the interlude
    // is asked for its title again.
    title.reset();
    EXPECT_FALSE(interlude->title());
}

// Place 2 is dead and key 101 is an enemy, so three soldiers drop. The wait goes by key and not by
// rank: the key-1 soldier sits out four steps of 0.16 s although just two others drop before it.
TEST_F(DemoEntranceTest, TheSecondStageDropsTheLivingOwnSoldiersTheHigherKeyFirst) {
    auto interlude = demo::InterludeForDemo::create();
    interlude->startMove(*layer, {}, 1, [] {});
    harness().advance(4);

    std::map<int, std::shared_ptr<Soldier>> soldiers;
    for (const int place : {1, 3, 5}) soldiers[place] = soldier(19010, place);
    soldiers[2] = soldier(19010, 2);
    soldiers[2]->setDead();
    soldiers[101] = soldier(19010, 1, -1);
    int completed = 0;
    interlude->startMove(*layer, soldiers, 2, [&] { ++completed; });
    EXPECT_EQ(interlude->getFriendNumber(), 3);
    EXPECT_FALSE(interlude->isInterludeComplete());
    EXPECT_TRUE(soldiers[1]->getIsPaused());

    std::vector<int> landed;
    std::map<int, bool> fell;
    // The condition doubles as a recorder: until() calls it before each frame, so landings are
    // noted in the order they happen.
    const double t = until(
        [&] {
            for (const int place : {1, 3, 5}) {
                const auto& s = soldiers[place];
                // The soldiers start out on their places, so being there proves nothing until one
                // has been seen more than 900 above it. This flag tells a landing from a fall not
                // yet begun.
                if (s->getPositionY() > s->getInitXY().y + 900) fell[place] = true;
                if (fell[place] && s->getPosition() == s->getInitXY() &&
                    std::find(landed.begin(), landed.end(), place) == landed.end()) {
                    landed.push_back(place);
                }
            }
            return completed > 0;
        },
        10);
    EXPECT_EQ(landed, (std::vector<int>{5, 3, 1}));
    // 0.1 + 4 x 0.16 + 0.6 + 0.8 + 0.2 + 1 + 1.7 + 0.6 for the slowest, the key-1 soldier.
    EXPECT_NEAR(t, 5.64, 0.05);
    EXPECT_TRUE(interlude->isInterludeComplete());
    EXPECT_FALSE(soldiers[1]->getIsPaused());
    // The enemy and the fallen one stayed where they were.
    EXPECT_EQ(soldiers[101]->getPosition(), soldiers[101]->getInitXY());
    // The second map replaced the first behind the black layer.
    ASSERT_TRUE(interlude->map());
    EXPECT_EQ(interlude->map()->getResourceName(), demo::InterludeForDemo::MAP_2);
    EXPECT_EQ(interlude->map()->getParent(), layer->getSceneNode().get());
    EXPECT_FALSE(layer->getChildByName("demoBlack"));
}

// A caller must not wait for the callback at these stages: it does not come, although
// isInterludeComplete() is true. Six seconds outlast even the second stage's 5.64 s.
TEST_F(DemoEntranceTest, OtherStagesDoNothing) {
    auto soldiers = std::map<int, std::shared_ptr<Soldier>>{{1, soldier(19010, 1)}};
    for (const int stage : {0, 3, 5}) {
        SCOPED_TRACE(stage);
        auto interlude = demo::InterludeForDemo::create();
        int completed = 0;
        interlude->startMove(*layer, soldiers, stage, [&] { ++completed; });
        harness().advance(6);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(interlude->map());
        EXPECT_FALSE(interlude->title());
        EXPECT_EQ(soldiers[1]->getPosition(), soldiers[1]->getInitXY());
        EXPECT_TRUE(interlude->isInterludeComplete());
    }
}

// The callback comes at about 2 s, while the soldiers are still running back in, so completion
// does not mean that they stand on their places yet.
TEST_F(DemoEntranceTest, TheFourthStageRunsTheLivingOwnSoldiersOffAndBackIn) {
    auto interlude = demo::InterludeForDemo::create();
    // Lays a map first, so that finding none after stage 4 is a change and not the starting state.
    interlude->startMove(*layer, {}, 1, [] {});
    ASSERT_TRUE(interlude->map());
    std::map<int, std::shared_ptr<Soldier>> soldiers{{1, soldier(19010, 1)}, {4, soldier(19010, 4)},
                                                     {102, soldier(19010, 2, -1)}};
    int completed = 0;
    interlude->startMove(*layer, soldiers, 4, [&] { ++completed; });
    EXPECT_FALSE(interlude->isInterludeComplete());
    harness().advance(1.95);
    EXPECT_EQ(completed, 0);
    harness().advance(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(interlude->isInterludeComplete());
    // The fourth stage has no map; each runs back in from 350 to the left of its place.
    EXPECT_FALSE(interlude->map());
    const auto& own = soldiers[1];
    EXPECT_LT(own->getPositionX(), own->getInitXY().x);
    EXPECT_GE(own->getPositionX(), own->getInitXY().x - 350);
    harness().advance(1.5);
    EXPECT_EQ(own->getPosition(), own->getInitXY());
    EXPECT_EQ(soldiers[4]->getPosition(), soldiers[4]->getInitXY());
    EXPECT_EQ(soldiers[102]->getPosition(), soldiers[102]->getInitXY());
    EXPECT_EQ(completed, 1);
}
