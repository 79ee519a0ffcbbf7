#include "platform/sdl/ClipMask.h"

#include <algorithm>

namespace platform::sdl {

PixelBox PixelBox::intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

ClipMask::ClipMask(int width, int height)
    : _width(width), _height(height), _coverage(static_cast<size_t>(width) * height, 0),
      _touched{width, height, 0, 0} {}

void ClipMask::invert() {
    for (auto& c : _coverage) c = static_cast<uint8_t>(255 - c);
    _touched = {0, 0, _width, _height};
    recompute();
}

void ClipMask::intersect(const ClipMask& other) {
    if (other._width != _width || other._height != _height) return;
    // Outside the touched box this mask is hidden already; inside, outside the other's
    // shown box, it becomes hidden.
    PixelBox keep = _touched.intersect(other._bounds);
    for (int y = _touched.y0; y < _touched.y1; ++y) {
        uint8_t* row = _coverage.data() + static_cast<size_t>(y) * _width;
        const uint8_t* theirs = other._coverage.data() + static_cast<size_t>(y) * _width;
        for (int x = _touched.x0; x < _touched.x1; ++x)
            row[x] = (y >= keep.y0 && y < keep.y1 && x >= keep.x0 && x < keep.x1) ? std::min(row[x], theirs[x]) : 0;
    }
    _touched = keep.empty() ? PixelBox{_width, _height, 0, 0} : keep;
    recompute();
}

void ClipMask::recompute() {
    PixelBox b{_width, _height, 0, 0};
    for (int y = std::max(0, _touched.y0); y < std::min(_height, _touched.y1); ++y) {
        const uint8_t* row = _coverage.data() + static_cast<size_t>(y) * _width;
        int first = -1, last = -1;
        for (int x = std::max(0, _touched.x0); x < std::min(_width, _touched.x1); ++x)
            if (row[x]) { if (first < 0) first = x; last = x; }
        if (first < 0) continue;
        b.x0 = std::min(b.x0, first);
        b.x1 = std::max(b.x1, last + 1);
        b.y0 = std::min(b.y0, y);
        b.y1 = y + 1;
    }
    _bounds = b.empty() ? PixelBox{} : b;
}

}  // namespace platform::sdl
