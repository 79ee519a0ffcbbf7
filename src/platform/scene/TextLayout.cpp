#include "platform/scene/TextLayout.h"

#include <limits>

#include "platform/scene/FontMetrics.h"
#include "platform/scene/HeadlessFontMetrics.h"
#include "platform/scene/Utf8.h"

namespace platform {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

class Breaker {
public:
    Breaker(std::u32string_view text, const TextStyle& style, float wrapWidth)
        : _text(text),
          _style(style),
          _metrics(FontMetrics::current()),
          _limit(wrapWidth > 0 ? wrapWidth + TextLayout::kFitEpsilon : std::numeric_limits<float>::infinity()) {}

    // Width of [from, to) on one line.
    float width(size_t from, size_t to) const {
        float w = 0;
        for (size_t k = from; k < to; ++k) {
            w += _metrics.advance(_style.fontFile, _text[k], _style.fontSize);
            if (k > from) w += _style.letterSpacing + _metrics.kerning(_style.fontFile, _text[k - 1], _text[k], _style.fontSize);
        }
        return w;
    }

    void run(std::vector<TextLine>& out) {
        size_t start = 0;
        while (true) {
            size_t end = _text.find(U'\n', start);
            bool last = end == std::u32string_view::npos;
            paragraph(start, last ? _text.size() : end, out);
            if (last) break;
            start = end + 1;
        }
    }

private:
    // The end of the token starting at i: a run of spaces, one wide character, or a word.
    size_t tokenEnd(size_t i, size_t end) const {
        char32_t c = _text[i];
        if (isSpace(c)) {
            while (i < end && isSpace(_text[i])) ++i;
            return i;
        }
        if (HeadlessFontMetrics::isWide(c)) return i + 1;
        while (i < end && !isSpace(_text[i]) && !HeadlessFontMetrics::isWide(_text[i])) ++i;
        return i;
    }

    void emit(size_t from, size_t to, std::vector<TextLine>& out) const {
        TextLine line;
        line.first = from;
        line.count = to - from;
        line.text = Utf8::encode(_text.substr(from, to - from));
        line.width = width(from, to);
        out.push_back(std::move(line));
    }

    void paragraph(size_t begin, size_t end, std::vector<TextLine>& out) {
        const bool wrapping = _limit != std::numeric_limits<float>::infinity();
        if (!wrapping) {
            emit(begin, end, out);
            return;
        }
        size_t lineStart = begin;   // first code point of the line being filled
        size_t contentEnd = begin;  // end of its last word or wide character (no trailing spaces)
        bool continuation = false;  // the line follows a wrap point
        size_t i = begin;
        while (i < end) {
            size_t t = tokenEnd(i, end);
            if (isSpace(_text[i])) {
                if (continuation && contentEnd <= lineStart) lineStart = contentEnd = t;  // consumed by the wrap
                i = t;
                continue;
            }
            if (width(lineStart, t) <= _limit) {
                contentEnd = t;
                i = t;
                continue;
            }
            if (contentEnd > lineStart) {
                // The token goes to the next line; the spaces before it are consumed.
                emit(lineStart, contentEnd, out);
                lineStart = contentEnd = i;
                continuation = true;
                continue;
            }
            // Alone on its line and still too wide: cut it between characters, at least
            // one character per line.
            size_t cut = i + 1;
            while (cut < t && width(lineStart, cut + 1) <= _limit) ++cut;
            emit(lineStart, cut, out);
            lineStart = contentEnd = i = cut;
            continuation = true;
        }
        if (continuation && lineStart >= end) return;  // nothing left but consumed spaces
        // Unwrapped text keeps its trailing spaces in the width (above); a wrapped last
        // line drops them like every other wrapped line.
        emit(lineStart, contentEnd, out);
    }

    std::u32string_view _text;
    const TextStyle& _style;
    const FontMetrics& _metrics;
    float _limit;
};

}  // namespace

std::vector<TextLine> TextLayout::breakLines(std::u32string_view text, const TextStyle& style, float wrapWidth) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    Breaker(text, style, wrapWidth).run(lines);
    return lines;
}

float TextLayout::measure(std::u32string_view text, const TextStyle& style) {
    return Breaker(text, style, 0).width(0, text.size());
}

size_t TextLayout::charsThatFit(std::u32string_view text, const TextStyle& style, float width) {
    if (text.empty()) return 0;
    if (text[0] != U'\n' && measure(text.substr(0, 1), style) > width + kFitEpsilon) return 0;
    auto lines = breakLines(text, style, width);
    if (lines.size() < 2) return text.size();
    return lines[1].first;
}

float TextLayout::lineHeight(const TextStyle& style) {
    if (style.lineHeight > 0) return style.lineHeight;
    return FontMetrics::current().lineHeight(style.fontFile, style.fontSize);
}

}  // namespace platform
