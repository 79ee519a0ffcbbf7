/*
 * Draws a button by rebuilding its image and caption from stored settings, and turns touches into
 * two callbacks. Changes of state and touch steps go through rebuild, which knows nothing of the
 * selected and disabled flags: its callers choose the image and the caption style. Colour,
 * outline, anchor and text setters store their value for later rebuilds and also apply it to what
 * is drawn now. A touch is accepted by began, may redraw on moves, and ends either in a reset or
 * in the callbacks.
 */
#include "app/components/UISelectButton.h"

#include <algorithm>

#include "managers/GAudioManager.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"

namespace {

platform::Color4B opaque(platform::Color3B c) { return platform::Color4B(c.r, c.g, c.b, 255); }

// The rectangle of a node's content in world space (the views here are never turned).
platform::Rect worldRect(const platform::Node& node) {
    const platform::Size size = node.getContentSize();
    const platform::Vec2 a = node.convertToWorldSpace(platform::Vec2(0, 0));
    const platform::Vec2 b = node.convertToWorldSpace(platform::Vec2(size.width, size.height));
    // A negative scale swaps the two corners, so the smaller coordinates give the origin and the
    // differences are taken as absolute.
    return platform::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

}  // namespace

// The first look and the touch registration wait until a shared_ptr owns the button, because
// shared_from_this cannot work inside the constructor.
std::shared_ptr<UISelectButton> UISelectButton::create(Params params, Callback clickedCallback) {
    auto button = std::make_shared<UISelectButton>(std::move(params), std::move(clickedCallback));
    button->rebuild(button->_normalImg, false);
    button->registerTouch();
    return button;
}

UISelectButton::UISelectButton(Params params, Callback clickedCallback)
    : _normalImg(std::move(params.normalImg)),
      _moveImg(std::move(params.moveImg)),
      _downImg(std::move(params.downImg)),
      _disableImg(std::move(params.disableImg)),
      _label(std::move(params.label)),
      _labelColorNormal(params.labelColorNormal),
      _labelColorSelect(params.labelColorSelect),
      _labelFontFamily(std::move(params.labelFontFamily)),
      _labelSizeNormal(params.labelSizeNormal),
      _labelSizeSelect(params.labelSizeSelect),
      _labelAddX(params.labelAddX),
      _labelAddY(params.labelAddY),
      _labelAnchorPoint(params.labelAnchorPoint),
      _addSize(params.addSize),
      _sizeParam(params.size),
      _clickedCallback(std::move(clickedCallback)) {
    // The image's own anchor, which every look keeps until the owner sets another.
    _anchorpoint = platform::Scale9Sprite::create()->getAnchorPoint();
}

UISelectButton::~UISelectButton() = default;

void UISelectButton::rebuild(const std::string& image, bool selectCaption) {
    // The caption is a child of the image and leaves with it.
    if (_btnSprite) _btnSprite->removeFromParent();
    auto sprite = platform::Scale9Sprite::create(image);
    const platform::Size natural = sprite->getOriginalSize();
    // Read anew for each image, so looks may differ in size: a 100 x 40 image with an addSize of
    // 10 x 0 is drawn at 110 x 40.
    _size = platform::Size(natural.width + _addSize.width, natural.height + _addSize.height);
    sprite->setContentSize(_size);
    sprite->setAnchorPoint(_anchorpoint);
    addChild(sprite);
    _btnSprite = sprite;
    // Cleared before the early return below, so that a button without a caption keeps no pointer
    // to an old one and the setters skip it.
    _labelTTF.reset();
    _captionSelected = selectCaption;
    if (!_label) return;
    auto caption = platform::Label::createWithSystemFont(*_label, _labelFontFamily,
                                                         selectCaption ? _labelSizeSelect : _labelSizeNormal);
    caption->setHorizontalAlignment(platform::TextHAlignment::Center);
    caption->setAnchorPoint(_labelAnchorPoint);
    // Relative to the image's lower left corner, so the caption moves with the image whatever its
    // anchor.
    caption->setPosition(_size.width / 2 + _labelAddX, _size.height / 2 + _labelAddY);
    caption->setTextColor(opaque(selectCaption ? _labelColorSelect : _labelColorNormal));
    // Each caption is a new label, so the outline must be put on again; a size of 0 means none.
    if (_outlineSize > 0) caption->enableOutline(_outlineColor, _outlineSize);
    sprite->addChild(caption, 10);
    _labelTTF = caption;
}

void UISelectButton::selectBtn() {
    // Leaves the selected flag as it was, so a button selected before it was disabled stays
    // selected.
    if (_isDisable) {
        platform::Log::debug("UISelectButton: a disabled button is not selected");
        return;
    }
    _isSelect = true;
    rebuild(_downImg, true);
}

void UISelectButton::unselectBtn() {
    _isSelect = false;
    rebuild(_isDisable ? _disableImg : _normalImg, false);
}

void UISelectButton::setDisable(bool disable) {
    // Repeating the present state does not rebuild, so a pressed or selected look survives it.
    if (disable == _isDisable) return;
    _isDisable = disable;
    rebuild(disable ? _disableImg : _normalImg, _isSelect);
}

void UISelectButton::setAnchorPoint(platform::Vec2 anchor) {
    _anchorpoint = anchor;
    if (_btnSprite) _btnSprite->setAnchorPoint(anchor);
}

void UISelectButton::setLabelColorNormal(platform::Color3B color) {
    _labelColorNormal = color;
    // On a selected button this colour shows only until the next rebuild picks the caption colour
    // by style again.
    if (_labelTTF) _labelTTF->setTextColor(opaque(color));
}

void UISelectButton::setLabelColorSelect(platform::Color3B color) {
    _labelColorSelect = color;
    if (_labelTTF) _labelTTF->setTextColor(opaque(color));
}

void UISelectButton::enableOutline(platform::Color4B color, int size) {
    _outlineColor = color;
    _outlineSize = size;
    if (_labelTTF) _labelTTF->enableOutline(color, size);
}

void UISelectButton::setBtnLabelString(const std::string& text) {
    // Stored even when no caption is drawn, since rebuild makes one as soon as `_label` holds a
    // value.
    _label = text;
    if (_labelTTF) _labelTTF->setString(text);
}

platform::Size UISelectButton::getButtonSize() const {
    const platform::Size drawn = _btnSprite ? _btnSprite->getContentSize() : platform::Size();
    // With a natural width of 100 and an addSize width of 10, the image is drawn 110 wide and this
    // returns 120.
    return platform::Size(drawn.width + _addSize.width, drawn.height + _addSize.height);
}

// ---- touch ----

void UISelectButton::extendListener(platform::EventListenerTouch& listener) {
    listener.onTouchMoved = [this](const platform::Touch& touch, platform::Event&) {
        // Holds the button until the handler returns, so it cannot be destroyed while rebuild is
        // still using its members.
        auto keep = shared_from_this();
        onTouchMoved(touch);
    };
    // A cancelled touch changes nothing.
    // What the tab takes is its picture and caption, not the node's own rectangle.
    listener.claimsAt = [this](platform::Vec2 point) {
        // The same conditions as in onTouchBegan; change both together, or the button claims
        // touches that it then refuses.
        return !_isSelect && !_isDisable && isRunning() && containsWorldPoint(point);
    };
}

bool UISelectButton::containsWorldPoint(platform::Vec2 point) const {
    if (!_btnSprite) return false;
    platform::Rect box = worldRect(*_btnSprite);
    // Offsets can push the caption beyond the image, and that part takes touches too. An empty
    // caption adds nothing to the area.
    if (_labelTTF && !_labelTTF->getString().empty()) box = box.unionWithRect(worldRect(*_labelTTF));
    return box.containsPoint(point);
}

bool UISelectButton::onTouchBegan(const platform::Touch& touch) {
    if (_isSelect || _isDisable || !isRunning()) return false;
    if (!containsWorldPoint(touch.getLocation())) return false;
    if (!_moveImg.empty()) rebuild(_moveImg, true);
    return true;
}

void UISelectButton::onTouchMoved(const platform::Touch&) {
    // Redraws on every move, also once the finger has left the button; the look is put right only
    // when the touch ends.
    if (!_moveImg.empty()) rebuild(_moveImg, true);
}

void UISelectButton::onTouchEnded(const platform::Touch& touch) {
    // Comes before the hit test, so a release outside the button is reported to the audio manager
    // as well.
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    // Tests against the image as it is now, which may be the pressed one with a size of its own.
    if (!containsWorldPoint(touch.getLocation())) {
        rebuild(_normalImg, false);
        return;
    }
    // Copies: the owner's callback may replace either.
    Callback clicked = _clickedCallback;
    // Both are read before either runs, so a handler set by the owner's callback first takes
    // effect at the next click.
    Callback handler = _handler;
    if (clicked) clicked(*this);
    // In a group this leads to UIGroup::onClick, which replaces the pressed look with the selected
    // one.
    if (handler) handler(*this);
}
