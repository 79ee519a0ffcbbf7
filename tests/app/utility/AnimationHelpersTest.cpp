// Playing armatures by name, the looks of sprites, and chance draws.
#include "app/utility/ArmatureHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/utility/Chance.h"
#include "app/utility/SpriteEffects.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/anim/Bone.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureSource.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using platform::Armature;

// Loads armatures and sprites into a running scene, moves the harness clock past the end of a
// movement and checks what is left: the parent link, the playing state and the number of end
// callbacks. The fixture points the file and texture lookups at the test data first, because the
// loaders find their files by name. Options with noPlay set give an armature without a current
// movement, from which the play and white-look tests start. The chance tests need no scene and
// steer the shared random generator by a seed or a fixed source.
CCSArmatureOptions unplayed() {
    CCSArmatureOptions options;
    options.noPlay = true;
    return options;
}

// The fixture armature "hero": "stand" (1 s, looping), "attack" (0.5 s, once), "win".
class AnimationHelpers : public ::testing::Test {
protected:
    AnimationHelpers() {
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder(), true);
        platform::TextureSource::setSearchRoots({platform::test::fixturesFolder()});
        scene = harness.runScene(platform::Scene::create("AnimScene"));
    }
    ~AnimationHelpers() override { platform::TextureSource::reset(); }

    // Members are built from the top down and destroyed in reverse, so the singleton scope
    // outlives the log capture, the harness and the scene.
    platform::test::SingletonScope singletons;
    platform::LogCapture log;
    platform::test::Harness harness;
    std::shared_ptr<platform::Scene> scene;
};

TEST_F(AnimationHelpers, TheFileNameCarriesTheFolderOnlyWhenGiven) {
    EXPECT_EQ(armatureFilePath("", "hero"), "animation/hero/hero.json");
    EXPECT_EQ(armatureFilePath("scene", "eft_ui_220"), "animation/scene/eft_ui_220/eft_ui_220.json");
}

TEST_F(AnimationHelpers, RemoveAtEndTakesTheArmatureOffAfterOnePassAndEndsOnce) {
    struct Case {
        std::string animation;  // "" plays the first movement without end
        double pass;            // seconds of one pass
    };
    for (const Case& c : {Case{"", 1.0}, Case{"attack", 0.5}}) {
        SCOPED_TRACE(c.animation);
        int ends = 0;
        auto hero = getAnim("", "hero", c.animation, true, [&] { ++ends; });
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->getAnimation().getCurrentMovementID(), c.animation.empty() ? "stand" : c.animation);
        scene->addChild(hero);
        // The checks stand 0.1 s on either side of the end of the pass: 0.9 s and 1.1 s for
        // "stand", 0.4 s and 0.6 s for "attack".
        harness.advance(c.pass - 0.1);
        EXPECT_EQ(hero->getParent(), scene.get());
        EXPECT_EQ(ends, 0);
        harness.advance(0.2);
        EXPECT_EQ(hero->getParent(), nullptr);
        EXPECT_EQ(ends, 1);
        // "stand" loops in its file, so these seconds have room for three more passes; the count
        // must not rise with them.
        harness.advance(3);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(AnimationHelpers, WithoutRemoveAtEndTheArmatureStaysAndTheEndIsNotCalled) {
    int ends = 0;
    auto hero = getAnim("", "hero", "", false, [&] { ++ends; });
    ASSERT_TRUE(hero);
    scene->addChild(hero);
    // Two and a half passes of "stand", so an end after the first or second pass would show here.
    harness.advance(2.5);
    EXPECT_EQ(hero->getParent(), scene.get());
    EXPECT_TRUE(hero->getAnimation().isPlaying());
    EXPECT_EQ(ends, 0);
}

TEST_F(AnimationHelpers, NoNameOrNoFileGivesNothingAndAddsNothing) {
    EXPECT_FALSE(getAnim("", ""));
    EXPECT_FALSE(getAnim("", "ghost", "", true));
    EXPECT_FALSE(loadCCSArmature("nowhere", "ghost"));
    // The failed loads leave no entry in the shared manager, and nothing is logged for them.
    EXPECT_EQ(platform::ArmatureDataManager::getInstance().getArmatureCount(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AnimationHelpers, AFileWithoutTheArmatureStillEndsOnTheNextFrame) {
    // The file is there but registers another armature's name.
    platform::test::TempDir dir;
    std::filesystem::create_directories(dir / "animation/ghost");
    std::ofstream(dir / "animation/ghost/ghost.json")
        << R"({"name": "other", "fps": 30, "bones": [], "movements": [{"name": "a", "duration": 30}]})";
    platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
    int ends = 0;
    auto ghost = getAnim("", "ghost", "", true, [&] { ++ends; });
    ASSERT_TRUE(ghost);
    EXPECT_TRUE(ghost->isMissing());
    scene->addChild(ghost);
    // There is no movement to wait for, so one frame is enough to take the node off and fire the
    // callback; a caller that waits for the end still gets it.
    harness.step();
    EXPECT_EQ(ghost->getParent(), nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimationHelpers, PlayReadsTheLoopSettingAndTheMovementKind) {
    auto hero = loadCCSArmature("", "hero", unplayed());
    ASSERT_TRUE(hero);
    scene->addChild(hero);
    EXPECT_EQ(hero->getAnimation().getCurrentMovementID(), "");

    // No movement, an empty movement name and a null armature are ignored, so the current ID stays
    // empty.
    playCCSArmature(hero, std::nullopt);
    playCCSArmature(hero, ArmatureMovement(std::string()));
    playCCSArmature(nullptr, ArmatureMovement(1));
    EXPECT_EQ(hero->getAnimation().getCurrentMovementID(), "");

    // "attack" is a single pass in its file; true makes it run without end.
    playCCSArmature(hero, ArmatureMovement(std::string("attack")), true);
    // 1.6 s is more than three passes of 0.5 s, so still playing means that the argument beat the
    // file's setting.
    harness.advance(1.6);
    EXPECT_TRUE(hero->getAnimation().isPlaying());
    // The index plays the movement of that place, here once by the file's setting.
    playCCSArmature(hero, ArmatureMovement(1));
    // 0.6 s outlasts the 0.5 s pass of "attack"; the looping "stand" would still be playing.
    harness.advance(0.6);
    EXPECT_TRUE(hero->getAnimation().isComplete());
    // A count plays that many passes.
    playCCSArmature(hero, ArmatureMovement(std::string("attack")), 2);
    // 0.75 s falls in the middle of the second pass; the next 0.35 s bring the time to 1.1 s, past
    // the 1.0 s of two passes.
    harness.advance(0.75);
    EXPECT_TRUE(hero->getAnimation().isPlaying());
    harness.advance(0.35);
    EXPECT_TRUE(hero->getAnimation().isComplete());
}

TEST_F(AnimationHelpers, TheSecondFormatPlaysItsAnimation) {
    auto slime = createSpine("animation/slime/slime.json", "", "", "jump", false, 2);
    ASSERT_TRUE(slime);
    // The last argument of the call comes back as the scale.
    EXPECT_EQ(slime->getScale(), 2);
    EXPECT_EQ(slime->getAnimation().getCurrentMovementID(), "jump");
    scene->addChild(slime);
    harness.advance(0.5);
    EXPECT_TRUE(slime->getAnimation().isComplete());
    EXPECT_FALSE(createSpine("animation/none/none.json", ""));
}

TEST_F(AnimationHelpers, SpriteLooksSwitchTheProgram) {
    auto sprite = platform::Sprite::create();
    graySprite(sprite);
    EXPECT_EQ(sprite->getProgram(), platform::Program::Grey);
    whiteSprite(sprite, false);
    EXPECT_EQ(sprite->getProgram(), platform::Program::WhiteDimmed);
    whiteSprite(sprite, true);
    EXPECT_EQ(sprite->getProgram(), platform::Program::White);
    graySprite(nullptr);
    whiteSprite(nullptr, true);

    auto hero = loadCCSArmature("", "hero", unplayed());
    ASSERT_TRUE(hero);
    whiteArmature(hero, false);
    for (const auto& bone : hero->getBones()) {
        // A bone may have no display, so those without one are passed over.
        if (bone->getDisplay()) {
            EXPECT_EQ(bone->getDisplay()->getProgram(), platform::Program::WhiteDimmed);
        }
    }
}

TEST(ChanceTest, HitsFollowThePercentWholeAndCapped) {
    struct Case {
        double percent;
        int low, high;  // hits in 10000 seeded draws
    };
    // A percent above 100 and NAN hit on each draw, and -30 falls in the same band as 30, so the
    // sign does not count. The bands reach 200 hits to either side, about four standard deviations
    // for 10000 draws.
    const Case cases[] = {
        {0, 0, 0},       {0.99, 0, 0},        // rounded down to nothing
        {150, 10000, 10000}, {100, 10000, 10000}, {NAN, 10000, 10000},
        {-30, 2800, 3200}, {30.7, 2800, 3200}, {50, 4800, 5200},
    };
    for (const auto& c : cases) {
        // Seeding anew for each row makes its count repeatable and independent of the draws of the
        // rows before it.
        platform::Random::current().seed(42);
        int hits = 0;
        for (int i = 0; i < 10000; ++i) hits += isChanceHitRand(c.percent) ? 1 : 0;
        EXPECT_GE(hits, c.low) << c.percent;
        EXPECT_LE(hits, c.high) << c.percent;
    }
}

TEST(ChanceTest, TheDrawIsComparedInHundredthsOfAPercent) {
    // The source gives reals in [0, 1); a draw of 1 to 10000 from r is 1 + floor(r * 10000).
    struct Case {
        double source, percent;
        bool hit;
    };
    // A percent of 99 sets the limit at 9900, which the highest draw, 10000, misses; 100 sets it
    // at 10000 and lets that draw hit.
    const Case cases[] = {
        {0.0, 1, true},        // draw 1
        {0.0099, 1, true},     // draw 100: at most 1 x 100
        {0.01, 1, false},      // draw 101
        {0.9999, 99, false},   // draw 10000
        {0.9999, 100, true},
    };
    for (const auto& c : cases) {
        // The source holds a reference to c, which is gone after the loop; the empty source set
        // below keeps later draws from calling it.
        platform::Random::current().setSource([&] { return c.source; });
        EXPECT_EQ(isChanceHitRand(c.percent), c.hit) << c.source << " " << c.percent;
    }
    platform::Random::current().setSource({});
}

}  // namespace
