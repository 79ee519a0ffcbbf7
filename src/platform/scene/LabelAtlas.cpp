/*
 * Lays out a text as a single row of equal cells cut from a character map texture. Changing the
 * map or the text rebuilds the glyph list from scratch, and each kept character gets a source
 * rectangle in the texture and a position in the row.
 */
#include "platform/scene/LabelAtlas.h"

#include "platform/core/Log.h"
#include "platform/scene/Texture.h"
#include "platform/scene/Utf8.h"

namespace platform {

std::shared_ptr<LabelAtlas> LabelAtlas::create() { return std::make_shared<LabelAtlas>(); }

std::shared_ptr<LabelAtlas> LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                               int itemHeight, int startChar) {
    auto label = create();
    // Set directly, so that setCharMap does the only layout, with both text and cells in place.
    label->_text = text;
    label->setCharMap(charMapFile, itemWidth, itemHeight, startChar);
    return label;
}

void LabelAtlas::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    _file = charMapFile;
    _texture = Texture::get(charMapFile);
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startChar < 0 ? 0 : static_cast<char32_t>(startChar);
    if (itemWidth <= 0 || itemHeight <= 0)
        Log::once("atlas-cells:" + charMapFile, "label atlas: cells of '{}' have no size", charMapFile);
    updateContent();
}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    updateContent();
}

void LabelAtlas::updateContent() {
    _glyphs.clear();
    if (_itemWidth <= 0 || _itemHeight <= 0) {
        setContentSize(Size());
        return;
    }
    const float w = static_cast<float>(_itemWidth), h = static_cast<float>(_itemHeight);
    // Without a texture no index is too large, and columns stays 0, which puts all cells in one
    // row.
    size_t columns = 0, cells = SIZE_MAX;
    if (_texture) {
        Size size = _texture->getContentSize();
        columns = static_cast<size_t>(size.width / w);
        cells = columns * static_cast<size_t>(size.height / h);
    }
    for (char32_t c : Utf8::decode(_text)) {
        if (c < _startChar) continue;
        size_t index = c - _startChar;
        // Skipped characters take up no room, since positions count the glyphs kept so far.
        if (index >= cells) continue;
        Glyph g;
        g.codePoint = c;
        // With 10 columns and '0' as the start, ':' has index 10 and lands in column 0 of row 1.
        size_t column = columns ? index % columns : index, row = columns ? index / columns : 0;
        g.textureRect = Rect(static_cast<float>(column) * w, static_cast<float>(row) * h, w, h);
        g.position = Vec2(static_cast<float>(_glyphs.size()) * w, 0);
        _glyphs.push_back(g);
    }
    setContentSize(Size(static_cast<float>(_glyphs.size()) * w, h));
}

}  // namespace platform
