/*
 * Records drawing calls as primitives and answers whether a point falls on them. Rectangles and
 * circles are reduced to corner lists and pass through drawPolygon, while dots, lines and segments
 * are appended directly. containsPoint walks the same list, with an even-odd test for polygons and
 * a distance check for dots.
 */
#include "platform/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// NaN and both infinities become 0 before the clamp, so the cast stays within 0 to 255; 0.5 gives
// 127.5, which rounds to 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255)); }

// Even-odd rule; points on the edge count as inside.
bool insidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is tested too; an empty list
    // never enters the loop.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // On the edge a-b?
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 1e-4f && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
            p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y))
            return true;
        // A corner exactly at p.y counts as below, so an outline passing through it toggles once,
        // and a.y differs from b.y, which keeps the division valid. In a square from 0 to 10, (5,
        // 5) crosses only the edge at x = 10.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

Color4B Color4F::toColor4B() const { return {channel(r), channel(g), channel(b), channel(a)}; }

std::shared_ptr<DrawNode> DrawNode::create() { return std::make_shared<DrawNode>(); }

void DrawNode::drawSolidRect(Vec2 o, Vec2 d, const Color4F& color) {
    drawPolygon({o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)}, color, 0, Color4F());
}

void DrawNode::drawRect(Vec2 o, Vec2 d, const Color4F& color) {
    drawPolygon({o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)}, Color4F(), 1, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (points.size() < 3) return;
    Primitive p;
    p.kind = Primitive::Kind::Polygon;
    p.points = points;
    p.fill = fill;
    p.borderWidth = std::isfinite(borderWidth) ? std::max(0.0f, borderWidth) : 0;
    p.border = border;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color) {
    drawPolygon(points, color, 0, Color4F());
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, int segments, const Color4F& color) {
    segments = std::max(3, segments);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        // The first corner is not repeated, as the outline closes itself.
        points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    drawSolidPoly(points, color);
}

void DrawNode::drawDot(Vec2 center, float radius, const Color4F& color) {
    Primitive p;
    p.kind = Primitive::Kind::Dot;
    p.points = {center};
    p.fill = color;
    p.radius = std::max(0.0f, radius);
    _primitives.push_back(std::move(p));
}

void DrawNode::drawLine(Vec2 from, Vec2 to, const Color4F& color) {
    Primitive p;
    p.kind = Primitive::Kind::Line;
    p.points = {from, to};
    p.fill = color;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    Primitive p;
    p.kind = Primitive::Kind::Segment;
    p.points = {from, to};
    p.fill = color;
    p.radius = std::max(0.0f, radius);
    _primitives.push_back(std::move(p));
}

bool DrawNode::containsPoint(Vec2 point, float alphaThreshold) const {
    const float opacity = static_cast<float>(getOpacity()) / 255.0f;
    for (const auto& p : _primitives) {
        // Only the fill counts, so with the default threshold of 0 a drawRect outline never
        // matches. A fill alpha of 0.8 at opacity 128 gives about 0.4, which fails a threshold of
        // 0.5.
        if (alphaThreshold < 1 && !(p.fill.a * opacity > alphaThreshold)) continue;
        if (p.kind == Primitive::Kind::Polygon && insidePolygon(p.points, point)) return true;
        if (p.kind == Primitive::Kind::Dot && p.points[0].distance(point) <= p.radius) return true;
    }
    return false;
}

}  // namespace platform
