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
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/sdl/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null only when not even the default font opens.
    TTF_Font* font(const std::string& fontFile, float size, int outline = 0);
    // The glyph picture; its top is the line's top, its left the pen position (less the
    // outline width). Null for a code point the font cannot render (spaces included).
    const Image* glyph(const std::string& fontFile, float size, int outline, char32_t codePoint);

    // The font that draws a character: the font itself, or the fallback when only that one
    // has a glyph for it. Null when neither opens.
    TTF_Font* fontFor(const std::string& fontFile, float size, int outline, char32_t codePoint);

    // The size the fonts are opened at for a label's size.
    static int pointSize(float size);

private:
    using Key = std::tuple<std::string, int, int>;
    std::string resolve(const std::string& fontFile);

    std::map<Key, TTF_Font*> _fonts;
    std::map<std::tuple<std::string, int, int, char32_t>, std::unique_ptr<Image>> _glyphs;
    std::map<std::string, std::string> _paths;
    bool _ttfStarted = false;
};

}  // namespace platform::sdl
