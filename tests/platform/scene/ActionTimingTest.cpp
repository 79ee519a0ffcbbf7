// Timing and end states of the actions on the virtual clock: each action of duration d
// is done after d seconds of frames and ends on its exact end value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/ProgressTarget.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"

using namespace platform;

namespace {

// A node that shows a percentage, as a progress bar does.
class Bar : public Node, public ProgressTarget {
public:
    // Only stores the value, so a test can read back what a progress action last set.
    void setPercentage(float p) override { percentage = p; }
    // Starts at -1, outside the 20 to 73.5 that the progress case runs through, so a bar that was
    // never set cannot pass for a finished one.
    float percentage = -1;
};

// Each test gets its own harness, scene and bar. The harness is declared first and is therefore
// destroyed last, after the fixture has let go of the node and the scene.
class ActionTiming : public ::testing::Test {
protected:
    void SetUp() override {
        scene = h.runScene();
        node = std::make_shared<Bar>();
        // Off the origin on purpose: a relative move and an absolute one then end in different
        // places. MoveBy {100, -50} ends at (110, -30), not at (100, -50).
        node->setPosition(10, 20);
        scene->addChild(node);
    }

    // Runs the action and steps frames of 1/60 s until it is gone from the node; returns
    // the number of frames it took (-1 when it is still running after `limit`).
    int framesUntilDone(const ActionPtr& action, int limit = 1000) {
        // Counts frames by watching the node's number of running actions, so the node must have no
        // other action when this is called; one that never ends would make the result -1.
        node->runAction(action);
        for (int i = 1; i <= limit; ++i) {
            h.step();
            // Looked at after the step, so an action without length counts as 1 frame, not 0.
            if (node->getNumberOfRunningActions() == 0) return i;
        }
        return -1;
    }

    test::Harness h;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Bar> node;
};

}  // namespace

TEST_F(ActionTiming, EachActionEndsOnItsExactValueAfterItsDuration) {
    // One row of the table: `make` builds a fresh action when the row's turn comes, and `check`
    // reads the end state from the bar. Every row lasts 0.5 s, which lets one frame count serve
    // them all.
    struct Case {
        std::string name;
        std::function<ActionPtr()> make;
        std::function<void(Bar&)> check;
    };
    // The first pair is the end point, the other two only bend the path. BezierTo therefore ends
    // at (110, -30), while BezierBy adds it to the start (10, 20) and ends at (120, -10).
    const BezierConfig curve{{110, -30}, {40, 200}, {90, 150}};
    std::vector<Case> cases = {
        {"MoveTo", [] { return MoveTo::create(0.5f, {110.5f, -30}); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 110.5f); EXPECT_EQ(n.getPositionY(), -30); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, {100, -50}); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 110); EXPECT_EQ(n.getPositionY(), -30); }},
        {"ScaleTo uniform", [] { return ScaleTo::create(0.5f, 1.2f); },
         [](Bar& n) { EXPECT_EQ(n.getScaleX(), 1.2f); EXPECT_EQ(n.getScaleY(), 1.2f); }},
        {"ScaleTo per axis (a flip)", [] { return ScaleTo::create(0.5f, -1.0f, 0.3f); },
         [](Bar& n) { EXPECT_EQ(n.getScaleX(), -1.0f); EXPECT_EQ(n.getScaleY(), 0.3f); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 3.0f, 0.5f); },
         [](Bar& n) { EXPECT_EQ(n.getScaleX(), 3.0f); EXPECT_EQ(n.getScaleY(), 0.5f); }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 90); }, [](Bar& n) { EXPECT_EQ(n.getRotation(), 90); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 720); }, [](Bar& n) { EXPECT_EQ(n.getRotation(), 720); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Bar& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 77); }, [](Bar& n) { EXPECT_EQ(n.getOpacity(), 77); }},
        {"TintTo", [] { return TintTo::create(0.5f, 10, 200, 33); },
         [](Bar& n) { EXPECT_EQ(n.getColor(), Color3B(10, 200, 33)); }},
        {"BezierTo", [curve] { return BezierTo::create(0.5f, curve); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 110); EXPECT_EQ(n.getPositionY(), -30); }},
        {"BezierBy", [curve] { return BezierBy::create(0.5f, curve); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 120); EXPECT_EQ(n.getPositionY(), -10); }},
        {"ProgressFromTo", [] { return ProgressFromTo::create(0.5f, 20, 73.5f); },
         [](Bar& n) { EXPECT_EQ(n.percentage, 73.5f); }},
        {"Blink keeps the visibility it started with", [] { return Blink::create(0.5f, 3); },
         [](Bar& n) { EXPECT_TRUE(n.isVisible()); }},
        {"DelayTime", [] { return DelayTime::create(0.5f); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 10); }},
        {"EaseBackOut", [] { return EaseBackOut::create(MoveTo::create(0.5f, {300, 20})); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 300); }},
        {"EaseBackIn", [] { return EaseBackIn::create(MoveBy::create(0.5f, {100, 0})); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 110); }},
        {"EaseBackInOut", [] { return EaseBackInOut::create(ScaleTo::create(0.5f, 2)); },
         [](Bar& n) { EXPECT_EQ(n.getScale(), 2); }},
        {"EaseExponentialIn", [] { return EaseExponentialIn::create(FadeTo::create(0.5f, 9)); },
         [](Bar& n) { EXPECT_EQ(n.getOpacity(), 9); }},
        {"EaseElasticInOut", [] { return EaseElasticInOut::create(RotateBy::create(0.5f, 45)); },
         [](Bar& n) { EXPECT_EQ(n.getRotation(), 45); }},
        {"EaseOut", [] { return EaseOut::create(MoveTo::create(0.5f, {0, 0}), 3); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 0); EXPECT_EQ(n.getPositionY(), 0); }},
        {"Sequence of two quarters", [] {
             // The two quarters add up to the 0.5 s of the table, and each moves one axis: x goes
             // from 10 to 15, then y from 20 to 25.
             return Sequence::create({MoveBy::create(0.25f, {5, 0}), MoveBy::create(0.25f, {0, 5})});
         },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 15); EXPECT_EQ(n.getPositionY(), 25); }},
        {"Spawn ends with its longest part", [] {
             // The move is over after 0.1 s and has to keep its result, x = 15, while the fade
             // runs on to 0.5 s and decides when the whole ends.
             return Spawn::create({MoveBy::create(0.1f, {5, 0}), FadeTo::create(0.5f, 100)});
         },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 15); EXPECT_EQ(n.getOpacity(), 100); }},
        {"Repeat 4 times", [] { return Repeat::create(MoveBy::create(0.125f, {2.5f, 0}), 4); },
         [](Bar& n) { EXPECT_EQ(n.getPositionX(), 20); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one node, so whatever an earlier row changed is put back first. The
        // relative actions would otherwise start from the previous row's end and miss their
        // expected values.
        node->setPosition(10, 20);
        node->setScale(1);
        node->setRotation(0);
        node->setOpacity(255);
        node->setVisible(true);
        EXPECT_EQ(framesUntilDone(c.make()), 30);  // 0.5 s at 60 frames a second
        c.check(*node);
    }
}

TEST_F(ActionTiming, ProgressMovesEveryFrameAndEasingShapesThePath) {
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(1, {60, 0}));
    // 15 frames are a quarter of the second, so x is a quarter of 60. A value on the way may carry
    // rounding, hence the tolerance; only end values are compared exactly.
    h.frames(15);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);

    // The first move still has 45 frames to go and would write the position along with the eased
    // one.
    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        h.step();
        // Keeps the largest x of the whole run, because the overshoot is gone again by the last
        // frame, where x is exactly 100.
        furthest = std::max(furthest, node->getPositionX());
    }
    EXPECT_GT(furthest, 105);  // overshoots on the way
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTiming, SequenceRunsItsPartsInOrderAtTheirTimes) {
    std::vector<std::string> log;
    // Builds an instant action that logs its name with the frame it ran in, such as "b@30" when
    // counting from 0. `what` is captured by copy since the function runs long after this call has
    // returned; the frame number is read when it runs, not when it is built.
    auto mark = [&](std::string what) {
        return CallFunc::create([&log, what, this] { log.push_back(what + "@" + std::to_string(h.director().getTotalFrames())); });
    };
    uint64_t start = h.director().getTotalFrames();
    // The null entry between "c" and "d" is skipped and does not end the list, so "d" must still
    // be logged.
    node->runAction(Sequence::create({mark("a"), DelayTime::create(0.5f), mark("b"), MoveBy::create(0.25f, {30, 0}),
                                      mark("c"), nullptr, mark("d")}));
    h.frames(45);
    auto at = [start](int frame) { return std::to_string(start + frame); };
    // "a" runs in the first frame, "b" after 0.5 s (frame 30) and "c" after another 0.25 s (frame
    // 45). "d" shares frame 45, because instant parts that follow each other take no frame of
    // their own.
    EXPECT_EQ(log, (std::vector<std::string>{"a@" + at(1), "b@" + at(30), "c@" + at(45), "d@" + at(45)}));
    EXPECT_EQ(node->getPositionX(), 40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, OneLongFrameRunsEveryPartOnceAndEndsExactly) {
    int calls = 0;
    auto count = CallFunc::create([&] { ++calls; });
    // The parts last 0.3 + 5 * 0.1 + 0.2 + 0.2 = 1.2 s in all, so the single frame of 10 s has to
    // carry its leftover time through every part. The functions run 1 + 5 = 6 times, and the five
    // rounds raise y from 20 to 25.
    node->runAction(Sequence::create({MoveBy::create(0.3f, {1, 0}), count, Repeat::create(Sequence::create({
                                                                                  MoveBy::create(0.1f, {0, 1}), CallFunc::create([&] { ++calls; })}), 5),
                                      ScaleTo::create(0.2f, 2), RotateTo::create(0.2f, 30)}));
    h.director().mainLoop(10.0f);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(node->getPositionX(), 11);
    EXPECT_EQ(node->getPositionY(), 25);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getRotation(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, SpawnEndsEachPartOnItsOwnTime) {
    int called = 0;
    node->runAction(Spawn::create({MoveBy::create(0.25f, {50, 0}), ScaleTo::create(1, 3),
                                   CallFunc::create([&] { ++called; })}));
    h.step();
    EXPECT_EQ(called, 1);  // an instant part runs at the start
    // With the step above this makes 15 frames, or 0.25 s: the move is complete at 10 + 50 = 60
    // while the scaling is still under way.
    h.frames(14);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_LT(node->getScale(), 3);
    // Brings the total to 60 frames, the full second of the longest part. The instant part must
    // not have run again in the meantime.
    h.frames(45);
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatCountsRoundsAndRepeatForeverNeverEndsNorDrifts) {
    int rounds = 0;
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; })}), 3));
    // Rounds end at frames 15, 30 and 45, so one frame before the last of them only two are
    // counted.
    h.frames(44);
    EXPECT_EQ(rounds, 2);
    h.step();
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    int ticks = 0;
    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; })})));
    // Each round is 6 frames long, so 3600 frames hold 600 rounds. Even a small loss of time at
    // each round's end would add up and leave the count short.
    h.frames(60 * 60);  // a minute of frames: the leftover time of each round carries over
    EXPECT_EQ(ticks, 600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Repeat of an instant fires each round; a count of 0 or less does nothing.
    int instants = 0;
    // The endless action from above would otherwise stay on the node, and the count of running
    // actions below could not reach 0.
    node->stopAllActions();
    // All four rounds run within the one step below. The other two add 100 per call, so a single
    // wrong call would show at once in the total.
    node->runAction(Repeat::create(CallFunc::create([&] { ++instants; }), 4));
    node->runAction(Repeat::create(CallFunc::create([&] { instants += 100; }), 0));
    node->runAction(Repeat::create(CallFunc::create([&] { instants += 100; }), -2));
    h.step();
    EXPECT_EQ(instants, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A round of no length runs once per frame instead of looping within one.
    int perFrame = 0;
    // Since such a round uses up no time, repeating it until the frame's time is spent would never
    // finish.
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++perFrame; })})));
    h.frames(5);
    EXPECT_EQ(perFrame, 5);
}

TEST_F(ActionTiming, DirectorTimeScaleAndSpeedChangeHowFastActionsRun) {
    // At twice the speed, the 1 s move takes 30 frames instead of 60 and still covers its whole
    // distance, from 10 to 70.
    h.director().setTimeScale(2);
    EXPECT_EQ(framesUntilDone(MoveBy::create(1, {60, 0})), 30);
    EXPECT_EQ(node->getPositionX(), 70);
    // Back to normal first, or the director's scale would multiply with the Speed factors tested
    // next.
    h.director().setTimeScale(1);

    EXPECT_EQ(framesUntilDone(Speed::create(MoveBy::create(1, {60, 0}), 2)), 30);
    EXPECT_EQ(framesUntilDone(Speed::create(MoveBy::create(1, {60, 0}), 0.5f)), 120);
    // Two more moves of 60 have run since x was 70; speed changes how long a move takes, not how
    // far it goes.
    EXPECT_EQ(node->getPositionX(), 190);

    auto speed = Speed::create(MoveBy::create(1, {60, 0}), std::nanf(""));
    EXPECT_EQ(speed->getSpeed(), 0);  // NaN or negative holds the action still
    node->runAction(speed);
    h.frames(10);
    EXPECT_EQ(node->getPositionX(), 190);
    // The new speed reaches an action that is already running. At factor 3 the untouched 1 s needs
    // 20 frames, and x goes from 190 to 250.
    speed->setSpeed(3);
    h.frames(20);
    EXPECT_EQ(node->getPositionX(), 250);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ANegativeOrNaNDurationEndsOnTheNextStep) {
    for (float d : {-1.0f, std::nanf(""), 0.0f}) {
        SCOPED_TRACE(d);
        node->setPosition(0, 0);
        auto move = MoveTo::create(d, {5, 6});
        EXPECT_EQ(move->getDuration(), 0);
        // One frame, not none: runAction only starts the action, and the next step carries it to
        // its end value.
        EXPECT_EQ(framesUntilDone(move), 1);
        EXPECT_EQ(node->getPositionX(), 5);
        EXPECT_EQ(node->getPositionY(), 6);
    }
    // Unusable durations have to become 0 in each part before they are added up, because a single
    // NaN would turn the whole sum into NaN.
    auto seq = Sequence::create({DelayTime::create(-3), DelayTime::create(std::nanf(""))});
    EXPECT_EQ(seq->getDuration(), 0);
    EXPECT_EQ(framesUntilDone(seq), 1);
}

TEST_F(ActionTiming, RotateToTakesTheShortWayRound) {
    struct Case { float from, to, end; };
    // `end` is the angle the node is left with, which may lie outside 0 to 360. From 350 to 10 the
    // short way is 20 degrees forward, ending at 370; from -170 to 170 it is 20 degrees back,
    // ending at -190.
    for (Case c : {Case{0, 90, 90}, Case{0, 270, -90}, Case{350, 10, 370}, Case{-170, 170, -190}, Case{720, 45, 45}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.5f, c.to));
        h.frames(15);
        // Whole turns of the start angle are dropped first: 720 becomes 0, so the way to 45 passes
        // 22.5 at half time. fmod keeps the sign, so -170 stays -170 and its halfway point is
        // -180.
        float start = std::fmod(c.from, 360.0f);
        EXPECT_NEAR(node->getRotation(), (start + c.end) / 2, 1e-3);  // halfway on the short path
        h.frames(15);
        EXPECT_FLOAT_EQ(node->getRotation(), c.end);
    }
}

TEST_F(ActionTiming, ReverseUndoesTheByActionsAndClonesStartFresh) {
    node->setPosition(0, 0);
    // Four parts of 0.25 s fill the 60 frames stepped below, and the reversed sequence takes as
    // long again.
    auto there = Sequence::create({MoveBy::create(0.25f, {40, 10}), ScaleBy::create(0.25f, 2),
                                   RotateBy::create(0.25f, 30), BezierBy::create(0.25f, {{10, 10}, {0, 20}, {10, 20}})});
    node->runAction(there);
    h.frames(60);
    node->runAction(there->reverse());
    h.frames(60);
    // The way back adds up many small float steps, so the position is only required to be near 0.
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr);  // a "To" only knows its end
    // One part that cannot be reversed makes the whole sequence irreversible; the result is null
    // rather than a sequence with that part left out.
    EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 1}), MoveTo::create(1, {0, 0})})->reverse(), nullptr);

    // A clone runs on its own: the original can run at the same time on another node.
    auto other = Node::create();
    // The node has to be on the stage, since the actions of a node outside it wait.
    scene->addChild(other);
    auto move = MoveBy::create(0.5f, {10, 0});
    node->setPosition(0, 0);
    node->runAction(move);
    // Cloned when the original has already been started. The clone needs a target and a progress
    // of its own, or the two nodes would disturb each other.
    other->runAction(move->clone());
    h.frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
}

TEST_F(ActionTiming, MovesRunningTogetherOnOneNodeAddUp) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(0.5f, {100, 0}));
    // This move has no x part. If it wrote start plus progress for both axes, it would put x back
    // to 0 in each frame; each move must add only its own change to where the node is now.
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    h.frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50);
}

TEST_F(ActionTiming, BlinkTogglesVisibilityAndRestoresIt) {
    node->setVisible(true);
    node->runAction(Blink::create(1, 2));
    int changes = 0;
    // Matches the visibility set above, so the first hiding counts as a change.
    bool last = true;
    // Stops one frame short of the action's 60, so that only the blinking is counted and not the
    // restoring at the end, which is checked separately.
    for (int i = 0; i < 59; ++i) {
        h.step();
        if (node->isVisible() != last) ++changes;
        last = node->isVisible();
    }
    EXPECT_EQ(changes, 4);  // hidden, shown, hidden, shown
    h.step();
    EXPECT_TRUE(node->isVisible());

    // The same from a hidden node: the end state is the visibility found at the start, not simply
    // "visible".
    node->setVisible(false);
    node->runAction(Blink::create(0.5f, 5));
    h.frames(30);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTiming, ProgressOnANodeThatIsNoProgressBarDoesNothing) {
    auto plain = Node::create();
    scene->addChild(plain);
    // A plain node does not implement ProgressTarget, so there is nothing to hand the percentage
    // to. The action must cope with that and still be gone once its 0.1 s, or 6 frames, have
    // passed.
    plain->runAction(ProgressFromTo::create(0.1f, 0, 100));
    h.frames(6);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}
