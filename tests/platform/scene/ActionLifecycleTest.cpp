// Actions live and die with their node: they pause off the stage, stop on cleanup, and
// nothing is used after a node is gone, even when an action removes or destroys nodes
// from inside (run under AddressSanitizer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenShake.h"
#include "support/Harness.h"

using namespace platform;

namespace {

class ActionLifecycle : public ::testing::Test {
protected:
    void SetUp() override { scene = h.runScene(); }

    ActionManager& manager() { return h.director().getActionManager(); }

    NodePtr addNode() {
        auto n = Node::create();
        scene->addChild(n);
        return n;
    }

    test::Harness h;
    std::shared_ptr<Scene> scene;
};

}  // namespace

TEST_F(ActionLifecycle, ANodeRemovedWithCleanupStopsItsActionsAndTheirFunctionsNeverRun) {
    auto node = addNode();
    bool fired = false;
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { fired = true; })}));
    h.frames(10);
    node->removeFromParent();  // with cleanup
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene->addChild(node);
    h.frames(60);
    EXPECT_FALSE(fired);
}

TEST_F(ActionLifecycle, ANodeDestroyedWithPendingActionsLeavesNothingBehind) {
    bool fired = false;
    {
        // Removed without cleanup (its actions wait), then let go: the destructor drops them.
        auto node = addNode();
        node->runAction(Sequence::create({MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { fired = true; })}));
        h.frames(5);
        node->removeFromParent(false);
    }
    {
        // Never on the stage at all.
        auto loose = Node::create();
        loose->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    }
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
    h.frames(60);
    EXPECT_FALSE(fired);
}

TEST_F(ActionLifecycle, ActionsOffTheStageWaitUntilTheirNodeEnters) {
    auto node = Node::create();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    EXPECT_TRUE(manager().isTargetPaused(node.get()));
    h.frames(60);
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    h.frames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);

    // Taken off without cleanup it pauses where it is, and goes on when it is back.
    node->removeFromParent(false);
    h.frames(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    scene->addChild(node);
    h.frames(15);
    EXPECT_EQ(node->getPositionX(), 30);

    // An explicit pause of a node on the stage holds new actions too.
    node->pause();
    node->runAction(MoveBy::create(0.1f, {5, 0}));
    h.frames(20);
    EXPECT_EQ(node->getPositionX(), 30);
    node->resume();
    h.frames(6);
    EXPECT_EQ(node->getPositionX(), 35);
}

TEST_F(ActionLifecycle, RemoveSelfAndFunctionsRunInOrderInsideASequence) {
    std::vector<std::string> log;
    std::weak_ptr<Node> weak;
    {
        auto node = addNode();
        weak = node;
        node->runAction(Sequence::create({
            DelayTime::create(0.1f),
            CallFunc::create([&] { log.push_back(weak.lock() && weak.lock()->getParent() ? "before:on" : "before:off"); }),
            RemoveSelf::create(),
            CallFunc::create([&] {
                // The node left its parent, but stays alive until this step is over.
                auto n = weak.lock();
                log.push_back(n && !n->getParent() ? "after:off" : "after:?");
            }),
            MoveBy::create(1, {5, 5}),
            CallFunc::create([&] { log.push_back("never"); }),
        }));
    }  // only the scene holds the node now
    h.frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"before:on", "after:off"}));
    EXPECT_TRUE(weak.expired());  // freed once the step was over
    h.frames(120);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifecycle, AFunctionMayStopItsOwnActionOrRemoveItsNode) {
    // Stops the sequence it is part of: what comes after it never runs.
    auto node = addNode();
    int later = 0;
    node->runAction(Sequence::create({CallFunc::create([&] { node->stopAllActions(); }), DelayTime::create(0.1f),
                                      CallFunc::create([&] { ++later; })}));
    h.frames(30);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Stops itself by pointer and by tag while other actions of the node go on.
    Action* self = nullptr;
    auto stopper = Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { node->stopAction(self); }),
                                     DelayTime::create(1), CallFunc::create([&] { ++later; })});
    self = stopper.get();
    auto tagged = Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { node->stopActionByTag(7); }),
                                    DelayTime::create(1), CallFunc::create([&] { ++later; })});
    tagged->setTag(7);
    node->setPosition(0, 0);
    node->runAction(stopper);
    node->runAction(tagged);
    node->runAction(MoveBy::create(0.5f, {10, 0}));
    stopper.reset();
    tagged.reset();
    h.frames(90);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getPositionX(), 10);

    // Removes and lets go of its node, which only the scene held.
    std::weak_ptr<Node> weak = node;
    int after = 0;
    node->runAction(Sequence::create({CallFunc::create([&] { weak.lock()->removeFromParent(); }),
                                      CallFunc::create([&] { ++after; })}));
    node.reset();
    h.step();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(after, 1);  // the rest of that step still ran
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifecycle, AnActionMayDestroyOtherNodesThatHaveActionsOfTheirOwn) {
    auto first = addNode();
    auto second = addNode();
    std::weak_ptr<Node> weakSecond = second;
    int secondSteps = 0;
    // The first node's turn comes first in a frame (it got its action first); it frees
    // the second node before the second node's turn.
    first->runAction(CallFunc::create([&] { weakSecond.lock()->removeFromParent(); }));
    second->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0), CallFunc::create([&] { ++secondSteps; })})));
    second.reset();
    h.step();
    EXPECT_TRUE(weakSecond.expired());
    EXPECT_EQ(secondSteps, 0);

    // A function that is the last holder of a node: stopping it frees the node, whose
    // destructor drops its own actions while the manager is still busy.
    auto holder = addNode();
    auto held = Node::create();
    held->runAction(MoveBy::create(5, {1, 1}));
    std::weak_ptr<Node> weakHeld = held;
    holder->runAction(Sequence::create({DelayTime::create(10), CallFunc::create([held] { held->setVisible(false); })}));
    held.reset();
    h.step();
    holder->stopAllActions();
    EXPECT_TRUE(weakHeld.expired());
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifecycle, RestartingASequenceFromInsideStartsItAgainInTheNextFrame) {
    auto node = addNode();
    int runs = 0;
    std::shared_ptr<Sequence> seq;
    seq = Sequence::create({CallFunc::create([&] {
                                if (++runs < 3) {
                                    node->stopAllActions();
                                    node->runAction(seq);
                                }
                            }),
                            MoveBy::create(0.5f, {1, 0})});
    node->runAction(seq);
    h.step();
    EXPECT_EQ(runs, 1);
    h.step();
    EXPECT_EQ(runs, 2);
    h.frames(40);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    seq.reset();  // the function held the sequence through `seq`; break that cycle
}

TEST_F(ActionLifecycle, AnActionStartedFromInsideAFrameStepsFromTheNextFrame) {
    auto node = addNode();
    auto other = addNode();
    other->runAction(DelayTime::create(100));  // already has its turn in every frame
    uint64_t otherEnded = 0, ownEnded = 0;
    auto frameNow = [this] { return h.director().getTotalFrames(); };
    node->runAction(Sequence::create({DelayTime::create(1), CallFunc::create([&] {
                                          other->runAction(Sequence::create({MoveBy::create(1, {60, 0}),
                                                                             CallFunc::create([&] { otherEnded = frameNow(); })}));
                                          node->runAction(Sequence::create({MoveBy::create(0.5f, {0, 30}),
                                                                            CallFunc::create([&] { ownEnded = frameNow(); })}));
                                      })}));
    uint64_t start = frameNow();
    h.frames(60);
    EXPECT_EQ(other->getPositionX(), 0);
    EXPECT_EQ(node->getPositionY(), 0);
    h.frames(60);
    // Started at 1 s: they end at exactly 1.5 s and 2 s, not a frame early.
    EXPECT_EQ(ownEnded, start + 90);
    EXPECT_EQ(otherEnded, start + 120);
    EXPECT_EQ(other->getPositionX(), 60);
    EXPECT_EQ(node->getPositionY(), 30);
}

TEST_F(ActionLifecycle, TagsFindAndStopActions) {
    auto node = addNode();
    auto a = MoveBy::create(1, {1, 0});
    auto b = MoveBy::create(1, {0, 1});
    auto c = RotateBy::create(1, 10);
    a->setTag(1);
    b->setTag(2);
    c->setTag(2);
    node->runAction(a);
    node->runAction(b);
    node->runAction(c);
    EXPECT_EQ(node->getActionByTag(2), b.get());
    EXPECT_EQ(node->getActionByTag(Action::INVALID_TAG), nullptr);
    node->stopActionByTag(2);
    EXPECT_EQ(node->getActionByTag(2), c.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(2);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(a.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->stopAction(a.get());  // again: nothing to do
    node->stopActionByTag(Action::INVALID_TAG);
}

TEST_F(ActionLifecycle, TheSameActionCannotRunTwiceAtOnceOnANode) {
    auto node = addNode();
    LogCapture log;
    auto move = MoveBy::create(0.5f, {10, 0});
    node->runAction(move);
    h.frames(10);
    node->runAction(move);  // would restart it halfway: refused
    EXPECT_TRUE(log.contains("already running"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    h.frames(20);
    EXPECT_EQ(node->getPositionX(), 10);
    node->runAction(move);  // finished: it may run again
    h.frames(30);
    EXPECT_EQ(node->getPositionX(), 20);

    manager().addAction(nullptr, node.get(), false);
    manager().addAction(move, nullptr, false);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifecycle, AResetWithPendingActionsThatHoldNodesIsSafe) {
    auto node = addNode();
    auto kept = Node::create();
    kept->runAction(MoveBy::create(3, {1, 0}));
    node->runAction(Sequence::create({DelayTime::create(3), CallFunc::create([kept] { kept->setVisible(false); })}));
    kept.reset();
    node.reset();
    scene.reset();
    h.frames(2);
    Director::reset();
    EXPECT_EQ(Director::getInstance().getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifecycle, ScreenShakeJumpsAroundItsStartAndEndsExactlyThere) {
    auto node = addNode();
    node->setPosition(100, 200);
    auto shakeOnce = [&] {
        std::vector<Vec2> path;
        node->runAction(ScreenShake::create());
        for (int i = 0; i < 6; ++i) {
            h.step();
            path.push_back(node->getPosition());
        }
        return path;
    };
    Random::current().seed(7);
    auto first = shakeOnce();
    Random::current().seed(7);
    auto second = shakeOnce();
    EXPECT_EQ(first, second);  // the seeded generator repeats the shake
    EXPECT_EQ(first.back(), Vec2(100, 200));  // 0.1 s: six frames, back on the start
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    bool moved = false;
    for (size_t i = 0; i + 1 < first.size(); ++i) {
        EXPECT_LE(std::fabs(first[i].x - 100), 10.0f);
        EXPECT_LE(std::fabs(first[i].y - 200), 10.0f);
        moved = moved || !(first[i] == Vec2(100, 200));
    }
    EXPECT_TRUE(moved);

    // Ended early by its sequence being cut short by a large frame: still back at the start.
    node->runAction(Sequence::create({ScreenShake::create(0.5f, 30), CallFunc::create([] {})}));
    h.director().mainLoop(2.0f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 200));
}
