/*
 * Works out how much of a pixel, or of a run of one row, a chain of nested stencils lets through:
 * the smallest coverage along the chain. The constructor settles the bounds and the rectangle
 * shortcut once; row() answers from that shortcut, or has fill() write the bytes and then
 * classifies them. The mask and the outer region are held by plain pointer, so both must outlive
 * this object.
 */
#include "platform/sdl/ClipMask.h"

#include <algorithm>
#include <cstring>

namespace platform::sdl {

ClipMask::ClipMask(const StencilMask& mask, bool inverted, const ClipMask* outer, const PixelBox& canvas)
    : _mask(&mask), _inverted(inverted), _outer(outer) {
    // Inverted, the shown part reaches the canvas edges wherever the stencil is not.
    _bounds = (inverted ? canvas : mask.bounds()).intersect(canvas);
    if (outer) _bounds = _bounds.intersect(outer->bounds());
    if (_bounds.empty()) _bounds = {};
    // An inverted mask never counts as a box, since its stencil leaves a hole within the bounds.
    _box = !inverted && mask.isRect() && (!outer || outer->isBox());
}

uint8_t ClipMask::at(int x, int y) const {
    if (!_bounds.contains(x, y)) return 0;
    uint8_t own = _mask->at(x, y);
    if (_inverted) own = static_cast<uint8_t>(255 - own);
    return _outer ? std::min(own, _outer->at(x, y)) : own;
}

// Own coverage of the columns, then the outer region's taken where smaller.
void ClipMask::fill(int y, int x0, int x1, uint8_t* out) const {
    const PixelBox& box = _mask->box();
    const uint8_t outside = _inverted ? 255 : 0;
    const int n = x1 - x0;
    // Leaving here without overlap keeps in0 below in1 further down; otherwise the unsigned
    // lengths would wrap.
    if (y < box.y0 || y >= box.y1 || x1 <= box.x0 || x0 >= box.x1) {
        std::memset(out, outside, static_cast<size_t>(n));
    } else {
        // For columns 10 to 20 and a box from 12 to 18: two outside bytes, six inside, two
        // outside.
        const int in0 = std::max(x0, box.x0), in1 = std::min(x1, box.x1);
        std::memset(out, outside, static_cast<size_t>(in0 - x0));
        std::memset(out + (in1 - x0), outside, static_cast<size_t>(x1 - in1));
        uint8_t* inside = out + (in0 - x0);
        const size_t m = static_cast<size_t>(in1 - in0);
        if (_mask->isRect()) {
            std::memset(inside, 255 - outside, m);
        } else {
            const uint8_t* c = _mask->rowIn(y, in0);
            if (_inverted)
                for (size_t i = 0; i < m; ++i) inside[i] = static_cast<uint8_t>(255 - c[i]);
            else
                std::memcpy(inside, c, m);
        }
    }
    if (_outer) {
        if (_outer->isBox()) return;  // inside its bounds it shows everything
        // The outer coverage goes after our own, in a second pass over the same bytes.
        uint8_t theirs[256];
        // A run of 600 columns goes in pieces of 256, 256 and 88.
        for (int at = x0; at < x1; at += 256) {
            const int end = std::min(x1, at + 256);
            _outer->fill(y, at, end, theirs);
            for (int i = at; i < end; ++i) out[i - x0] = std::min(out[i - x0], theirs[i - at]);
        }
    }
}

ClipMask::Cover ClipMask::row(int y, int x0, int x1, uint8_t* out) const {
    if (_box) return Cover::Full;
    fill(y, x0, x1, out);
    bool any = false, all = true;
    for (int i = 0, n = x1 - x0; i < n; ++i) {
        any |= out[i] != 0;
        all &= out[i] == 255;
    }
    if (all) return Cover::Full;
    return any ? Cover::Partial : Cover::Hidden;
}

}  // namespace platform::sdl
