#pragma once
// Deterministic metrics for the headless build, whatever the font:
// - control characters (below U+0020, U+007F to U+009F) and combining marks
//   (U+0300 to U+036F): 0;
// - the space U+0020: 0.25 x size;
// - wide characters, 1.0 x size: CJK ideographs and their extensions, kana, Hangul,
//   CJK symbols and punctuation (U+3000 to U+303F, the ideographic space included),
//   full-width forms (U+FF01 to U+FF60, U+FFE0 to U+FFE6), the CJK compatibility
//   forms and the other East Asian wide blocks listed in isWide();
// - everything else (Latin, digits, ASCII punctuation, Cyrillic, U+FFFD...): 0.5 x size.
// Line height: 1.2 x size. No kerning.
#include "platform/scene/FontMetrics.h"

namespace platform {

class HeadlessFontMetrics : public FontMetrics {
public:
    static constexpr float kNarrow = 0.5f;
    static constexpr float kWide = 1.0f;
    static constexpr float kSpace = 0.25f;
    static constexpr float kLineHeight = 1.2f;

    float advance(const std::string& fontFile, char32_t codePoint, float size) const override;
    float lineHeight(const std::string& fontFile, float size) const override;

    // Whether a code point is East Asian wide (also where labels may wrap between any
    // two characters).
    static bool isWide(char32_t codePoint);
};

}  // namespace platform
