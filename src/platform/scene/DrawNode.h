#pragma once
// Shapes drawn in code: filled and bordered rectangles, polygons, dots, lines and
// segments, in the node's space. The node only records them, in order, for the
// renderer to read back (getPrimitives); clear() forgets them. Its content size stays
// what the owner sets.
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

// A colour with components from 0 to 1, as shape colours are written.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4F&) const = default;
    Color4B toColor4B() const;
};

class DrawNode : public Node {
public:
    struct Primitive {
        enum class Kind { Polygon, Dot, Line, Segment };
        Kind kind = Kind::Polygon;
        std::vector<Vec2> points;  // polygon corners in order; a line's or segment's two ends; a dot's centre
        Color4F fill;              // polygon fill, dot, line or segment colour
        float borderWidth = 0;     // polygon border
        Color4F border;
        float radius = 0;          // dot radius, half the segment's thickness
    };

    static std::shared_ptr<DrawNode> create();
    const char* kind() const override { return "DrawNode"; }

    // A filled rectangle between two opposite corners.
    void drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color);
    // A rectangle's outline, one unit wide.
    void drawRect(Vec2 origin, Vec2 destination, const Color4F& color);
    // A polygon filled with `fill` and bordered `borderWidth` wide in `border`; a fill of
    // alpha 0 gives only the border. Fewer than three points draw nothing.
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color);
    // A filled circle as a polygon of `segments` sides (at least 3).
    void drawSolidCircle(Vec2 center, float radius, int segments, const Color4F& color);
    void drawDot(Vec2 center, float radius, const Color4F& color);
    void drawLine(Vec2 from, Vec2 to, const Color4F& color);
    // A thick line with round ends, `radius` being half its thickness.
    void drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color);
    void clear() { _primitives.clear(); }

    const std::vector<Primitive>& getPrimitives() const { return _primitives; }
    // Whether a point of the node's space lies in a polygon or dot whose fill alpha
    // (times the node's opacity) is above `alphaThreshold`; a threshold of 1 or more
    // tests no alpha and every polygon and dot counts. Used where the shapes serve as
    // a clipping stencil.
    bool containsPoint(Vec2 point, float alphaThreshold = 0) const;

private:
    std::vector<Primitive> _primitives;
};

}  // namespace platform
