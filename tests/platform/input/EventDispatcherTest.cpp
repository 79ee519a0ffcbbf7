/*
 * Drives the event dispatcher through a running scene and checks which listeners hear an event,
 * and in what order. The fixture's listeners append their name and the phase to one log, so a
 * single comparison covers delivery, order and silence. Whole gestures go through the harness,
 * while tests that change something mid-touch call touchBegan, touchMoved and touchEnded
 * themselves. Listeners bound to a node leave with that node; fixed-priority and custom ones last
 * only while the returned handle is held, which is why tests keep handles they never read again.
 */
#include "platform/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/input/EventListenerCustom.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"

namespace platform {
namespace {

using test::Harness;

// A square node with a touch listener that writes what it hears into a shared log.
struct Touchable {
    // Holding the node here keeps it alive after removeFromParent, so a test can take it off the
    // stage and still use it.
    NodePtr node;
    std::shared_ptr<EventListenerTouch> listener;
};

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override { scene = h.runScene(); }

    EventDispatcher& input() { return h.director().getEventDispatcher(); }

    // A 100x100 node at `pos` (bottom-left) under `parent`, claiming touches that land on it.
    Touchable make(const std::string& name, const NodePtr& parent, Vec2 pos, int z = 0, bool swallow = true) {
        Touchable t;
        t.node = Node::create();
        t.node->setName(name);
        t.node->setContentSize({100, 100});
        t.node->setPosition(pos);
        parent->addChild(t.node, z);
        t.listener = listenerFor(name, t.node.get());
        t.listener->setSwallowTouches(swallow);
        input().addEventListenerWithSceneGraphPriority(t.listener, t.node.get());
        return t;
    }

    // The began callback logs before it tests the hit, so a listener that was asked and declined
    // still shows up as "began" with nothing after it. A null hitNode claims a touch at any point.
    // hitNode is a plain pointer, so the node must still exist whenever the listener is asked.
    std::shared_ptr<EventListenerTouch> listenerFor(const std::string& name, Node* hitNode) {
        auto l = EventListenerTouch::create();
        l->onTouchBegan = [this, name, hitNode](const Touch& touch, Event&) {
            log.push_back(name + " began");
            return hitNode ? hitNode->hitTest(touch.getLocation()) : true;
        };
        l->onTouchMoved = [this, name](const Touch&, Event&) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](const Touch&, Event&) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](const Touch&, Event&) { log.push_back(name + " cancelled"); };
        return l;
    }

    using Log = std::vector<std::string>;
    // Members are destroyed in reverse order, so the log and this reference to the scene go before
    // the harness does.
    Harness h;
    std::shared_ptr<Scene> scene;
    Log log;
};

TEST_F(TouchTest, TheFrontMostClaimantWinsAndSwallows) {
    auto back = make("back", scene, {0, 0}, 0);
    auto front = make("front", scene, {50, 50}, 1);
    // Covers 500..600, so it is asked first and declines (75, 75). That point lies in both front
    // (50..150) and back (0..100); front claims and swallows it, so back is not even asked.
    auto later = make("later", scene, {500, 500}, 1);  // same z, added later: in front, but missed
    EXPECT_TRUE(h.tap({75, 75}));
    EXPECT_EQ(log, (Log{"later began", "front began", "front ended"}));

    log.clear();
    // Front begins at 50 and declines, which lets the touch fall through to back.
    h.tap({25, 25});  // only the back one is hit
    EXPECT_EQ(log, (Log{"later began", "front began", "back began", "back ended"}));

    // A child is in front of its parent.
    log.clear();
    // Covers 10..110 and swallows before its parent is asked. It still comes after later and
    // front, because their z of 1 puts them ahead of back's whole subtree.
    auto child = make("child", back.node, {10, 10});
    h.tap({25, 25});
    EXPECT_EQ(log, (Log{"later began", "front began", "child began", "child ended"}));

    // A higher global z is in front of everything, whatever the tree says.
    log.clear();
    // Back is now asked first and swallows at once, so the others log nothing. That includes its
    // own child: the raised global z does not carry the child ahead with it.
    back.node->setGlobalZOrder(5);
    h.tap({25, 25});
    EXPECT_EQ(log, (Log{"back began", "back ended"}));
}

TEST_F(TouchTest, ANonSwallowingClaimantLetsTheListBelowScroll) {
    auto list = make("list", scene, {0, 0}, 0, true);
    auto cell = make("cell", list.node, {0, 0}, 0, false);
    // The last argument gives two moves. The cell claims without swallowing, so the list is asked
    // as well, and from then on each phase goes to both claimants, cell first, before the next
    // phase starts.
    h.drag({50, 50}, {50, 80}, 2);
    EXPECT_EQ(log, (Log{"cell began", "list began", "cell moved", "list moved", "cell moved", "list moved",
                        "cell ended", "list ended"}));
}

TEST_F(TouchTest, CaptureListenersSeeTheTouchFirstAndLaterFixedOnesOnlyWhatIsLeft) {
    auto front = make("front", scene, {0, 0});
    auto capture = listenerFor("capture", nullptr);
    // Replaces the logging callback from listenerFor. Since it returns false, the capture listener
    // gets no ended call for a touch it has seen.
    capture->onTouchBegan = [this](const Touch&, Event&) {
        log.push_back("capture began");
        return false;  // looks, does not claim
    };
    // A negative priority runs ahead of the listeners placed by the scene graph and a positive one
    // runs behind them. So "after" hears nothing of a touch that front swallows.
    auto captureHandle = input().addEventListenerWithFixedPriority(capture, -1);
    auto afterHandle = input().addEventListenerWithFixedPriority(listenerFor("after", nullptr), 1);
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"capture began", "front began", "front ended"}));

    log.clear();
    h.tap({300, 300});  // misses the node: the touch goes on to the later fixed listener
    EXPECT_EQ(log, (Log{"capture began", "front began", "after began", "after ended"}));

    log.clear();
    // Dropping both handles unregisters both fixed listeners; the one left in the count is
    // front's, which is bound to its node.
    captureHandle.reset();
    afterHandle.reset();
    EXPECT_EQ(input().getListenerCount(), 1u);
}

TEST_F(TouchTest, ADisabledSceneGetsNoTouches) {
    auto node = make("node", scene, {0, 0});
    auto fixed = input().addEventListenerWithFixedPriority(listenerFor("fixed", nullptr), -1);
    // The switch also silences the fixed listener, although it is not bound to any node in the
    // scene.
    scene->setTouchEnabled(false);
    EXPECT_FALSE(h.tap({50, 50}));
    EXPECT_TRUE(log.empty());

    // Switched off mid-touch, the claimants are cancelled.
    scene->setTouchEnabled(true);
    // The fixed listener did not ask to swallow, so the node claims the touch too and there are
    // two claimants to cancel.
    input().touchBegan({50, 50});
    scene->setTouchEnabled(false);
    // Neither this move nor the end may reach a former claimant. The log does not tell whether the
    // cancels arrive at the switch or with this move, only that each claimant gets one.
    input().touchMoved({60, 60});
    input().touchEnded({60, 60});
    EXPECT_EQ(log, (Log{"fixed began", "node began", "fixed cancelled", "node cancelled"}));
    EXPECT_FALSE(input().isTouchActive());
}

TEST_F(TouchTest, TheClaimantIsCancelledWhenItsNodeIsRemovedMidTouch) {
    auto list = make("list", scene, {0, 0}, 0, true);
    auto cell = make("cell", list.node, {0, 0}, 0, false);
    input().touchBegan({50, 50});
    input().touchMoved({50, 60});
    // Only the cell loses the touch: its cancel comes before the list's next move, and the list
    // keeps its claim through to the end.
    cell.node->removeFromParent();
    input().touchMoved({50, 70});
    input().touchEnded({50, 70});
    EXPECT_EQ(log, (Log{"cell began", "list began", "cell moved", "list moved", "cell cancelled", "list moved",
                        "list ended"}));
    EXPECT_FALSE(cell.listener->isRegistered()) << "removed with cleanup";

    // A claimant that removes its own node while handling a move.
    log.clear();
    auto self = make("self", scene, {200, 200});
    // The node leaves while its own move callback is running. It must still get a cancel after
    // that callback, and the later move and end must reach nobody. The list stays out of the log
    // because self, added later, is in front and swallows.
    self.listener->onTouchMoved = [this, &self](const Touch&, Event&) {
        log.push_back("self moved");
        self.node->removeFromParent();
    };
    input().touchBegan({250, 250});
    input().touchMoved({260, 260});
    input().touchMoved({270, 270});
    input().touchEnded({270, 270});
    EXPECT_EQ(log, (Log{"self began", "self moved", "self cancelled"}));
}

TEST_F(TouchTest, HiddenPausedDisabledAndOffStageNodesHearNothing) {
    // All of these cover (50, 50), and each is silent for a different reason; inner is itself
    // visible but sits under a hidden parent. The log stays empty, without even a "began", so they
    // are passed over before being asked.
    auto hidden = make("hidden", scene, {0, 0});
    auto parentHidden = make("parentHidden", scene, {0, 0});
    auto inner = make("inner", parentHidden.node, {0, 0});
    auto paused = make("paused", scene, {0, 0});
    auto disabled = make("disabled", scene, {0, 0});
    hidden.node->setVisible(false);
    parentHidden.node->setVisible(false);
    input().pauseEventListenersForTarget(paused.node.get());
    disabled.listener->setEnabled(false);
    auto offStage = Node::create();
    offStage->setContentSize({100, 100});
    input().addEventListenerWithSceneGraphPriority(listenerFor("offStage", offStage.get()), offStage.get());
    EXPECT_FALSE(h.tap({50, 50}));
    EXPECT_TRUE(log.empty());

    // Resuming one target brings back just that listener, although the others are still registered
    // around it.
    input().resumeEventListenersForTarget(paused.node.get());
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"paused began", "paused ended"}));
}

TEST_F(TouchTest, ListenersRemovedOrAddedDuringADispatchAreSafe) {
    auto back = make("back", scene, {0, 0}, 0, false);
    auto front = make("front", scene, {0, 0}, 1, false);
    std::shared_ptr<EventListenerTouch> added;
    front.listener->onTouchBegan = [&](const Touch&, Event&) {
        log.push_back("front began");
        // Back is behind front and has not been asked yet, so removing it here must keep it from
        // hearing this same touch.
        input().removeEventListener(back.listener);
        added = listenerFor("added", nullptr);
        // Bound to the scene itself, which puts it behind the scene's children. It joins too late
        // for the current touch and first hears the next one.
        input().addEventListenerWithSceneGraphPriority(added, scene.get());
        return true;
    };
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"front began", "front ended"}));

    // The front one frees the back node (and its listener) while the touch is being offered.
    log.clear();
    back = make("back2", scene, {0, 0}, 0, false);
    // The lambda holds back by reference, so the resets drop the test's own pointers after the
    // scene has let go of the node. The back2 listener would use its plain hitNode pointer if
    // asked, so the dispatcher must not call it afterwards. Front declines this time, which leaves
    // the touch to "added".
    front.listener->onTouchBegan = [&](const Touch&, Event&) {
        log.push_back("front began");
        back.node->removeFromParent();
        back.node.reset();
        back.listener.reset();
        return false;
    };
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"front began", "added began", "added ended"}));
}

TEST_F(TouchTest, OneTouchAtATime) {
    auto node = make("node", scene, {0, 0});
    EXPECT_TRUE(input().touchBegan({50, 50}));
    // Refused although the point is inside the node, because the first touch is still active; the
    // node hears no second "began".
    EXPECT_FALSE(input().touchBegan({60, 60}));
    input().touchEnded({50, 50});
    input().touchEnded({50, 50});  // no touch: nothing
    input().touchMoved({50, 50});
    EXPECT_EQ(log, (Log{"node began", "node ended"}));
    EXPECT_FALSE(input().isTouchActive());
}

TEST_F(TouchTest, TheTouchKnowsWhereItStartedAndWhereItWas) {
    auto node = make("node", scene, {0, 0});
    std::vector<Vec2> seen;
    node.listener->onTouchMoved = [&](const Touch& t, Event&) {
        seen.push_back(t.getStartLocation());
        seen.push_back(t.getPreviousLocation());
        seen.push_back(t.getLocation());
        seen.push_back(t.getDelta());
    };
    input().touchBegan({10, 10});
    // One move gives four entries: start (10, 10), previous (10, 10), current (15, 30) and delta
    // (5, 20), which is current minus previous.
    input().touchMoved({15, 30});
    input().touchEnded({15, 30});
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 10}, {10, 10}, {15, 30}, {5, 20}}));
}

TEST_F(TouchTest, ATouchableColourLayerSwallowsWhatLandsInIt) {
    auto below = make("below", scene, {0, 0});
    auto mask = LayerColor::create(Color4B(0, 0, 0, 150), 200, 200);
    scene->addChild(mask, 10);
    // A colour layer lets touches through until told otherwise, even when it is in front and
    // covers the point.
    EXPECT_FALSE(mask->isTouchable());
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"below began", "below ended"}));

    log.clear();
    mask->setTouchable(true);
    // The layer writes nothing to the log, so the true result is what separates a swallowed touch
    // from one nobody wanted.
    EXPECT_TRUE(h.tap({50, 50}));
    EXPECT_TRUE(log.empty());
    mask->setTouchable(false);
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"below began", "below ended"}));
    EXPECT_EQ(mask->getColor4B(), Color4B(0, 0, 0, 150));

    // A mask taken away (with cleanup) and shown again still swallows.
    mask->setTouchable(true);
    // Removal with cleanup drops listeners bound to the node, so the layer has to be listening
    // again once it is back. The touchable setting itself survives the trip.
    mask->removeFromParent();
    scene->addChild(mask, 10);
    EXPECT_TRUE(mask->isTouchable());
    log.clear();
    EXPECT_TRUE(h.tap({50, 50}));
    EXPECT_TRUE(log.empty());
}

// A dialogue that closes on the tap that ends it: its node leaves in its own callback,
// and the button behind it must not be pressed by the same tap.
TEST_F(TouchTest, ASwallowingClaimantThatRemovesItselfStillKeepsTheTouchFromWhatIsBehind) {
    auto behind = make("behind", scene, {0, 0}, 0);
    auto front = Node::create();
    front->setContentSize({100, 100});
    scene->addChild(front, 1);
    auto l = EventListenerTouch::create();
    l->setSwallowTouches(true);
    // Returning true must still count as a swallowing claim although the node has already left the
    // scene. No ended callback is set, so "front began" is all this listener can log.
    l->onTouchBegan = [&](const Touch&, Event&) {
        log.push_back("front began");
        front->removeFromParent();
        return true;
    };
    input().addEventListenerWithSceneGraphPriority(l, front.get());
    EXPECT_TRUE(h.tap({50, 50}));
    EXPECT_EQ(log, (Log{"front began"}));
    log.clear();
    h.tap({50, 50});
    EXPECT_EQ(log, (Log{"behind began", "behind ended"}));
}

// The query tells who would take a touch at a point without delivering anything: the
// claimants in delivery order up to the first swallowing one, each answering by its own
// claim rule (a widget by its state and rectangle, a colour layer by its rectangle, a
// listener with claimsAt by that, any other node by its rectangle).
TEST_F(TouchTest, ClaimantsAtNamesWhoWouldTakeATouchWithoutTouchingAnything) {
    auto button = ui::Button::create();
    button->setContentSize({100, 100});
    button->setPosition({100, 100});  // centred there: 50..150
    scene->addChild(button, 1);
    auto list = make("list", scene, {0, 0}, 0, false);
    // This is (100, 100), the far corner of the list's 0..100 square. The cases that expect the
    // list therefore depend on that edge counting as inside.
    Vec2 centre = Harness::worldCentre(*button);
    auto& d = input();
    EXPECT_EQ(d.claimantsAt(centre), (std::vector<Node*>{button.get()}));
    EXPECT_FALSE(button->isHighlighted()) << "the query pressed the button";
    EXPECT_TRUE(log.empty()) << "the query delivered a touch";

    // Each case changes the scene with plant and restores it with undo, so the next one starts
    // from the same button and list. The expected nodes are plain pointers, kept alive by the
    // test's own variables.
    struct Case {
        const char* what;
        std::function<void()> plant, undo;
        std::vector<Node*> expected;
    };
    auto mask = LayerColor::create(Color4B(0, 0, 0, 100), 640, 960);
    auto hole = Node::create();
    auto holeListener = listenerFor("hole", nullptr);
    holeListener->setSwallowTouches(true);
    // Claims everything more than 30 away from the button's centre. At the centre the distance is
    // 0, so it declines and the button behind it is named.
    holeListener->claimsAt = [centre](Vec2 at) { return at.distance(centre) > 30; };
    const Case cases[] = {
        {"a disabled button lets the touch through to the list below",
         [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }, {list.node.get()}},
        {"a hidden button too", [&] { button->setVisible(false); }, [&] { button->setVisible(true); },
         {list.node.get()}},
        {"a touchable mask in front takes it", [&] {
             scene->addChild(mask, 5);
             mask->setTouchable(true);
         }, [&] { mask->removeFromParent(); }, {mask.get()}},
        {"a mask with a hole at the button lets the button have it", [&] {
             scene->addChild(hole, 5);
             d.addEventListenerWithSceneGraphPriority(holeListener, hole.get());
         }, [&] { hole->removeFromParent(); }, {button.get()}},
        {"no one while the scene takes no touches", [&] { scene->setTouchEnabled(false); },
         [&] { scene->setTouchEnabled(true); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        // A failed EXPECT does not leave the loop, so undo still runs and one bad case does not
        // spoil those after it.
        EXPECT_EQ(d.claimantsAt(centre), c.expected);
        c.undo();
    }
    // A point off the button: only the non-swallowing list, and the mask's hole rule
    // claims it when the hole is elsewhere.
    EXPECT_EQ(d.claimantsAt({10, 10}), (std::vector<Node*>{list.node.get()}));
    EXPECT_TRUE(log.empty());
    // What the query says is what a tap then does.
    EXPECT_TRUE(h.tap(centre));
    EXPECT_EQ(log, (Log{}));  // the button swallowed it before the list
    EXPECT_TRUE(h.tap({10, 10}));
    EXPECT_EQ(log, (Log{"list began", "list ended"}));
}

TEST_F(TouchTest, HarnessTapsANodeAtItsWorldCentre) {
    auto parent = Node::create();
    parent->setPosition(300, 400);
    parent->setScale(2);
    scene->addChild(parent);
    auto node = make("node", parent, {10, 10});
    // The node's middle is 10 + 50 = 60 in its parent's space. Scaled by 2 and shifted by the
    // parent's position, that is (420, 520) in the world.
    EXPECT_TRUE(Harness::worldCentre(*node.node).fuzzyEquals({300 + 2 * 60, 400 + 2 * 60}));
    EXPECT_TRUE(h.tap(*node.node));
    EXPECT_TRUE(h.drag(*node.node, {0, -30}));
}

// ---------------------------------------------------------------- keys

TEST_F(TouchTest, TheBackKeyReachesKeyboardListeners) {
    auto layer = Node::create();
    // Neither the very low z nor the missing content size matters here: a key has no position, so
    // there is no hit to test.
    scene->addChild(layer, -1000);
    auto keys = EventListenerKeyboard::create();
    std::vector<std::string> seen;
    keys->onKeyReleased = [&](KeyCode code, Event& e) {
        seen.push_back(code == KeyCode::KEY_BACK ? "back up" : "other");
        EXPECT_EQ(e.getCurrentTarget(), layer.get());
    };
    keys->onKeyPressed = [&](KeyCode code, Event&) { seen.push_back("down"); };
    input().addEventListenerWithSceneGraphPriority(keys, layer.get());
    h.pressBack();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "back up"}));

    layer->removeFromParent();
    h.pressBack();
    // The count stays at 2 because the keyboard listener left together with its node.
    EXPECT_EQ(seen.size(), 2u);
}

// ---------------------------------------------------------------- custom events

TEST_F(TouchTest, CustomEventsGoByNameInPriorityOrderWithTheirData) {
    std::vector<std::string> seen;
    // Registered before "first" but given the higher number, so the expected order can only come
    // from the priorities.
    auto second = input().addCustomEventListener("netmsg_errortip", [&](EventCustom& e) {
        seen.push_back("second " + std::to_string(*e.getUserDataAs<int>()));
    }, 2);
    auto first = input().addCustomEventListener("netmsg_errortip", [&](EventCustom& e) {
        seen.push_back("first " + std::to_string(*e.getUserDataAs<int>()));
        // Asking for a type other than the one dispatched gives null. The int reads above
        // dereference without a check, so this event must be dispatched with an int.
        EXPECT_EQ(e.getUserDataAs<std::string>(), nullptr);
    }, 1);
    // The handle is kept so that this listener really is registered; its silence then shows that
    // events are matched by name.
    auto other = input().addCustomEventListener("other", [&](EventCustom&) { seen.push_back("other"); });
    input().dispatchCustomEvent("netmsg_errortip", 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 7", "second 7"}));

    // Stopping propagation keeps it from the later listeners.
    seen.clear();
    // Priority 0 puts it ahead of 1 and 2, so stopping here silences both.
    auto stopper = input().addCustomEventListener("netmsg_errortip", [&](EventCustom& e) {
        seen.push_back("stopper");
        e.stopPropagation();
    }, 0);
    input().dispatchCustomEvent("netmsg_errortip", 8);
    EXPECT_EQ(seen, (std::vector<std::string>{"stopper"}));

    // A dropped handle removes its listener; a dispatch with no listener is fine.
    seen.clear();
    stopper.reset();
    first.reset();
    input().dispatchCustomEvent("netmsg_errortip", 9);
    input().dispatchCustomEvent("nobody");
    EXPECT_EQ(seen, (std::vector<std::string>{"second 9"}));
}

TEST_F(TouchTest, CustomListenersBoundToANodeGoWithIt) {
    auto view = Node::create();
    scene->addChild(view);
    int heard = 0;
    input().addEventListenerWithSceneGraphPriority(EventListenerCustom::create("click", [&](EventCustom&) { ++heard; }),
                                                   view.get());
    // A listener that removes itself and adds another while the event is dispatched.
    Registration selfRemoving;
    Registration added;
    selfRemoving = input().addCustomEventListener("click", [&](EventCustom&) {
        selfRemoving.reset();
        added = input().addCustomEventListener("click", [&](EventCustom&) { heard += 100; });
    });
    input().dispatchCustomEvent("click");
    // Only the view's listener has counted: the one added during this dispatch does not hear the
    // event that was under way.
    EXPECT_EQ(heard, 1);
    view->removeFromParent();
    input().dispatchCustomEvent("click");
    // The view's listener and the self-removing one are gone, so just the added one runs: 1 + 100
    // = 101.
    EXPECT_EQ(heard, 101);
}

}  // namespace
}  // namespace platform
