/*
 * Places the slots' holders on an ellipse and turns them together by changing one shared angle,
 * `_currentAngle`, which is added to each slot's fixed base angle. Drag moves and rotation ticks
 * change that angle and then call updateView, which derives position, depth and scale and writes
 * each slot's wrapped angle back. nearestSlot and scrollToIndex read these written angles, so
 * updateView must have run after the last change. On release the nearest slot goes to
 * scrollToIndex, whose ticks run scrollUpdate until snap takes out the overshoot.
 */
#include "app/components/UICircleScrollView.h"

#include <cmath>
#include <numbers>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"

namespace {

// Brings an angle into one turn from 0. fmod keeps the sign of its argument, so a negative
// remainder needs the extra turn: -30 becomes 330.
double wrap(double angle) {
    double a = std::fmod(angle, 360);
    return a < 0 ? a + 360 : a;
}

double tanDegrees(double degrees) { return std::tan(degrees * std::numbers::pi / 180); }

}  // namespace

std::shared_ptr<UICircleScrollView> UICircleScrollView::create(const Params& params) {
    auto view = std::make_shared<UICircleScrollView>();
    view->build(params);
    return view;
}

// Solves the ellipse with y = t * x, then puts the signs of the quadrant back. With a = 240, b =
// 160 and 45 degrees, t is 1 and x and y are both about 133.1. The two vertical directions are
// answered first because the tangent has no finite value there.
platform::Vec2 UICircleScrollView::getCirclePos(double a, double b, double angle) {
    const double theta = wrap(angle);
    if (theta == 90) return {0, static_cast<float>(b)};
    if (theta == 270) return {0, static_cast<float>(-b)};
    double sx = 1, sy = 1, t = 0;
    if (theta < 90) {
        t = tanDegrees(theta);
    } else if (theta < 180) {
        sx = -1, t = tanDegrees(std::fabs(180 - theta));
    } else if (theta < 270) {
        sx = -1, sy = -1, t = tanDegrees(std::fabs(180 - theta));
    } else {
        sy = -1, t = tanDegrees(theta);
    }
    const double x = sx * a * b / std::sqrt(b * b + a * a * t * t);
    // In the last quadrant t is negative, so the absolute value is needed to leave the sign to sy
    // alone.
    const double y = sy * std::fabs(t * x);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void UICircleScrollView::build(const Params& params) {
    _params = params;
    setColor4B(platform::Color4B(255, 0, 0, 0));
    setContentSize(params.viewRect.size);
    _panel = platform::LayerColor::create(platform::Color4B(255, 255, 0, 0), params.viewRect.size.width,
                                          params.viewRect.size.height);
    _panel->setAnchorPoint(platform::Vec2(0, 0));
    _panel->setPosition(params.viewRect.origin);
    addChild(_panel);
    const int n = std::max(0, params.count);
    for (int i = 1; i <= n; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        // A list shorter than the count is filled up by the even spacing: with 5 slots the
        // defaults are 270, 342, 414 and so on, which puts slot 1 at the front.
        _angles.push_back(at < params.circleAngle.size() ? params.circleAngle[at] : kFront + 360.0 / n * (i - 1));
        Slot slot;
        slot.holder = platform::Node::create();
        _panel->addChild(slot.holder);
        _itemList.push_back(slot);
    }
    // Fills in the slots' angles and indices before a touch can ask for the nearest one.
    updateView();

    auto listener = platform::EventListenerTouch::create();
    // The wheel's own listener, for its life: a wheel taken off the stage and put back turns again.
    listener->onTouchBegan = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        auto* view = this;
        const platform::Vec2 local = view->_panel->convertToNodeSpace(touch.getLocation());
        const platform::Size size = view->_panel->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        // The hit test uses the panel's space, but the drag is measured in world x, as in the move
        // handler.
        view->_touchX = touch.getLocation().x;
        return true;
    });
    listener->onTouchMoved = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        const float x = touch.getLocation().x;
        // One unit of horizontal drag turns the wheel by scrollSpeed degrees.
        _currentAngle = wrap(_currentAngle + (x - _touchX) * _params.scrollSpeed + 360);
        _touchX = x;
        updateView();
    });
    listener->onTouchEnded = whileAliveForLife([this](const platform::Touch&, platform::Event&) {
        // With no slot there is none nearest the front, and nothing to turn.
        if (const int slot = nearestSlot(); slot > 0) scrollToIndex(slot);
    });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                 _panel.get());
}

void UICircleScrollView::addItem(const platform::NodePtr& node, int slot) {
    // Slots count from 1; a null node or a slot out of range is ignored.
    if (!node || slot < 1 || slot > static_cast<int>(_itemList.size())) return;
    _itemList[static_cast<size_t>(slot - 1)].holder->addChild(node);
}

void UICircleScrollView::updateView() {
    const double a = _params.cricleWidth, b = _params.cricleHeight, H = _params.scrollMaxHeight;
    const platform::Size size = _params.viewRect.size;
    for (size_t i = 0; i < _itemList.size(); ++i) {
        const double theta = _angles[i] + _currentAngle;
        const platform::Vec2 point = getCirclePos(a, b, theta);
        double x = point.x, y = point.y;
        // Flattens the ellipse to the slant: y runs from -b to b, v from -H to H.
        const double v = H * y / b;
        // The back slots stand closer together.
        if (y > 0 && std::fabs(x) > 60) {
            // The squeeze starts at 60 and fades out towards the ellipse's end, so nothing jumps
            // at either limit. With a = 240, x = 150 gives d = 90, r = 180 and a new x of 60 + 90
            // * 0.75 = 127.5, while x = 240 stays. An `a` of 60 or less never gets here, so r is
            // not zero.
            const double c = std::copysign(60.0, x), r = a - 60, d = x - c;
            x = c + d * (0.5 + 0.5 * std::fabs(d) / r);
        }
        Slot& slot = _itemList[i];
        slot.holder->setPosition(static_cast<float>(size.width / 2 + x), static_cast<float>(size.height / 2 + v - 28));
        // A lower y means nearer: with b = 160 the front gets 1160 and the back 840.
        slot.holder->setLocalZOrder(static_cast<int>(1000 - y));
        // The front (v = -H) has scale 1 and the middle 0.5; the back would reach 0 and is held at
        // 0.4.
        slot.holder->setScale(static_cast<float>(std::max(0.4, 1 - (v + H) / (2 * H))));
        slot._sAngle = wrap(theta + 360);
        slot._sIndex = static_cast<int>(i) + 1;
    }
}

// Returns the slot with the shortest way to the front, or 0 without slots; on a tie the lower slot
// wins.
int UICircleScrollView::nearestSlot() const {
    int best = 0;
    double bestDistance = 0;
    for (const Slot& slot : _itemList) {
        double distance = std::fabs(kFront - slot._sAngle);
        // Below 90 the shorter way leads through 0: an angle of 30 is 240 away directly but only
        // 120 the other way.
        if (slot._sAngle < 90) distance = 360 - distance;
        if (best == 0 || distance < bestDistance) {
            best = slot._sIndex;
            bestDistance = distance;
        }
    }
    return best;
}

void UICircleScrollView::scrollToIndex(int slot) {
    // A request during a turn is dropped, so the direction and the remaining angle belong to one
    // turn at a time.
    if (slot < 1 || slot > static_cast<int>(_itemList.size()) || _turning) return;
    const double angle = _itemList[static_cast<size_t>(slot - 1)]._sAngle;
    if (angle == kFront) return;
    if (angle < 90 || angle > 270) {
        _autoScrollDir = 1;
        // The remaining way down to 270, also across 0: 342 gives 432 mod 180 = 72, and 30 gives
        // 120.
        _autoScrollAngle = std::fmod(angle + 90, 180);
    } else {
        _autoScrollDir = -1;
        // From 90 to 270 the angle has to grow instead: 200 leaves 70 to go.
        _autoScrollAngle = kFront - angle;
    }
    _turning = true;
    schedule(whileAlive([this](float dt) { scrollUpdate(dt); }), kTick, -1, 0, kTickKey);
}

void UICircleScrollView::scrollUpdate(float dt) {
    // At speed 1 a tick of exactly kTick turns 8 degrees. A longer dt adds little (0.05 gives
    // 8.32), so the length of a turn depends mainly on the number of ticks.
    const double step = 8 * _params.scrollSpeed * (1 + (dt - kTick));
    _currentAngle = wrap(_currentAngle - _autoScrollDir * step);
    _autoScrollAngle -= step;
    if (_autoScrollAngle > 0) {
        updateView();
        return;
    }
    _autoScrollAngle = 0;
    // The last step may have gone past the target, so snap comes before the final redraw.
    snap();
    updateView();
    unschedule(kTickKey);
    _turning = false;
}

void UICircleScrollView::snap() {
    if (_itemList.empty()) return;
    const double q = 360.0 / static_cast<double>(_itemList.size());
    // Rounds back against the direction of travel, to a multiple of the slot spacing. With 5
    // slots, a turn from 10 that brings slot 2 to the front runs 11 ticks down to 282; rounding up
    // gives 288, and 342 + 288 is 270 after wrapping. The result may be 360 itself, which
    // updateView wraps for the slots.
    _currentAngle = _autoScrollDir == 1 ? std::ceil(_currentAngle / q) * q : std::floor(_currentAngle / q) * q;
}

void UICircleScrollView::onExit() {
    unschedule(kTickKey);
    // Without this reset a turn cut short would make scrollToIndex refuse every later request.
    _turning = false;
    Screen::onExit();
}
