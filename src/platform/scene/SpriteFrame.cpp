/*
 * Builds frames either over a whole image file, whose texture is looked up at once, or over a
 * given rectangle, whose texture waits for the first getTexture. Image references starting with
 * "#" are answered from SpriteFrameCache instead. _texture and _textureLooked together hold the
 * outcome of the lookup.
 */
#include "platform/scene/SpriteFrame.h"

#include "platform/core/Log.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/Texture.h"

namespace platform {

// An original size counts only when both sides are positive: with a 30 by 20 rectangle, 0 by 50
// gives 30 by 20.
SpriteFrame::SpriteFrame(std::string textureName, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
    : _textureName(std::move(textureName)),
      _rect(rect),
      _rotated(rotated),
      _offset(offset),
      _originalSize(originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size) {}

std::shared_ptr<SpriteFrame> SpriteFrame::create(const std::string& textureName, const Rect& rect, bool rotated,
                                                 Vec2 offset, Size originalSize) {
    return std::make_shared<SpriteFrame>(textureName, rect, rotated, offset, originalSize);
}

std::shared_ptr<SpriteFrame> SpriteFrame::createWithFile(const std::string& file) {
    auto texture = Texture::get(file);
    if (!texture) return nullptr;
    auto frame = create(file, Rect(Vec2(), texture->getContentSize()));
    frame->_texture = texture;
    frame->_textureLooked = true;
    return frame;
}

std::shared_ptr<SpriteFrame> SpriteFrame::createFromImage(const std::string& image) {
    if (!image.empty() && image[0] == '#') {
        std::string name = image.substr(1);
        auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        if (!frame) Log::once("frame:" + name, "sprite frames: no loaded sheet has the frame '{}'", name);
        return frame;
    }
    return createWithFile(image);
}

std::shared_ptr<SpriteFrame> SpriteFrame::clone() const {
    auto copy = create(_textureName, _rect, _rotated, _offset, _originalSize);
    // A lookup already made is carried over, a failed one included, so the copy does not repeat
    // it.
    copy->_texture = _texture;
    copy->_textureLooked = _textureLooked;
    return copy;
}

std::shared_ptr<Texture> SpriteFrame::getTexture() const {
    if (!_textureLooked) {
        // The flag, not the pointer, marks the lookup as done, so a missing image is not looked up
        // again on every call.
        _textureLooked = true;
        _texture = Texture::get(_textureName);
    }
    return _texture;
}

}  // namespace platform
