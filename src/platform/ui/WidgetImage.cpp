/*
 * Builds the sprite that draws an image and keeps it stretched over the node. Loading and
 * switching form both go through makeRenderer, then replace the old child and end in fit, which
 * also runs on each size change. The stored name, image size and missing flag describe the current
 * child and are replaced together with it.
 */
#include "platform/ui/WidgetImage.h"

#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

namespace platform::ui {

std::shared_ptr<WidgetImage> WidgetImage::create() { return std::make_shared<WidgetImage>(); }

WidgetImage::WidgetImage() = default;

NodePtr WidgetImage::makeRenderer(const std::string& name, bool& missing, Size& imageSize) const {
    if (_scale9) {
        auto s = Scale9Sprite::create(name, _capInsets);
        missing = s->isPlaceholder();
        imageSize = s->getOriginalSize();
        s->setAnchorPoint(Vec2(0, 0));
        return s;
    }
    auto s = Sprite::create(name);
    missing = s->isPlaceholder();
    imageSize = s->getContentSize();
    s->setAnchorPoint(Vec2(0, 0));
    return s;
}

bool WidgetImage::load(const std::string& name) {
    if (name.empty()) return false;
    bool missing = false;
    Size imageSize;
    NodePtr renderer = makeRenderer(name, missing, imageSize);
    if (missing && _renderer && !_missing) return false;  // keep the real picture
    if (_renderer) _renderer->removeFromParent();
    _renderer = renderer;
    _name = name;
    _missing = missing;
    _imageSize = imageSize;
    addChild(_renderer);
    fit();
    return !missing;
}

bool WidgetImage::isPlaceholder() const { return _renderer && _missing; }

// The flag is set before rebuilding because makeRenderer reads it to choose the sprite type. With
// no image loaded only the flag changes, and the next load uses it.
void WidgetImage::setScale9Enabled(bool enabled) {
    if (enabled == _scale9) return;
    _scale9 = enabled;
    if (_renderer) {
        // Rebuild the same picture in the other form.
        bool missing = false;
        Size imageSize;
        NodePtr renderer = makeRenderer(_name, missing, imageSize);
        _renderer->removeFromParent();
        _renderer = renderer;
        _missing = missing;
        _imageSize = imageSize;
        addChild(_renderer);
        fit();
    }
}

// The insets are kept even while a plain sprite is shown; makeRenderer applies them when a
// nine-slice sprite is built.
void WidgetImage::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    if (auto s = std::dynamic_pointer_cast<Scale9Sprite>(_renderer)) s->setCapInsets(insets);
}

void WidgetImage::setContentSize(const Size& size) {
    Node::setContentSize(size);
    fit();
}

void WidgetImage::fit() {
    if (!_renderer) return;
    Size size = getContentSize();
    _renderer->setPosition(0, 0);
    if (auto s = std::dynamic_pointer_cast<Scale9Sprite>(_renderer)) {
        s->setContentSize(size);
        return;
    }
    // A plain sprite is scaled: an image 100 wide in a node 250 wide gets 2.5. A zero image side
    // keeps scale 1, which avoids dividing by zero.
    float sx = _imageSize.width > 0 ? size.width / _imageSize.width : 1;
    float sy = _imageSize.height > 0 ? size.height / _imageSize.height : 1;
    _renderer->setScale(sx, sy);
}

}  // namespace platform::ui
