/*
 * Checks that what a node hands out or keeps is tied to its time on the stage. whileAlive() wraps
 * a callback so that it goes quiet once the node leaves or is gone, while keep() and delayCall()
 * hold work that is ended on exit. Callbacks made with whileAliveForLife() go on answering after
 * the node leaves and returns. Most tests write to the probe's log and compare its order; the last
 * one uses a bare scope that is attached to a node by hand.
 */
#include "platform/ui/ViewScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ScopedNode.h"
#include "support/Harness.h"
#include "support/ScriptedHttpPeer.h"

namespace platform {
namespace {

using test::Harness;

// A node that wires a callback while it is built, as a dialog wires its buttons.
class Probe : public ScopedNode<Node> {
public:
    Probe() {
        // No shared pointer owns the node until its constructor has returned, so the wrapper is
        // made here without an owner to refer to.
        fromConstructor = whileAlive([this] { log.push_back("constructor"); });
    }
    std::function<void()> fromConstructor;
    std::vector<std::string> log;
};

class ViewScopeTest : public ::testing::Test {
protected:
    // The initialisers rely on the member order: the harness must exist before it can run a scene.
    // On teardown the probe's pointer goes first and the harness last.
    ViewScopeTest() : scene(harness.runScene()), probe(std::make_shared<Probe>()) {}

    std::function<void()> note(const std::string& what, bool forLife = false) {
        // Captures a plain pointer, because a shared one would keep the node alive and defeat the
        // tests. The wrapper decides whether this may run.
        auto write = [p = probe.get(), what] { p->log.push_back(what); };
        if (forLife) return probe->whileAliveForLife(write);
        return probe->whileAlive(write);
    }
    // Scheduled directly and not wrapped, so only undoing the registration stops it. It reads the
    // fixture's probe when it fires, so it must be undone before that pointer is reset.
    Registration tick(const std::string& what) {
        return harness.director().getScheduler().schedule([this, what](float) { probe->log.push_back(what); }, 0.1f);
    }

    Harness harness;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Probe> probe;
};

TEST_F(ViewScopeTest, LeavingTheStageEndsWhatTheNodeKeptAndHandedOut) {
    scene->addChild(probe);
    auto call = note("call");
    probe->keep(tick("tick"));
    probe->delayCall(1, [p = probe.get()] { p->log.push_back("delay"); });
    call();
    // Long enough for one tick at 0.1 but not a second at 0.2, and well short of the delay of 1.
    harness.advance(0.15);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"call", "tick"}));
    // The repeating tick and the pending delay; the wrapped callback is not counted.
    EXPECT_EQ(probe->scope().keptCount(), 2u);

    probe->log.clear();
    probe->removeFromParent();
    call();
    // Passes the time at which both the tick and the delay would have fired.
    harness.advance(2);
    EXPECT_TRUE(probe->log.empty()) << "the tick is undone, the delay and the callback do nothing";
    EXPECT_EQ(probe->scope().keptCount(), 0u);
}

TEST_F(ViewScopeTest, CallbacksMadeBeforeTheNodeIsOwnedOrOnTheStageAnswer) {
    // Made in the constructor, before any shared pointer owned the node.
    probe->fromConstructor();
    // Made while owned but not yet on the stage (a layer scheduled before it enters).
    auto early = note("before entering");
    // Answers before the node has entered the stage, and entering does not end it.
    early();
    scene->addChild(probe);
    probe->fromConstructor();
    early();
    EXPECT_EQ(probe->log, (std::vector<std::string>{"constructor", "before entering", "constructor", "before entering"}));
}

TEST_F(ViewScopeTest, ANodeThatComesBackStartsAfreshButItsCallbacksForLifeStillAnswer) {
    scene->addChild(probe);
    auto stage = note("stage");
    auto life = note("life", true);
    probe->keep(tick("stage tick"));
    // The exit ends the first stay. Coming back does not revive what was made in it, so "stage"
    // stays silent, while "life" and the newly made "again" are logged.
    probe->removeFromParent();
    scene->addChild(probe);
    auto again = note("again");
    stage();
    life();
    again();
    harness.advance(0.15);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"life", "again"})) << "the tick kept before the exit is undone";
}

TEST_F(ViewScopeTest, ACallbackOfAGoneNodeDoesNothingAndAnswersTheDefault) {
    scene->addChild(probe);
    // The wrapper passes arguments and results through. Once the node is gone it returns a
    // default-made value of the result type: false here, an empty string below.
    auto claims = probe->whileAlive([](int x) { return x > 0; });
    auto label = probe->whileAlive([] { return std::string("shown"); });
    EXPECT_TRUE(claims(1));
    EXPECT_EQ(label(), "shown");
    probe->removeFromParent();
    // The scene let go just above, so this drops the last owner; the two wrappers do not keep the
    // node alive.
    probe.reset();
    EXPECT_FALSE(claims(1));
    EXPECT_EQ(label(), "");
}

TEST_F(ViewScopeTest, TheNodeLivesThroughItsOwnCallbackWhenTheCallbackLetsItGo) {
    scene->addChild(probe);
    // Needed because the callback empties the shared pointer and then still writes to the node.
    Probe* raw = probe.get();
    auto close = probe->whileAlive([this, raw] {
        raw->removeFromParent();
        probe.reset();
        raw->log.push_back("still here");  // the callback holds the node until it returns
    });
    close();
    EXPECT_FALSE(probe);
}

TEST_F(ViewScopeTest, AKeptRequestIsCancelledWhenTheNodeLeaves) {
    test::ScriptedHttpPeer peer;  // answers nothing: the request stays open
    ASSERT_TRUE(peer.started());
    scene->addChild(probe);
    bool answered = false;
    auto request = HttpRequest::create(peer.url("/slow"), probe->whileAlive([&](HttpEvent, const HttpResponse&) {
        answered = true;
    }));
    // The scope takes a request as well as a scheduler registration. The test holds its own
    // pointer too, so the state can be read after the node has left.
    probe->keep(request);
    ASSERT_TRUE(request->start());
    // Gives the request time to be under way, so that the exit cancels a running one.
    harness.advance(0.2);
    EXPECT_EQ(request->getState(), HttpRequest::State::running);
    probe->removeFromParent();
    EXPECT_EQ(request->getState(), HttpRequest::State::cancelled);
    harness.advance(0.2);
    EXPECT_FALSE(answered);
}

// A component's scope (a layout-bound view) reaches its node through the weak pointer it
// is attached to.
TEST(ViewScopeOfAComponent, AnswersOnceAttachedAndNotAfterTheNodeWent) {
    Harness harness;
    auto node = Node::create();
    ViewScope scope;
    int calls = 0;
    // Made while the scope has no node. Attaching one later does not make this callback answer,
    // unlike the probe's callback from its constructor.
    auto before = scope.whileAlive([&] { ++calls; });
    scope.attach(node);
    auto after = scope.whileAlive([&] { ++calls; });
    before();
    after();
    EXPECT_EQ(calls, 1) << "a callback made before the scope knew its node never answers";
    // The test holds the only owner, and the scope's weak pointer does not prevent the node's
    // destruction.
    node.reset();
    after();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
