/*
 * Exercises the scene tree's basic node: child order and lookup, conversion between node and world
 * space, the cascade of opacity and colour, and the lifecycle of callbacks, actions and timers.
 * Small helpers build named or posed nodes, and the expected values are worked out by hand or
 * checked by a round trip. Tests about time drive the harness clock themselves, so an action or
 * timer moves on only when the test advances it. Several tests let nodes go out of scope on
 * purpose, to check what their destruction clears.
 */
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "support/Harness.h"

namespace platform {
namespace {

using test::Harness;

NodePtr named(const std::string& name) {
    auto n = Node::create();
    n->setName(name);
    return n;
}

// Reads the child list in its stored order, so that one comparison checks both who is there and
// how they are sorted.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (auto& c : parent.getChildren()) out.push_back(c->getName());
    return out;
}

TEST(NodeTreeTest, ChildrenComeInZThenArrivalOrder) {
    Harness h;
    auto root = Node::create();
    root->addChild(named("a"), 1);
    root->addChild(named("b"), -1);
    root->addChild(named("c"), 1);
    root->addChild(named("d"), 0);
    root->addChild(named("e"), -1);
    // Children with the same z keep the order they were added in: b and e at -1, then d at 0, then
    // a and c at 1.
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "d", "a", "c"}));

    // A node that changes its z comes last among the nodes of its new z.
    root->getChildByName("a")->setLocalZOrder(0);
    // The list looks unchanged because a, now at 0, lands right behind d, the only other node
    // there, and still comes before c at 1. The next move shows the rule plainly: d joins z 1
    // behind c, though it was added after c and before e.
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
    root->getChildByName("d")->setLocalZOrder(1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    // Setting the same z changes nothing.
    root->getChildByName("b")->setLocalZOrder(-1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
}

TEST(NodeTreeTest, LookupByTagAndNameAndRemoval) {
    Harness h;
    auto root = Node::create();
    auto a = named("a");
    root->addChild(a, 0, 7);
    // The name given to addChild replaces the one the node already had, so looking for "b" finds
    // nothing afterwards.
    root->addChild(named("b"), 0, "renamed");
    EXPECT_EQ(root->getChildByTag(7), a);
    EXPECT_EQ(root->getChildByName("renamed")->getName(), "renamed");
    EXPECT_EQ(root->getChildByName("b"), nullptr);
    EXPECT_EQ(root->getChildByTag(99), nullptr);

    root->removeChildByTag(7);
    // The test still holds a, so the node outlives its removal and can be asked whether its parent
    // pointer was cleared.
    EXPECT_EQ(a->getParent(), nullptr);
    root->removeChildByName("renamed");
    EXPECT_EQ(root->getChildrenCount(), 0u);

    root->addChild(named("x"));
    root->addChild(named("y"));
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST(NodeTreeTest, BadTreeOperationsAreRefusedAndRemovingAnOrphanDoesNothing) {
    Harness h;
    LogCapture log;
    auto root = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);

    child->addChild(root);  // an ancestor below its descendant
    EXPECT_EQ(root->getParent(), nullptr);
    root->addChild(grandchild);  // already has a parent
    EXPECT_EQ(grandchild->getParent(), child.get());
    root->addChild(root);
    root->addChild(nullptr);
    // The four refused calls leave the tree as it was, with child as the root's single child.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    // At least one message mentioning addChild is expected for each of the four refusals: the
    // ancestor, the node that has a parent, the node itself and null.
    EXPECT_GE(log.count("addChild"), 4u);

    auto orphan = Node::create();
    orphan->removeFromParent();
    EXPECT_EQ(orphan->getParent(), nullptr);
    root->removeChild(orphan);  // not its child
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST(NodeTreeTest, DeepFindIsDepthFirstPreOrder) {
    Harness h;
    // root
    //   a            (z 0)
    //     x "target" (the first in pre-order)
    //   target       (z 1, a sibling after a)
    //   b (z -1) -> "target" deeper, but b comes first in child order
    auto root = Node::create();
    auto a = named("a");
    auto x = named("target");
    a->addChild(x);
    root->addChild(a, 0);
    auto sibling = named("target");
    root->addChild(sibling, 1);
    EXPECT_EQ(root->findByName("target"), x);

    auto b = named("b");
    auto deep = named("inner");
    auto deeper = named("target");
    deep->addChild(deeper);
    b->addChild(deep);
    root->addChild(b, -1);
    // The new branch has z -1 and is therefore searched first. Its match lies three levels down
    // yet beats x at two levels, since a branch is followed to its end before the next sibling is
    // tried.
    EXPECT_EQ(root->findByName("target"), deeper);
    EXPECT_EQ(root->findByName("missing"), nullptr);
    EXPECT_EQ(x->findByName("target"), nullptr) << "the node itself is not searched";

    EXPECT_EQ(Harness::find(root, "a/target"), x);
    EXPECT_EQ(Harness::find(root, "b/target"), deeper);
    // The first step of a path may match at any depth: inner is found although it sits under b and
    // not directly under the root.
    EXPECT_EQ(Harness::find(root, "inner"), deep);
    EXPECT_EQ(Harness::find(root, "a/nothing"), nullptr);
}

TEST(NodeTreeTest, ChildrenOfKind) {
    Harness h;
    auto root = Node::create();
    root->addChild(Node::create());
    root->addChild(Layer::create());
    root->addChild(LayerColor::create());
    // A LayerColor is also a Layer, so the lookup goes by derived type and counts both, while the
    // plain node matches neither query.
    EXPECT_EQ(root->getChildrenOfKind<Layer>().size(), 2u);
    EXPECT_EQ(root->getChildrenOfKind<LayerColor>().size(), 1u);
}

TEST(NodeTreeTest, AChildOutlivingItsParentNoLongerPointsAtIt) {
    Harness h;
    auto child = Node::create();
    {
        auto parent = Node::create();
        parent->addChild(child);
    }
    // The block dropped the parent's last owner while the child lived on. Destroying a parent must
    // clear its children's pointers to it, or this call would return a dangling address and the
    // removal below would follow it.
    EXPECT_EQ(child->getParent(), nullptr);
    child->removeFromParent();
}

// ---------------------------------------------------------------- geometry

struct Pose {
    // The cases fill this struct by position in braces, so the order of the fields matters:
    // position, anchor, size, both scales, rotation in clockwise degrees, then the flag. Moving a
    // field would silently change the cases.
    Vec2 position, anchor;
    Size size;
    float scaleX = 1, scaleY = 1, rotation = 0;
    bool ignoreAnchor = false;
};

// Applies a pose to a fresh node without a parent, so until it is added somewhere its parent space
// and world space are the same.
NodePtr posed(const Pose& p) {
    auto n = Node::create();
    n->setContentSize(p.size);
    n->setAnchorPoint(p.anchor);
    n->setPosition(p.position);
    n->setScale(p.scaleX, p.scaleY);
    n->setRotation(p.rotation);
    n->setIgnoreAnchorPointForPosition(p.ignoreAnchor);
    return n;
}

TEST(NodeGeometryTest, WorldAndNodeSpaceRoundTripUnderScaleRotationAndFlips) {
    Harness h;
    const std::vector<Pose> parents = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{100, 50}, {0.5f, 0.5f}, {200, 100}, 2, 2, 30},
        {{-40, 300}, {1, 0}, {50, 80}, -1, 1, 0},       // flipped in x
        {{320, 480}, {0.5f, 0.5f}, {640, 960}, 0.5f, -2, -135, true},
    };
    const std::vector<Pose> children = {
        {{10, 20}, {0, 0}, {30, 30}},
        {{5, -5}, {0.5f, 0.5f}, {100, 40}, 1.5f, 0.75f, 90},
        {{0, 0}, {0.2f, 0.8f}, {10, 10}, -1, -1, 45},
    };
    const std::vector<Vec2> points = {{0, 0}, {17, -3}, {250, 125}};
    // Every parent is paired with every child and point, 4 x 3 x 3 = 36 combinations, with fresh
    // nodes for each pair so that no transform carries over.
    for (size_t pi = 0; pi < parents.size(); ++pi) {
        for (size_t ci = 0; ci < children.size(); ++ci) {
            auto parent = posed(parents[pi]);
            auto child = posed(children[ci]);
            parent->addChild(child);
            for (Vec2 p : points) {
                // Names the combination in a failure message, which would otherwise not tell which
                // of the loop's rounds went wrong.
                SCOPED_TRACE(testing::Message() << "parent " << pi << " child " << ci << " point " << p.x << "," << p.y);
                Vec2 w = child->convertToWorldSpace(p);
                EXPECT_TRUE(child->convertToNodeSpace(w).fuzzyEquals(p, 1e-2f));
                // The AR pair measures from the anchor point instead of the lower left corner, so
                // it needs a round trip of its own.
                Vec2 wr = child->convertToWorldSpaceAR(p);
                EXPECT_TRUE(child->convertToNodeSpaceAR(wr).fuzzyEquals(p, 1e-2f));
            }
        }
    }
}

TEST(NodeGeometryTest, TransformsPlaceKnownPoints) {
    Harness h;
    struct Case {
        const char* what;
        Pose pose;
        Vec2 nodePoint;
        Vec2 world;
    };
    const Size size(100, 50);
    // For the quarter turn, (100, 25) lies 50 to the right of the anchor at (50, 25); turned
    // clockwise it lies 50 below, at (200, 250). For the scaled case, the corner is (50, 25) from
    // the anchor and doubles to (100, 50), giving (300, 350). With the anchor ignored, the lower
    // left corner itself sits at the position.
    const std::vector<Case> cases = {
        {"anchor at the position", {{200, 300}, {0.5f, 0.5f}, size}, {50, 25}, {200, 300}},
        {"bottom-left corner", {{200, 300}, {0.5f, 0.5f}, size}, {0, 0}, {150, 275}},
        {"clockwise quarter turn", {{200, 300}, {0.5f, 0.5f}, size, 1, 1, 90}, {100, 25}, {200, 250}},
        {"flipped in x", {{200, 300}, {0.5f, 0.5f}, size, -1, 1}, {100, 25}, {150, 300}},
        {"flipped in y", {{200, 300}, {0.5f, 0.5f}, size, 1, -1}, {50, 50}, {200, 275}},
        {"scaled about the anchor", {{200, 300}, {0.5f, 0.5f}, size, 2, 2}, {100, 50}, {300, 350}},
        {"anchor ignored for position", {{10, 20}, {0.5f, 0.5f}, size, 1, 1, 0, true}, {0, 0}, {10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto n = posed(c.pose);
        Vec2 w = n->convertToWorldSpace(c.nodePoint);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f);
        EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    }

    // A parent's transform applies to the child.
    auto parent = posed({{100, 100}, {0, 0}, {10, 10}, 2, 2});
    auto child = posed({{10, 0}, {0, 0}, {10, 10}});
    parent->addChild(child);
    // The parent doubles the child's offset: 100 + 2 x 10 = 120. On the way back, (140 - 120) / 2
    // = 10. The child's 10 x 10 area covers x from 120 to 140 in the world, so a hit at 125 counts
    // and one at 145 does not.
    EXPECT_TRUE(child->convertToWorldSpace({0, 0}).fuzzyEquals({120, 100}));
    EXPECT_TRUE(child->convertToNodeSpace({140, 120}).fuzzyEquals({10, 10}));
    EXPECT_TRUE(child->hitTest({125, 105}));
    EXPECT_FALSE(child->hitTest({145, 105}));
}

TEST(NodeGeometryTest, BoundingBoxesInParentSpace) {
    Harness h;
    auto n = posed({{200, 300}, {0.5f, 0.5f}, {100, 50}, 2, 1, 90});
    Rect box = n->getBoundingBox();
    // The scale makes the node 200 x 50 and the quarter turn makes that 50 x 200. Centred on (200,
    // 300), it spans 175 to 225 across and 200 to 400 up.
    EXPECT_NEAR(box.getMinX(), 175, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 225, 1e-3);
    EXPECT_NEAR(box.getMinY(), 200, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 400, 1e-3);

    // The union covers visible descendants only, and empty containers do not stretch it.
    auto root = posed({{10, 10}, {0, 0}, {20, 20}});
    auto far = posed({{100, 0}, {0, 0}, {10, 10}});
    auto hidden = posed({{-500, -500}, {0, 0}, {10, 10}});
    hidden->setVisible(false);
    auto empty = posed({{-50, -50}, {0, 0}, {0, 0}});
    root->addChild(far);
    root->addChild(hidden);
    root->addChild(empty);
    // The root spans 10 to 30 and far begins at 10 + 100 = 110, so the union runs from 10 to 120
    // across, 110 wide, and keeps the root's height of 20. Counting the hidden or the empty node
    // would have pulled the left edge below zero.
    EXPECT_EQ(root->getUnionBoundingBox(), Rect(10, 10, 110, 20));
}

TEST(NodeGeometryTest, ReparentKeepsTheWorldPosition) {
    Harness h;
    auto scene = h.runScene();
    auto a = posed({{100, 100}, {0, 0}, {10, 10}, 2, 2});
    auto b = posed({{300, 50}, {0, 0}, {10, 10}, 0.5f, 0.5f, 0});
    auto n = posed({{10, 10}, {0.5f, 0.5f}, {4, 4}});
    scene->addChild(a);
    scene->addChild(b);
    a->addChild(n);
    // Under a, the position (10, 10) is (120, 120) in the world. To stay there under b, the node
    // needs the local position ((120 - 300) / 0.5, (120 - 50) / 0.5) = (-360, 140).
    Vec2 before = n->getParent()->convertToWorldSpace(n->getPosition());
    n->reparent(b, 3);
    EXPECT_EQ(n->getParent(), b.get());
    EXPECT_EQ(n->getLocalZOrder(), 3);
    EXPECT_TRUE(n->isRunning());
    EXPECT_TRUE(b->convertToWorldSpace(n->getPosition()).fuzzyEquals(before));
    n->reparent(n);  // below itself: refused
    EXPECT_EQ(n->getParent(), b.get());
}

// ---------------------------------------------------------------- look

TEST(NodeLookTest, OpacityAndColourCascadeToDescendants) {
    Harness h;
    auto root = Node::create();
    auto mid = Node::create();
    auto leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setOpacity(128);
    mid->setOpacity(128);
    leaf->setOpacity(255);
    EXPECT_EQ(root->getDisplayedOpacity(), 128);
    // Opacities multiply along the path: 128 x 128 / 255 is about 64.25 and is stored as 64. The
    // leaf's own 255 leaves it at 64.
    EXPECT_EQ(mid->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    mid->setCascadeOpacityEnabled(false);
    EXPECT_EQ(mid->getDisplayedOpacity(), 64) << "mid still takes its parent's";
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255) << "but does not pass it on";

    root->setColor({255, 0, 128});
    mid->setColor({128, 255, 255});
    EXPECT_EQ(mid->getDisplayedColor(), Color3B(128, 0, 128));
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(128, 0, 128));
    // Colour has its own switch, and here it is turned off at the root, so mid shows just the
    // colour set on itself.
    root->setCascadeColorEnabled(false);
    EXPECT_EQ(mid->getDisplayedColor(), Color3B(128, 255, 255));

    // With the second argument true the program is written to the descendants too. Without it, as
    // on mid below, only that node changes and the leaf keeps what it had.
    root->setProgram(Program::Grey, true);
    EXPECT_EQ(leaf->getProgram(), Program::Grey);
    mid->setProgram(Program::Normal);
    EXPECT_EQ(leaf->getProgram(), Program::Grey);
}

// ---------------------------------------------------------------- lifecycle

TEST(NodeLifecycleTest, ParentsEnterBeforeChildrenAndExitAfterThem) {
    std::vector<std::string> log;  // outlives the harness, whose teardown still calls the exit callbacks
    Harness h;
    // The name is captured by value because the callbacks run long after this lambda returns; the
    // log is captured by reference so that they share one list.
    auto track = [&log](const NodePtr& n, const std::string& name) {
        n->setOnEnterCallback([&log, name] { log.push_back("enter " + name); });
        n->setOnExitCallback([&log, name] { log.push_back("exit " + name); });
    };
    auto oldScene = Scene::create("Old");
    auto oldChild = Node::create();
    oldScene->addChild(oldChild);
    track(oldScene, "old");
    track(oldChild, "old/child");
    h.runScene(oldScene);
    EXPECT_EQ(log, (std::vector<std::string>{"enter old", "enter old/child"}));
    log.clear();

    auto newScene = Scene::create("New");
    auto newChild = Node::create();
    auto newGrandchild = Node::create();
    newChild->addChild(newGrandchild);
    newScene->addChild(newChild);
    track(newScene, "new");
    track(newChild, "new/child");
    track(newGrandchild, "new/child/grandchild");
    h.director().replaceScene(newScene);
    EXPECT_TRUE(log.empty()) << "a replacement waits for the end of the frame";
    EXPECT_EQ(h.director().getRunningScene(), oldScene);
    h.step();
    // The old scene leaves completely, child before parent, before the new one enters from the top
    // down, so the two are never on the stage together.
    EXPECT_EQ(log, (std::vector<std::string>{"exit old/child", "exit old", "enter new", "enter new/child",
                                             "enter new/child/grandchild"}));
    EXPECT_EQ(h.director().getRunningScene(), newScene);
    EXPECT_EQ(h.director().getRunningScene()->getName(), "New");
    EXPECT_FALSE(oldChild->isRunning());
    EXPECT_TRUE(newGrandchild->isRunning());
}

TEST(NodeLifecycleTest, AChildAddedToARunningNodeEntersAndLeavesWithIt) {
    Harness h;
    auto scene = h.runScene();
    auto n = Node::create();
    auto c = Node::create();
    n->addChild(c);
    EXPECT_FALSE(c->isRunning());
    scene->addChild(n);
    EXPECT_TRUE(c->isRunning());
    EXPECT_EQ(c->getScene(), scene.get());
    // Passing false takes the node off the stage without a cleanup. The exit still reaches the
    // grandchild of the scene, which also loses its scene.
    n->removeFromParent(false);
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(c->getScene(), nullptr);
}

TEST(NodeLifecycleTest, ActionsPauseOffTheStageAndDieOnCleanup) {
    Harness h;
    auto scene = h.runScene();
    auto n = Node::create();
    n->runAction(MoveBy::create(1.0f, {60, 0}));
    h.advance(0.5);
    EXPECT_EQ(n->getPositionX(), 0) << "not on the stage";
    scene->addChild(n);
    h.advance(0.5);
    // The half second spent off the stage was not counted: the move covers 60 in one second, so
    // 0.5 s after entering it stands at 30.
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    n->pause();
    h.advance(0.25);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    n->removeFromParent(false);
    scene->addChild(n);
    h.advance(0.25);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3) << "an explicit pause outlasts a re-entry";
    n->resume();
    h.advance(0.25);
    // The action goes on from where it stopped: 0.25 s more at 60 a second adds 15 to the 30.
    EXPECT_NEAR(n->getPositionX(), 45, 1e-3);

    bool called = false;
    n->runAction(CallFunc::create([&] { called = true; }));
    // The default removal cleans up, which drops the queued call before any step could run it,
    // unlike the removal with false above, which kept the move alive.
    n->removeFromParent();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    h.advance(1.0);
    EXPECT_FALSE(called);
}

TEST(NodeLifecycleTest, ANodeFreedWithPendingWorkLeavesNothingBehind) {
    Harness h;
    auto scene = h.runScene();
    int ran = 0;
    {
        auto n = Node::create();
        scene->addChild(n);
        n->schedule([&](float) { ++ran; }, 0.1f, "t");
        n->runAction(MoveBy::create(1.0f, {10, 0}));
        // A strong pointer in the delayed callback would keep the node alive past the block and
        // spoil the test.
        std::weak_ptr<Node> weak = n;
        // A global delay that refers to the node through a weak pointer.
        h.director()
            .getScheduler()
            .performWithDelayGlobal(
                [weak, &ran] {
                    if (auto alive = weak.lock()) ++ran;
                },
                0.2f)
            .release();
        n->removeFromParent();
    }
    EXPECT_EQ(h.director().getActionManager().getNumberOfRunningActions(), 0u);
    h.advance(1.0);
    // One second is long enough for the 0.1 s timer and the 0.2 s delay to come due. The count
    // stays 0 only if the timer went with the node and the weak pointer could no longer be locked.
    EXPECT_EQ(ran, 0);

    // Freed without a cleanup (removed from a parent that was never running): the
    // destructor still unregisters everything.
    {
        auto parent = Node::create();
        auto child = Node::create();
        parent->addChild(child);
        child->schedule([&](float) { ++ran; }, 0, "t");
        child->runAction(MoveBy::create(1.0f, {10, 0}));
    }
    // Checked before the clock moves again, so the registrations must be gone through destruction
    // alone and not because a later step swept them up.
    EXPECT_EQ(h.director().getScheduler().getScheduleCount(), 0u);
    EXPECT_EQ(h.director().getActionManager().getNumberOfRunningActions(), 0u);
    h.advance(0.5);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace platform
