#pragma once
// A picture on the stage: an image file, a rectangle of one, or a frame of a loaded
// sheet ("#name"). The renderer reads what to draw from the sprite's frame.
//
// Art that is not there never fails the caller: a sprite asked for a missing file or
// frame still exists, draws a placeholder (isPlaceholder) at the declared size, the size
// the layouts give that picture (PictureSizes) or kPlaceholderSize, and the miss is
// logged once per name. Swapping to a missing image
// (setTexture, setSpriteFrame) leaves the sprite as it was and says so.
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

class Texture;

class Sprite : public Node {
public:
    static constexpr Size kPlaceholderSize{64, 64};

    // An empty sprite: nothing to draw, no size.
    static std::shared_ptr<Sprite> create();
    // An image file, or a sheet frame when the text begins with "#".
    static std::shared_ptr<Sprite> create(const std::string& image);
    // A rectangle (pixels from the image's top-left corner) of an image file.
    static std::shared_ptr<Sprite> create(const std::string& file, const Rect& rect);
    // A sheet frame by its name (without "#").
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static std::shared_ptr<Sprite> createWithSpriteFrame(const SpriteFramePtr& frame);

    Sprite();
    const char* kind() const override { return "Sprite"; }

    // Shows the whole of another image file; the content size becomes the image's.
    bool setTexture(const std::string& file);
    // Shows another sheet frame ("#name" or "name") or frame object; the content size
    // becomes the frame's untrimmed size.
    bool setSpriteFrame(const std::string& frameName);
    bool setSpriteFrame(const SpriteFramePtr& frame);
    // The frame shown (a sheet frame, or one over the image file); null when empty.
    const SpriteFramePtr& getSpriteFrame() const { return _frame; }
    bool isFrameDisplayed(const SpriteFramePtr& frame) const { return frame && frame == _frame; }
    // The texture shown; null when empty or the image is missing.
    std::shared_ptr<Texture> getTexture() const;

    // Shows only this rectangle of the current image (pixels from its top-left corner);
    // the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const;
    bool isTextureRectRotated() const { return _frame && _frame->isRotated(); }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Whether the renderer draws a placeholder: the image or frame asked for, or the
    // texture of its frame, is not there.
    bool isPlaceholder() const;
    // The file or "#frame" last asked for (what a placeholder shows as its name).
    const std::string& getResourceName() const { return _resourceName; }

private:
    void showFrame(const SpriteFramePtr& frame);
    void showPlaceholder(const std::string& name, Size size);

    SpriteFramePtr _frame;
    std::string _resourceName;
    bool _missing = false;
    bool _flippedX = false, _flippedY = false;
};

}  // namespace platform
