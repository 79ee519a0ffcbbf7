/*
 * Pins down when scheduled callbacks run, by moving a virtual clock frame by frame and checking
 * how often, and at what times, they fired. The tests register callbacks on the director's
 * scheduler or on a node, run frames through the Harness, then read counters that the callbacks
 * captured by reference. A Registration cancels its entry when destroyed, so tests hold it in a
 * local or release it, while calls that hand back a ScheduleId leave the entry running until it is
 * spent or unscheduled. The expected counts rest on a frame of 1/60 s: 60 frames make one second.
 */
#include "platform/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"

namespace platform {
namespace {

using test::Harness;

class SchedulerTest : public ::testing::Test {
protected:
    Scheduler& scheduler() { return h.director().getScheduler(); }
    // Times (on the virtual clock) at which a callback ran.
    std::function<void(float)> recorder(std::vector<double>& times) {
        // Ignores the time passed in and reads the clock, so a test sees unscaled clock times. The
        // vector is held by reference and must outlive the schedule.
        return [this, &times](float) { times.push_back(h.clock().now()); };
    }
    // googletest builds a new fixture object for each test, so the clock and the counts don't
    // carry over through this member.
    Harness h;
};

void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
    // reading past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    // The clock adds up frames of 1/60 s, so times are compared with a tolerance instead of
    // exactly.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "firing " << i;
}

TEST(SchedulerTimingTest, GlobalSchedulesFireAtTheirIntervalsDelaysAndRepeatCounts) {
    struct Case {
        float interval;
        int repeat;
        float delay;
        std::vector<double> times;  // within the first 2 s
    };
    // A delay takes the place of the first interval instead of adding to it: 0.75 s with delay
    // 0.25 fires at 0.25, then at 0.25 + 0.75 = 1.0. Without a delay the first firing comes after
    // one full interval. Repeat 3 makes four firings, so an interval of 1/3 s ends at 4/3 s, well
    // inside the 2 s window.
    const std::vector<Case> cases = {
        {0.5f, Scheduler::REPEAT_FOREVER, 0, {0.5, 1.0, 1.5, 2.0}},
        {0.5f, 2, 0, {0.5, 1.0, 1.5}},           // repeat counts the firings after the first
        {0.5f, 0, 0, {0.5}},
        {0.5f, Scheduler::REPEAT_FOREVER, 1.0f, {1.0, 1.5, 2.0}},
        {0.75f, 1, 0.25f, {0.25, 1.0}},
        {1.0f / 3, 3, 0, {1.0 / 3, 2.0 / 3, 1.0, 4.0 / 3}},
    };
    for (const auto& c : cases) {
        // Each case needs its own clock starting at zero, since the expected times are absolute.
        Harness local;
        std::vector<double> times;
        // Declared after the vector and the harness, so it is destroyed, and the entry cancelled,
        // before either of them goes.
        Registration entry = local.director().getScheduler().schedule(
            [&](float) { times.push_back(local.clock().now()); }, c.interval, c.repeat, c.delay);
        local.advance(2.0);
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay);
        expectTimes(times, c.times);
    }
}

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrameWithTheFrameTime) {
    std::vector<float> dts;
    Registration entry = scheduler().schedule([&](float dt) { dts.push_back(dt); }, 0);
    h.frames(3);
    ASSERT_EQ(dts.size(), 3u);
    for (float dt : dts) EXPECT_FLOAT_EQ(dt, static_cast<float>(Harness::kFrame));
}

// A frame of about 0.0167 s is longer than the 0.01 s interval, so more firings fall due than
// there are frames. The plain entry drops the surplus and fires 60 times in 60 frames; the one
// with the last argument true makes it up within the frames: 1 s / 0.01 s = 100.
TEST_F(SchedulerTest, FiresAtMostOncePerFrameUnlessItCatchesUp) {
    int plain = 0, catching = 0;
    Registration plainEntry = scheduler().schedule([&](float) { ++plain; }, 0.01f);
    Registration catchingEntry =
        scheduler().schedule([&](float) { ++catching; }, 0.01f, Scheduler::REPEAT_FOREVER, 0, true);
    h.frames(60);
    EXPECT_EQ(plain, 60);
    EXPECT_EQ(catching, 100);
}

TEST_F(SchedulerTest, ALateFrameFiresOnceAndKeepsThePhase) {
    std::vector<double> times;
    Registration entry = scheduler().schedule(recorder(times), 0.25f);
    // The clock and the loop are moved by hand with the same amount, because Harness::advance
    // would split 1.1 s into ordinary frames.
    h.clock().advance(1.1);
    h.director().mainLoop(1.1f);  // one long frame: one firing, not four
    EXPECT_EQ(times.size(), 1u);
    // 0.1 s past a due time: the next firing is 0.15 s later.
    h.advance(0.15);
    // Due times stay on multiples of 0.25 s: after the late frame at 1.1 the next is 1.25.
    // Counting afresh from the late firing would give 1.35, and this check would see one firing.
    EXPECT_EQ(times.size(), 2u);
}

TEST_F(SchedulerTest, UnscheduleByIdAndByRegistrationStopsFiring) {
    int byId = 0, byRegistration = 0, released = 0;
    ScheduleId id = scheduler().scheduleEntry([&](float) { ++byId; }, 0.1f);
    {
        // Leaving the block destroys this one and so cancels its entry after two firings. The
        // released one below no longer owns its entry, which goes on for the whole 1.2 s and fires
        // 12 times.
        Registration entry = scheduler().schedule([&](float) { ++byRegistration; }, 0.1f);
        Registration kept = scheduler().schedule([&](float) { ++released; }, 0.1f);
        kept.release();
        h.advance(0.2);
        EXPECT_TRUE(entry.isRegistered());
    }
    scheduler().unschedule(id);
    EXPECT_FALSE(scheduler().isScheduled(id));
    h.advance(1.0);
    EXPECT_EQ(byId, 2);
    EXPECT_EQ(byRegistration, 2);
    EXPECT_EQ(released, 12);
    scheduler().unschedule(id);  // twice is harmless
    scheduler().unschedule(0);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesOthersAndAddNewEntries) {
    int self = 0, other = 0, added = 0;
    // Captured by reference because the ids are known only after scheduleEntry returns; the
    // callbacks first run in a later step, when both are set.
    ScheduleId otherId = 0, selfId = 0;
    selfId = scheduler().scheduleEntry(
        [&](float) {
            ++self;
            // The callback goes on using its captures after cancelling itself, so the scheduler
            // must keep the function object alive until the call returns.
            scheduler().unschedule(selfId);
            scheduler().unschedule(otherId);  // later in the same frame: must not run
            (void)scheduler().scheduleEntry([&](float) { ++added; }, 0, 0);
        },
        0);
    otherId = scheduler().scheduleEntry([&](float) { ++other; }, 0);
    h.step();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(added, 0) << "an entry added during an update waits for the next one";
    // The added entry has interval 0 and repeat 0, so it fires in this step and is spent; the
    // three frames that follow leave its count at 1.
    h.step();
    EXPECT_EQ(added, 1);
    h.frames(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(SchedulerTest, ADelayOfZeroRunsOnTheNextFrame) {
    int runs = 0;
    ScheduleId id = scheduler().performWithDelayGlobalEntry([&] { ++runs; }, 0);
    EXPECT_EQ(runs, 0) << "never inside the call that made it";
    h.step();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(scheduler().isScheduled(id));
    h.frames(5);
    EXPECT_EQ(runs, 1);

    // Made inside a tick, it runs in the following tick.
    int inner = 0;
    // Both registrations are temporaries that would cancel their entries at the end of the
    // statement, hence the release calls. The first step runs the outer callback, which schedules
    // the inner one for the second step.
    scheduler().performWithDelayGlobal([&] { scheduler().performWithDelayGlobal([&] { ++inner; }, 0).release(); }, 0)
        .release();
    h.step();
    EXPECT_EQ(inner, 0);
    h.step();
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, PerformWithDelayGlobalRunsOnceAfterTheDelayAndIsGoneBeforeItsCallback) {
    std::vector<double> times;
    // Starts as true so that the check below also fails if the callback never runs.
    bool stillScheduled = true;
    ScheduleId id = 0;
    id = scheduler().performWithDelayGlobalEntry(
        [&] {
            times.push_back(h.clock().now());
            stillScheduled = scheduler().isScheduled(id);
            scheduler().unschedule(id);  // cancelling a spent entry does nothing
        },
        0.5f);
    // 29 frames are about 0.483 s, one frame short of the delay; the 30th reaches 0.5.
    h.advance(29 * Harness::kFrame);
    EXPECT_TRUE(times.empty());
    h.advance(3.0);
    expectTimes(times, {0.5});
    EXPECT_FALSE(stillScheduled);

    int cancelled = 0;
    ScheduleId gone = scheduler().performWithDelayGlobalEntry([&] { ++cancelled; }, 0.2f);
    scheduler().unschedule(gone);
    h.advance(1.0);
    EXPECT_EQ(cancelled, 0);
}

// NaN needs its own cases because comparisons such as `x < 0` are false for it. As zero, an
// interval fires in both frames, while a delay fires once, in the first.
TEST_F(SchedulerTest, NegativeOrNaNIntervalsAndDelaysCountAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int negInterval = 0, nanInterval = 0, negDelay = 0, nanDelay = 0;
    Registration entries[] = {
        scheduler().schedule([&](float) { ++negInterval; }, -1.0f),
        scheduler().schedule([&](float) { ++nanInterval; }, nan),
        scheduler().performWithDelayGlobal([&] { ++negDelay; }, -3.0f),
        scheduler().performWithDelayGlobal([&] { ++nanDelay; }, nan),
    };
    h.frames(2);
    EXPECT_EQ(negInterval, 2);
    EXPECT_EQ(nanInterval, 2);
    EXPECT_EQ(negDelay, 1);
    EXPECT_EQ(nanDelay, 1);
}

TEST_F(SchedulerTest, TimeScaleMultipliesTheTimeSchedulesSee) {
    std::vector<double> times;
    Registration entry = scheduler().schedule(recorder(times), 0.5f);
    // At scale 2 a schedule sees 0.5 s pass in 0.25 s of clock time, so one clock second holds
    // four firings.
    h.director().setTimeScale(2);
    h.advance(1.0);
    expectTimes(times, {0.25, 0.5, 0.75, 1.0});

    times.clear();
    h.director().setTimeScale(0);
    h.advance(1.0);
    EXPECT_TRUE(times.empty());
    // Neither value is stored as given: the scale reads 0 afterwards, as it did before the loop. A
    // stored NaN would fail too, since it equals nothing.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        h.director().setTimeScale(bad);
        EXPECT_EQ(h.director().getTimeScale(), 0.f);
    }
    h.director().setTimeScale(1);
    float seen = 0;
    Registration once = scheduler().schedule([&](float dt) { seen = dt; }, 0, 0);
    h.director().setTimeScale(0.5f);
    h.step();
    EXPECT_FLOAT_EQ(seen, static_cast<float>(Harness::kFrame) * 0.5f);
}

TEST_F(SchedulerTest, DirectorPauseStopsSchedulesAndResumeGoesOn) {
    int fired = 0;
    Registration entry = scheduler().schedule([&](float) { ++fired; }, 0);
    h.director().pause();
    h.frames(3);
    EXPECT_EQ(fired, 0);
    h.director().resume();
    // Two firings, not five: the frames spent paused are not made up.
    h.frames(2);
    EXPECT_EQ(fired, 2);
}

// ---------------------------------------------------------------- bound to a node

class Ticker : public Node {
public:
    void update(float dt) override { updates.push_back(dt); }
    std::vector<float> updates;
};

// Time off the stage doesn't count towards a node's schedules: the first second on stage gives
// exactly 10 ticks and 60 updates, and half a second after the node returns adds 5 and 30. Removal
// with cleanup drops the timed entry and the per-frame update alike, so adding the node again
// revives neither.
TEST_F(SchedulerTest, NodeSchedulesRunOnlyWhileTheNodeIsOnTheStage) {
    auto scene = h.runScene();
    auto node = std::make_shared<Ticker>();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    node->scheduleUpdate();
    h.advance(1.0);
    EXPECT_EQ(ticks, 0) << "not on the stage yet";
    EXPECT_TRUE(node->updates.empty());

    scene->addChild(node);
    h.advance(1.0);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(node->updates.size(), 60u);

    node->removeFromParent(false);  // leaves the stage, keeps its schedules
    h.advance(1.0);
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(node->isScheduled("tick"));

    scene->addChild(node);
    h.advance(0.5);
    EXPECT_EQ(ticks, 15);

    node->removeFromParent();  // with cleanup: gone for good
    EXPECT_FALSE(node->isScheduled("tick"));
    scene->addChild(node);
    h.advance(1.0);
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(node->updates.size(), 90u);
}

TEST_F(SchedulerTest, NodeKeysReplaceAndCancel) {
    auto scene = h.runScene();
    auto node = Node::create();
    scene->addChild(node);
    int first = 0, second = 0, once = 0;
    node->schedule([&](float) { ++first; }, 0.1f, "k");
    node->schedule([&](float) { ++second; }, 0.1f, "k");  // replaces the first
    node->scheduleOnce([&](float) { ++once; }, 0.3f, "once");
    h.advance(0.2);
    // Cancelled at 0.2 s, before it was due at 0.3. The "k" entry runs on for the whole 1.2 s,
    // which makes 12 firings.
    node->unschedule("once");
    h.advance(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 12);
    EXPECT_EQ(once, 0);
    EXPECT_FALSE(node->isScheduled("once"));

    int later = 0;
    node->scheduleOnce([&](float) { ++later; }, 0.0f, "later");
    h.step();
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(node->isScheduled("later"));
}

// The timer is scheduled first and still runs last, since per-frame updates go before timed
// entries. Among updates the lower priority goes first, so "a" at -5 overtakes "b"; "b" and "c"
// share 5 and keep the order in which they were scheduled.
TEST_F(SchedulerTest, PerUpdateRunsByPriorityBeforeTimedEntries) {
    h.runScene();
    std::vector<std::string> order;
    struct Named : Node {
        std::vector<std::string>* out = nullptr;
        std::string label;
        void update(float) override { out->push_back(label); }
    };
    auto make = [&](const std::string& label, int priority) {
        auto n = std::make_shared<Named>();
        n->out = &order;
        n->label = label;
        h.scene()->addChild(n);
        n->scheduleUpdate(priority);
        return n;
    };
    Registration timer = scheduler().schedule([&](float) { order.push_back("timer"); }, 0);
    auto b = make("b", 5), a = make("a", -5), c = make("c", 5);
    h.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "timer"}));
}

TEST_F(SchedulerTest, ANodeDelayDoesNotRunWhenTheNodeGoesFirst) {
    auto scene = h.runScene();
    int ran = 0;
    {
        auto node = Node::create();
        scene->addChild(node);
        // The callback doesn't capture the node, so the block's end frees it. Had the delay
        // outlived its node, `ran` would show it.
        scheduler().performWithDelay(node.get(), [&] { ++ran; }, 0.5f, false);
        node->removeFromParent();
    }
    auto held = Node::create();
    scene->addChild(held);
    ScheduleId id = scheduler().performWithDelay(held.get(), [&] { ++ran; }, 0.5f, false);
    scheduler().unschedule(id);
    h.advance(1.0);
    EXPECT_EQ(ran, 0);
}

TEST_F(SchedulerTest, ANewEntryKeepsThePauseStateOfItsNode) {
    // The node's earlier entries are paused with it; an entry added as running must not
    // wake them, nor must an entry added as paused stop a node on the stage.
    auto scene = h.runScene();
    auto offStage = Node::create();
    int ticks = 0, ran = 0;
    offStage->schedule([&](float) { ++ticks; }, 0, "tick");
    // The last argument asks for a running entry, yet the node is off stage, so the entry waits
    // and runs in the first frame after addChild.
    scheduler().performWithDelay(offStage.get(), [&] { ++ran; }, 0, false);
    h.frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(ran, 0);
    scene->addChild(offStage);
    h.frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(ran, 1);

    auto onStage = Node::create();
    scene->addChild(onStage);
    int onTicks = 0;
    onStage->schedule([&](float) { ++onTicks; }, 0, "tick");
    // Due in 10 s, so it never runs here; it is added only for its paused flag, which must leave
    // "tick" running.
    scheduler().performWithDelay(onStage.get(), [] {}, 10, true);
    h.frames(2);
    EXPECT_EQ(onTicks, 2);
}

TEST_F(SchedulerTest, AGlobalCallbackSeesAFreedNodeAsGone) {
    auto scene = h.runScene();
    auto node = Node::create();
    scene->addChild(node);
    // A shared pointer in the callback would keep the node alive; the weak one lets the test see
    // that it is gone. The delay is global, so removing the node doesn't cancel it.
    std::weak_ptr<Node> weak = node;
    bool sawGone = false;
    Registration delay = scheduler().performWithDelayGlobal([weak, &sawGone] { sawGone = weak.expired(); }, 0.1f);
    node->removeFromParent();
    node.reset();
    h.advance(0.2);
    EXPECT_TRUE(sawGone);
}

TEST_F(SchedulerTest, ANodeFreedFromInsideACallbackIsSafe) {
    auto scene = h.runScene();
    std::shared_ptr<Ticker> victim = std::make_shared<Ticker>();
    scene->addChild(victim);
    int victimTicks = 0;
    victim->schedule([&](float) { ++victimTicks; }, 0, "t");
    victim->scheduleUpdate(10);
    // Its update runs first (lowest priority) and frees the victim before the victim's
    // own entries come up in the same frame.
    struct Killer : Node {
        std::function<void()> act;
        void update(float) override { if (act) act(); }
    };
    auto killer = std::make_shared<Killer>();
    killer->act = [&] {
        // The killer's update runs in all three frames, and from the second one on the victim is
        // already null.
        if (!victim) return;
        victim->removeFromParent();
        // The scene has let go of its reference in the line above, so this drops the last one and
        // destroys the node in the middle of the scheduler's update.
        victim.reset();
    };
    scene->addChild(killer);
    killer->scheduleUpdate(-10);
    h.frames(3);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(victimTicks, 0);
}

TEST_F(SchedulerTest, RegistrationsOutlivingTheirSchedulerAreHarmless) {
    Registration entry = scheduler().schedule([](float) {}, 1.0f);
    // Takes the scheduler away while the registration is still held. The explicit reset and the
    // destructor at the end of the test must then find nothing to cancel.
    Director::reset();
    EXPECT_FALSE(entry.isRegistered());
    entry.reset();
}

}  // namespace
}  // namespace platform
