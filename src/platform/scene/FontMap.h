#pragma once
// Turns the font names the game writes into installed font files. The game names
// system fonts ("Arial", "Arial-BoldMT", "Marker Felt") and font files of its own
// ("font/FZYiHei-M20S.ttf"). A name is looked up, in order: in the explicit mappings;
// as a font file the resources hold (a name ending in ".ttf" or ".otf"); else it falls
// back to the default regular font, or the default bold font when the name says
// "Bold" (in any letter case).
#include <map>
#include <string>

namespace platform {

class FontMap {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Draws, character by character, what a label's own font has no glyph for (CJK
    // names players type, full-width punctuation of the texts).
    static constexpr const char* kFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

    static FontMap& getInstance();

    std::string fontFileFor(const std::string& fontName) const;
    // A name that always maps to this file.
    void setMapping(const std::string& fontName, const std::string& fontFile);
    void setDefaultFonts(const std::string& regular, const std::string& bold);
    // Back to no mappings and the DejaVu defaults.
    void reset();

    static bool isBoldName(const std::string& fontName);

private:
    FontMap();
    std::map<std::string, std::string> _mappings;
    std::string _regular, _bold;
};

}  // namespace platform
