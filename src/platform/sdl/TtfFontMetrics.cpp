#include "platform/sdl/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include "platform/scene/HeadlessFontMetrics.h"
#include "platform/sdl/FontCache.h"

namespace platform::sdl {

// A font that does not open leaves the headless numbers, so measuring never fails.
float TtfFontMetrics::advance(const std::string& fontFile, char32_t codePoint, float size) const {
    TTF_Font* f = _fonts->fontFor(fontFile, size, 0, codePoint);
    int adv = 0;
    if (f && codePoint >= U' ' && TTF_GlyphMetrics32(f, static_cast<Uint32>(codePoint), nullptr, nullptr, nullptr,
                                                     nullptr, &adv) == 0)
        return static_cast<float>(adv);
    return HeadlessFontMetrics().advance(fontFile, codePoint, size);
}

float TtfFontMetrics::lineHeight(const std::string& fontFile, float size) const {
    if (TTF_Font* f = _fonts->font(fontFile, size)) return static_cast<float>(TTF_FontLineSkip(f));
    return HeadlessFontMetrics().lineHeight(fontFile, size);
}

// Kerning only between two glyphs of the same font; a fallback glyph next to the font's own keeps 0.
float TtfFontMetrics::kerning(const std::string& fontFile, char32_t left, char32_t right, float size) const {
    TTF_Font* f = _fonts->fontFor(fontFile, size, 0, left);
    if (f && f == _fonts->fontFor(fontFile, size, 0, right))
        return static_cast<float>(
            TTF_GetFontKerningSizeGlyphs32(f, static_cast<Uint32>(left), static_cast<Uint32>(right)));
    return 0;
}

}  // namespace platform::sdl
