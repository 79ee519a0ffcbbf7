/*
 * Keeps a sprite either empty, showing a frame, or standing in for a missing image. The factories
 * that take a picture end in showFrame or showPlaceholder, which change _frame, _missing and the
 * content size together. setTexture and setSpriteFrame look the picture up first and return false
 * before touching any of that state.
 */
#include "platform/scene/Sprite.h"

#include "platform/scene/PictureSizes.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/Texture.h"

namespace platform {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& image) {
    auto sprite = create();
    if (!sprite->setSpriteFrame(SpriteFrame::createFromImage(image)))
        sprite->showPlaceholder(image, PictureSizes::getInstance().sizeOf(image).value_or(kPlaceholderSize));
    // The setSpriteFrame overload for frame objects leaves the name alone, so it is recorded here
    // for a picture that was found too.
    sprite->_resourceName = image;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    auto sprite = create();
    // SpriteFrame::create does not check that the file is there, so the texture is looked up
    // first.
    if (Texture::get(file)) {
        sprite->showFrame(SpriteFrame::create(file, rect));
    } else {
        sprite->showPlaceholder(file, rect.size);
    }
    sprite->_resourceName = file;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return create("#" + frameName);
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const SpriteFramePtr& frame) {
    auto sprite = create();
    if (frame)
        sprite->showFrame(frame);
    else
        sprite->showPlaceholder("", kPlaceholderSize);
    return sprite;
}

// The frame must not be null. Callers check that, and set _resourceName themselves where they have
// a name.
void Sprite::showFrame(const SpriteFramePtr& frame) {
    _frame = frame;
    _missing = false;
    setContentSize(frame->getOriginalSize());
}

void Sprite::showPlaceholder(const std::string& name, Size size) {
    _frame.reset();
    _missing = true;
    _resourceName = name;
    setContentSize(size);
}

bool Sprite::setTexture(const std::string& file) {
    auto frame = SpriteFrame::createWithFile(file);
    if (!frame) return false;
    showFrame(frame);
    _resourceName = file;
    return true;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    // Both "hero" and "#hero" become "#hero", the form that createFromImage looks up among the
    // sheet frames.
    std::string name = !frameName.empty() && frameName[0] == '#' ? frameName : "#" + frameName;
    if (!setSpriteFrame(SpriteFrame::createFromImage(name))) return false;
    _resourceName = name;
    return true;
}

bool Sprite::setSpriteFrame(const SpriteFramePtr& frame) {
    if (!frame) return false;
    showFrame(frame);
    return true;
}

std::shared_ptr<Texture> Sprite::getTexture() const { return _frame ? _frame->getTexture() : nullptr; }

void Sprite::setTextureRect(const Rect& rect) {
    if (_frame) {
        // A copy, so the sheet's shared frame keeps its own rectangle.
        _frame = SpriteFrame::create(_frame->getTextureName(), rect);
    }
    setContentSize(rect.size);
}

Rect Sprite::getTextureRect() const { return _frame ? _frame->getRect() : Rect(Vec2(), getContentSize()); }

// The second case is a frame whose sheet was registered without a loadable image; asking may
// trigger the texture's first lookup.
bool Sprite::isPlaceholder() const { return _missing || (_frame && !_frame->getTexture()); }

}  // namespace platform
