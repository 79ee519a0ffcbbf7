#pragma once
// A nine-slice picture: an image file or sheet frame stretched to any size while its
// corners keep their size. The cap insets are a rectangle in the image (pixels from its
// top-left corner): what lies outside it are the corners and edges, what lies inside
// stretches. Without insets the middle third each way stretches.
//
// The picture starts at the image's own size (getOriginalSize); setContentSize (or
// setPreferredSize) stretches it, and a later image swap keeps a size that was set.
// A missing image or frame gives a placeholder, as for sprites.
#include <array>
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

class Scale9Sprite : public Node {
public:
    static constexpr Size kPlaceholderSize{64, 64};

    // One of the nine pieces: a rectangle of the frame's image (pixels from the frame's
    // top-left corner) drawn over a rectangle of the node (node space, bottom-left origin).
    struct Slice {
        Rect source;
        Rect destination;
    };

    static std::shared_ptr<Scale9Sprite> create();
    // An image file, or a sheet frame when the text begins with "#".
    static std::shared_ptr<Scale9Sprite> create(const std::string& image);
    static std::shared_ptr<Scale9Sprite> create(const std::string& image, const Rect& capInsets);
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrameName(const std::string& frameName,
                                                                   const Rect& capInsets = {});
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrame(const SpriteFramePtr& frame, const Rect& capInsets = {});

    Scale9Sprite();
    const char* kind() const override { return "Scale9Sprite"; }

    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The size of the image itself.
    Size getOriginalSize() const;

    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }
    // The insets in use: the given ones, or the middle third when none (or ones that do
    // not fit in the image) were given.
    Rect getEffectiveCapInsets() const;

    // Swaps the image; a missing one leaves the picture as it was (false).
    bool setTexture(const std::string& file);
    bool setSpriteFrame(const std::string& frameName);
    bool setSpriteFrame(const SpriteFramePtr& frame);
    const SpriteFramePtr& getSpriteFrame() const { return _frame; }

    bool isPlaceholder() const;
    const std::string& getResourceName() const { return _resourceName; }

    // The nine pieces for the current size, left to right and top to bottom. When the
    // size is smaller than the corners, the corners shrink in proportion and the middle
    // pieces are empty.
    std::array<Slice, 9> getSlices() const;

private:
    void show(const SpriteFramePtr& frame, const std::string& name);

    SpriteFramePtr _frame;
    std::string _resourceName;
    Rect _capInsets;
    bool _missing = false;
    bool _sizeSet = false;  // the owner chose a size; image swaps keep it
    bool _adopting = false; // the size change comes from the image itself
};

}  // namespace platform
