/*
 * Shows one picture through a child image and settles which of the two gives the size. While the
 * widget ignores its set size, a load makes it adopt the picture's own size; otherwise the picture
 * is stretched to the widget. Later size changes reach the picture through the size hook.
 */
#include "platform/ui/ImageView.h"

#include "platform/ui/WidgetImage.h"

namespace platform::ui {

std::shared_ptr<ImageView> ImageView::create() { return std::make_shared<ImageView>(); }

std::shared_ptr<ImageView> ImageView::create(const std::string& image) {
    auto view = create();
    view->loadTexture(image);
    return view;
}

ImageView::ImageView() : _image(WidgetImage::create()) {
    _image->setAnchorPoint(Vec2(0, 0));
    addChild(_image, -1);
}

bool ImageView::loadTexture(const std::string& image) {
    bool found = _image->load(image);
    if (isIgnoreContentAdaptWithSize())
        adoptContentSize(_image->getImageSize());
    else
        _image->setContentSize(getContentSize());
    return found;
}

const std::string& ImageView::getRenderFile() const { return _image->getResourceName(); }

bool ImageView::isPlaceholder() const { return _image->isPlaceholder(); }

void ImageView::setScale9Enabled(bool enabled) {
    _image->setScale9Enabled(enabled);
    // The size is handed over again so that the picture fills the widget in the new mode too.
    _image->setContentSize(getContentSize());
}

bool ImageView::isScale9Enabled() const { return _image->isScale9Enabled(); }

void ImageView::setCapInsets(const Rect& insets) { _image->setCapInsets(insets); }

const Rect& ImageView::getCapInsets() const { return _image->getCapInsets(); }

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    // Switching to the picture's size takes effect at once; switching back adopts nothing.
    if (ignore) adoptContentSize(_image->getImageSize());
}

Size ImageView::getVirtualRendererSize() const { return _image->getImageSize(); }

void ImageView::onSizeChanged() {
    Widget::onSizeChanged();
    _image->setContentSize(getContentSize());
}

}  // namespace platform::ui
