#pragma once
// The TTF fonts the backend has opened, by file, size and outline width, and the glyphs
// it has rendered from them (white, coverage in alpha, tinted when drawn). A font file
// is a path, or a resource name found through the search paths; one that cannot be opened
// falls back to the default regular font, logged once.
//
// A character the font has no glyph for is taken from the fallback font (FontMap::kFallback)
// when that one has it: its glyph is moved so that both fonts share the base line, and it
// is measured with the fallback's advance. A fallback that cannot be opened is logged once
// and such characters stay empty.
//
// The glyphs are a cache held to a budget of bytes (kDefaultGlyphBudgetBytes unless told
// otherwise), the least recently drawn going first once the rest are over it; see
// ImageLru for when they may go. The fonts stay open: there are a few of them, by the
// sizes and outlines the labels use.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/sdl/Image.h"
#include "platform/sdl/ImageLru.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class FontCache {
public:
    // The glyphs of a few thousand characters at the sizes labels use.
    static constexpr size_t kDefaultGlyphBudgetBytes = size_t{8} << 20;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null only when not even the default font opens.
    TTF_Font* font(const std::string& fontFile, float size, int outline = 0);
    // The glyph picture; its top is the line's top, its left the pen position (less the
    // outline width). Null for a code point the font cannot render (spaces included). The
    // picture stays until the next trimGlyphs().
    const Image* glyph(const std::string& fontFile, float size, int outline, char32_t codePoint);

    // The font that draws a character: the font itself, or the fallback when only that one
    // has a glyph for it. Null when neither opens.
    TTF_Font* fontFor(const std::string& fontFile, float size, int outline, char32_t codePoint);

    // The size the fonts are opened at for a label's size.
    static int pointSize(float size);

    // Between frames: lets the least recently drawn glyphs go while they are over the
    // budget. Nothing holds a glyph from one frame to the next, so it never needs to be
    // told to let go.
    void trimGlyphs() { _glyphs.trim(); }
    void setGlyphBudgetBytes(size_t budgetBytes) { _glyphs.setBudgetBytes(budgetBytes); }
    // The glyph pictures' bytes and count, and how many fonts are open.
    size_t glyphBytes() const { return _glyphs.bytes(); }
    size_t glyphCount() const { return _glyphs.size(); }
    size_t fontCount() const { return _fonts.size(); }

private:
    using Key = std::tuple<std::string, int, int>;
    std::string resolve(const std::string& fontFile);

    std::map<Key, TTF_Font*> _fonts;
    ImageLru<std::tuple<std::string, int, int, char32_t>> _glyphs{kDefaultGlyphBudgetBytes};
    std::map<std::string, std::string> _paths;
    bool _ttfStarted = false;
};

}  // namespace platform::sdl
