#pragma once
// A text drawn from a character map: an image cut into equal cells, row by row from the
// top-left, the first cell showing `startChar` and each next cell the next code point.
// Each character of the text shows its cell, one cell width after the other; a
// character outside the map (below startChar, or past the last cell) is skipped and
// takes no room. Content size: the drawn cells' width by one cell's height.
//
// When the image is missing the sprite-like placeholder rule holds: the label still
// measures, taking every character from startChar up as part of the map (its true
// extent is unknown), and isPlaceholder() is true.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {

class Texture;

class LabelAtlas : public Node {
public:
    struct Glyph {
        char32_t codePoint = 0;
        Rect textureRect;  // the cell in the image, pixels from its top-left corner
        Vec2 position;     // bottom-left corner in the label's space
    };

    static std::shared_ptr<LabelAtlas> create();
    static std::shared_ptr<LabelAtlas> create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                              int itemHeight, int startChar);

    const char* kind() const override { return "LabelAtlas"; }

    // Replaces the map; cell sizes of 0 or less draw nothing (logged).
    void setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    const std::vector<Glyph>& getGlyphs() const { return _glyphs; }
    const std::string& getCharMapFile() const { return _file; }
    std::shared_ptr<Texture> getTexture() const { return _texture; }
    bool isPlaceholder() const { return !_texture; }

private:
    void updateContent();

    std::string _text;
    std::string _file;
    std::shared_ptr<Texture> _texture;
    int _itemWidth = 0, _itemHeight = 0;
    char32_t _startChar = 0;
    std::vector<Glyph> _glyphs;
};

}  // namespace platform
