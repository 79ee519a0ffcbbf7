// The loader on its own: a queue of counting steps on the launcher's tick.
#include "launcher/LoadRes.h"

#include <gtest/gtest.h>

#include "launcher/Launcher.h"
#include "platform/core/Log.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"

namespace {

// The steps and the start of the application only write to ran and started, so a test reads from
// these two what the loader has called and in which order.
class LoadResTest : public ::testing::Test {
protected:
    LoadResTest() {
        platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
        platform::FileUtils::getInstance().addSearchPath("res/");
        g_launcher = std::make_unique<Launcher>();
    }
    // The installed game's functions hold a pointer to this fixture, so the game is dropped here,
    // while the members are still alive.
    ~LoadResTest() override { LoadRes::setGame({}); }

    // `count` steps; step `failing` (from 1) fails, 0 for none.
    void install(int count, int failing = 0) {
        // The loader gets a function that builds the game, so this must be set before run().
        LoadRes::setGame([this, count, failing] {
            LoadRes::Game game;
            for (int i = 1; i <= count; ++i)
                game.steps.push_back([this, i, failing] {
                    // The number is noted before the result is returned, so a failing step shows
                    // up in ran too.
                    ran.push_back(i);
                    return i != failing;
                });
            game.startApp = [this] { ++started; };
            return game;
        });
    }
    std::shared_ptr<LoadRes> run() {
        auto scene = harness.runScene();
        auto loader = LoadRes::create();
        scene->addChild(loader);
        loader->runLoad();
        return loader;
    }

    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
    std::vector<int> ran;
    int started = 0;
};

TEST_F(LoadResTest, OneStepPerTickFromOneTickAfterTheStart) {
    install(23);
    auto loader = run();
    EXPECT_EQ(loader->maxLoadCount(), 23u);
    EXPECT_TRUE(loader->tipLabel()->isVisible());
    // The first tick is due at 0.1 s. Stopping at 0.09 shows that nothing runs at the start
    // itself, and it puts the later readings at 0.19, 0.29 and so on, clear of the ticks, with one
    // tick between each two.
    harness.advance(0.09);
    EXPECT_TRUE(ran.empty());
    std::vector<float> bar;
    for (int tick = 0; tick < 23; ++tick) {
        harness.advance(0.1);
        bar.push_back(loader->percentage());
    }
    EXPECT_EQ(ran.size(), 23u);
    // bar[k] is read after step k + 1, and the share is rounded up: 1 of 23 is 4.35 and reads 5,
    // 12 of 23 is 52.2 and reads 53, 22 of 23 is 95.7 and reads 96.
    EXPECT_EQ(bar[0], 5);
    EXPECT_EQ(bar[11], 53);
    EXPECT_EQ(bar[21], 96);
    EXPECT_EQ(bar[22], 100);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(loader->running());
    harness.advance(1);
    EXPECT_EQ(started, 1);
}

// Running a failed step again every tick would repeat its failure for ever: the loader
// stops at it, the bar stays and the tip says so.
TEST_F(LoadResTest, AFailingStepStopsTheLoaderWithItsError) {
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "a step that throws" : "a step that reports its failure");
        // Both rounds share one fixture, so what the first recorded is cleared before the second.
        ran.clear();
        started = 0;
        LoadRes::setGame([this, throws] {
            LoadRes::Game game;
            game.steps.push_back([this] { ran.push_back(1); return true; });
            game.steps.push_back([this, throws]() -> bool {
                ran.push_back(2);
                if (throws) throw std::runtime_error("table broken");
                return false;
            });
            game.steps.push_back([this] { ran.push_back(3); return true; });
            game.startApp = [this] { ++started; };
            return game;
        });
        auto loader = run();
        platform::LogCapture log;
        // One second is time for about ten ticks, enough for a repeated step 2 or a step 3 to show
        // up in ran.
        harness.advance(1);
        EXPECT_EQ(ran, (std::vector<int>{1, 2}));
        EXPECT_TRUE(loader->failed());
        EXPECT_FALSE(loader->running());
        // Only the finished step counts: 1 of 3 rounds up to 34, while counting the failed one
        // would give 67.
        EXPECT_EQ(loader->percentage(), 34);
        EXPECT_EQ(loader->tipLabel()->getString(), g_launcher->getTextByID(LoadRes::FAILED_TEXT));
        EXPECT_TRUE(log.contains("step 2 of 3 failed"));
        EXPECT_EQ(started, 0);
    }
}

TEST_F(LoadResTest, TheTickStopsWhenTheLoaderLeavesTheStage) {
    install(5);
    auto loader = run();
    // The ticks at 0.1 and 0.2 s fall within this time, hence the two steps below. The local
    // pointer keeps the loader alive after its removal, so it is leaving the scene that stops the
    // tick, not its destruction.
    harness.advance(0.25);
    loader->removeFromParent();
    harness.advance(1);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(started, 0);
}

}  // namespace
