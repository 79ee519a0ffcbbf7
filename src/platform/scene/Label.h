#pragma once
// A text on the stage in a TTF file or a system font the font map resolves. The text
// is UTF-8 (invalid bytes show as U+FFFD); its lines and content size are measured with
// the current font metrics (TextLayout) whenever something that changes them is set.
//
// Size: with fixed dimensions, a positive width wraps the text at it and is the content
// width, a positive height is the content height (the lines are placed in it by the
// vertical alignment); otherwise the content is as wide as the widest line (a max line
// width wraps without fixing the width) and as tall as its lines. An empty text has no
// line and no size. Outline and shadow change the look, not the measured size.
//
// The text colour is the label's own; the node colour and opacity (with their cascade
// from the parents) tint and fade it on top (getDisplayedTextColor).
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/TextLayout.h"

namespace platform {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 12;

    static std::shared_ptr<Label> create();
    static std::shared_ptr<Label> createWithSystemFont(const std::string& text, const std::string& fontName,
                                                       float fontSize, Size dimensions = {},
                                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                                       TextVAlignment vAlignment = TextVAlignment::Top);
    static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                                Size dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                                                TextVAlignment vAlignment = TextVAlignment::Top);

    Label();
    const char* kind() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // The number of characters (code points), not bytes.
    size_t getStringLength() const { return _codePoints.size(); }

    // A system font name or a font file; either goes through the font map.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return _fontName; }
    // The installed file the name resolved to.
    const std::string& getFontFile() const { return _style.fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }

    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    // The text colour under the node's displayed colour and opacity.
    Color4B getDisplayedTextColor() const;

    // An outline of `width` (at least 0) around every glyph.
    void enableOutline(const Color4B& color, int width = 1);
    bool isOutlined() const { return _outlineWidth > 0; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _outlineWidth; }
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), Size offset = Size(2, -2), int blurRadius = 0);
    void disableShadow() { _shadow = false; }
    bool isShadowEnabled() const { return _shadow; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    Size getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlur; }
    // Removes outline and shadow.
    void disableEffect();

    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    // Wraps at this width (0: no wrap) without fixing the content width.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }

    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // The distance between the tops of two lines; 0 or less returns to the font's own.
    void setLineHeight(float height);
    float getLineHeight() const { return TextLayout::lineHeight(_style); }
    // Letter spacing, added between neighbouring characters (negative: tighter).
    void setAdditionalKerning(float spacing);
    float getAdditionalKerning() const { return _style.letterSpacing; }

    size_t getStringNumLines() const { return _lines.size(); }
    // The laid-out lines with their place in the label (what the renderer draws).
    const std::vector<TextLine>& getLines() const { return _lines; }
    // How many leading characters of the text this label would keep on its first line
    // when wrapping at `width` (see TextLayout::charsThatFit).
    size_t getCharCountThatFits(float width) const;

    // Measures again (after new font metrics were installed).
    void updateContent();

private:
    std::string _text;
    std::u32string _codePoints;
    std::string _fontName;
    TextStyle _style;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _outlineColor{0, 0, 0, 255};
    int _outlineWidth = 0;
    bool _shadow = false;
    Color4B _shadowColor{0, 0, 0, 255};
    Size _shadowOffset{2, -2};
    int _shadowBlur = 0;
    Size _dimensions;
    float _maxLineWidth = 0;
    TextHAlignment _hAlignment = TextHAlignment::Left;
    TextVAlignment _vAlignment = TextVAlignment::Top;
    std::vector<TextLine> _lines;
};

}  // namespace platform
