/*
 * Feeds the x of each touch to the swipe counter and draws the finger's path as dots on a separate
 * node. When the counter reports a stroke, counted clears the trace or ends the action. _done is
 * set with the last stroke, after which touches neither draw nor finish again.
 */
#include "app/views/temple/TempleActionMove.h"

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

TempleActionMove::TempleActionMove(std::function<void()> finished) : _finished(std::move(finished)) {
    setName("TempleActionMove");
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    auto picture = platform::Sprite::create(kPicture);
    picture->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
    addChild(picture);
    _trace = platform::Node::create();
    addChild(_trace, 1);
}

TempleActionMove::~TempleActionMove() = default;

size_t TempleActionMove::traceDots() const { return _trace ? _trace->getChildren().size() : 0; }

void TempleActionMove::onEnter() {
    Node::onEnter();
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        _counter.began(touch.getLocation().x);
        dot(touch.getLocation());
        return true;
    });
    listener->onTouchMoved = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        // The dot comes before the count, so the point that completes the second or third stroke
        // is cleared with the rest of the trace.
        dot(touch.getLocation());
        if (_counter.moved(touch.getLocation().x)) counted();
    });
    listener->onTouchEnded = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        if (_counter.ended(touch.getLocation().x)) counted();
    });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void TempleActionMove::dot(platform::Vec2 at) {
    if (_done || !_trace) return;
    auto made = platform::Sprite::create(kDot);
    // The touch location serves directly as a position in the trace node, which fits while the
    // layer and the trace stay unscaled at the origin.
    made->setPosition(at);
    made->setOpacity(128);
    _trace->addChild(made);
}

void TempleActionMove::counted() {
    if (_done) return;
    if (_counter.count() >= 2 && _trace) _trace->removeAllChildren();
    if (!_counter.finished()) return;
    _done = true;
    // Calling through a copy keeps the function alive even if the owner drops this action during
    // the call.
    if (auto done = _finished) done();
}
