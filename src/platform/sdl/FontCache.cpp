/*
 * Turns a font name, size and outline into an open font, and a character into a rendered picture,
 * keeping both for later calls. A glyph request resolves the name to a path, lets fontFor() choose
 * between the label's font and the fallback, renders in white and stores the result. Failures are
 * stored too, so they are not tried again on each call.
 */
#include "platform/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/scene/FontMap.h"
#include "platform/scene/TextureSource.h"

namespace platform::sdl {

FontCache::FontCache() {
    // Records whether this object started SDL_ttf, so that the destructor does not shut it down
    // for another user that had it running already.
    if (TTF_WasInit() == 0) _ttfStarted = TTF_Init() == 0;
    if (TTF_WasInit() == 0) Log::warning("fonts: cannot start SDL_ttf: {}", TTF_GetError());
}

FontCache::~FontCache() {
    _glyphs.clear();
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

// Rounds to the nearest whole size, halves upwards, and never below 1: 12.5 gives 13, 0.3 gives 1.
int FontCache::pointSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

std::string FontCache::resolve(const std::string& fontFile) {
    auto found = _paths.find(fontFile);
    if (found != _paths.end()) return found->second;
    std::string path;
    std::error_code ec;
    if (!fontFile.empty() && std::filesystem::path(fontFile).is_absolute() && std::filesystem::exists(fontFile, ec))
        path = fontFile;
    else if (auto full = TextureSource::fullPathFor(fontFile))
        path = *full;
    else
        path = FontMap::kDefaultRegular;
    // The answer is kept for the life of the cache, so a file that appears later under this name
    // is not noticed.
    _paths[fontFile] = path;
    return path;
}

TTF_Font* FontCache::font(const std::string& fontFile, float size, int outline) {
    if (TTF_WasInit() == 0) return nullptr;
    Key key{resolve(fontFile), pointSize(size), std::max(0, outline)};
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(std::get<0>(key).c_str(), std::get<1>(key));
    // When the key already holds the default path there is nothing left to fall back to, and the
    // null is kept below.
    if (!f && std::get<0>(key) != FontMap::kDefaultRegular) {
        Log::once("font:" + std::get<0>(key), "fonts: cannot open {}, using the default", std::get<0>(key));
        f = font(FontMap::kDefaultRegular, size, outline);
        _fonts[key] = f;
        return f;
    }
    if (f) {
        TTF_SetFontKerning(f, 1);
        // The outline is a setting of the open font itself, which is why each width has its own
        // entry in the key.
        TTF_SetFontOutline(f, std::get<2>(key));
    }
    _fonts[key] = f;
    return f;
}

TTF_Font* FontCache::fontFor(const std::string& fontFile, float size, int outline, char32_t codePoint) {
    TTF_Font* f = font(fontFile, size, outline);
    if (!f || codePoint < U' ' || TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint))) return f;
    std::error_code ec;
    // Looked up once per process: a fallback file added later is not seen until a restart.
    static const bool fallbackThere = std::filesystem::exists(FontMap::kFallback, ec);
    if (!fallbackThere) {
        Log::once("font:fallback", "fonts: no fallback font at {}; characters the font lacks stay empty",
                  FontMap::kFallback);
        return f;
    }
    TTF_Font* fallback = font(FontMap::kFallback, size, outline);
    if (fallback && fallback != f && TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(codePoint))) return fallback;
    return f;
}

const Image* FontCache::glyph(const std::string& fontFile, float size, int outline, char32_t codePoint) {
    // The key names the label's font even when the fallback draws the character, and uses the same
    // rounding as font(), so sizes 12 and 12.4 share a picture.
    auto key = std::make_tuple(resolve(fontFile), pointSize(size), std::max(0, outline), codePoint);
    if (auto kept = _glyphs.find(key)) return *kept;
    std::unique_ptr<Image> image;
    TTF_Font* main = font(fontFile, size, outline);
    TTF_Font* f = fontFor(fontFile, size, outline, codePoint);
    // fontFor() may return a font without the glyph, so this is asked again here.
    if (f && codePoint > U' ' && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint))) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
        if (auto img = Image::fromSurface(s)) {
            if (f != main && main) {
                // The picture's top is the fallback's line top: move it so that the glyph
                // stands on the label font's base line, in a picture as tall as that font's.
                const int shift = TTF_FontAscent(main) - TTF_FontAscent(f);
                const int height = std::max(1, img->height() + TTF_FontHeight(main) - TTF_FontHeight(f));
                Image moved(img->width(), height);
                for (int y = 0; y < height; ++y) {
                    // With ascents of 20 for the label's font and 24 for the fallback, shift is
                    // -4: row 0 takes row 4 and the top four rows are dropped. With the ascents
                    // swapped, rows 0 to 3 stay clear.
                    const int from = y - shift;
                    if (from < 0 || from >= img->height()) continue;
                    std::copy(img->row(from), img->row(from) + img->width(), moved.row(y));
                }
                image = std::make_unique<Image>(std::move(moved));
            } else {
                image = std::make_unique<Image>(std::move(*img));
            }
        }
    }
    return _glyphs.put(key, std::move(image));
}

}  // namespace platform::sdl
