/*
 * Resolves a font name to a file path through one shared map, which starts with no mappings and
 * the built-in defaults. Explicit mappings win over resource files, and the defaults catch
 * whatever is left.
 */
#include "platform/scene/FontMap.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/TextureSource.h"

namespace platform {
namespace {

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // UTF-8 bytes can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

FontMap::FontMap() { reset(); }

FontMap& FontMap::getInstance() {
    static FontMap map;
    return map;
}

void FontMap::reset() {
    _mappings.clear();
    _regular = kDefaultRegular;
    _bold = kDefaultBold;
}

void FontMap::setMapping(const std::string& fontName, const std::string& fontFile) { _mappings[fontName] = fontFile; }

void FontMap::setDefaultFonts(const std::string& regular, const std::string& bold) {
    _regular = regular;
    _bold = bold;
}

bool FontMap::isBoldName(const std::string& fontName) { return lower(fontName).find("bold") != std::string::npos; }

std::string FontMap::fontFileFor(const std::string& fontName) const {
    if (auto it = _mappings.find(fontName); it != _mappings.end()) return it->second;
    std::string l = lower(fontName);
    if (endsWith(l, ".ttf") || endsWith(l, ".otf")) {
        // A font file the resources lack falls through to the defaults, so a missing "x-Bold.ttf"
        // still gets the bold one.
        if (auto path = TextureSource::fullPathFor(fontName)) return *path;
    }
    return isBoldName(fontName) ? _bold : _regular;
}

}  // namespace platform
