/*
 * Keeps a text, its style and its box, and turns them into positioned lines. Setters that affect
 * measurement store a cleaned value and then call updateContent, which breaks the decoded text
 * into lines, derives the content size and places each line. Colour, outline and shadow setters
 * skip that step because they leave the layout alone. The font name is resolved to a file when it
 * is set, so later font map changes reach a label only through another setFontName.
 */
#include "platform/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FontMap.h"
#include "platform/scene/Utf8.h"

namespace platform {
namespace {

// A size or width from game data: NaN, infinite or negative counts as 0.
float nonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }

// Multiplies two 0 to 255 values as fractions of 255, rounding to nearest. A factor of 255 leaves
// the value unchanged, and 128 by 128 gives 16511 / 255, so 64.
uint8_t scale(uint8_t value, uint8_t by) { return static_cast<uint8_t>((static_cast<unsigned>(value) * by + 127u) / 255u); }

}  // namespace

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _style.fontSize = kDefaultFontSize;
    _style.fontFile = FontMap::getInstance().fontFileFor(_fontName);
}

std::shared_ptr<Label> Label::create() { return std::make_shared<Label>(); }

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                                   Size dimensions, TextHAlignment h, TextVAlignment v) {
    auto label = create();
    // The fields are written directly rather than through their setters, so the text is laid out
    // just once, by setString at the end.
    label->_fontName = fontName;
    label->_style.fontFile = FontMap::getInstance().fontFileFor(fontName);
    label->_style.fontSize = nonNegative(fontSize);
    label->_dimensions = Size(nonNegative(dimensions.width), nonNegative(dimensions.height));
    label->_hAlignment = h;
    label->_vAlignment = v;
    label->setString(text);
    return label;
}

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                            Size dimensions, TextHAlignment h, TextVAlignment v) {
    return createWithSystemFont(text, fontFile, fontSize, dimensions, h, v);
}

void Label::setString(const std::string& text) {
    _text = text;
    // The decoded form is what layout and character counts use, so it must be refreshed together
    // with _text and before updateContent.
    _codePoints = Utf8::decode(text);
    updateContent();
}

void Label::setFontName(const std::string& fontName) {
    _fontName = fontName;
    _style.fontFile = FontMap::getInstance().fontFileFor(fontName);
    updateContent();
}

void Label::setFontSize(float size) {
    _style.fontSize = nonNegative(size);
    updateContent();
}

Color4B Label::getDisplayedTextColor() const {
    Color3B c = getDisplayedColor();
    return {scale(_textColor.r, c.r), scale(_textColor.g, c.g), scale(_textColor.b, c.b),
            scale(_textColor.a, getDisplayedOpacity())};
}

void Label::enableOutline(const Color4B& color, int width) {
    _outlineColor = color;
    _outlineWidth = std::max(0, width);
}

void Label::enableShadow(const Color4B& color, Size offset, int blurRadius) {
    _shadow = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = std::max(0, blurRadius);
}

void Label::disableEffect() {
    _outlineWidth = 0;
    // Colours, offset and blur keep their values; only the two switches that turn the effects on
    // are cleared.
    _shadow = false;
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(nonNegative(width), nonNegative(height));
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = nonNegative(width);
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    _hAlignment = alignment;
    updateContent();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    _vAlignment = alignment;
    updateContent();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
    updateContent();
}

void Label::setLineHeight(float height) {
    _style.lineHeight = std::isfinite(height) ? height : 0;
    updateContent();
}

void Label::setAdditionalKerning(float spacing) {
    _style.letterSpacing = std::isfinite(spacing) ? spacing : 0;
    updateContent();
}

size_t Label::getCharCountThatFits(float width) const { return TextLayout::charsThatFit(_codePoints, _style, width); }

void Label::updateContent() {
    // A fixed width takes precedence over the max line width; when both are 0 the text breaks
    // without a wrap width.
    float wrap = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    _lines = TextLayout::breakLines(_codePoints, _style, wrap);

    float lineHeight = getLineHeight();
    float widest = 0;
    for (auto& l : _lines) widest = std::max(widest, l.width);
    float blockHeight = lineHeight * static_cast<float>(_lines.size());
    float width = _dimensions.width > 0 ? _dimensions.width : widest;
    float height = _dimensions.height > 0 ? _dimensions.height : blockHeight;

    float top = height;  // the top of the first line
    // With height 100 and two lines of 24, top is 100 for Top, 74 for Center and 48 for Bottom.
    // Text taller than the box overflows at both ends when centred.
    if (_vAlignment == TextVAlignment::Center) top = (height + blockHeight) / 2;
    if (_vAlignment == TextVAlignment::Bottom) top = blockHeight;
    for (size_t k = 0; k < _lines.size(); ++k) {
        auto& l = _lines[k];
        // y grows upwards and marks the line's lower edge, hence k + 1: with top at 100 and a line
        // height of 24, the lines sit at 76 and 52.
        l.y = top - lineHeight * static_cast<float>(k + 1);
        switch (_hAlignment) {
            case TextHAlignment::Left: l.x = 0; break;
            case TextHAlignment::Center: l.x = (width - l.width) / 2; break;
            case TextHAlignment::Right: l.x = width - l.width; break;
        }
    }
    setContentSize(Size(width, height));
}

}  // namespace platform
