#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ProgramMath.h"

namespace platform::sdl {
namespace {

inline uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127u) / 255u); }

// Source-over on an opaque picture; `coverage` fades the source further (the mask).
inline void blend(Color4B& dst, Color4B src, uint8_t coverage) {
    unsigned a = coverage == 255 ? src.a : mul255(src.a, coverage);
    if (a == 0) return;
    if (a == 255) {
        dst = Color4B(src.r, src.g, src.b, 255);
        return;
    }
    unsigned inv = 255 - a;
    dst.r = static_cast<uint8_t>((src.r * a + dst.r * inv + 127u) / 255u);
    dst.g = static_cast<uint8_t>((src.g * a + dst.g * inv + 127u) / 255u);
    dst.b = static_cast<uint8_t>((src.b * a + dst.b * inv + 127u) / 255u);
    dst.a = static_cast<uint8_t>(std::min(255u, a + mul255(dst.a, inv)));
}

inline Color4B shadeTexel(const Shade& s, Color4B texel) {
    if (s.content != Color4B(255, 255, 255, 255))
        texel = Color4B(mul255(texel.r, s.content.r), mul255(texel.g, s.content.g), mul255(texel.b, s.content.b),
                        mul255(texel.a, s.content.a));
    if (s.program == Program::Normal && s.color == Color3B::white() && s.opacity == 255) return texel;
    return ProgramMath::shade(s.program, texel, s.color, s.opacity);
}

}  // namespace

Canvas::Canvas(int width, int height) : _image(width, height, Color4B(0, 0, 0, 255)) {}

void Canvas::clear(Color4B color) {
    for (int y = 0; y < height(); ++y) std::fill_n(_image.row(y), width(), color);
}

PixelBox Canvas::boxOf(const std::vector<Vec2>& world) const {
    if (world.empty()) return {};
    float x0 = world[0].x, x1 = world[0].x, y0 = world[0].y, y1 = world[0].y;
    for (auto& p : world) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    const float h = static_cast<float>(height());
    PixelBox b{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(h - y1)),
               static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(h - y0))};
    return b.intersect({0, 0, width(), height()});
}

// Calls fn(row, firstColumn, endColumn) for each run of pixel centres inside the polygon.
template <class Fn>
void Canvas::forEachSpan(const std::vector<Vec2>& world, Fn&& fn) const {
    if (world.size() < 3) return;
    PixelBox box = boxOf(world);
    if (box.empty()) return;
    const float h = static_cast<float>(height());
    std::vector<float> xs;
    for (int row = box.y0; row < box.y1; ++row) {
        float wy = h - (static_cast<float>(row) + 0.5f);
        xs.clear();
        for (size_t i = 0, n = world.size(); i < n; ++i) {
            Vec2 a = world[i], b = world[(i + 1) % n];
            if ((a.y <= wy && b.y > wy) || (b.y <= wy && a.y > wy))
                xs.push_back(a.x + (wy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            int c0 = std::max(box.x0, static_cast<int>(std::ceil(xs[i] - 0.5f)));
            int c1 = std::min(box.x1, static_cast<int>(std::ceil(xs[i + 1] - 0.5f)));
            if (c1 > c0) fn(row, c0, c1);
        }
    }
}

void Canvas::fillPolygon(const std::vector<Vec2>& world, Color4B color, const ClipMask* mask) {
    if (color.a == 0) return;
    forEachSpan(world, [&](int row, int c0, int c1) {
        Color4B* dst = _image.row(row);
        for (int x = c0; x < c1; ++x) {
            uint8_t cov = mask ? mask->at(x, row) : 255;
            if (cov) blend(dst[x], color, cov);
        }
    });
}

void Canvas::stampPolygon(ClipMask& mask, const std::vector<Vec2>& world) const {
    forEachSpan(world, [&](int row, int c0, int c1) {
        for (int x = c0; x < c1; ++x) mask.set(x, row, 255);
    });
}

// Calls fn(column, row, texel) for each canvas pixel whose centre falls in the quad.
// The texel coordinates are affine in the canvas pixel, so each row is walked by
// adding constant steps, over just the run of columns whose centres fall inside.
template <class Fn>
void Canvas::forEachQuadTexel(const TexturedQuad& q, Fn&& fn) const {
    if (!q.image || q.image->empty()) return;
    Rect area = q.destination;
    if (q.nodeClip) {
        float x0 = std::max(area.getMinX(), q.nodeClip->getMinX()), x1 = std::min(area.getMaxX(), q.nodeClip->getMaxX());
        float y0 = std::max(area.getMinY(), q.nodeClip->getMinY()), y1 = std::min(area.getMaxY(), q.nodeClip->getMaxY());
        if (x1 <= x0 || y1 <= y0) return;
        area = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    const Rect& d = q.destination;
    if (area.size.width <= 0 || area.size.height <= 0 || d.size.width <= 0 || d.size.height <= 0) return;
    std::vector<Vec2> corners = {q.toWorld.apply({area.getMinX(), area.getMinY()}),
                                 q.toWorld.apply({area.getMaxX(), area.getMinY()}),
                                 q.toWorld.apply({area.getMaxX(), area.getMaxY()}),
                                 q.toWorld.apply({area.getMinX(), area.getMaxY()})};
    PixelBox box = boxOf(corners);
    if (box.empty()) return;
    const AffineTransform inv = q.toWorld.inverse();
    const float h = static_cast<float>(height());
    const Image& img = *q.image;
    const int iw = img.width(), ih = img.height();

    // Node space of a canvas pixel centre (x + 0.5, row): p = inv(x + 0.5, h - row - 0.5).
    // Per column step: (inv.a, inv.b) in node space.
    const float stepX = inv.a, stepY = inv.b;
    // The node-space point maps to texel coordinates through u, v (0..1 over the destination).
    auto texel = [&](float px, float py, float& tx, float& ty) {
        float u = (px - d.origin.x) / d.size.width, v = (py - d.origin.y) / d.size.height;
        if (q.flipX) u = 1 - u;
        if (q.flipY) v = 1 - v;
        if (q.rotated) {
            tx = q.source.origin.x + v * q.source.size.height;
            ty = q.source.origin.y + u * q.source.size.width;
        } else {
            tx = q.source.origin.x + u * q.source.size.width;
            ty = q.source.origin.y + (1 - v) * q.source.size.height;
        }
    };
    float t0x, t0y, t1x, t1y, t2x, t2y;
    texel(0, 0, t0x, t0y);
    texel(1, 0, t1x, t1y);
    texel(0, 1, t2x, t2y);
    // Texel steps per unit of node x and node y, then per canvas column.
    const float tdx = (t1x - t0x) * stepX + (t2x - t0x) * stepY;
    const float tdy = (t1y - t0y) * stepX + (t2y - t0y) * stepY;

    // The columns of a row whose centres fall in [lo, hi) along one node axis.
    auto clampRun = [](float start, float step, float lo, float hi, float& first, float& last) {
        // start + step * k in [lo, hi) for k in [first, last)
        if (step == 0) {
            if (start < lo || start >= hi) last = first;  // empty
            return;
        }
        float k0 = (lo - start) / step, k1 = (hi - start) / step;
        if (k0 > k1) std::swap(k0, k1);
        first = std::max(first, std::ceil(k0 - 1e-4f));
        last = std::min(last, std::ceil(k1 - 1e-4f));
    };
    for (int row = box.y0; row < box.y1; ++row) {
        const float wy = h - (static_cast<float>(row) + 0.5f);
        const Vec2 p0 = inv.apply({static_cast<float>(box.x0) + 0.5f, wy});
        float first = 0, last = static_cast<float>(box.x1 - box.x0);
        clampRun(p0.x, stepX, area.getMinX(), area.getMaxX(), first, last);
        clampRun(p0.y, stepY, area.getMinY(), area.getMaxY(), first, last);
        if (last <= first) continue;
        const int k0 = static_cast<int>(first), k1 = static_cast<int>(last);
        float tx, ty;
        texel(p0.x + stepX * static_cast<float>(k0), p0.y + stepY * static_cast<float>(k0), tx, ty);
        for (int k = k0; k < k1; ++k, tx += tdx, ty += tdy) {
            int ix = static_cast<int>(tx), iy = static_cast<int>(ty);
            ix = ix < 0 ? 0 : (ix >= iw ? iw - 1 : ix);
            iy = iy < 0 ? 0 : (iy >= ih ? ih - 1 : iy);
            fn(box.x0 + k, row, img.row(iy)[ix]);
        }
    }
}

void Canvas::drawQuad(const TexturedQuad& quad, const Shade& shade, const ClipMask* mask) {
    // Most pictures draw untinted, unfaded and unclipped: that case skips the shading.
    const bool plain = shade.content == Color4B(255, 255, 255, 255) && shade.program == Program::Normal &&
                       shade.color == Color3B::white() && shade.opacity == 255;
    if (plain && !mask) {
        forEachQuadTexel(quad, [&](int x, int row, Color4B texel) {
            if (texel.a) blend(_image.row(row)[x], texel, 255);
        });
        return;
    }
    forEachQuadTexel(quad, [&](int x, int row, Color4B texel) {
        uint8_t cov = mask ? mask->at(x, row) : 255;
        if (!cov || texel.a == 0) return;
        blend(_image.row(row)[x], plain ? texel : shadeTexel(shade, texel), cov);
    });
}

void Canvas::stampQuad(ClipMask& mask, const TexturedQuad& quad, uint8_t opacity, float alphaThreshold) const {
    forEachQuadTexel(quad, [&](int x, int row, Color4B texel) {
        if (alphaThreshold >= 1 || static_cast<float>(mul255(texel.a, opacity)) / 255.0f > alphaThreshold)
            mask.set(x, row, 255);
    });
}

}  // namespace platform::sdl
