/*
 * Keeps up to two background children for a panel, a colour layer and an image above it, each made
 * when first needed. Settings are stored in the panel as well as passed to the part, so they may
 * be given before the part exists. The size hook stretches both parts when the panel's size
 * changes.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/LayerColor.h"
#include "platform/ui/WidgetImage.h"

namespace platform::ui {

std::shared_ptr<Layout> Layout::create() { return std::make_shared<Layout>(); }

Layout::Layout() { setAnchorPoint(Vec2(0, 0)); }

void Layout::setBackGroundColorType(BackGroundColorType type) {
    _colorType = type;
    updateColorLayer();
}

void Layout::setBackGroundColor(const Color3B& color) {
    _bgColor = color;
    _colorType = BackGroundColorType::SOLID;
    updateColorLayer();
}

// Opacity alone does not turn the background on: with the type still NONE it is only remembered,
// and a later colour uses it.
void Layout::setBackGroundColorOpacity(uint8_t opacity) {
    _bgOpacity = opacity;
    updateColorLayer();
}

void Layout::updateColorLayer() {
    if (_colorType == BackGroundColorType::NONE) {
        if (_colorLayer) _colorLayer->removeFromParent();
        _colorLayer.reset();
        return;
    }
    if (!_colorLayer) {
        _colorLayer = LayerColor::create();
        addChild(_colorLayer, kBackgroundZ);
    }
    _colorLayer->setColor4B(Color4B(_bgColor, _bgOpacity));
    _colorLayer->setPosition(0, 0);
    _colorLayer->setContentSize(getContentSize());
}

void Layout::setBackGroundImage(const std::string& image) {
    // An empty name changes nothing; removeBackGroundImage is what takes the image away.
    if (image.empty()) return;
    if (!_bgImage) {
        _bgImage = WidgetImage::create();
        _bgImage->setAnchorPoint(Vec2(0, 0));
        _bgImage->setScale9Enabled(_bgScale9);
        _bgImage->setCapInsets(_bgCapInsets);
        addChild(_bgImage, kBackgroundZ + 1);
    }
    // When the load fails and the part still reports another picture, the old name stays recorded.
    if (_bgImage->load(image) || _bgImage->getResourceName() == image) _bgImageFile = image;
    _bgImage->setContentSize(getContentSize());
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    _bgScale9 = enabled;
    if (_bgImage) _bgImage->setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) {
    _bgCapInsets = insets;
    if (_bgImage) _bgImage->setCapInsets(insets);
}

void Layout::removeBackGroundImage() {
    if (_bgImage) _bgImage->removeFromParent();
    _bgImage.reset();
    _bgImageFile.clear();
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    if (_colorLayer) _colorLayer->setContentSize(getContentSize());
    if (_bgImage) _bgImage->setContentSize(getContentSize());
}

}  // namespace platform::ui
