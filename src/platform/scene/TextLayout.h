#pragma once
// Measuring and breaking text into lines with the current font metrics; labels lay
// their text out with it, and game code that places pieces of text by their widths
// measures with the same rules.
//
// Rules: a line feed always ends a line. With a wrap width, words (runs of characters
// that are neither spaces nor East Asian wide) move whole to the next line, while a
// line may break before or after any wide (CJK) character; a word longer than the
// width is cut between characters. The spaces at a wrap point are consumed: they end
// the line without counting in its width and the next line does not start with them.
// A character that ends exactly at the width stays on the line. Every line holds at
// least one character, however narrow the width. The letter spacing is added between
// neighbouring characters of a line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextStyle {
    std::string fontFile;
    float fontSize = 12;
    float letterSpacing = 0;
    // Distance between the tops of two lines; 0 or less: the font's own.
    float lineHeight = 0;
};

struct TextLine {
    std::string text;    // UTF-8, without the consumed spaces and line feed
    size_t first = 0;    // index of its first code point in the whole text
    size_t count = 0;    // code points in `text`
    float width = 0;
    // Bottom-left corner of the line's box in the label's space (set by the label).
    float x = 0, y = 0;
};

class TextLayout {
public:
    // The lines of a text; `wrapWidth` 0 or less does not wrap. An empty text has no
    // line; a text ending in a line feed ends with an empty line.
    static std::vector<TextLine> breakLines(std::u32string_view text, const TextStyle& style, float wrapWidth);
    // The width of a text set on one line.
    static float measure(std::u32string_view text, const TextStyle& style);
    // How many leading code points of the text the wrap at `width` keeps on the first
    // line, counting the spaces or line feed the wrap consumes after them, so that the
    // rest starts where the wrap would start the second line. 0 when not even the first
    // character fits.
    static size_t charsThatFit(std::u32string_view text, const TextStyle& style, float width);
    static float lineHeight(const TextStyle& style);

    // Two widths this close count as equal (a character ending at the width fits).
    static constexpr float kFitEpsilon = 1e-3f;
};

}  // namespace platform
