/*
 * Types a text out character by character, then runs the click callback after a pause. start
 * schedules a timer for each character in advance; either the last of them or a touch that shows
 * the whole text at once sets _isSkiped and leads to delayRun_. From then on a touch runs the
 * callback without waiting for the pause.
 */
#include "app/components/TyperLayer.h"

#include "app/components/RichLabel.h"
#include "managers/GAudioManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"

namespace {

constexpr const char* kPauseKey = "typer.pause";

}  // namespace

std::shared_ptr<TyperLayer> TyperLayer::create(Params params) {
    auto layer = std::make_shared<TyperLayer>();
    layer->_params = std::move(params);
    layer->start();
    return layer;
}

void TyperLayer::start() {
    setContentSize(platform::Director::getInstance().getVisibleSize());
    _tf = platform::Label::createWithSystemFont("", "Arial", _params.fontsize, platform::Size(_params.width, 1000),
                                                _params.align);
    _tf->setAnchorPoint(_params.ancp);
    _tf->setPosition(_params.x, _params.y);
    _tf->setTextColor(platform::Color4B(_params.color, 255));
    addChild(_tf);

    _chars = RichLabel::stringToChar_(_params.text).first;
    // The typing and the listener are the layer's own, for its life: its schedules pause off
    // the stage and go on when it returns.
    std::string shown;
    for (size_t i = 0; i < _chars.size(); ++i) {
        shown += _chars[i];
        const bool last = i + 1 == _chars.size();
        const std::string key = "typer.char." + std::to_string(i + 1);
        _handlers.push_back(key);
        // Each timer carries its own copy of the text up to its character, so it sets the label
        // without relying on the timers before it. The first has no delay, the third waits twice
        // kCharDelay.
        scheduleOnce(whileAliveForLife([this, shown, last](float) {
                         _tf->setString(shown);
                         if (!last) return;
                         _isSkiped = true;
                         _handlers.clear();
                         delayRun_();
                     }),
                     static_cast<float>(i) * kCharDelay, key);
    }

    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        const platform::Vec2 local = convertToNodeSpace(touch.getLocation());
        const platform::Size size = getContentSize();
        // A touch outside the layer is not claimed, so it is not swallowed either.
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        onTouchBegan();
        return true;
    });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void TyperLayer::delayRun_() {
    // The pause is scheduled once in the layer's life.
    if (_canDelay) return;
    _canDelay = true;
    scheduleOnce(whileAliveForLife([this](float) {
                     auto go = _params.click;  // a copy: the owner removes the layer in it
                     if (go) go();
                 }),
                 kPause, kPauseKey);
}

void TyperLayer::showAll_() {
    // A character timer left running would put a shorter text back over the full one.
    for (const std::string& key : _handlers) unschedule(key);
    _handlers.clear();
    unschedule(kPauseKey);
    _tf->setString(_params.text);
    delayRun_();
}

void TyperLayer::onTouchBegan() {
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(nullptr);
    if (_isSkiped) {
        if (!_params.click) return;
        // Stops the waiting pause, which would otherwise run the callback a second time.
        unschedule(kPauseKey);
        auto go = _params.click;
        go();
        return;
    }
    _isSkiped = true;
    showAll_();
}
