/*
 * Box arithmetic and the life of a mask: reset() opens a zeroed byte grid or resetRect() takes a
 * plain rectangle, the caller stamps the grid, and finish() then works out the bounds. Until
 * finish() runs, a grid's bounds stay empty even if pixels were stamped.
 */
#include "platform/sdl/StencilMask.h"

#include <algorithm>

namespace platform::sdl {

PixelBox PixelBox::intersect(const PixelBox& o) const {
    // Boxes that do not meet give an inverted result, which empty() reports.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::unite(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void StencilMask::reset(const PixelBox& box) {
    _rect = false;
    // An inverted box must become the zero box, or its negative sides would turn huge as size_t.
    _box = box.empty() ? PixelBox{} : box;
    // The bytes are kept between stampings, so a stencil that moves reuses them.
    _coverage.assign(static_cast<size_t>(_box.x1 - _box.x0) * static_cast<size_t>(_box.y1 - _box.y0), 0);
    _bounds = {};
}

void StencilMask::resetRect(const PixelBox& box) {
    _rect = true;
    _box = box.empty() ? PixelBox{} : box;
    _coverage.clear();
    _coverage.shrink_to_fit();
    _bounds = _box;
}

void StencilMask::finish() {
    if (_rect) {
        _bounds = _box;
        return;
    }
    // Rows are searched from both ends, so a row costs only its hidden margins.
    PixelBox b{_box.x1, _box.y1, _box.x0, _box.y0};
    const int w = _box.x1 - _box.x0;
    for (int y = _box.y0; y < _box.y1; ++y) {
        const uint8_t* row = rowIn(y, _box.x0);
        int first = 0;
        while (first < w && !row[first]) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (!row[last]) --last;
        b.x0 = std::min(b.x0, _box.x0 + first);
        b.x1 = std::max(b.x1, _box.x0 + last + 1);
        b.y0 = std::min(b.y0, y);
        b.y1 = y + 1;
    }
    // b began inside out, so with no shown pixel it is still empty; a row shown in columns 2 to 5
    // of a box at x 10 gives [12, 16).
    _bounds = b.empty() ? PixelBox{} : b;
}

}  // namespace platform::sdl
