/*
 * Drives a button with simulated touches and checks what its listeners report. The fixture's
 * touch, click and sound listeners all append to one log, so a test can compare the order of
 * events across the three as well as their number. Touches enter through the harness or straight
 * through the event dispatcher when a test needs control over each step. The remaining tests
 * change the button's surroundings, such as its parent, what lies behind it or its own lifetime,
 * and tap again.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/WidgetImage.h"
#include "support/Harness.h"

namespace platform::ui {
namespace {

using test::Harness;
using TE = Widget::TouchEventType;

class ButtonTest : public ::testing::Test {
protected:
    // The button must be in the running scene before a tap can find it. At 100 by 50 around (320,
    // 480) it gives the tests known edges to aim at.
    ButtonTest() {
        scene = harness.runScene();
        button = Button::create("ui/btn_n.png", "ui/btn_p.png");
        button->setContentSize(Size(100, 50));
        button->setPosition(320, 480);
        scene->addChild(button);
        button->addTouchEventListener([this](Widget*, TE e) { log.push_back(name(e)); });
        button->addClickEventListener([this](Widget*) { log.push_back("click"); });
        sound = harness.director().getEventDispatcher().addCustomEventListener(
            Button::kClickSoundEvent, [this](EventCustom& e) {
                // The event carries a Node pointer as its data. A missing or different sender is
                // logged as "sound?", which makes an exact comparison of the log fail instead of
                // passing unnoticed.
                auto sender = e.getUserDataAs<Node*>();
                log.push_back(sender && *sender == button.get() ? "sound" : "sound?");
            });
    }

    static std::string name(TE e) {
        switch (e) {
            case TE::BEGAN: return "began";
            case TE::MOVED: return "moved";
            case TE::ENDED: return "ended";
            case TE::CANCELED: return "canceled";
        }
        return "";
    }
    Vec2 centre() const { return Harness::worldCentre(*button); }

    // Destruction runs from the bottom up: the sound registration goes before the log its listener
    // writes to, and the harness goes last.
    Harness harness;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Button> button;
    std::vector<std::string> log;
    Registration sound;
};

TEST_F(ButtonTest, ATapClicksOnceWithTheSoundFirst) {
    EXPECT_TRUE(harness.tap(*button));
    EXPECT_EQ(log, (std::vector<std::string>{"began", "sound", "ended", "click"}));
}

TEST_F(ButtonTest, DragsBeyondTheThresholdCancelTheClickAndSmallOnesDoNot) {
    struct Case {
        Vec2 delta;
        bool clicks;
    };
    // The cases sit one unit either side of the limit, sideways and vertically; a move of exactly
    // the limit is left open.
    const float d = Widget::kClickCancelDistance;
    for (Case c : {Case{{d - 1, 0}, true}, Case{{0, -(d - 1)}, true}, Case{{d + 1, 0}, false}, Case{{0, d + 1}, false}}) {
        log.clear();
        harness.drag(centre(), centre() + c.delta);
        bool clicked = std::find(log.begin(), log.end(), "click") != log.end();
        EXPECT_EQ(clicked, c.clicks) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(log.back(), c.clicks ? "click" : "canceled");
    }
    // Out and back in: once the touch went beyond the threshold it stays a drag.
    log.clear();
    // The touch ends where it began, so its start and end alone look like a tap. It can be
    // cancelled only because the button remembers the excursion of 40.
    auto& input = harness.director().getEventDispatcher();
    input.touchBegan(centre());
    input.touchMoved(centre() + Vec2(40, 0));
    input.touchMoved(centre());
    input.touchEnded(centre());
    EXPECT_EQ(log.back(), "canceled");
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ATouchOutsideOrOnADisabledButtonDoesNothing) {
    // Half the width is 50, so 60 to the right of the centre is 10 past the edge.
    EXPECT_FALSE(harness.tap(centre() + Vec2(60, 0)));
    button->setEnabled(false);
    EXPECT_FALSE(harness.tap(*button));
    EXPECT_TRUE(log.empty());
    // No disabled picture: the normal one is drawn grey.
    EXPECT_TRUE(button->isDrawnGrey());
    button->setEnabled(true);
    EXPECT_FALSE(button->isDrawnGrey());
    button->setVisible(false);
    EXPECT_FALSE(harness.tap(*button));
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, ThePressedLookAndZoomLastWhileHeld) {
    button->setScale(2);
    button->setZoomScale(0.95f);
    auto& input = harness.director().getEventDispatcher();
    input.touchBegan(centre());
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getShownRenderer()->getResourceName(), "ui/btn_p.png");
    // The zoom multiplies the button's own scale instead of replacing it: 2 x 0.95 = 1.9. The
    // release must bring back 2, not 1.
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.9f);
    input.touchEnded(centre());
    EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
    EXPECT_EQ(button->getShownRenderer()->getResourceName(), "ui/btn_n.png");
    EXPECT_EQ(log.back(), "click");
}

TEST_F(ButtonTest, SwallowingKeepsTheTouchFromWhatIsBehindAndPassThroughShares) {
    // The layer covers the whole design area one level below the button, so a tap on the button
    // also falls on it.
    auto behind = LayerColor::create(Color4B(0, 0, 0, 0), 640, 960);
    scene->addChild(behind, -1);
    int behindBegan = 0;
    auto listener = EventListenerTouch::create();
    // Counts the touch and returns true to claim it; the comma operator does both in one
    // expression.
    listener->onTouchBegan = [&](const Touch&, Event&) { return ++behindBegan, true; };
    harness.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, behind.get());

    harness.tap(*button);
    EXPECT_EQ(behindBegan, 0);
    button->setSwallowTouches(false);
    log.clear();
    harness.tap(*button);
    EXPECT_EQ(behindBegan, 1);
    EXPECT_EQ(log.back(), "click");
}

TEST_F(ButtonTest, AClickHandlerMayRemoveItsButton) {
    std::weak_ptr<Button> weak = button;
    // Taken now because the handler clears the button member, after which centre() would
    // dereference a null pointer.
    Vec2 at = centre();
    button->addClickEventListener([this](Widget* w) {
        w->removeFromParent();
        // With the parent's reference gone too, this drops the test's own while the button is
        // still in the middle of its click. The tap has to finish regardless, and afterwards
        // nothing may keep the button alive.
        button.reset();
    });
    harness.tap(at);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(harness.tap(at));
}

TEST_F(ButtonTest, AButtonAddedAgainAfterACleanupStillTakesTouches) {
    // The fixture's shared pointer keeps the button alive while it has no parent.
    button->removeFromParent();  // with cleanup: the node's listeners go
    scene->addChild(button);
    harness.tap(*button);
    EXPECT_EQ(log.back(), "click");
}

TEST_F(ButtonTest, AWidgetInsideADisabledPanelTakesNoTouch) {
    auto panel = Widget::create();
    button->removeFromParent();
    panel->addChild(button);
    scene->addChild(panel);
    // The button itself stays enabled; its parent's state alone must block the touch, and the
    // empty log shows that not even "began" was sent.
    panel->setEnabled(false);
    EXPECT_FALSE(harness.tap(*button));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace platform::ui
