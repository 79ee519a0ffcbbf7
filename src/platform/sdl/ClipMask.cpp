#include "platform/sdl/ClipMask.h"

#include <algorithm>

namespace platform::sdl {

PixelBox PixelBox::intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

ClipMask::ClipMask(int width, int height)
    : _width(width), _height(height), _coverage(static_cast<size_t>(width) * height, 0) {}

void ClipMask::invert() {
    for (auto& c : _coverage) c = static_cast<uint8_t>(255 - c);
    recompute();
}

void ClipMask::intersect(const ClipMask& other) {
    size_t n = std::min(_coverage.size(), other._coverage.size());
    for (size_t i = 0; i < n; ++i) _coverage[i] = std::min(_coverage[i], other._coverage[i]);
    recompute();
}

void ClipMask::recompute() {
    PixelBox b{_width, _height, 0, 0};
    for (int y = 0; y < _height; ++y) {
        const uint8_t* row = _coverage.data() + static_cast<size_t>(y) * _width;
        int first = -1, last = -1;
        for (int x = 0; x < _width; ++x)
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
