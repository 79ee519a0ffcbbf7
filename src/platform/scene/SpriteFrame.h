#pragma once
// A rectangle of a texture that a sprite shows: the frames of a sheet, or a whole image
// file. A sheet may trim transparent borders and turn frames by 90 degrees to pack them;
// the frame keeps the untrimmed size (what the sprite measures) and the offset of the
// trimmed rectangle's centre from the untrimmed centre, so it is drawn where it was.
//
// The texture of a sheet frame is loaded when something first asks for it: a sheet can
// be registered without its image being there (the sprite then draws a placeholder).
#include <memory>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {

class Texture;

class SpriteFrame {
public:
    // `originalSize` 0 by 0 means the rectangle's size (nothing trimmed).
    static std::shared_ptr<SpriteFrame> create(const std::string& textureName, const Rect& rect, bool rotated = false,
                                               Vec2 offset = {}, Size originalSize = {});
    // The whole of an image file; nothing (and one log line) when the file is missing.
    static std::shared_ptr<SpriteFrame> createWithFile(const std::string& file);
    // An image reference as the game writes it: "#name" names a loaded sheet frame, any
    // other text an image file. Nothing (logged once per name) when it is not there.
    static std::shared_ptr<SpriteFrame> createFromImage(const std::string& image);

    SpriteFrame(std::string textureName, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    std::shared_ptr<SpriteFrame> clone() const;

    const std::string& getTextureName() const { return _textureName; }
    // The texture, loaded on first call; nothing when the image is not there.
    std::shared_ptr<Texture> getTexture() const;
    // The rectangle in the texture, in pixels from its top-left corner; for a rotated
    // frame the unrotated size (width and height as the sprite shows it).
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    bool isRotated() const { return _rotated; }
    Vec2 getOffset() const { return _offset; }
    Size getOriginalSize() const { return _originalSize; }

private:
    std::string _textureName;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
    mutable std::shared_ptr<Texture> _texture;
    mutable bool _textureLooked = false;
};

using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

}  // namespace platform
