#pragma once
// The software rasteriser the SDL backend draws every frame with: a picture of the
// design size in which shapes and textured rectangles are filled in world coordinates
// (y up, origin bottom-left), each texel coloured by the node's program. Drawing is done
// here rather than by the GPU so that the grey and white programs, alpha-tested stencils
// and nested clipping look the same on every machine and in every screenshot.
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"
#include "platform/sdl/ClipMask.h"
#include "platform/sdl/Image.h"

namespace platform::sdl {

// How a texel is coloured: first multiplied by the content colour (a text's or a shape's
// own colour; white for pictures), then drawn by the program with the node's displayed
// colour and opacity.
struct Shade {
    Program program = Program::Normal;
    Color4B content{255, 255, 255, 255};
    Color3B color;
    uint8_t opacity = 255;
};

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

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    const Image& image() const { return _image; }
    void clear(Color4B color);

    // Fills a polygon given in world coordinates (even-odd rule, pixel centres).
    void fillPolygon(const std::vector<Vec2>& world, Color4B color, const ClipMask* mask);
    void drawQuad(const TexturedQuad& quad, const Shade& shade, const ClipMask* mask);

    // Marks the polygon's pixels shown in the mask.
    void stampPolygon(ClipMask& mask, const std::vector<Vec2>& world) const;
    // Marks shown the pixels of the quad whose texel alpha (times `opacity`) is above
    // `alphaThreshold`; a threshold of 1 or more marks the whole rectangle.
    void stampQuad(ClipMask& mask, const TexturedQuad& quad, uint8_t opacity, float alphaThreshold) const;

    ClipMask makeMask() const { return ClipMask(width(), height()); }

private:
    PixelBox boxOf(const std::vector<Vec2>& world) const;
    template <class Fn>
    void forEachSpan(const std::vector<Vec2>& world, Fn&& fn) const;
    template <class Fn>
    void forEachQuadTexel(const TexturedQuad& quad, Fn&& fn) const;

    Image _image;
};

}  // namespace platform::sdl
