#pragma once
// The software rasteriser the SDL backend draws every frame with: a picture of the
// design size in which shapes and textured rectangles are filled in world coordinates
// (y up, origin bottom-left), each texel coloured by the node's program. Drawing is done
// here rather than by the GPU so that the grey and white programs, alpha-tested stencils
// and nested clipping look the same on every machine and in every screenshot.
#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"
#include "platform/sdl/StencilMask.h"
#include "platform/sdl/ClipMask.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/ShadeTable.h"

namespace platform::sdl {

// A rectangle of an image mapped onto a rectangle of a node.
struct TexturedQuad {
    const Image* image = nullptr;
    // Texels, from the image's top-left corner. A rotated region is stored turned a
    // quarter clockwise in the image: it is `source.size.height` wide there and
    // `source.size.width` tall.
    Rect source;
    bool rotated = false;
    Rect destination;          // node space
    bool flipX = false, flipY = false;
    AffineTransform toWorld;   // node space to world space
    std::optional<Rect> nodeClip;  // node space; nothing outside it is drawn
};

// Texels put in their canvas places off the canvas, to be blended later as they are: what
// a run of quads would draw, pixel for pixel (blending a clear texel leaves a pixel as it
// was). A pixel on which one quad puts a visible texel holds it in the box; one on which
// several do keeps them all, in the order they came, to be blended one after the other.
struct Patch {
    struct Stacked {
        int x, y;
        Color4B texel;
    };
    PixelBox box;
    std::vector<Color4B> pixels;  // the box's rows, top first; clear where nothing or a stack lands
    std::vector<Stacked> stacked;  // in the order blended
    std::vector<uint8_t> stackedAt;  // while composing: the box's pixels that went to the stack

    void reset(const PixelBox& b) {
        box = b.empty() ? PixelBox{} : b;
        const size_t n = static_cast<size_t>(box.x1 - box.x0) * static_cast<size_t>(box.y1 - box.y0);
        pixels.assign(n, Color4B(0, 0, 0, 0));
        stacked.clear();
        stackedAt.assign(n, 0);
    }
    // Composing is over: the scratch goes.
    void finish() { std::vector<uint8_t>().swap(stackedAt); }
    size_t index(int x, int y) const {
        return static_cast<size_t>(y - box.y0) * static_cast<size_t>(box.x1 - box.x0) + static_cast<size_t>(x - box.x0);
    }
    const Color4B* row(int y) const { return pixels.data() + index(box.x0, y); }
    size_t bytes() const { return pixels.size() * sizeof(Color4B) + stacked.size() * sizeof(Stacked); }
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    PixelBox area() const { return {0, 0, width(), height()}; }
    const Image& image() const { return _image; }
    void clear(Color4B color);
    // The picture as it stands, copied out, and put back (a copy of the same size).
    void keepPicture(Image& into) const { into = _image; }
    void restorePicture(const Image& from) {
        if (from.width() == width() && from.height() == height()) _image = from;
    }
    // The same for a box of it.
    void restorePicture(const Image& from, const PixelBox& box);

    // Sets the pixels of a box to a colour, whatever they held.
    void fill(const PixelBox& box, Color4B color);
    // Fills a polygon given in world coordinates (even-odd rule, pixel centres).
    void fillPolygon(std::span<const Vec2> world, Color4B color, const ClipMask* clip);
    void drawQuad(const TexturedQuad& quad, const Shade& shade, const ClipMask* clip);
    // The same for a picture that stays where it is until forgetImages(): one drawn with
    // the same shade in two frames running is shaded once into a copy kept while it is
    // drawn every frame, and drawn from the copy as a plain picture (the copy holds what
    // shading each texel gives, so the pixels are the same).
    void drawPicture(const TexturedQuad& quad, const Shade& shade, const ClipMask* clip);
    // A frame begins: the copies not drawn in the last one go.
    void nextFrame();
    // A picture still shown with this shade though not drawn this frame (the canvas kept
    // it from before): its copy, if it has one, stays.
    void stillShown(const Image* image, const Shade& shade);
    size_t shadedCopies() const {
        return static_cast<size_t>(std::count_if(_copies.begin(), _copies.end(), [](const auto& e) { return e.second.copy.has_value(); }));
    }

    // The canvas pixels a polygon's box covers, and those a quad may draw.
    PixelBox boxOf(std::span<const Vec2> world) const;
    PixelBox boxOf(const TexturedQuad& quad) const;
    // For a polygon that is a rectangle on the canvas (four corners, edges along the
    // axes): exactly the pixels fillPolygon fills, which are a box. Nothing otherwise.
    std::optional<PixelBox> rectangleOf(std::span<const Vec2> world) const;

    // Marks the polygon's pixels shown in the mask.
    void stampPolygon(StencilMask& mask, std::span<const Vec2> world) const;
    // Marks shown the pixels of the quad whose texel alpha (times `opacity`) is above
    // `alphaThreshold`; a threshold of 1 or more marks the whole rectangle.
    void stampQuad(StencilMask& mask, const TexturedQuad& quad, uint8_t opacity, float alphaThreshold) const;
    // What a lone stamped quad's rows read: the picture, the test, the box, the texel
    // column of each pixel column of the run (from canvas column x0) and the texel row of
    // each canvas row of the box (-1 for none).
    struct StampRows {
        const Image* image = nullptr;
        uint8_t opacity = 0;
        float threshold = 0;
        PixelBox box;
        int x0 = 0;
        std::vector<int> columns;
        std::vector<int> texelRows;
    };
    // Stamps a lone upright quad into the mask, reset to the quad's box first, as
    // stampQuad would. A quad stamped again with the same picture, test, box and columns
    // (moved by a fraction of a pixel, say) rewrites only the rows that now read another
    // texel row of it, which `last` remembers from the stamping before. False, with
    // nothing done, for a quad that is turned or sheared, or with the fast forms off.
    bool restampQuad(StencilMask& mask, const TexturedQuad& quad, uint8_t opacity, float alphaThreshold,
                     StampRows& last) const;

    // The pixels an upright quad sets to its texels whatever lay beneath them (drawn with a
    // shade that keeps the alpha, under no clip or a box), when every texel it reads is
    // opaque: what it hides of the drawings before it. Nothing for any other quad.
    std::optional<PixelBox> opaqueBoxOf(const TexturedQuad& quad) const;
    // Pictures let go may come back at the same addresses: what was learnt of them goes.
    void forgetImages() {
        _opaqueRegions.clear();
        _copies.clear();
        _copyBytes = 0;
    }

    // Puts the quad's shaded texels into the patch (reset to a box holding boxOf(quad))
    // where drawQuad would blend them. False where the patch cannot stand for drawing it:
    // the quad is turned or sheared.
    bool composeQuad(Patch& patch, const TexturedQuad& quad, const Shade& shade) const;
    // Blends a patch under the clip, as drawing its quads one after the other would.
    void drawPatch(const Patch& patch, const ClipMask* clip);

    // Off, every quad is walked texel by texel and every rectangle filled as a polygon:
    // the slow forms the fast ones are checked against.
    void setFastPaths(bool on) { _fast = on; }
    bool fastPaths() const { return _fast; }

private:
    struct QuadWalk;
    template <class Fn>
    void forEachSpan(std::span<const Vec2> world, Fn&& fn) const;
    template <class Fn>
    void forEachQuadTexel(const TexturedQuad& quad, Fn&& fn) const;
    void drawQuadRows(const QuadWalk& walk, const TexturedQuad& quad, const Shade& shade, bool plain,
                      const ClipMask* clip);
    // Blends a run of texels onto columns [x0, x0 + n) of a row, under the clip; with a
    // column table, the run's texels are texels[columns[0..n)] of a row `length` long.
    void blendRun(int row, int x0, int n, const Color4B* texels, const ClipMask* clip, const int* columns = nullptr,
                  int length = 0);
    void fillRun(int row, int x0, int x1, Color4B color, const ClipMask* clip);
    void fillBox(PixelBox box, Color4B color, const ClipMask* clip);
    // The table of a shade, made once and kept among the few used last.
    const ShadeTable& tableFor(const Shade& shade) const;

    Image _image;
    bool _fast = true;
    // Scratch rows, kept so that drawing allocates nothing once warm.
    std::vector<int> _columns;
    std::vector<Color4B> _texels;
    std::vector<Color4B> _solid;
    std::vector<uint8_t> _coverage;
    struct KeptTable {
        ShadeTable table;
        uint64_t used;
    };
    mutable std::vector<KeptTable> _tables;
    mutable uint64_t _tableClock = 0;
    // Whether a region of a picture (its texels [x0, x1) by [y0, y1)) is opaque throughout.
    struct Region {
        const Image* image;
        PixelBox texels;
        bool operator<(const Region& o) const {
            if (image != o.image) return image < o.image;
            const PixelBox &a = texels, &b = o.texels;
            return a.x0 != b.x0 ? a.x0 < b.x0 : a.y0 != b.y0 ? a.y0 < b.y0 : a.x1 != b.x1 ? a.x1 < b.x1 : a.y1 < b.y1;
        }
    };
    mutable std::map<Region, bool> _opaqueRegions;
    static uint64_t coloursOf(const Shade& shade) {
        return uint64_t{shade.content.r} | uint64_t{shade.content.g} << 8 | uint64_t{shade.content.b} << 16 |
               uint64_t{shade.content.a} << 24 | uint64_t{shade.color.r} << 32 | uint64_t{shade.color.g} << 40 |
               uint64_t{shade.color.b} << 48 | uint64_t{shade.opacity} << 56;
    }
    struct CopyKey {
        const Image* image;
        uint64_t colours;  // the content colour, the tint and the opacity, packed
        Program program;
        bool operator<(const CopyKey& o) const {
            if (image != o.image) return image < o.image;
            return colours != o.colours ? colours < o.colours : program < o.program;
        }
    };
    struct ShadedCopy {
        uint64_t firstFrame = 0, lastFrame = 0;
        std::optional<Image> copy;
    };
    std::map<CopyKey, ShadedCopy> _copies;
    size_t _copyBytes = 0;
    uint64_t _frame = 0;
};

}  // namespace platform::sdl
