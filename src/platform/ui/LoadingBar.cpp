/*
 * Draws a progress bar by keeping one child picture cut or stretched to the filled fraction of the
 * widget. Loading an image or switching nine-slice mode goes through rebuild(), which replaces
 * that child and records the picture's full size; a new percentage, direction or widget size goes
 * to updateBar(), which reshapes the existing child. Settings made before any image are just
 * stored and take effect once the first one is loaded.
 */
#include "platform/ui/LoadingBar.h"

#include <cmath>

#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

namespace platform::ui {

std::shared_ptr<LoadingBar> LoadingBar::create() { return std::make_shared<LoadingBar>(); }

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& image, float percent) {
    auto bar = create();
    bar->loadTexture(image);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() = default;

bool LoadingBar::loadTexture(const std::string& image) {
    if (image.empty()) return false;
    // The image is probed with a throwaway sprite before any state changes, so a missing file
    // leaves a real picture and its file name as they were.
    bool missing = Sprite::create(image)->isPlaceholder();
    if (missing && _renderer && !_missing) return false;  // keep the real picture
    _file = image;
    _missing = missing;
    rebuild();
    return !missing;
}

void LoadingBar::rebuild() {
    if (_renderer) _renderer->removeFromParent();
    _renderer.reset();
    if (_file.empty()) return;
    if (_scale9) {
        auto s = Scale9Sprite::create(_file, _capInsets);
        _imageSize = s->getOriginalSize();
        _renderer = s;
    } else {
        auto s = Sprite::create(_file);
        _imageSize = s->getContentSize();
        // Only plain sprites need this: updateBar() cuts from the full rectangle every time, so
        // successive cuts do not compound.
        _imageRect = s->getTextureRect();
        _renderer = s;
    }
    addChild(_renderer, -1);
    if (isIgnoreContentAdaptWithSize())
        adoptContentSize(_imageSize);
    else
        updateBar();
}

void LoadingBar::setDirection(Direction direction) {
    _direction = direction;
    updateBar();
}

void LoadingBar::setPercent(float percent) {
    if (!(percent > 0)) percent = 0;  // also a NaN
    if (percent > 100) percent = 100;
    _percent = percent;
    updateBar();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    if (enabled == _scale9) return;
    _scale9 = enabled;
    rebuild();
}

void LoadingBar::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    if (auto s = std::dynamic_pointer_cast<Scale9Sprite>(_renderer)) s->setCapInsets(insets);
}

void LoadingBar::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore && _renderer) adoptContentSize(_imageSize);
}

void LoadingBar::onSizeChanged() {
    Widget::onSizeChanged();
    updateBar();
}

float LoadingBar::getFilledWidth() const { return getContentSize().width * _percent / 100.0f; }

void LoadingBar::updateBar() {
    if (!_renderer) return;
    Size size = getContentSize();
    float fraction = _percent / 100.0f;
    bool right = _direction == Direction::RIGHT;
    _renderer->setAnchorPoint(Vec2(right ? 1.0f : 0.0f, 0));
    _renderer->setPosition(right ? size.width : 0, 0);
    if (auto s9 = std::dynamic_pointer_cast<Scale9Sprite>(_renderer)) {
        s9->setContentSize(Size(size.width * fraction, size.height));
        return;
    }
    auto sprite = std::static_pointer_cast<Sprite>(_renderer);
    // Cut the picture to the filled part, then stretch it to the widget's size.
    Rect cut = _imageRect;
    // With a picture 200 wide, a widget 400 wide and 25 percent, the cut is 50 wide. The scale
    // below comes from the whole picture (400 / 200 = 2), so the cut covers 100, as
    // getFilledWidth() says. From the right, the cut starts 150 into the picture.
    cut.size.width = _imageRect.size.width * fraction;
    if (right) cut.origin.x = _imageRect.origin.x + _imageRect.size.width - cut.size.width;
    sprite->setTextureRect(cut);
    float sx = _imageSize.width > 0 ? size.width / _imageSize.width : 1;
    float sy = _imageSize.height > 0 ? size.height / _imageSize.height : 1;
    sprite->setScale(sx, sy);
}

}  // namespace platform::ui
