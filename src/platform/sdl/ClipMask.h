#pragma once
// Where a clipping node lets its children show: one coverage byte per canvas pixel
// (0 hidden, 255 shown) and the box outside which everything is hidden. Nested clipping
// nodes intersect their masks, so a child never shows outside any of its stencils.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) by [y0, y1), canvas pixels from the top-left
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox intersect(const PixelBox& o) const;
};

class ClipMask {
public:
    ClipMask(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    uint8_t at(int x, int y) const { return _coverage[static_cast<size_t>(y) * _width + x]; }
    void set(int x, int y, uint8_t v) {
        _coverage[static_cast<size_t>(y) * _width + x] = v;
        if (x < _touched.x0) _touched.x0 = x;
        if (x >= _touched.x1) _touched.x1 = x + 1;
        if (y < _touched.y0) _touched.y0 = y;
        if (y >= _touched.y1) _touched.y1 = y + 1;
    }
    // The smallest box holding every shown pixel (after recompute()).
    const PixelBox& bounds() const { return _bounds; }

    // Shown becomes hidden and hidden shown.
    void invert();
    // Keeps only what the other mask shows too.
    void intersect(const ClipMask& other);
    void recompute();

private:
    int _width, _height;
    std::vector<uint8_t> _coverage;
    PixelBox _bounds;
    // Everything outside this box is hidden, so scans stay inside it.
    PixelBox _touched;
};

}  // namespace platform::sdl
