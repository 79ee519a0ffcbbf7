/*
 * Covers the screen and counts strong accelerometer readings until there are enough. The sensor
 * runs from onEnter to onExit or to the last shake, while the count is kept if the node leaves and
 * enters again.
 */
#include "app/views/temple/TempleActionShake.h"

#include <cmath>

#include "platform/device/Accelerometer.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

TempleActionShake::TempleActionShake(std::function<void()> finished) : _finished(std::move(finished)) {
    setName("TempleActionShake");
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    auto picture = platform::Sprite::create(kPicture);
    picture->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
    addChild(picture);
}

TempleActionShake::~TempleActionShake() = default;

void TempleActionShake::onEnter() {
    Node::onEnter();
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](const platform::Touch&, platform::Event&) { return true; };
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    _sensor = platform::Accelerometer::current().enable(whileAlive([this](const platform::Acceleration& a) {
        if (_shakes >= kShakesToFinish) return;
        // The limit itself does not count: (0, -1, 0) is ignored, (0, -1.2, 0) is a shake. Each
        // strong reading counts by itself, with no pause needed between two.
        if (std::fabs(a.x) <= kStrong && std::fabs(a.y) <= kStrong && std::fabs(a.z) <= kStrong) return;
        if (++_shakes < kShakesToFinish) return;
        // The sensor registration is released before the owner hears, so the finish callback runs
        // with the sensor already let go.
        _sensor.reset();
        if (auto done = _finished) done();
    }));
}

void TempleActionShake::onExit() {
    _sensor.reset();
    Screen::onExit();
}
