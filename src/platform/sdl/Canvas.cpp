#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/ProgramMath.h"
#include "platform/sdl/RowBlend.h"

namespace platform::sdl {
namespace {

inline uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127u) / 255u); }

inline Color4B shadeTexel(const Shade& s, Color4B texel) {
    if (s.content != Color4B(255, 255, 255, 255))
        texel = Color4B(mul255(texel.r, s.content.r), mul255(texel.g, s.content.g), mul255(texel.b, s.content.b),
                        mul255(texel.a, s.content.a));
    if (s.program == Program::Normal && s.color == Color3B::white() && s.opacity == 255) return texel;
    return ProgramMath::shade(s.program, texel, s.color, s.opacity);
}

bool isPlain(const Shade& shade) {
    return shade.content == Color4B(255, 255, 255, 255) && shade.program == Program::Normal &&
           shade.color == Color3B::white() && shade.opacity == 255;
}

PixelBox pointsBox(const Vec2* p, size_t n, int width, int height) {
    if (n == 0) return {};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, p[i].x); x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y); y1 = std::max(y1, p[i].y);
    }
    const float h = static_cast<float>(height);
    PixelBox b{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(h - y1)),
               static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(h - y0))};
    return b.intersect({0, 0, width, height});
}

}  // namespace

Canvas::Canvas(int width, int height) : _image(width, height, Color4B(0, 0, 0, 255)) {}

void Canvas::clear(Color4B color) {
    if (!_image.empty()) RowBlend::fill(_image.row(0), color, static_cast<size_t>(width()) * height());
}

void Canvas::fill(const PixelBox& box, Color4B color) {
    const PixelBox b = box.intersect(area());
    if (b.empty()) return;
    for (int row = b.y0; row < b.y1; ++row) RowBlend::fill(_image.row(row) + b.x0, color, static_cast<size_t>(b.x1 - b.x0));
}

void Canvas::restorePicture(const Image& from, const PixelBox& box) {
    const PixelBox b = box.intersect(area());
    if (b.empty() || from.width() != width() || from.height() != height()) return;
    for (int row = b.y0; row < b.y1; ++row)
        std::copy_n(from.row(row) + b.x0, b.x1 - b.x0, _image.row(row) + b.x0);
}

PixelBox Canvas::boxOf(std::span<const Vec2> world) const { return pointsBox(world.data(), world.size(), width(), height()); }

// Calls fn(row, firstColumn, endColumn) for each run of pixel centres inside the polygon.
template <class Fn>
void Canvas::forEachSpan(std::span<const Vec2> world, Fn&& fn) const {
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

// The same rule as forEachSpan, worked out once for a rectangle: the two upright edges
// cross the same rows, at the same columns in every row.
std::optional<PixelBox> Canvas::rectangleOf(std::span<const Vec2> w) const {
    if (w.size() != 4) return std::nullopt;
    float left, right, low, high;
    if (w[0].y == w[1].y && w[1].x == w[2].x && w[2].y == w[3].y && w[3].x == w[0].x) {
        left = w[0].x; right = w[1].x; low = w[1].y; high = w[2].y;
    } else if (w[0].x == w[1].x && w[1].y == w[2].y && w[2].x == w[3].x && w[3].y == w[0].y) {
        left = w[0].x; right = w[2].x; low = w[0].y; high = w[1].y;
    } else {
        return std::nullopt;
    }
    if (left > right) std::swap(left, right);
    if (low > high) std::swap(low, high);
    PixelBox box = boxOf(w);
    if (box.empty() || !(low < high)) return PixelBox{};
    const int c0 = std::max(box.x0, static_cast<int>(std::ceil(left - 0.5f)));
    const int c1 = std::min(box.x1, static_cast<int>(std::ceil(right - 0.5f)));
    if (c1 <= c0) return PixelBox{};
    // The rows whose centre wy = h - (row + 0.5) lies in [low, high): wy falls as the row
    // grows, so they are one run, and the box's rows end within a row of it at either end.
    const float h = static_cast<float>(height());
    auto inside = [&](int row) {
        const float wy = h - (static_cast<float>(row) + 0.5f);
        return low <= wy && high > wy;
    };
    int r0 = box.y0;
    while (r0 < box.y1 && !inside(r0)) ++r0;
    if (r0 >= box.y1) return PixelBox{};
    int r1 = box.y1;
    while (r1 - 1 > r0 && !inside(r1 - 1)) --r1;
    return PixelBox{c0, r0, c1, r1};
}

void Canvas::fillRun(int row, int x0, int x1, Color4B color, const ClipMask* clip) {
    if (clip) {
        const PixelBox& b = clip->bounds();
        if (row < b.y0 || row >= b.y1) return;
        x0 = std::max(x0, b.x0);
        x1 = std::min(x1, b.x1);
    }
    if (x1 <= x0) return;
    const size_t n = static_cast<size_t>(x1 - x0);
    const uint8_t* coverage = nullptr;
    if (clip) {
        if (_coverage.size() < n) _coverage.resize(n);
        switch (clip->row(row, x0, x1, _coverage.data())) {
            case ClipMask::Cover::Hidden: return;
            case ClipMask::Cover::Full: break;
            case ClipMask::Cover::Partial: coverage = _coverage.data(); break;
        }
    }
    Color4B* dst = _image.row(row) + x0;
    if (color.a == 255 && !coverage) {
        RowBlend::fill(dst, color, n);
        return;
    }
    if (_solid.size() < n || _solid.front() != color) _solid.assign(std::max(n, _solid.size()), color);
    RowBlend::blend(dst, _solid.data(), coverage, n);
}

// A box under a clip that shows all of its own box, or under none, with an opaque colour
// is the rows set to the colour; anything else goes row by row through fillRun.
void Canvas::fillBox(PixelBox box, Color4B color, const ClipMask* clip) {
    if (clip) box = box.intersect(clip->bounds());
    if (box.empty()) return;
    if (color.a == 255 && (!clip || clip->isBox())) {
        const size_t n = static_cast<size_t>(box.x1 - box.x0);
        for (int row = box.y0; row < box.y1; ++row) RowBlend::fill(_image.row(row) + box.x0, color, n);
        return;
    }
    for (int row = box.y0; row < box.y1; ++row) fillRun(row, box.x0, box.x1, color, clip);
}

void Canvas::fillPolygon(std::span<const Vec2> world, Color4B color, const ClipMask* clip) {
    if (color.a == 0) return;
    if (_fast) {
        if (auto rect = rectangleOf(world)) return fillBox(*rect, color, clip);
    }
    forEachSpan(world, [&](int row, int c0, int c1) {
        if (_fast) return fillRun(row, c0, c1, color, clip);
        Color4B* dst = _image.row(row);
        for (int x = c0; x < c1; ++x) {
            uint8_t cov = clip ? clip->at(x, row) : 255;
            if (cov) RowBlend::blendPixel(dst[x], color, cov);
        }
    });
}

void Canvas::stampPolygon(StencilMask& mask, std::span<const Vec2> world) const {
    forEachSpan(world, [&](int row, int c0, int c1) {
        for (int x = c0; x < c1; ++x) mask.set(x, row, 255);
    });
}

// How a quad's texels map onto the canvas: the texel coordinates are affine in the canvas
// pixel, so each row is walked by adding constant steps, over just the run of columns
// whose centres fall inside.
struct Canvas::QuadWalk {
    const TexturedQuad& q;
    bool ok = false;
    Rect area, d;
    PixelBox box;
    AffineTransform inv;
    float h = 0, stepX = 0, stepY = 0, tdx = 0, tdy = 0;
    int iw = 0, ih = 0;
    bool upright = false;
    int uprightK0 = 0, uprightK1 = 0;
    float uprightTx = 0;

    // `shortcuts` lets an upright quad skip the per-row sums (the fast forms only: the
    // slow walk they are checked against keeps every row's own).
    QuadWalk(const TexturedQuad& quad, int width, int height, bool shortcuts = false) : q(quad) {
        if (!q.image || q.image->empty()) return;
        area = q.destination;
        if (q.nodeClip) {
            float x0 = std::max(area.getMinX(), q.nodeClip->getMinX()), x1 = std::min(area.getMaxX(), q.nodeClip->getMaxX());
            float y0 = std::max(area.getMinY(), q.nodeClip->getMinY()), y1 = std::min(area.getMaxY(), q.nodeClip->getMaxY());
            if (x1 <= x0 || y1 <= y0) return;
            area = Rect(x0, y0, x1 - x0, y1 - y0);
        }
        d = q.destination;
        if (area.size.width <= 0 || area.size.height <= 0 || d.size.width <= 0 || d.size.height <= 0) return;
        const Vec2 corners[4] = {q.toWorld.apply({area.getMinX(), area.getMinY()}),
                                 q.toWorld.apply({area.getMaxX(), area.getMinY()}),
                                 q.toWorld.apply({area.getMaxX(), area.getMaxY()}),
                                 q.toWorld.apply({area.getMinX(), area.getMaxY()})};
        box = pointsBox(corners, 4, width, height);
        if (box.empty()) return;
        inv = q.toWorld.inverse();
        h = static_cast<float>(height);
        iw = q.image->width();
        ih = q.image->height();
        // Node space of a canvas pixel centre (x + 0.5, row): p = inv(x + 0.5, h - row - 0.5).
        // Per column step: (inv.a, inv.b) in node space.
        stepX = inv.a;
        stepY = inv.b;
        float t0x, t0y, t1x, t1y, t2x, t2y;
        texel(0, 0, t0x, t0y);
        texel(1, 0, t1x, t1y);
        texel(0, 1, t2x, t2y);
        // Texel steps per unit of node x and node y, then per canvas column.
        tdx = (t1x - t0x) * stepX + (t2x - t0x) * stepY;
        tdy = (t1y - t0y) * stepX + (t2y - t0y) * stepY;
        ok = true;
        // Scaled and moved, neither rotated nor sheared: the node x of a row's first pixel
        // centre is the same in every row (inv.c * wy is zero), so the run of columns and
        // its first texel column are too, and each row only asks whether it is inside and
        // which texel row it reads. The sums are the general walk's, so the pixels are too.
        if (shortcuts && inv.b == 0 && inv.c == 0 && !q.rotated) {
            upright = true;
            const float px = inv.apply({static_cast<float>(box.x0) + 0.5f, h - (static_cast<float>(box.y0) + 0.5f)}).x;
            float first = 0, last = static_cast<float>(box.x1 - box.x0);
            clampRun(px, stepX, area.getMinX(), area.getMaxX(), first, last);
            uprightK0 = static_cast<int>(first);
            uprightK1 = static_cast<int>(last);
            if (last > first) {
                float ty0;
                texel(px + stepX * static_cast<float>(uprightK0), d.origin.y, uprightTx, ty0);
            }
        }
    }

    // The node-space point maps to texel coordinates through u, v (0..1 over the destination).
    void texel(float px, float py, float& tx, float& ty) const {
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
    }

    // texel()'s texel row of a quad that is not rotated, which reads the node y alone.
    float texelY(float py) const {
        float v = (py - d.origin.y) / d.size.height;
        if (q.flipY) v = 1 - v;
        return q.source.origin.y + (1 - v) * q.source.size.height;
    }

    // The columns of a row whose centres fall in [lo, hi) along one node axis.
    static void clampRun(float start, float step, float lo, float hi, float& first, float& last) {
        // start + step * k in [lo, hi) for k in [first, last)
        if (step == 0) {
            if (start < lo || start >= hi) last = first;  // empty
            return;
        }
        float k0 = (lo - start) / step, k1 = (hi - start) / step;
        if (k0 > k1) std::swap(k0, k1);
        first = std::max(first, std::ceil(k0 - 1e-4f));
        last = std::min(last, std::ceil(k1 - 1e-4f));
    }

    // The row's run [k0, k1) of columns after box.x0 and the texel at its first column;
    // false when the row misses the quad.
    bool run(int row, int& k0, int& k1, float& tx, float& ty) const {
        const float wy = h - (static_cast<float>(row) + 0.5f);
        const Vec2 p0 = inv.apply({static_cast<float>(box.x0) + 0.5f, wy});
        if (upright) {
            if (uprightK1 <= uprightK0 || p0.y < area.getMinY() || p0.y >= area.getMaxY()) return false;
            k0 = uprightK0;
            k1 = uprightK1;
            tx = uprightTx;
            ty = texelY(p0.y);
            return true;
        }
        float first = 0, last = static_cast<float>(box.x1 - box.x0);
        clampRun(p0.x, stepX, area.getMinX(), area.getMaxX(), first, last);
        clampRun(p0.y, stepY, area.getMinY(), area.getMaxY(), first, last);
        if (last <= first) return false;
        k0 = static_cast<int>(first);
        k1 = static_cast<int>(last);
        texel(p0.x + stepX * static_cast<float>(k0), p0.y + stepY * static_cast<float>(k0), tx, ty);
        return true;
    }

    // The texel column each column of the run [k0, k1) reads, from the texel at its first
    // column: the same sums as the texel walk, so that every column reads the same texel.
    void columnsOf(int k0, int k1, float tx, std::vector<int>& out) const {
        out.resize(static_cast<size_t>(std::max(0, k1 - k0)));
        float t = tx;
        for (int k = k0; k < k1; ++k, t += tdx) out[static_cast<size_t>(k - k0)] = clampX(static_cast<int>(t));
    }

    int clampX(int ix) const { return ix < 0 ? 0 : (ix >= iw ? iw - 1 : ix); }
    int clampY(int iy) const { return iy < 0 ? 0 : (iy >= ih ? ih - 1 : iy); }
};

PixelBox Canvas::boxOf(const TexturedQuad& quad) const {
    QuadWalk walk(quad, width(), height());
    return walk.ok ? walk.box : PixelBox{};
}

// Calls fn(column, row, texel) for each canvas pixel whose centre falls in the quad.
template <class Fn>
void Canvas::forEachQuadTexel(const TexturedQuad& q, Fn&& fn) const {
    QuadWalk walk(q, width(), height());
    if (!walk.ok) return;
    const Image& img = *q.image;
    for (int row = walk.box.y0; row < walk.box.y1; ++row) {
        int k0, k1;
        float tx, ty;
        if (!walk.run(row, k0, k1, tx, ty)) continue;
        for (int k = k0; k < k1; ++k, tx += walk.tdx, ty += walk.tdy) {
            const int ix = walk.clampX(static_cast<int>(tx)), iy = walk.clampY(static_cast<int>(ty));
            fn(walk.box.x0 + k, row, img.row(iy)[ix]);
        }
    }
}

void Canvas::blendRun(int row, int x0, int n, const Color4B* texels, const ClipMask* clip, const int* columns,
                      int length) {
    const uint8_t* coverage = nullptr;
    if (clip && !clip->isBox()) {
        if (_coverage.size() < static_cast<size_t>(n)) _coverage.resize(static_cast<size_t>(n));
        switch (clip->row(row, x0, x0 + n, _coverage.data())) {
            case ClipMask::Cover::Hidden: return;
            case ClipMask::Cover::Full: break;
            case ClipMask::Cover::Partial: coverage = _coverage.data(); break;
        }
    }
    if (columns)
        RowBlend::blendColumns(_image.row(row) + x0, texels, length, columns, coverage, static_cast<size_t>(n));
    else
        RowBlend::blend(_image.row(row) + x0, texels, coverage, static_cast<size_t>(n));
}

// Rows along which the texel row stays the same (no rotation or shear): each row's run
// and first texel are worked out once, the columns' texels are looked up in a table
// that serves every row with the same run, and the row is blended whole.
void Canvas::drawQuadRows(const QuadWalk& walk, const TexturedQuad& q, const Shade& shade, bool plain,
                          const ClipMask* clip) {
    const Image& img = *q.image;
    int tableK0 = 0, tableK1 = -1;
    float tableTx = 0;
    bool contiguous = false;
    PixelBox rows = walk.box;
    if (clip) rows = rows.intersect(clip->bounds());
    const ShadeTable* table = plain ? nullptr : &tableFor(shade);
    for (int row = rows.y0; row < rows.y1; ++row) {
        int k0, k1;
        float tx, ty;
        if (!walk.run(row, k0, k1, tx, ty)) continue;
        if (k0 != tableK0 || k1 != tableK1 || !(tx == tableTx)) {
            walk.columnsOf(k0, k1, tx, _columns);
            contiguous = true;
            for (size_t i = 0; i < _columns.size(); ++i) contiguous &= _columns[i] == _columns[0] + static_cast<int>(i);
            tableK0 = k0;
            tableK1 = k1;
            tableTx = tx;
        }
        int c0 = walk.box.x0 + k0, c1 = walk.box.x0 + k1;
        if (clip) {
            c0 = std::max(c0, clip->bounds().x0);
            c1 = std::min(c1, clip->bounds().x1);
        }
        if (c1 <= c0) continue;
        const int n = c1 - c0;
        const int* columns = _columns.data() + (c0 - walk.box.x0 - k0);
        const Color4B* texels = img.row(walk.clampY(static_cast<int>(ty)));
        const Color4B* run;
        if (plain && contiguous) {
            run = texels + columns[0];
        } else if (plain) {
            // A scaled picture: its texels are read through the column table as they blend.
            blendRun(row, c0, n, texels, clip, columns, img.width());
            continue;
        } else {
            if (_texels.size() < static_cast<size_t>(n)) _texels.resize(static_cast<size_t>(n));
            table->shadeColumns(_texels.data(), texels, columns, n);
            run = _texels.data();
        }
        blendRun(row, c0, n, run, clip);
    }
}

const ShadeTable& Canvas::tableFor(const Shade& shade) const {
    // A screen draws with a handful of shades at a time (a faded dialog, greyed cells, a
    // text colour or two): the few used last are kept, and the one unused longest goes.
    constexpr size_t kKept = 8;
    ++_tableClock;
    size_t oldest = 0;
    for (size_t i = 0; i < _tables.size(); ++i) {
        if (_tables[i].table.shade() == shade) {
            _tables[i].used = _tableClock;
            return _tables[i].table;
        }
        if (_tables[i].used < _tables[oldest].used) oldest = i;
    }
    if (_tables.size() < kKept) return _tables.emplace_back(KeptTable{ShadeTable(shade), _tableClock}).table;
    _tables[oldest] = KeptTable{ShadeTable(shade), _tableClock};
    return _tables[oldest].table;
}

void Canvas::drawQuad(const TexturedQuad& quad, const Shade& shade, const ClipMask* clip) {
    // Most pictures draw untinted, unfaded and unclipped: that case skips the shading.
    const bool plain = isPlain(shade);
    if (_fast) {
        QuadWalk walk(quad, width(), height(), true);
        if (!walk.ok) return;
        if (walk.tdy == 0) return drawQuadRows(walk, quad, shade, plain, clip);
    }
    forEachQuadTexel(quad, [&](int x, int row, Color4B texel) {
        uint8_t cov = clip ? clip->at(x, row) : 255;
        if (!cov || texel.a == 0) return;
        RowBlend::blendPixel(_image.row(row)[x], plain ? texel : shadeTexel(shade, texel), cov);
    });
}

std::optional<PixelBox> Canvas::opaqueBoxOf(const TexturedQuad& q) const {
    if (!_fast) return std::nullopt;
    QuadWalk walk(q, width(), height(), true);
    if (!walk.ok || walk.tdy != 0 || !walk.upright || walk.uprightK1 <= walk.uprightK0) return std::nullopt;
    // The rows inside are one run (a row's node y falls steadily with the row), and so are
    // the texel rows and columns they read: their ends are those of the first and last rows.
    int first = walk.box.y0, last = walk.box.y1 - 1, k0, k1;
    float tx, tyFirst, tyLast;
    while (first <= last && !walk.run(first, k0, k1, tx, tyFirst)) ++first;
    while (last >= first && !walk.run(last, k0, k1, tx, tyLast)) --last;
    if (first > last) return std::nullopt;
    const int r0 = walk.clampY(static_cast<int>(tyFirst)), r1 = walk.clampY(static_cast<int>(tyLast));
    std::vector<int> columns;
    walk.columnsOf(k0, k1, tx, columns);
    const auto [c0, c1] = std::minmax_element(columns.begin(), columns.end());
    const Region region{q.image, {*c0, std::min(r0, r1), *c1 + 1, std::max(r0, r1) + 1}};
    auto [it, added] = _opaqueRegions.try_emplace(region, true);
    if (added) {
        if (_opaqueRegions.size() > 4096) {
            _opaqueRegions.clear();
            it = _opaqueRegions.try_emplace(region, true).first;
        }
        for (int y = region.texels.y0; y < region.texels.y1 && it->second; ++y) {
            const Color4B* row = q.image->row(y);
            for (int x = region.texels.x0; x < region.texels.x1; ++x)
                if (row[x].a != 255) {
                    it->second = false;
                    break;
                }
        }
    }
    if (!it->second) return std::nullopt;
    return PixelBox{walk.box.x0 + k0, first, walk.box.x0 + k1, last + 1};
}

void Canvas::nextFrame() {
    ++_frame;
    std::erase_if(_copies, [&](const auto& entry) {
        if (entry.second.lastFrame + 1 >= _frame) return false;
        if (entry.second.copy) _copyBytes -= entry.second.copy->pixels().size() * sizeof(Color4B);
        return true;
    });
}

void Canvas::stillShown(const Image* image, const Shade& shade) {
    if (auto it = _copies.find(CopyKey{image, coloursOf(shade), shade.program}); it != _copies.end())
        it->second.lastFrame = _frame;
}

void Canvas::drawPicture(const TexturedQuad& quad, const Shade& shade, const ClipMask* clip) {
    // Larger pictures, or more copies than this, are shaded as they are drawn.
    constexpr size_t kCopyTexels = 512 * 512, kCopyBytes = 16u << 20;
    if (!_fast || isPlain(shade) || !quad.image || quad.image->empty() ||
        quad.image->pixels().size() > kCopyTexels)
        return drawQuad(quad, shade, clip);
    const CopyKey key{quad.image, coloursOf(shade), shade.program};
    auto [it, added] = _copies.try_emplace(key);
    ShadedCopy& kept = it->second;
    if (added) kept.firstFrame = _frame;
    kept.lastFrame = _frame;
    if (!kept.copy && kept.firstFrame < _frame &&
        _copyBytes + quad.image->pixels().size() * sizeof(Color4B) <= kCopyBytes) {
        const ShadeTable& table = tableFor(shade);
        Image copy(quad.image->width(), quad.image->height());
        for (int y = 0; y < copy.height(); ++y) {
            const Color4B* from = quad.image->row(y);
            Color4B* to = copy.row(y);
            for (int x = 0; x < copy.width(); ++x) to[x] = from[x].a ? table.apply(from[x]) : Color4B(0, 0, 0, 0);
        }
        _copyBytes += copy.pixels().size() * sizeof(Color4B);
        kept.copy = std::move(copy);
    }
    if (!kept.copy) return drawQuad(quad, shade, clip);
    TexturedQuad shaded = quad;
    shaded.image = &*kept.copy;
    drawQuad(shaded, Shade{}, clip);
}

bool Canvas::composeQuad(Patch& patch, const TexturedQuad& q, const Shade& shade) const {
    QuadWalk walk(q, width(), height(), _fast);
    if (!walk.ok) return true;  // it draws nothing
    if (walk.tdy != 0) return false;
    const bool plain = isPlain(shade);
    const ShadeTable* table = plain ? nullptr : &tableFor(shade);
    const Image& img = *q.image;
    for (int row = walk.box.y0; row < walk.box.y1; ++row) {
        int k0, k1;
        float tx, ty;
        if (!walk.run(row, k0, k1, tx, ty)) continue;
        const Color4B* texels = img.row(walk.clampY(static_cast<int>(ty)));
        // The same sums as drawQuadRows' column table, so that every column reads the same texel.
        float t = tx;
        for (int k = k0; k < k1; ++k, t += walk.tdx) {
            const Color4B texel = texels[walk.clampX(static_cast<int>(t))];
            if (texel.a == 0) continue;
            const Color4B v = plain ? texel : table->apply(texel);
            if (v.a == 0) continue;
            const int x = walk.box.x0 + k;
            const size_t at = patch.index(x, row);
            if (!patch.stackedAt[at] && patch.pixels[at].a == 0) {
                patch.pixels[at] = v;
                continue;
            }
            if (!patch.stackedAt[at]) {
                // A second texel here: the first goes to the stack ahead of it.
                patch.stacked.push_back({x, row, patch.pixels[at]});
                patch.pixels[at] = Color4B(0, 0, 0, 0);
                patch.stackedAt[at] = 1;
            }
            patch.stacked.push_back({x, row, v});
        }
    }
    return true;
}

void Canvas::drawPatch(const Patch& patch, const ClipMask* clip) {
    PixelBox b = patch.box.intersect(area());
    if (clip) b = b.intersect(clip->bounds());
    if (b.empty()) return;
    for (int row = b.y0; row < b.y1; ++row) blendRun(row, b.x0, b.x1 - b.x0, patch.row(row) + (b.x0 - patch.box.x0), clip);
    for (const Patch::Stacked& s : patch.stacked) {
        if (!b.contains(s.x, s.y)) continue;
        const uint8_t cov = clip ? clip->at(s.x, s.y) : 255;
        if (cov) RowBlend::blendPixel(_image.row(s.y)[s.x], s.texel, cov);
    }
}

namespace {

// Whether a texel of this alpha stamps the mask; it grows with the alpha.
bool stampPasses(uint8_t alpha, uint8_t opacity, float alphaThreshold) {
    return alphaThreshold >= 1 || static_cast<float>(mul255(alpha, opacity)) / 255.0f > alphaThreshold;
}

}  // namespace

void Canvas::stampQuad(StencilMask& mask, const TexturedQuad& quad, uint8_t opacity, float alphaThreshold) const {
    auto passes = [&](uint8_t alpha) { return stampPasses(alpha, opacity, alphaThreshold); };
    QuadWalk walk(quad, width(), height(), _fast);
    if (!walk.ok) return;
    if (!_fast || walk.tdy != 0 || mask.isRect()) {
        forEachQuadTexel(quad, [&](int x, int row, Color4B texel) {
            if (passes(texel.a)) mask.set(x, row, 255);
        });
        return;
    }
    // Rows along which the texel row stays the same: the texel columns are worked out once
    // (the same sums as the walk), the test once per alpha value, and each row written in place.
    std::array<uint8_t, 256> shown;
    for (int a = 0; a < 256; ++a) shown[static_cast<size_t>(a)] = passes(static_cast<uint8_t>(a)) ? 255 : 0;
    const PixelBox& into = mask.box();
    const Image& img = *quad.image;
    std::vector<int> columns;
    int tableK0 = 0, tableK1 = -1;
    float tableTx = 0;
    for (int row = std::max(walk.box.y0, into.y0); row < std::min(walk.box.y1, into.y1); ++row) {
        int k0, k1;
        float tx, ty;
        if (!walk.run(row, k0, k1, tx, ty)) continue;
        if (k0 != tableK0 || k1 != tableK1 || !(tx == tableTx)) {
            walk.columnsOf(k0, k1, tx, columns);
            tableK0 = k0;
            tableK1 = k1;
            tableTx = tx;
        }
        const int c0 = std::max(walk.box.x0 + k0, into.x0), c1 = std::min(walk.box.x0 + k1, into.x1);
        if (c1 <= c0) continue;
        const Color4B* texels = img.row(walk.clampY(static_cast<int>(ty)));
        const int* col = columns.data() + (c0 - walk.box.x0 - k0);
        uint8_t* out = mask.rowAt(row, c0);
        for (int i = 0, n = c1 - c0; i < n; ++i) out[i] |= shown[texels[col[i]].a];
    }
}

bool Canvas::restampQuad(StencilMask& mask, const TexturedQuad& quad, uint8_t opacity, float alphaThreshold,
                         StampRows& last) const {
    if (!_fast) return false;
    QuadWalk walk(quad, width(), height(), true);
    if (!walk.ok) {
        mask.reset({});
        last = {};
        return true;
    }
    if (walk.tdy != 0 || !walk.upright) return false;
    // What each row reads: upright, every row has the same run and texel columns.
    StampRows now{quad.image, opacity, alphaThreshold, walk.box, 0, {}, {}};
    now.texelRows.assign(static_cast<size_t>(walk.box.y1 - walk.box.y0), -1);
    for (int row = walk.box.y0; row < walk.box.y1; ++row) {
        int k0, k1;
        float tx, ty;
        if (!walk.run(row, k0, k1, tx, ty)) continue;
        if (now.columns.empty()) {
            now.x0 = walk.box.x0 + k0;
            walk.columnsOf(k0, k1, tx, now.columns);
        }
        now.texelRows[static_cast<size_t>(row - walk.box.y0)] = walk.clampY(static_cast<int>(ty));
    }
    const bool same = last.image == now.image && last.opacity == now.opacity && last.threshold == now.threshold &&
                      last.box == now.box && last.x0 == now.x0 && last.columns == now.columns && !mask.isRect() &&
                      mask.box() == now.box &&
                      mask.bytes() == static_cast<size_t>(now.box.x1 - now.box.x0) * static_cast<size_t>(now.box.y1 - now.box.y0);
    if (!same) mask.reset(now.box);
    std::array<uint8_t, 256> shown;
    for (int a = 0; a < 256; ++a)
        shown[static_cast<size_t>(a)] = stampPasses(static_cast<uint8_t>(a), opacity, alphaThreshold) ? 255 : 0;
    const Image& img = *quad.image;
    const int n = static_cast<int>(now.columns.size());
    for (int row = now.box.y0; row < now.box.y1; ++row) {
        const size_t r = static_cast<size_t>(row - now.box.y0);
        const int iy = now.texelRows[r];
        if (same && last.texelRows[r] == iy) continue;  // it reads what it read
        if (n == 0) continue;
        uint8_t* out = mask.rowAt(row, now.x0);
        if (same) std::fill(out, out + n, uint8_t{0});
        if (iy < 0) continue;
        const Color4B* texels = img.row(iy);
        for (int i = 0; i < n; ++i) out[i] = shown[texels[now.columns[static_cast<size_t>(i)]].a];
    }
    last = std::move(now);
    return true;
}

}  // namespace platform::sdl
