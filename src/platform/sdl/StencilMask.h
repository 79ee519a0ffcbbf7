#pragma once
// The pixels a clipping node's stencil covers on the canvas (0 hidden, 255 shown): one
// coverage byte per pixel of the stencil's own box, not of the whole canvas, or, for a
// stencil that is a plain rectangle on the canvas, just that box with no bytes at all.
// Everything outside the box is hidden. The renderer keeps a clipping node's mask from
// frame to frame and stamps it again only when the stencil or where it stands changes;
// an inverted clipping node reads the same mask the other way round (ClipMask).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) by [y0, y1), canvas pixels from the top-left
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    PixelBox intersect(const PixelBox& o) const;
    PixelBox unite(const PixelBox& o) const;  // the smallest box holding both
    bool operator==(const PixelBox&) const = default;
};

class StencilMask {
public:
    // Everything hidden, bytes to stamp over `box`.
    void reset(const PixelBox& box);
    // All of `box` shown, no bytes.
    void resetRect(const PixelBox& box);

    bool isRect() const { return _rect; }
    const PixelBox& box() const { return _box; }
    // Canvas pixels; outside the box a pixel is hidden (and set() ignores it).
    uint8_t at(int x, int y) const {
        if (!_box.contains(x, y)) return 0;
        return _rect ? 255 : _coverage[index(x, y)];
    }
    void set(int x, int y, uint8_t v) {
        if (!_rect && _box.contains(x, y)) _coverage[index(x, y)] = v;
    }
    // Columns [x0, x1) of row y, which the caller has kept inside the box.
    const uint8_t* rowIn(int y, int x0) const { return _coverage.data() + index(x0, y); }
    // The same, to stamp into (a mask with bytes, not a rectangle).
    uint8_t* rowAt(int y, int x0) { return _coverage.data() + index(x0, y); }

    // The smallest box holding every shown pixel, once stamping is done (finish()).
    const PixelBox& bounds() const { return _bounds; }
    void finish();
    // The coverage bytes held.
    size_t bytes() const { return _coverage.size(); }

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y - _box.y0) * static_cast<size_t>(_box.x1 - _box.x0) + static_cast<size_t>(x - _box.x0);
    }

    PixelBox _box;
    bool _rect = false;
    std::vector<uint8_t> _coverage;
    PixelBox _bounds;
};

}  // namespace platform::sdl
