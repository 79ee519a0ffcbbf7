/*
 * Keeps a child label and the widget's content size in step, in one of two directions. While the
 * content size is ignored, relayout copies the label's size to the widget. Once a size has been
 * set, the widget's size becomes the label's dimensions instead. The string and font setters end
 * in relayout, and a new content size reaches the label through onSizeChanged.
 */
#include "platform/ui/Text.h"

namespace platform::ui {

std::shared_ptr<Text> Text::create() { return std::make_shared<Text>(); }

std::shared_ptr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto t = create();
    t->setFontName(fontName);
    t->setFontSize(fontSize);
    t->setString(text);
    return t;
}

Text::Text() : _label(Label::create()) {
    _label->setAnchorPoint(Vec2(0, 0));
    addChild(_label, -1);
}

void Text::setString(const std::string& text) {
    _label->setString(text);
    relayout();
}

void Text::setFontSize(float size) {
    _label->setFontSize(size);
    relayout();
}

void Text::setFontName(const std::string& name) {
    _label->setFontName(name);
    relayout();
}

void Text::setTextAreaSize(const Size& size) { setContentSize(size); }

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    // The old area is cleared before relayout, so that the size it adopts is the text's own.
    if (ignore) _label->setDimensions(0, 0);
    relayout();
}

Size Text::getAutoRenderSize() const {
    if (!isIgnoreContentAdaptWithSize()) {
        // The label is bound to the area here, so a second label with the same string and font but
        // no dimensions is measured.
        auto copy = Label::createWithSystemFont(_label->getString(), _label->getFontName(), _label->getFontSize());
        return copy->getContentSize();
    }
    return _label->getContentSize();
}

void Text::relayout() {
    if (isIgnoreContentAdaptWithSize())
        adoptContentSize(_label->getContentSize());
    else
        _label->setDimensions(getContentSize().width, getContentSize().height);
}

void Text::onSizeChanged() {
    Widget::onSizeChanged();
    if (!isIgnoreContentAdaptWithSize()) _label->setDimensions(getContentSize().width, getContentSize().height);
}

}  // namespace platform::ui
