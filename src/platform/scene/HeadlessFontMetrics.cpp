#include "platform/scene/HeadlessFontMetrics.h"

namespace platform {

bool HeadlessFontMetrics::isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F)      // Hangul initial jamo
           || (c >= 0x2E80 && c <= 0x303E)   // CJK radicals, ideographic description, symbols and punctuation
           || (c >= 0x3041 && c <= 0x33FF)   // kana, bopomofo, Hangul compatibility jamo, CJK compatibility
           || (c >= 0x3400 && c <= 0x4DBF)   // CJK extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // CJK unified ideographs
           || (c >= 0xA000 && c <= 0xA4CF)   // Yi
           || (c >= 0xAC00 && c <= 0xD7A3)   // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)   // CJK compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // CJK compatibility forms
           || (c >= 0xFF01 && c <= 0xFF60)   // full-width forms
           || (c >= 0xFFE0 && c <= 0xFFE6)   // full-width signs
           || (c >= 0x20000 && c <= 0x3FFFD);  // supplementary ideographic planes
}

float HeadlessFontMetrics::advance(const std::string&, char32_t c, float size) const {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x300 && c <= 0x36F)) return 0;
    if (c == 0x20) return kSpace * size;
    return (isWide(c) ? kWide : kNarrow) * size;
}

float HeadlessFontMetrics::lineHeight(const std::string&, float size) const { return kLineHeight * size; }

}  // namespace platform
