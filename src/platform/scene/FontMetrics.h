#pragma once
// How wide characters are and how tall lines are, for a font file at a size. Labels
// measure through the current metrics: the headless ones by default (tests and the
// headless build), the drawing backend's font metrics once it installs them.
#include <memory>
#include <string>

namespace platform {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The horizontal advance of one code point.
    virtual float advance(const std::string& fontFile, char32_t codePoint, float size) const = 0;
    // The distance from one line's top to the next line's top.
    virtual float lineHeight(const std::string& fontFile, float size) const = 0;
    // The adjustment between two neighbouring code points (none by default).
    virtual float kerning(const std::string& fontFile, char32_t left, char32_t right, float size) const { return 0; }

    // The metrics labels measure with.
    static const FontMetrics& current();
    // Installs metrics (null: back to the headless ones); returns the previous ones.
    static std::shared_ptr<const FontMetrics> setCurrent(std::shared_ptr<const FontMetrics> metrics);
};

}  // namespace platform
