#pragma once
// The font's own metrics, installed while the SDL backend draws, so that labels are
// measured exactly as their glyphs are drawn.
#include <memory>

#include "platform/scene/FontMetrics.h"

namespace platform::sdl {

class FontCache;

class TtfFontMetrics : public FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<FontCache> fonts) : _fonts(std::move(fonts)) {}

    float advance(const std::string& fontFile, char32_t codePoint, float size) const override;
    float lineHeight(const std::string& fontFile, float size) const override;
    float kerning(const std::string& fontFile, char32_t left, char32_t right, float size) const override;

private:
    std::shared_ptr<FontCache> _fonts;
};

}  // namespace platform::sdl
