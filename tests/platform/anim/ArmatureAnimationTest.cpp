/*
 * Plays armature movements on a simulated clock and checks which events arrive, in which order and
 * at what time. The fixture loads the hero file, puts an armature on a running scene and hooks up
 * a recorder that stores each event as text with its clock time. A test then starts a movement and
 * moves the clock, in small frames or in one long one, before it compares the recorded lines and
 * times. Nothing is delivered by the play call itself: events come from the frame updates that
 * follow, so a test must step the clock before it looks.
 */
#include "platform/anim/ArmatureAnimation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ArmatureFixture.h"
#include "platform/anim/Armature.h"
#include "platform/anim/Bone.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace platform {
namespace {

using test::ArmatureFixture;
using test::Harness;
using Type = MovementEventType;

const char* typeName(Type t) {
    switch (t) {
        case Type::START: return "start";
        case Type::COMPLETE: return "complete";
        case Type::LOOP_COMPLETE: return "loop";
    }
    return "?";
}

// Every event of one armature as "kind name @time", in arrival order.
struct Recorder {
    // Keeps only a reference, so the harness must outlive the recorder.
    explicit Recorder(Harness& harness) : h(harness) {}
    Harness& h;
    std::vector<std::string> lines;
    std::vector<double> times;

    // Both callbacks capture this recorder, so it must outlive their use. A test that sets its own
    // movement or frame callback afterwards replaces the recorder's callback of that kind and
    // leaves the other in place.
    void attach(Armature& armature) {
        armature.getAnimation().setMovementEventCallFunc(
            [this](const std::shared_ptr<Armature>&, Type type, const std::string& id) {
                add(std::string(typeName(type)) + " " + id);
            });
        armature.getAnimation().setFrameEventCallFunc(
            [this](const std::shared_ptr<Bone>& bone, const std::string& name, int origin, int current) {
                // Origin is the frame the event is declared at and current is the frame the update
                // reached, so "6/12" means an event of frame 6 delivered when playback stood at
                // 12. An event without a bone is written with "-".
                add("frame " + name + " on " + (bone ? bone->getBoneName() : "-") + " at " + std::to_string(origin) +
                    "/" + std::to_string(current));
            });
    }
    // Lines and times grow together and share their indexes. Clear both before using timeOf again;
    // tests that clear only the lines go on to use just the lines or count.
    void add(std::string line) {
        lines.push_back(std::move(line));
        times.push_back(h.clock().now());
    }
    // The clock time of the first line that starts with `prefix`; -1 when none.
    double timeOf(const std::string& prefix) const {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test. The earliest match wins.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return times[i];
        return -1;
    }
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

class ArmaturePlayback : public ArmatureFixture {
protected:
    // The file must be loaded before an armature is created by name. A failed assertion here keeps
    // the test body from running.
    void SetUp() override {
        ASSERT_TRUE(manager().addArmatureFileInfo("animation/hero/hero.json"));
        scene = h.runScene();
    }
    // A hero armature on the stage with a recorder attached.
    std::shared_ptr<Armature> onStage(const std::string& name = "hero") {
        // Every armature made here reports to the same recorder, so tests that loop over cases
        // remove the old armature before making the next.
        auto a = Armature::create(name);
        scene->addChild(a);
        rec.attach(*a);
        return a;
    }
    std::shared_ptr<Scene> scene;
    // The harness belongs to the base fixture and is therefore constructed before this member
    // takes its reference.
    Recorder rec{h};
};

TEST_F(ArmaturePlayback, AMovementCompletesAtItsDeclaredDurationScaledBySpeed) {
    // "attack" is 15 frames at 30 fps: 0.5 s at speed 1.
    for (float speed : {1.0f, 0.5f, 2.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        auto a = onStage();
        a->getAnimation().setSpeedScale(speed);
        const double start = h.clock().now();
        a->getAnimation().play("attack");
        EXPECT_TRUE(a->getAnimation().isPlaying());
        rec.lines.clear();
        rec.times.clear();
        // Stops one frame short of the end, so the single step below must be the one that
        // completes. At speed 2 the end is due 0.25 s after play, at speed 0.5 after 1 s.
        h.advance(0.5 / speed - Harness::kFrame);
        EXPECT_EQ(rec.count("complete"), 0u) << "one frame early";
        h.step();
        ASSERT_EQ(rec.count("complete"), 1u);
        EXPECT_NEAR(rec.timeOf("complete") - start, 0.5 / speed, 1e-6);
        // The start event comes one frame after play at any speed, yet the duration is counted
        // from the play call and not from that event.
        EXPECT_NEAR(rec.timeOf("start") - start, Harness::kFrame, 1e-6);
        EXPECT_TRUE(a->getAnimation().isComplete());
        EXPECT_FALSE(a->getAnimation().isPlaying());
        a->removeFromParent();
    }
}

// Runs a function once from its per-frame update, ahead of the armatures' updates.
class EarlyCaller : public Node {
public:
    std::function<void()> call;
    void update(float) override {
        // The function is taken out of the member before it runs, so a later update finds nothing
        // to call, and a function that sets a new one does not have it overwritten.
        if (auto f = std::exchange(call, nullptr)) f();
    }
};

TEST_F(ArmaturePlayback, APlayFromInsideAFrameStartsWithTheNextFrame) {
    // Before the armature's update in the frame (another node's update) or after it (a
    // global delay): either way the movement's 0.5 s run from the frame of the call.
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "from an earlier update" : "from a global delay");
        rec.lines.clear();
        rec.times.clear();
        auto a = onStage();
        auto caller = std::make_shared<EarlyCaller>();
        scene->addChild(caller);
        caller->scheduleUpdate(-1);
        // The value -1 means the function has not run; the assertion after the advance rules that
        // out before any time is compared with it.
        double calledAt = -1;
        auto play = [&] {
            calledAt = h.clock().now();
            a->getAnimation().play("attack");
        };
        Registration delay;
        if (early) caller->call = play;
        else delay = h.director().getScheduler().performWithDelayGlobal(play, 0);
        h.advance(1.0);
        ASSERT_GT(calledAt, 0);
        // A call made ahead of the armature's update is picked up in the same frame, hence a
        // difference of 0. A call made after it has to wait for the next frame, but the end is
        // still due 0.5 s after the call.
        EXPECT_NEAR(rec.timeOf("start") - calledAt, early ? 0 : Harness::kFrame, 1e-6);
        EXPECT_NEAR(rec.timeOf("complete") - calledAt, 0.5, 1e-6);
        a->removeFromParent();
        caller->removeFromParent();
    }
}

TEST_F(ArmaturePlayback, EventsArriveInTimeOrderWithTheirBonesAndFrames) {
    auto a = onStage();
    a->getAnimation().play("attack");
    h.advance(1.0);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start attack", "frame dark on body at 6/6",
                                                   "frame attackcb on weapon at 9/9", "complete attack"}));
    // Frame 6 at 30 fps is 6/30 = 0.2 s, and frame 9 is 0.3 s.
    EXPECT_NEAR(rec.timeOf("frame dark"), 0.2, 1e-6);
    EXPECT_NEAR(rec.timeOf("frame attackcb"), 0.3, 1e-6);
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "attack");
    // After completing, the index rests on the movement's length, 15, and does not return to 0.
    EXPECT_EQ(a->getAnimation().getCurrentFrameIndex(), 15);
}

TEST_F(ArmaturePlayback, ALongFrameDeliversEverythingItPassedWithTheFrameReached) {
    auto a = onStage();
    a->getAnimation().play("attack");
    h.step();                      // start
    // The single update covers 0.4 s, which is 12 frames at 30 fps. Both events therefore report
    // 12 as the frame reached, and the end at 15 is still ahead.
    h.director().mainLoop(0.4f);  // a slow frame passes both events
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start attack", "frame dark on body at 6/12",
                                                   "frame attackcb on weapon at 9/12"}));
}

TEST_F(ArmaturePlayback, LoopSettingsGiveLoopCompleteEachPassAndCompleteAfterTheLast) {
    struct Case {
        const char* movement;
        // A negative value uses the setting in the file, 0 plays once, 1 repeats without end, and
        // a larger number is the count of passes.
        int loop;
        size_t loops;     // loop-completes within 2 s
        bool completes;   // within 2 s
    };
    // stand: 1 s, loops in the file; attack: 0.5 s, once; win: 1/3 s, three passes.
    const std::vector<Case> cases = {
        {"stand", -1, 2, false}, {"stand", 0, 0, true},  {"stand", 1, 2, false}, {"attack", -1, 0, true},
        {"attack", 1, 4, false}, {"attack", 3, 2, true}, {"win", -1, 2, true},   {"win", 0, 0, true},
        {"win", 5, 4, true},     {"stand", -7, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.movement << " loop " << c.loop);
        rec.lines.clear();
        rec.times.clear();
        auto a = onStage();
        a->getAnimation().play(c.movement, -1, c.loop);
        h.advance(2.0);
        // The last of a fixed number of passes gives a complete instead of a loop-complete. "win"
        // with 5 passes takes 5/3 s, so 4 loop-completes and the complete fit into 2 s; "attack"
        // with 1 ends a pass every 0.5 s, giving 4 and no complete.
        EXPECT_EQ(rec.count("loop"), c.loops);
        EXPECT_EQ(rec.count("complete"), c.completes ? 1u : 0u);
        a->removeFromParent();
    }
}

TEST_F(ArmaturePlayback, ALoopingMovementReportsEachPassOnTimeAndReplaysItsEvents) {
    auto a = onStage();
    a->getAnimation().play("win");  // 10 frames at 30 fps, three passes, "cheer" at frame 0
    h.advance(1.0);
    // The end of a pass is reported before the frame 0 event of the next pass, and the start event
    // is not repeated.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start win", "frame cheer on body at 0/0", "loop win",
                                                   "frame cheer on body at 0/0", "loop win",
                                                   "frame cheer on body at 0/0", "complete win"}));
    std::vector<double> ends;
    for (size_t i = 0; i < rec.lines.size(); ++i)
        if (rec.lines[i] == "loop win" || rec.lines[i] == "complete win") ends.push_back(rec.times[i]);
    ASSERT_EQ(ends.size(), 3u);
    // The passes must end at 1/3, 2/3 and 1 s. Time left over at the end of a pass has to carry
    // into the next, or the later ends would drift.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(ends[i], (i + 1) / 3.0, 1e-6);
}

TEST_F(ArmaturePlayback, PlayWithIndexPlaysTheMovementOfThatIndex) {
    auto a = onStage();
    a->getAnimation().playWithIndex(1);
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "attack");
    EXPECT_EQ(a->getAnimation().getMovementCount(), 3);
    // This is exactly the length of "attack", so the complete is due in the last frame of the
    // advance.
    h.advance(0.5);
    EXPECT_EQ(rec.count("complete attack"), 1u);
}

TEST_F(ArmaturePlayback, RemoveOnEndLeavesTheParentAfterDeliveringComplete) {
    auto a = onStage();
    a->setRemoveOnEnd(true);
    bool onStageAtComplete = false;
    // Looks at the parent while the event is being delivered, which shows that removal waits until
    // the callback has returned.
    a->getAnimation().setMovementEventCallFunc([&](const std::shared_ptr<Armature>& armature, Type type,
                                                   const std::string&) {
        if (type == Type::COMPLETE) onStageAtComplete = armature->getParent() != nullptr;
    });
    a->getAnimation().play("win");  // loops before completing: loop-completes do not remove
    // Passes of "win" last 1/3 s, so one loop-complete has gone by at 0.5 s and the armature must
    // still be on the scene.
    h.advance(0.5);
    EXPECT_EQ(a->getParent(), scene.get());
    h.advance(0.5);
    EXPECT_TRUE(onStageAtComplete);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ArmaturePlayback, RemoveOnEndKeepsAnArmatureWhoseCompleteStartsTheNextMovement) {
    auto a = onStage();
    a->setRemoveOnEnd(true);
    a->getAnimation().setMovementEventCallFunc([&](const std::shared_ptr<Armature>& armature, Type type,
                                                   const std::string& id) {
        rec.add(std::string(typeName(type)) + " " + id);
        // The loop argument 0 replaces the three passes set in the file, so "win" ends after 1/3
        // s.
        if (type == Type::COMPLETE && id == "attack") armature->getAnimation().play("win", -1, 0);
    });
    a->getAnimation().play("attack");
    h.advance(0.5);
    // Removal must look at the player again after the callback: "attack" has completed, but a new
    // movement is under way, so the armature stays.
    EXPECT_EQ(a->getParent(), scene.get());
    h.advance(1.0 / 3);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start attack", "frame dark on body at 6/6",
                                                   "frame attackcb on weapon at 9/9", "complete attack", "start win",
                                                   "frame cheer on body at 0/0", "complete win"}));
    // The new movement is timed from the frame of the complete that started it, with no frame lost
    // between the two.
    EXPECT_NEAR(rec.timeOf("complete win"), 0.5 + 1.0 / 3, 1e-6);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(ArmaturePlayback, AnArmatureRemovedByItsOwnCallbackGetsNoFurtherEvents) {
    // Declared outside the block because the callback refers to it later. A strong pointer in the
    // callback would keep the armature alive through its own player.
    std::weak_ptr<Armature> weak;
    {
        auto a = onStage();
        weak = a;
        a->getAnimation().setFrameEventCallFunc([&](const std::shared_ptr<Bone>&, const std::string& name, int, int) {
            rec.add("frame " + name);
            // The scene holds the remaining lasting reference once the block is left, so this
            // removal gives up the armature in the middle of its own update. The locked pointer
            // keeps it alive until the statement ends.
            if (auto armature = weak.lock()) armature->removeFromParent();
        });
        a->getAnimation().play("attack");
    }
    h.step();
    h.director().mainLoop(0.5f);  // both frame events and the end fall in this frame
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start attack", "frame dark"}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(ArmaturePlayback, ACallbackThatPlaysAnotherMovementDropsTheRestOfTheOld) {
    auto a = onStage();
    a->getAnimation().setFrameEventCallFunc([&](const std::shared_ptr<Bone>&, const std::string& name, int, int) {
        rec.add("frame " + name);
        // The update has already passed frame 9 and the end of "attack", but switching at frame 6
        // must discard both events.
        if (name == "dark") a->getAnimation().play("stand");
    });
    a->getAnimation().play("attack");
    h.step();
    h.director().mainLoop(0.5f);
    // The start of "stand" is delivered by the frame after the one that called play, so one more
    // step is needed.
    h.step();
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start attack", "frame dark", "start stand"}));
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "stand");
}

TEST_F(ArmaturePlayback, AMissingArmatureOrMovementCompletesOnTheNextFrameAndIsLoggedOnce) {
    // An unknown name still yields a usable armature, marked as missing, so callers can play on it
    // without a null check.
    auto ghost = onStage("ghost");
    EXPECT_TRUE(ghost->isMissing());
    EXPECT_TRUE(log.contains("ghost"));
    ghost->setRemoveOnEnd(true);
    ghost->getAnimation().play("anything");
    EXPECT_TRUE(rec.lines.empty());
    h.step();
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"complete anything"}));
    EXPECT_EQ(ghost->getParent(), nullptr);  // callers that remove on end are not left waiting

    auto hero = onStage();
    // Drops the earlier messages so that the count below covers "dance" alone, which is played
    // twice and logged once.
    log.clear();
    for (int i = 0; i < 2; ++i) {
        rec.lines.clear();
        hero->getAnimation().play("dance");
        h.step();
        EXPECT_EQ(rec.lines, (std::vector<std::string>{"complete dance"}));
        EXPECT_TRUE(hero->getAnimation().isComplete());
        EXPECT_FALSE(hero->getAnimation().isPlaying());
    }
    EXPECT_EQ(log.count("dance"), 1u);

    rec.lines.clear();
    // The hero has three movements, so index 7 names none; the complete arrives with an empty
    // movement name.
    hero->getAnimation().playWithIndex(7);
    h.step();
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"complete "}));
}

TEST_F(ArmaturePlayback, PausingThePlayerTheNodeOrTheDirectorHoldsTheMovement) {
    enum class Hold { Player, Node, Director };
    for (Hold hold : {Hold::Player, Hold::Node, Hold::Director}) {
        SCOPED_TRACE(static_cast<int>(hold));
        rec.lines.clear();
        rec.times.clear();
        auto a = onStage();
        const double start = h.clock().now();
        a->getAnimation().play("attack");
        h.advance(0.25);
        switch (hold) {
            case Hold::Player: a->getAnimation().pause(); break;
            case Hold::Node: a->pause(); break;
            case Hold::Director: h.director().pause(); break;
        }
        if (hold == Hold::Player) {
            EXPECT_FALSE(a->getAnimation().isPlaying());
            EXPECT_TRUE(a->getAnimation().isPause());
        }
        // The clock runs on while the movement is held. The end therefore comes at 0.25 + 1 + 0.25
        // = 1.5 s after play, whichever of the three was paused.
        h.advance(1.0);
        EXPECT_EQ(rec.count("complete"), 0u);
        switch (hold) {
            case Hold::Player: a->getAnimation().resume(); break;
            case Hold::Node: a->resume(); break;
            case Hold::Director: h.director().resume(); break;
        }
        h.advance(0.25);
        EXPECT_NEAR(rec.timeOf("complete") - start, 1.5, 1e-6);
        a->removeFromParent();
    }
}

TEST_F(ArmaturePlayback, AnArmatureOffTheStageStandsStillAndPlaysOnWhenAddedAgain) {
    auto a = onStage();
    a->getAnimation().play("attack");
    h.advance(0.25);
    a->removeFromParent();  // with cleanup, as the game removes nodes
    h.advance(1.0);
    EXPECT_EQ(rec.count("complete"), 0u);
    // 0.25 s at 30 fps is 7.5 frames, and the index gives the whole part.
    EXPECT_EQ(a->getAnimation().getCurrentFrameIndex(), 7);
    scene->addChild(a);
    h.advance(0.25);
    // Adding the armature back is enough to go on, without a new play. The half frame is kept:
    // going on from frame 7 exactly would take 8/30 s, more than the 0.25 s played here.
    EXPECT_NEAR(rec.timeOf("complete"), 1.5, 1e-6);
}

TEST_F(ArmaturePlayback, GotoAndPauseHoldsAFrameAndResumeGoesOnFromIt) {
    auto a = onStage();
    a->getAnimation().play("attack");
    h.step();
    a->getAnimation().gotoAndPause(8);
    EXPECT_EQ(a->getAnimation().getCurrentFrameIndex(), 8);
    h.advance(1.0);
    EXPECT_EQ(a->getAnimation().getCurrentFrameIndex(), 8);
    const double resumed = h.clock().now();
    a->getAnimation().resume();
    h.advance(1.0);
    // "dark" (frame 6) lies behind the jump; "attackcb" (frame 9) and the end are still to come.
    EXPECT_EQ(rec.count("frame dark"), 0u);
    // From frame 8, the event at frame 9 is one frame away and the end at 15 is seven, counted
    // from resume.
    EXPECT_NEAR(rec.timeOf("frame attackcb") - resumed, 1.0 / 30, 1e-6);
    EXPECT_NEAR(rec.timeOf("complete") - resumed, 7.0 / 30, 1e-6);

    a->getAnimation().gotoAndPlay(0);  // from its first frame again, as the last pass
    h.advance(0.5);
    EXPECT_EQ(rec.count("frame dark"), 1u);
    // The count includes the complete from before the jump, so the replay adds one. The jump back
    // to 0 also makes "dark" due again.
    EXPECT_EQ(rec.count("complete"), 2u);
}

TEST_F(ArmaturePlayback, StopEndsTheMovementWithoutEvents) {
    auto a = onStage();
    a->getAnimation().play("attack");
    h.step();
    a->getAnimation().stop();
    // Twice the length of "attack" goes by without a complete, so code that waits for that event
    // hears nothing after a stop.
    h.advance(1.0);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start attack"}));
    EXPECT_FALSE(a->getAnimation().isPlaying());
}

TEST_F(ArmaturePlayback, SpeedScaleRefusesNegativeAndNonFiniteValues) {
    auto a = onStage();
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        a->getAnimation().setSpeedScale(bad);
        // A refused value is stored as 0; the previous speed is not kept.
        EXPECT_EQ(a->getAnimation().getSpeedScale(), 0.0f) << bad;
    }
    a->getAnimation().play("attack");
    // The last refused value is still in force here, and 2 s would be enough for four passes at
    // speed 1.
    h.advance(2.0);
    EXPECT_EQ(rec.count("complete"), 0u);  // speed 0 holds the movement
}

TEST_F(ArmaturePlayback, BonesShowTheirSheetFramesAndMirrorFlipsTheArmature) {
    auto a = onStage();
    ASSERT_EQ(a->getBones().size(), 3u);
    auto body = a->getBone("body");
    ASSERT_TRUE(body && body->getDisplay());
    EXPECT_EQ(body->getDisplay()->getContentSize().width, 40);
    // This bone exists but shows nothing, so a found bone may still have a null display; an
    // unknown bone name gives null itself.
    EXPECT_EQ(a->getBone("shadow")->getDisplay(), nullptr);
    EXPECT_EQ(a->getBone("tail"), nullptr);
    EXPECT_EQ(a->findByName("body"), nullptr);  // bone names do not shadow widgets

    a->setScale(0.8f);
    a->setMirror(true);
    EXPECT_TRUE(a->isMirror());
    EXPECT_FLOAT_EQ(a->getScaleX(), -0.8f);
    // Mirroring sets a state and does not toggle it: a second call with true leaves the x scale at
    // -0.8. The size of the scale is kept, so switching it off returns 0.8.
    a->setMirror(true);
    EXPECT_FLOAT_EQ(a->getScaleX(), -0.8f);
    a->setMirror(false);
    EXPECT_FLOAT_EQ(a->getScaleX(), 0.8f);
}

TEST_F(ArmaturePlayback, ASkeletonPlaysThroughTheSameInterface) {
    ASSERT_TRUE(manager().addSkeletonFileInfo("animation/slime/slime.json"));
    auto a = onStage("slime");
    ASSERT_FALSE(a->isMissing());
    a->getAnimation().play("jump");  // 0.4 s, "land" at 0.25 s on "jelly"
    h.advance(1.0);
    // Frame 5 at 0.25 s means 20 fps, which makes the 0.4 s movement 8 frames long.
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"start jump", "frame land on jelly at 5/5", "complete jump"}));
    EXPECT_NEAR(rec.timeOf("frame land"), 0.25, 1e-6);
    EXPECT_NEAR(rec.timeOf("complete"), 0.4, 1e-6);

    rec.lines.clear();
    a->getAnimation().playWithIndex(0);  // "idle" loops, 0.8 s a pass
    // Passes end at 0.8 s and 1.6 s, and the third is still running at 1.7 s, hence two
    // loop-completes.
    h.advance(1.7);
    EXPECT_EQ(rec.count("loop idle"), 2u);
}

}  // namespace
}  // namespace platform
