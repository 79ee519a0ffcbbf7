#include "app/utility/ProgressBar.h"

#include <cmath>

#include "app/utility/lazy.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"

namespace {

constexpr int kBackgroundOrder = 0, kMiddleOrder = 1, kFrontOrder = 2, kLabelOrder = 5;
constexpr double kSecondsPerPoint = 0.005;

std::shared_ptr<platform::ProgressTimer> makeBar(const std::string& image, platform::Vec2 offset) {
    auto bar = platform::ProgressTimer::create(platform::Sprite::create(image));
    bar->setType(platform::ProgressTimer::Type::Bar);
    // Grows along x only, from its left end.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(offset);
    return bar;
}

}  // namespace

std::shared_ptr<ProgressBar> ProgressBar::create(Options options) {
    auto bar = std::make_shared<ProgressBar>();
    if (!options.beh.empty()) {
        bar->_background = platform::Sprite::create(options.beh);
        bar->addChild(bar->_background, kBackgroundOrder);
    }
    if (!options.mid.empty()) {
        bar->_middle = makeBar(options.mid, options.oft);
        bar->addChild(bar->_middle, kMiddleOrder);
    }
    bar->_front = makeBar(options.pre, options.oft);
    bar->addChild(bar->_front, kFrontOrder);
    bar->_value = options.value;
    bar->_callback = std::move(options.func);
    if (options.value != 0) bar->resetValue(options.value);
    return bar;
}

std::shared_ptr<ProgressBar> ProgressBar::create() { return create(Options{}); }

void ProgressBar::setValue(double target, std::optional<double> duration, bool instant) {
    double to = std::ceil(target);
    double distance = std::abs(to - _value);
    if (!(distance > 0)) return;
    double seconds = duration.value_or(kSecondsPerPoint * distance);
    if (instant) {
        setPercent(to);
        return;
    }
    auto from = static_cast<float>(_value);
    // The bars are children of this bar, so the end check holds it weakly: a bar that is
    // let go while animating is simply gone. The fill is the bar's own action, for its life.
    _front->stopAllActions();
    _front->runAction(platform::Sequence::create(
        {platform::ProgressFromTo::create(static_cast<float>(seconds), from, static_cast<float>(to)),
         platform::CallFunc::create(whileAliveForLife([this] { endCheck(); }))}));
    if (_middle) {
        _middle->stopAllActions();
        _middle->runAction(
            platform::ProgressFromTo::create(static_cast<float>(seconds * 2), from, static_cast<float>(to)));
    }
    _value = to;
}

void ProgressBar::setPercent(double percent) {
    _value = percent;
    resetValue(percent);
}

void ProgressBar::resetValue(double percent) {
    auto p = static_cast<float>(percent);
    // A drawing at once replaces any change under way, which then reports nothing.
    _front->stopAllActions();
    _front->setPercentage(p);
    if (_middle) {
        _middle->stopAllActions();
        _middle->setPercentage(p);
    }
}

void ProgressBar::endCheck() {
    if (!_callback) return;
    // Copied: the callback may set a new callback or drop this bar.
    Callback callback = _callback;
    if (_value >= 100) callback("full");
    else if (_value <= 0) callback("empty");
}

void ProgressBar::setTxt(const std::string& text) {
    if (_label) _label->removeFromParent();
    _label = lazy::newLabel(text, 13);
    float room = _background ? _background->getContentSize().height : 0;
    _label->setPosition(0, (room - _label->getContentSize().height) * 0.2f);
    addChild(_label, kLabelOrder);
}

void ProgressBar::setGlobalZOrder(float z) {
    if (_background) _background->setGlobalZOrder(z - 2);
    if (_middle) _middle->setGlobalZOrder(z - 1);
    _front->setGlobalZOrder(z);
}

void ProgressBar::setAlpha(uint8_t alpha) {
    if (_background) _background->setOpacity(alpha);
    _front->setOpacity(alpha);
    if (_middle) _middle->setOpacity(alpha);
}
