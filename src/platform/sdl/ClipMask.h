#pragma once
// Where one drawing command may show under its clipping: a clipping node's mask, read
// shown where the stencil is (or, inverted, where it is not), within the region of the
// clipping nodes and clipped panels above it, so that a child never shows outside any
// of its stencils. A region is made each frame; the masks it reads are kept.
#include <cstdint>

#include "platform/sdl/StencilMask.h"

namespace platform::sdl {

class ClipMask {
public:
    // `canvas` is the whole picture; `outer` (may be null) the region the node sits under.
    ClipMask(const StencilMask& mask, bool inverted, const ClipMask* outer, const PixelBox& canvas);

    // Nothing outside is shown (inside, pixels may still be hidden unless isBox()).
    const PixelBox& bounds() const { return _bounds; }
    // Every pixel inside the bounds is fully shown: a plain rectangle (or nested ones).
    bool isBox() const { return _box; }

    uint8_t at(int x, int y) const;

    // Names what the region shows: the same key from frame to frame means the same
    // coverage (the masks it reads stamped from the same shapes, within the same regions).
    uint64_t key() const { return _key; }
    void setKey(uint64_t key) { _key = key; }

    enum class Cover { Hidden, Full, Partial };
    // The coverage of columns [x0, x1) of row y, all inside the bounds, into out[0..x1-x0);
    // out is filled only when the answer is Partial.
    Cover row(int y, int x0, int x1, uint8_t* out) const;

private:
    void fill(int y, int x0, int x1, uint8_t* out) const;

    const StencilMask* _mask;
    bool _inverted;
    const ClipMask* _outer;
    PixelBox _bounds;
    bool _box;
    uint64_t _key = 0;
};

}  // namespace platform::sdl
