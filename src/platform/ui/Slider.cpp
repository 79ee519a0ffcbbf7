/*
 * Shows a whole-number value from 0 to _maxPercent as a bar, a progress fill and a ball. Touches
 * go through slideTo, which turns the finger's place into a value, stores it with setPercent and
 * tells the listener if it changed; setPercent called from code sends no event. layoutParts
 * derives the fill and the ball's place from the value and the size, so it has to run after either
 * changes.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Touch.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/WidgetImage.h"

namespace platform::ui {

std::shared_ptr<Slider> Slider::create() { return std::make_shared<Slider>(); }

std::shared_ptr<Slider> Slider::create(const std::string& bar, const std::string& ball) {
    auto s = create();
    s->loadBarTexture(bar);
    s->loadSlidBallTextures(ball);
    return s;
}

Slider::Slider()
    : _bar(WidgetImage::create()), _progress(LoadingBar::create()), _ball(Node::create()),
      _ballNormal(WidgetImage::create()), _ballPressed(WidgetImage::create()), _ballDisabled(WidgetImage::create()) {
    _bar->setAnchorPoint(Vec2(0, 0));
    // The negative orders draw the bar first, then the fill, then the ball, all behind children
    // added at the default order.
    addChild(_bar, -3);
    _progress->setAnchorPoint(Vec2(0, 0));
    _progress->ignoreContentAdaptWithSize(false);
    addChild(_progress, -2);
    addChild(_ball, -1);
    for (auto& part : {_ballNormal, _ballPressed, _ballDisabled}) {
        part->setAnchorPoint(Vec2(0.5f, 0.5f));
        _ball->addChild(part);
    }
    setTouchEnabled(true);
    layoutParts();
    refreshBall();
}

void Slider::loadBarTexture(const std::string& image) {
    if (image.empty()) return;
    _bar->load(image);
    // Either the slider takes the size of the bar's image, or the bar is stretched to the slider's
    // own size.
    if (isIgnoreContentAdaptWithSize())
        adoptContentSize(_bar->getImageSize());
    else
        layoutParts();
}

void Slider::loadProgressBarTexture(const std::string& image) {
    _progress->loadTexture(image);
    layoutParts();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled) {
    auto load = [](const std::shared_ptr<WidgetImage>& part, const std::string& image) {
        // An empty name leaves that part's present image as it is.
        if (image.empty()) return;
        part->load(image);
        part->setContentSize(part->getImageSize());
    };
    load(_ballNormal, normal);
    load(_ballPressed, pressed);
    load(_ballDisabled, disabled);
    refreshBall();
}

void Slider::setScale9Enabled(bool enabled) {
    _bar->setScale9Enabled(enabled);
    _progress->setScale9Enabled(enabled);
    layoutParts();
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, _maxPercent);
    layoutParts();
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, because layoutParts divides by it.
    _maxPercent = std::max(1, maxPercent);
    // The value is clamped again but not rescaled: 80 becomes 50 under a new maximum of 50, while
    // 50 stays 50 when the maximum goes from 100 to 200 and the ball moves back to a quarter.
    setPercent(_percent);
}

Vec2 Slider::getBallPosition() const { return _ball->getPosition(); }

void Slider::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore && _bar->hasImage()) adoptContentSize(_bar->getImageSize());
}

void Slider::onSizeChanged() {
    Widget::onSizeChanged();
    layoutParts();
}

void Slider::layoutParts() {
    Size size = getContentSize();
    _bar->setContentSize(size);
    _progress->setContentSize(size);
    // A value of 25 with a maximum of 50 on a slider 200 wide gives 0.5: the fill is set to 50 and
    // the ball's centre to x = 100.
    float fraction = static_cast<float>(_percent) / static_cast<float>(_maxPercent);
    _progress->setPercent(fraction * 100.0f);
    _ball->setPosition(size.width * fraction, size.height / 2);
}

// Exactly one ball image is visible. Disabled outranks pressed, and a state without an image of
// its own falls back to the normal one.
void Slider::refreshBall() {
    bool disabled = !isBright();
    bool pressed = !disabled && isHighlighted() && _ballPressed->hasImage();
    bool showDisabled = disabled && _ballDisabled->hasImage();
    _ballPressed->setVisible(pressed);
    _ballDisabled->setVisible(showDisabled);
    _ballNormal->setVisible(!pressed && !showDisabled);
}

void Slider::slideTo(Vec2 worldPoint) {
    float width = getContentSize().width;
    if (!(width > 0)) return;
    float x = convertToNodeSpace(worldPoint).x;
    // Rounds to the nearest whole value: x = 51 on a width of 200 with a maximum of 10 is 2.55, so
    // 3. A finger beyond either end gives 0 or the maximum.
    int percent = static_cast<int>(std::lround(std::clamp(x / width, 0.0f, 1.0f) * _maxPercent));
    if (percent == _percent) return;
    setPercent(percent);
    if (auto callback = _callback) callback(this, EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    slideTo(touch.getLocation());
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    // Checked on each move because the slider may be disabled during a touch, for instance by its
    // own listener.
    if (isEnabled()) slideTo(touch.getLocation());
}

}  // namespace platform::ui
