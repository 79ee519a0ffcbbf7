/*
 * Checks the director from screen set-up to teardown, mostly through a harness that steps frames
 * on a virtual clock. The screen cases set a frame and a design size and read back the scale,
 * visible area and origin. The loop and scene cases log or count callbacks to pin down the order
 * inside a frame, and the point in it where a requested scene change takes effect. Scene changes
 * are only requests until the next step, so those cases step before they look at the running
 * scene. The last cases cover application events, a full reset and the harness itself.
 */
#include "platform/scene/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "support/Harness.h"

namespace platform {
namespace {

using test::Harness;

TEST(DirectorScreenTest, PoliciesGiveScaleVisibleSizeAndOrigin) {
    struct Case {
        const char* what;
        Size frame, design;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        Size winSize, visibleSize;
        Vec2 visibleOrigin;
    };
    // For 1080 x 1920 on a 640 x 960 design the axis ratios are 1080 / 640 = 1.6875 and 1920 / 960
    // = 2. SHOW_ALL takes the smaller and NO_BORDER the larger, while EXACT_FIT keeps one per
    // axis. With NO_BORDER at 2 only 1080 / 2 = 540 of the 640 units are visible, so the origin
    // moves in by (640 - 540) / 2 = 50. FIXED_WIDTH and FIXED_HEIGHT keep one design side and
    // recompute the other, and the window size changes with it: 1920 / 1.6875 is about 1137.8
    // units high.
    const std::vector<Case> cases = {
        {"show all, same shape", {640, 960}, {640, 960}, ResolutionPolicy::SHOW_ALL, 1, 1, {640, 960}, {640, 960}, {0, 0}},
        {"show all, taller screen", {1080, 1920}, {640, 960}, ResolutionPolicy::SHOW_ALL, 1.6875f, 1.6875f,
         {640, 960}, {640, 960}, {0, 0}},
        {"show all, wider screen", {1536, 2048}, {640, 960}, ResolutionPolicy::SHOW_ALL, 2048.f / 960, 2048.f / 960,
         {640, 960}, {640, 960}, {0, 0}},
        // The launcher widens the design to the screen's shape before it asks for SHOW_ALL.
        {"show all, design of the screen's shape", {1080, 1920}, {640, 1920.f * 640 / 1080},
         ResolutionPolicy::SHOW_ALL, 1.6875f, 1.6875f, {640, 1920.f * 640 / 1080}, {640, 1920.f * 640 / 1080}, {0, 0}},
        {"no border, taller screen", {1080, 1920}, {640, 960}, ResolutionPolicy::NO_BORDER, 2, 2, {640, 960},
         {540, 960}, {50, 0}},
        {"no border, wider screen", {1536, 2048}, {640, 960}, ResolutionPolicy::NO_BORDER, 2.4f, 2.4f, {640, 960},
         {640, 2048 / 2.4f}, {0, (960 - 2048 / 2.4f) / 2}},
        {"exact fit", {1080, 1920}, {640, 960}, ResolutionPolicy::EXACT_FIT, 1.6875f, 2, {640, 960}, {640, 960},
         {0, 0}},
        {"fixed width", {1080, 1920}, {640, 960}, ResolutionPolicy::FIXED_WIDTH, 1.6875f, 1.6875f,
         {640, 1920 / 1.6875f}, {640, 1920 / 1.6875f}, {0, 0}},
        {"fixed height", {1536, 2048}, {640, 960}, ResolutionPolicy::FIXED_HEIGHT, 2048.f / 960, 2048.f / 960,
         {1536 / (2048.f / 960), 960}, {1536 / (2048.f / 960), 960}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each row, made before the director is fetched.
        Harness h;
        Director& d = h.director();
        d.setFrameSize(c.frame);
        d.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_NEAR(d.getScaleX(), c.scaleX, 1e-4);
        EXPECT_NEAR(d.getScaleY(), c.scaleY, 1e-4);
        EXPECT_NEAR(d.getWinSize().width, c.winSize.width, 1e-2);
        EXPECT_NEAR(d.getWinSize().height, c.winSize.height, 1e-2);
        EXPECT_NEAR(d.getVisibleSize().width, c.visibleSize.width, 1e-2);
        EXPECT_NEAR(d.getVisibleSize().height, c.visibleSize.height, 1e-2);
        EXPECT_NEAR(d.getVisibleOrigin().x, c.visibleOrigin.x, 1e-2);
        EXPECT_NEAR(d.getVisibleOrigin().y, c.visibleOrigin.y, 1e-2);
        EXPECT_EQ(d.getResolutionPolicy(), c.policy);
    }
}

TEST(DirectorScreenTest, PoliciesArePassedByNumberAndBadSizesAreRefused) {
    Harness h;
    Director& d = h.director();
    d.setFrameSize({1080, 1920});
    d.setDesignResolutionSize(640, 960, static_cast<ResolutionPolicy>(1));
    EXPECT_EQ(d.getResolutionPolicy(), ResolutionPolicy::NO_BORDER);
    // A zero or NaN design size and a negative frame size are ignored as a whole: the policy
    // passed along with the bad size is not taken over either, so NO_BORDER stays.
    d.setDesignResolutionSize(0, 960, ResolutionPolicy::SHOW_ALL);
    d.setDesignResolutionSize(std::numeric_limits<float>::quiet_NaN(), 960, ResolutionPolicy::SHOW_ALL);
    d.setFrameSize({-1, 100});
    EXPECT_EQ(d.getResolutionPolicy(), ResolutionPolicy::NO_BORDER);
    EXPECT_EQ(d.getFrameSize(), Size(1080, 1920));
    EXPECT_EQ(d.getWinSize(), Size(640, 960));
    // A new frame size keeps the policy.
    d.setFrameSize({1280, 1920});
    // 1280 / 640 and 1920 / 960 are both 2.
    EXPECT_NEAR(d.getScaleX(), 2.0, 1e-4);
    // Scenes and layers take the window size.
    EXPECT_EQ(Scene::create()->getContentSize(), Size(640, 960));
    EXPECT_EQ(Layer::create()->getContentSize(), Size(640, 960));
}

// Records the phases of a frame in the order they run.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(std::vector<std::string>& log) : _log(log) {}
    // A frame drawn without a scene is logged as "draw -".
    void render(Scene* scene) override { _log.push_back(std::string("draw ") + (scene ? scene->getName() : "-")); }

private:
    std::vector<std::string>& _log;
};

TEST(DirectorLoopTest, AFrameRunsInputSchedulerActionsPollersThenDrawing) {
    Harness h;
    std::vector<std::string> log;
    Director& d = h.director();
    d.setRenderer(std::make_unique<RecordingRenderer>(log));
    auto scene = h.runScene(Scene::create("Main"));
    // The callbacks stay registered as long as these handles do; resetting one further down takes
    // its callback out of the loop.
    Registration input = d.addInputPoller([&] { log.push_back("input"); });
    Registration net = d.addPoller([&] { log.push_back("poll"); });
    // An interval of 0 runs the callback in each frame that is not paused.
    Registration tick = d.getScheduler().schedule([&](float) { log.push_back("schedule"); }, 0);
    auto actor = Node::create();
    scene->addChild(actor);
    actor->runAction(CallFunc::create([&] { log.push_back("action"); }));
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "schedule", "action", "poll", "draw Main"}));

    // Paused: input and polling go on, schedules and actions wait.
    log.clear();
    d.pause();
    // Queued while paused, this action must not be lost: it first runs in the frame after
    // resume().
    actor->runAction(CallFunc::create([&] { log.push_back("action"); }));
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "poll", "draw Main"}));
    d.resume();
    log.clear();
    net.reset();
    tick.reset();
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "action", "draw Main"}));
    // The paused frame counts too, as it still polls and draws.
    EXPECT_EQ(d.getTotalFrames(), 3u);
}

TEST(DirectorLoopTest, BadFrameTimesCountAsZero) {
    Harness h;
    Director& d = h.director();
    // Starts at a value no accepted frame time can have, so the first 0 proves that the callback
    // ran.
    float seen = -1;
    Registration entry = d.getScheduler().schedule([&](float dt) { seen = dt; }, 0);
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Calls the loop directly, so the bad value reaches it without passing through the harness
        // clock.
        d.mainLoop(bad);
        EXPECT_EQ(seen, 0.f);
        EXPECT_EQ(d.getDeltaTime(), 0.f);
    }
}

TEST(DirectorLoopTest, PollersMayRemoveThemselvesAndOthersWhilePolling) {
    Harness h;
    Director& d = h.director();
    int a = 0, b = 0;
    // Declared ahead of the first poller, whose lambda captures it by reference and resets it
    // while polling.
    Registration second;
    Registration first = d.addPoller([&] {
        ++a;
        // The second poller is due later in this same pass. Removing it here must already keep it
        // from running, so b stays 0 even in the first frame.
        second.reset();
        // Drops the registration of the callback that is running at this moment; the loop has to
        // cope with that and not call it again in the next two frames.
        first.reset();
    });
    second = d.addPoller([&] { ++b; });
    h.frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(DirectorSceneTest, PushKeepsTheSceneBelowAndPopBringsItBack) {
    Harness h;
    Director& d = h.director();
    auto city = h.runScene(Scene::create("CityScene"));
    int ticks = 0;
    city->schedule([&](float) { ++ticks; }, 0, "t");
    h.step();
    EXPECT_EQ(ticks, 1);

    auto battle = Scene::create("BattleScene");
    // The switch comes after the scheduler has run in the next step. The city therefore ticks once
    // more, from 1 to 2, and then stands still while the battle runs.
    d.pushScene(battle);
    h.step();
    EXPECT_EQ(d.getRunningScene(), battle);
    EXPECT_FALSE(city->isRunning());
    h.frames(3);
    EXPECT_EQ(ticks, 2) << "the frame of the push still ran the city";

    d.popScene();
    // The pop is applied late in the frame as well: the city is running again after this step, but
    // its schedule first ticks in the following one.
    h.step();
    EXPECT_EQ(d.getRunningScene(), city);
    EXPECT_TRUE(city->isRunning());
    EXPECT_FALSE(battle->isRunning());
    h.step();
    EXPECT_EQ(ticks, 3) << "the city's schedules survived the push";

    d.popScene();  // the last scene stays
    h.step();
    EXPECT_EQ(d.getRunningScene(), city);
}

TEST(DirectorSceneTest, AReplacedSceneIsCleanedUpAndTwoReplacementsInAFrameKeepTheLast) {
    Harness h;
    Director& d = h.director();
    auto login = h.runScene(Scene::create("LoginScene"));
    int ticks = 0;
    login->schedule([&](float) { ++ticks; }, 0, "t");
    // Both requests wait for the same step, and the second overwrites the first, so "Skipped"
    // never becomes the running scene.
    d.replaceScene(Scene::create("Skipped"));
    d.replaceScene(Scene::create("CityScene"));
    h.step();
    EXPECT_EQ(d.getRunningScene()->getName(), "CityScene");
    // Unlike a pushed-over scene, a replaced one loses its schedules. Its single tick comes from
    // the frame in which the replacement was applied.
    EXPECT_FALSE(login->isScheduled("t"));
    h.frames(2);
    EXPECT_EQ(ticks, 1);
    // A null scene is ignored by both calls, and the current scene goes on.
    d.replaceScene(nullptr);
    d.runWithScene(nullptr);
    h.step();
    EXPECT_EQ(d.getRunningScene()->getName(), "CityScene");
}

TEST(DirectorApplicationTest, BackgroundAndForegroundRaiseTheirEvents) {
    Harness h;
    Director& d = h.director();
    std::vector<std::string> seen;
    auto bg = d.getEventDispatcher().addCustomEventListener(Director::EVENT_APP_ENTER_BACKGROUND,
                                                            [&](EventCustom& e) { seen.push_back(e.getEventName()); });
    auto fg = d.getEventDispatcher().addCustomEventListener(Director::EVENT_APP_ENTER_FOREGROUND,
                                                            [&](EventCustom& e) { seen.push_back(e.getEventName()); });
    // No step is needed: the listeners are called within these two calls, in order.
    d.applicationDidEnterBackground();
    d.applicationWillEnterForeground();
    EXPECT_EQ(seen, (std::vector<std::string>{"APP_ENTER_BACKGROUND", "APP_ENTER_FOREGROUND"}));
}

TEST(DirectorResetTest, ResetTearsEverythingDownAndLeftoverRegistrationsAreHarmless) {
    Harness h;
    std::shared_ptr<Node> held;
    Registration poller;
    Registration listener;
    Registration schedule;
    int calls = 0;
    {
        Director& d = h.director();
        auto scene = h.runScene();
        held = Node::create();
        scene->addChild(held);
        // A callback that owns a node: freeing it during the teardown must be safe.
        auto owned = Node::create();
        scene->addChild(owned);
        // The lambda captures the shared pointer by value, so the pending action keeps the node
        // alive until the action itself is destroyed.
        held->runAction(CallFunc::create([owned, &calls] { ++calls; }));
        held->schedule([owned, &calls](float) { ++calls; }, 1.0f, "t");
        // No handle is kept for this one, so only the reset can take it out.
        d.getScheduler().performWithDelayGlobal([owned, &calls] { ++calls; }, 1.0f).release();
        poller = d.addPoller([&calls] { ++calls; });
        listener = d.getEventDispatcher().addCustomEventListener("e", [&calls](EventCustom&) { ++calls; });
        schedule = d.getScheduler().schedule([&calls](float) { ++calls; }, 1.0f);
    }
    Director::reset();
    EXPECT_FALSE(held->isRunning());
    EXPECT_EQ(held->getParent(), nullptr);
    // These handles outlive the director they were registered with, so giving them up now must do
    // nothing.
    poller.reset();
    listener.reset();
    schedule.reset();
    // Two seconds is past each one-second delay above, so a callback that had survived the reset
    // would show in the count.
    h.advance(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h.director().getRunningScene(), nullptr);
    held.reset();  // freed against the new director
}

TEST(HarnessTest, AdvanceStepsWholeFramesThenTheRemainderAndTheRealClockComesBack) {
    {
        Harness h;
        EXPECT_NE(dynamic_cast<VirtualClock*>(&SystemClock::current()), nullptr);
        std::vector<float> dts;
        Registration entry = h.director().getScheduler().schedule([&](float dt) { dts.push_back(dt); }, 0);
        // 0.04 s holds two whole frames and a shorter third one for the rest, and the clock lands
        // on exactly the time asked for.
        h.advance(0.04);
        ASSERT_EQ(dts.size(), 3u);
        EXPECT_FLOAT_EQ(dts[0], static_cast<float>(Harness::kFrame));
        EXPECT_FLOAT_EQ(dts[1], static_cast<float>(Harness::kFrame));
        EXPECT_NEAR(dts[2], 0.04 - 2 * Harness::kFrame, 1e-6);
        EXPECT_NEAR(h.clock().now(), 0.04, 1e-9);
        // A negative or NaN time runs no frame at all, so the count stays at three.
        h.advance(-1);
        h.advance(std::numeric_limits<double>::quiet_NaN());
        EXPECT_EQ(dts.size(), 3u);
        EXPECT_EQ(h.find("anything"), nullptr) << "no scene runs";
    }
    EXPECT_EQ(dynamic_cast<VirtualClock*>(&SystemClock::current()), nullptr);
}

}  // namespace
}  // namespace platform
