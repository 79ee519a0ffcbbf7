// Sprite-frame animation on the virtual clock: frames change at their share of the
// duration, loops start over, the original frame comes back when asked, and the
// animation cache keeps named animations (and so their frames).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/Animate.h"
#include "platform/scene/Animation.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureSource.h"
#include "support/Harness.h"
#include "support/SourceTree.h"
#include "support/SingletonScope.h"

using namespace platform;

namespace {

std::string fixtures() { return platform::test::fixturesFolder(); }

// Each case starts with the item sheet loaded and a sprite in a running scene. The sprite shows a
// 64 x 64 item frame while the emoji frames are 32 x 32, so the content size also tells which
// frame is on display.
class AnimateOnClock : public ::testing::Test {
protected:
    void SetUp() override {
        TextureSource::setSearchRoots({fixtures()});
        ASSERT_TRUE(frames().addSpriteFramesWithFile("sheets/item.json"));
        scene = h.runScene();
        sprite = Sprite::create("#item/item001_b.png");
        scene->addChild(sprite);
    }
    void TearDown() override {
        TextureSource::reset();
        Log::clearOnce();
    }
    static SpriteFrameCache& frames() { return SpriteFrameCache::getInstance(); }
    // Looks the frame up by name on each call, so it gives null once the cache has dropped it; the
    // cache case relies on that. The name has a fixed "0" before the number, so n must be a single
    // digit.
    static SpriteFramePtr frame(int n) {
        return frames().getSpriteFrameByName("emoji/emoji01_0" + std::to_string(n) + ".png");
    }
    // Three emoji frames, one second per loop.
    static AnimationPtr emoji(unsigned loops = 1) {
        // The second argument is the time per frame: three frames of 1/3 s make one second for a
        // loop, and the loop count multiplies that.
        return Animation::createWithSpriteFrames({frame(1), frame(2), frame(3)}, 1.0f / 3, loops);
    }

    // Members are destroyed in reverse order, so the sprite, the scene and the harness go before
    // the singleton scope declared ahead of them.
    test::SingletonScope singletons;
    test::Harness h;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Sprite> sprite;
};

}  // namespace

TEST_F(AnimateOnClock, FramesChangeAtTheirShareOfTheDuration) {
    auto original = sprite->getSpriteFrame();
    sprite->runAction(Animate::create(emoji()));
    // Frame 1 covers the time up to 1/3 s, frame 2 up to 2/3 s and frame 3 the rest, so the checks
    // at 0.2, 0.5 and 0.8 s each fall well inside one share.
    h.advance(0.2);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(1)));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    h.advance(0.3);  // 0.5 s
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(2)));
    h.advance(0.3);  // 0.8 s
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(3)));
    // 1.1 s in total is past the one-second duration, so the action has ended and been removed.
    h.advance(0.3);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(3)));  // the last frame stays
    EXPECT_FALSE(sprite->isFrameDisplayed(original));
}

TEST_F(AnimateOnClock, LoopsStartOverAndTheOriginalFrameComesBackWhenAsked) {
    auto original = sprite->getSpriteFrame();
    auto animation = emoji(2);
    animation->setRestoreOriginalFrame(true);
    auto animate = Animate::create(animation);
    // Two loops of three frames at 1/3 s each.
    EXPECT_FLOAT_EQ(animate->getDuration(), 2);
    sprite->runAction(animate);
    h.advance(0.9);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(3)));
    h.advance(0.2);  // 1.1 s: the second loop
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(1)));
    // 2.1 s in total is past both loops. Restoring the frame also brings back its size, 64 x 64
    // instead of the emoji's 32 x 32.
    h.advance(1.0);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite->isFrameDisplayed(original));
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
}

TEST_F(AnimateOnClock, RepeatedForeverItKeepsCycling) {
    sprite->runAction(RepeatForever::create(Animate::create(emoji())));
    // 2.5 s is two full loops and 0.5 s of the third, which is frame 2's share; 0.3 s more reaches
    // frame 3.
    h.advance(2.5);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(2)));
    h.advance(0.3);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(3)));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(AnimateOnClock, OnANodeThatIsNotASpriteNothingHappens) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(emoji()));
    // The action still runs out its second and is removed, although the node has no frame to
    // change.
    h.advance(1.1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    // An empty animation leaves the sprite as it is.
    auto shown = sprite->getSpriteFrame();
    sprite->runAction(Animate::create(Animation::create()));
    h.step();
    EXPECT_TRUE(sprite->isFrameDisplayed(shown));
}

TEST_F(AnimateOnClock, TheAnimationCacheKeepsNamedAnimationsAndTheirFrames) {
    auto& cache = AnimationCache::getInstance();
    EXPECT_EQ(cache.getAnimation("emoji01"), nullptr);
    cache.addAnimation(emoji(), "emoji01");
    ASSERT_NE(cache.getAnimation("emoji01"), nullptr);
    EXPECT_EQ(cache.getAnimation("emoji01")->getFrames().size(), 3u);

    // Frames held by a cached animation survive a clean-up of unused frames.
    sprite->removeFromParent();
    sprite.reset();
    frames().removeUnusedSpriteFrames();
    EXPECT_NE(frame(1), nullptr);
    EXPECT_NE(frame(3), nullptr);
    EXPECT_EQ(frames().getSpriteFrameByName("item/item001_b.png"), nullptr);

    cache.removeAnimation("emoji01");
    EXPECT_EQ(cache.getAnimation("emoji01"), nullptr);
    // With the animation out of the cache nothing holds the emoji frames any more, so the same
    // clean-up that spared them before now drops them.
    frames().removeUnusedSpriteFrames();
    EXPECT_EQ(frame(1), nullptr);

    // Frames by image name; a missing one is not added.
    auto built = Animation::create();
    EXPECT_TRUE(built->addSpriteFrameWithFile("sheets/panel.png"));
    // The leading "#" names a sprite frame instead of an image file, as in the sprite made in
    // SetUp.
    EXPECT_FALSE(built->addSpriteFrameWithFile("#emoji/emoji01_09.png"));
    EXPECT_EQ(built->getFrames().size(), 1u);
}
