/*
 * Three pictures and a title are stacked as children, and two things are kept in step over them:
 * which picture is visible, settled in show(), and how large the pictures are, settled in
 * fitRenderers(). Loading a picture touches both, since a new picture can change the button's size
 * and what can be shown for the current look. Press state changes from the widget base only pick a
 * look. A release raises the sound event and then hands over to the base.
 */
#include "platform/ui/Button.h"

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/WidgetImage.h"

namespace platform::ui {

std::shared_ptr<Button> Button::create() { return std::make_shared<Button>(); }

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    auto b = create();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

Button::Button()
    : _normal(WidgetImage::create()), _pressed(WidgetImage::create()), _disabled(WidgetImage::create()),
      _title(Label::create()) {
    for (auto& r : {_normal, _pressed, _disabled}) {
        // With the anchor at the corner the pictures cover the button from its origin; z -1 keeps
        // them below the title at 1.
        r->setAnchorPoint(Vec2(0, 0));
        addChild(r, -1);
    }
    _title->setFontSize(kDefaultTitleFontSize);
    addChild(_title, 1);
    setTouchEnabled(true);
    show(Look::Normal);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

// An empty name and a failed load both return false, but only the failed load goes on to settle
// size and look again.
bool Button::loadTextureNormal(const std::string& image) {
    if (image.empty()) return false;
    bool found = _normal->load(image);
    adoptNormalSize();
    show(_look);
    return found;
}

bool Button::loadTexturePressed(const std::string& image) {
    if (image.empty()) return false;
    bool found = _pressed->load(image);
    fitRenderers();
    // The look stays the same, but whether it has a picture of its own may have changed, so
    // visibility is worked out again.
    show(_look);
    return found;
}

bool Button::loadTextureDisabled(const std::string& image) {
    if (image.empty()) return false;
    bool found = _disabled->load(image);
    fitRenderers();
    show(_look);
    return found;
}

const std::string& Button::getNormalFile() const { return _normal->getResourceName(); }
const std::string& Button::getPressedFile() const { return _pressed->getResourceName(); }
const std::string& Button::getDisabledFile() const { return _disabled->getResourceName(); }

void Button::setScale9Enabled(bool enabled) {
    _scale9 = enabled;
    for (auto& r : {_normal, _pressed, _disabled}) r->setScale9Enabled(enabled);
    fitRenderers();
}

void Button::setCapInsets(const Rect& insets) {
    for (auto& r : {_normal, _pressed, _disabled}) r->setCapInsets(insets);
}

void Button::setTitleText(const std::string& text) {
    _title->setString(text);
    fitRenderers();
}

const std::string& Button::getTitleText() const { return _title->getString(); }

void Button::setTitleColor(const Color3B& color) {
    // The title's alpha is read back and kept, as a Color3B carries none.
    Color4B c = _title->getTextColor();
    _title->setTextColor(Color4B(color, c.a));
}

Color3B Button::getTitleColor() const { return _title->getTextColor().rgb(); }

void Button::setTitleFontSize(float size) {
    _title->setFontSize(size);
    fitRenderers();
}

float Button::getTitleFontSize() const { return _title->getFontSize(); }

void Button::setTitleFontName(const std::string& name) {
    _title->setFontName(name);
    fitRenderers();
}

const std::string& Button::getTitleFontName() const { return _title->getFontName(); }

void Button::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    // Turning this on takes the normal picture's size at once, without waiting for the next load.
    if (ignore) adoptNormalSize();
}

// Either the button takes the size of its normal picture or, with a size of its own or no picture
// yet, the pictures are fitted to the button.
void Button::adoptNormalSize() {
    if (isIgnoreContentAdaptWithSize() && _normal->hasImage())
        adoptContentSize(_normal->getImageSize());
    else
        fitRenderers();
}

void Button::fitRenderers() {
    Size size = getContentSize();
    for (auto& r : {_normal, _pressed, _disabled}) r->setContentSize(size);
    // A 200 by 80 button puts the title at (100, 40).
    _title->setPosition(size.width / 2, size.height / 2);
}

void Button::onSizeChanged() {
    Widget::onSizeChanged();
    fitRenderers();
}

// Exactly one of the three pictures ends up visible, with the normal one as the fallback. The
// requested look is stored even when its picture is missing, so a picture loaded later can still
// appear for it.
void Button::show(Look look) {
    _look = look;
    bool pressed = look == Look::Pressed && _pressed->hasImage();
    bool disabled = look == Look::Disabled && _disabled->hasImage();
    _pressed->setVisible(pressed);
    _disabled->setVisible(disabled);
    _normal->setVisible(!pressed && !disabled);
    // A button without a disabled picture shows its normal one in grey.
    bool grey = look == Look::Disabled && !disabled;
    // Set on every call, so that leaving the disabled look also takes the grey away again.
    _normal->setProgram(grey ? Program::Grey : Program::Normal, true);
}

// Relies on show() keeping a single picture visible; the normal one is the answer when neither of
// the others is.
WidgetImage* Button::getShownRenderer() const {
    if (_pressed->isVisible()) return _pressed.get();
    if (_disabled->isVisible()) return _disabled.get();
    return _normal.get();
}

bool Button::isDrawnGrey() const { return _normal->isVisible() && _normal->getProgram() == Program::Grey; }

void Button::onPressStateChangedToNormal() { show(Look::Normal); }
void Button::onPressStateChangedToPressed() { show(Look::Pressed); }
void Button::onPressStateChangedToDisabled() { show(Look::Disabled); }

void Button::releaseUpEvent() {
    Director::getInstance().getEventDispatcher().dispatchCustomEvent(kClickSoundEvent, static_cast<Node*>(this));
    Widget::releaseUpEvent();
}

}  // namespace platform::ui
