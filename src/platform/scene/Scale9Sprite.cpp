/*
 * Holds a frame and its cap insets and works out the nine source and destination rectangles on
 * request. Factories given an image and the setters that swap it end in show, which takes on the
 * frame's size until a caller sets one. getSlices reads the image size, insets and node size
 * afresh at each call, so no cached slices need refreshing after a change.
 */
#include "platform/scene/Scale9Sprite.h"

#include <algorithm>

#include "platform/scene/Texture.h"

namespace platform {

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

std::shared_ptr<Scale9Sprite> Scale9Sprite::create() { return std::make_shared<Scale9Sprite>(); }

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& image) { return create(image, Rect()); }

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& image, const Rect& capInsets) {
    auto s = create();
    s->_capInsets = capInsets;
    s->show(SpriteFrame::createFromImage(image), image);
    return s;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                                      const Rect& capInsets) {
    return create("#" + frameName, capInsets);
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(const SpriteFramePtr& frame, const Rect& capInsets) {
    auto s = create();
    s->_capInsets = capInsets;
    s->show(frame, "");
    return s;
}

void Scale9Sprite::show(const SpriteFramePtr& frame, const std::string& name) {
    _frame = frame;
    _missing = !frame;
    _resourceName = name;
    if (_sizeSet) return;
    // The qualified call bypasses the override below, and _adopting keeps the override, if reached
    // during it, from marking the size as chosen; otherwise the next swap would keep this image's
    // size.
    _adopting = true;
    Node::setContentSize(frame ? frame->getOriginalSize() : kPlaceholderSize);
    _adopting = false;
}

void Scale9Sprite::setContentSize(const Size& size) {
    // A call from outside show counts as a choice, even with the size already in force, and
    // nothing here clears the flag.
    if (!_adopting) _sizeSet = true;
    Node::setContentSize(size);
}

Size Scale9Sprite::getOriginalSize() const { return _frame ? _frame->getOriginalSize() : kPlaceholderSize; }

bool Scale9Sprite::setTexture(const std::string& file) {
    auto frame = SpriteFrame::createWithFile(file);
    if (!frame) return false;
    show(frame, file);
    return true;
}

bool Scale9Sprite::setSpriteFrame(const std::string& frameName) {
    std::string name = !frameName.empty() && frameName[0] == '#' ? frameName : "#" + frameName;
    auto frame = SpriteFrame::createFromImage(name);
    if (!frame) return false;
    show(frame, name);
    return true;
}

bool Scale9Sprite::setSpriteFrame(const SpriteFramePtr& frame) {
    if (!frame) return false;
    show(frame, _resourceName);
    return true;
}

// A frame without a texture counts too, but a sprite from the plain create() does not, since
// _missing starts false.
bool Scale9Sprite::isPlaceholder() const { return _missing || (_frame && !_frame->getTexture()); }

Rect Scale9Sprite::getEffectiveCapInsets() const {
    Size o = getOriginalSize();
    const Rect& c = _capInsets;
    bool given = c.size.width > 0 || c.size.height > 0 || c.origin.x > 0 || c.origin.y > 0;
    bool fits = c.origin.x >= 0 && c.origin.y >= 0 && c.size.width >= 0 && c.size.height >= 0 &&
                c.getMaxX() <= o.width && c.getMaxY() <= o.height;
    // An all-zero rectangle means no insets: a 60 x 60 image then gets (20, 20, 20, 20), as it
    // does when the insets reach past its edge.
    if (given && fits) return c;
    return Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
}

std::array<Scale9Sprite::Slice, 9> Scale9Sprite::getSlices() const {
    Size o = getOriginalSize();
    Rect in = getEffectiveCapInsets();
    // Source columns and rows (rows from the image's top).
    float sx[4] = {0, in.getMinX(), in.getMaxX(), o.width};
    float sy[4] = {0, in.getMinY(), in.getMaxY(), o.height};

    // Destination: corners keep their size unless the node is smaller than both together.
    auto split = [](float total, float first, float last, float out[4]) {
        float caps = first + last;
        // Caps of 20 and 40 over a total of 30 become 10 and 20, so both inner cuts fall at 10 and
        // the middle is empty. Taking last by subtraction makes the two fill the total.
        if (caps > total && caps > 0) {
            first = total * first / caps;
            last = total - first;
        }
        out[0] = 0;
        out[1] = first;
        out[2] = std::max(first, total - last);
        out[3] = total;
    };
    Size d = getContentSize();
    float dx[4], dyFromTop[4];
    split(d.width, sx[1], o.width - sx[2], dx);
    split(d.height, sy[1], o.height - sy[2], dyFromTop);

    std::array<Slice, 9> slices;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Slice& s = slices[row * 3 + col];
            s.source = Rect(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            // Rows count down from the top but node space counts up: with height 100 and a top cap
            // of 20, row 0 spans 80 to 100.
            float top = d.height - dyFromTop[row], bottom = d.height - dyFromTop[row + 1];
            s.destination = Rect(dx[col], bottom, dx[col + 1] - dx[col], top - bottom);
        }
    }
    return slices;
}

}  // namespace platform
