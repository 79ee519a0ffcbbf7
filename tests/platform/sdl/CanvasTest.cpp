// The canvas's fast forms against its slow ones: the row blend (AVX2 and portable) against
// the per-pixel source-over rule, and quads and rectangles drawn through the row paths
// against the texel-by-texel walk, under every kind of clip. Nothing may differ by a
// single channel step, since the stored pictures were drawn with the slow forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/sdl/Canvas.h"
#include "platform/sdl/ClipMask.h"
#include "platform/sdl/RowBlend.h"
#include "platform/sdl/StencilMask.h"

using namespace platform;
using namespace platform::sdl;

namespace {

// Source-over as the pictures were always drawn: coverage fades the source, a vanished
// texel leaves the pixel, an opaque one replaces it.
Color4B referenceBlend(Color4B dst, Color4B src, uint8_t coverage) {
    auto mul = [](unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127u) / 255u); };
    unsigned a = coverage == 255 ? src.a : mul(src.a, coverage);
    if (a == 0) return dst;
    if (a == 255) return Color4B(src.r, src.g, src.b, 255);
    unsigned inv = 255 - a;
    return Color4B(static_cast<uint8_t>((src.r * a + dst.r * inv + 127u) / 255u),
                   static_cast<uint8_t>((src.g * a + dst.g * inv + 127u) / 255u),
                   static_cast<uint8_t>((src.b * a + dst.b * inv + 127u) / 255u),
                   static_cast<uint8_t>(std::min(255u, a + mul(dst.a, inv))));
}

::testing::AssertionResult samePixels(const std::vector<Color4B>& got, const std::vector<Color4B>& want) {
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (size_t i = 0; i < got.size(); ++i)
        if (!(got[i] == want[i]))
            return ::testing::AssertionFailure()
                   << "pixel " << i << ": (" << int(got[i].r) << "," << int(got[i].g) << "," << int(got[i].b) << ","
                   << int(got[i].a) << ") instead of (" << int(want[i].r) << "," << int(want[i].g) << ","
                   << int(want[i].b) << "," << int(want[i].a) << ")";
    return ::testing::AssertionSuccess();
}

// Alphas as pictures have them: long opaque and clear runs with soft edges between.
Color4B randomTexel(std::mt19937& rng) {
    std::uniform_int_distribution<int> byte(0, 255), pick(0, 9);
    const int p = pick(rng);
    const uint8_t a = p < 3 ? 0 : (p < 7 ? 255 : static_cast<uint8_t>(byte(rng)));
    return Color4B(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)), a);
}

using BlendFn = void (*)(Color4B*, const Color4B*, const uint8_t*, size_t);

struct BlendForm {
    const char* name;
    BlendFn fn;
    bool available;
};

std::vector<BlendForm> blendForms() {
    return {{"portable", &RowBlend::portable, true},
            {"avx2", &RowBlend::avx2, RowBlend::hasAvx2()},
            {"chosen", &RowBlend::blend, true}};
}

TEST(RowBlend, EveryFormBlendsRandomRowsLikeTheRule) {
    std::mt19937 rng(46);
    std::uniform_int_distribution<int> length(0, 77), byte(0, 255), coverKind(0, 2);
    for (int round = 0; round < 3000; ++round) {
        const size_t n = static_cast<size_t>(length(rng));
        std::vector<Color4B> src(n), dst(n);
        std::vector<uint8_t> cov(n);
        const int kind = coverKind(rng);  // none, hidden-or-shown, any byte
        for (size_t i = 0; i < n; ++i) {
            src[i] = randomTexel(rng);
            dst[i] = Color4B(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                             static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(round % 2 ? 255 : byte(rng)));
            cov[i] = kind == 1 ? (byte(rng) < 128 ? 0 : 255) : static_cast<uint8_t>(byte(rng));
        }
        const uint8_t* coverage = kind == 0 ? nullptr : cov.data();
        std::vector<Color4B> want = dst;
        for (size_t i = 0; i < n; ++i) want[i] = referenceBlend(dst[i], src[i], coverage ? coverage[i] : 255);
        for (const auto& form : blendForms()) {
            if (!form.available) continue;
            std::vector<Color4B> got = dst;
            form.fn(got.data(), src.data(), coverage, n);
            ASSERT_TRUE(samePixels(got, want)) << form.name << ", round " << round << ", length " << n;
        }
    }
    if (!RowBlend::hasAvx2()) GTEST_SKIP() << "no AVX2 here: only the portable form was compared";
}

// A scaled picture's row is read through a column table as it blends: shrunk (texels
// skipped), grown (texels repeated), mirrored (the table runs backwards), shrunk below
// half (texels far apart) and columns in no order, each near the start and the very end
// of the texel row, with and without coverage: every form blends what a row gathered
// first would.
TEST(RowBlend, ColumnTablesBlendWhatTheGatheredRowWould) {
    struct ColumnForm {
        const char* name;
        void (*fn)(Color4B*, const Color4B*, int, const int*, const uint8_t*, size_t);
        bool available;
    };
    const ColumnForm forms[] = {{"portable", &RowBlend::portableColumns, true},
                                {"avx2", &RowBlend::avx2Columns, RowBlend::hasAvx2()},
                                {"chosen", &RowBlend::blendColumns, true}};
    struct Table {
        const char* what;
        float step;  // texels per pixel; below zero, mirrored
    };
    const Table tables[] = {{"as it is", 1},   {"shrunk", 1.6f},  {"grown", 0.45f},
                            {"mirrored", -1.4f}, {"far apart", 2.7f}, {"in no order", 0}};
    std::mt19937 rng(4646);
    std::uniform_int_distribution<int> byte(0, 255), length(1, 70);
    for (const auto& table : tables)
        for (int round = 0; round < 200; ++round) {
            const int rowLength = 90;
            std::vector<Color4B> texels(static_cast<size_t>(rowLength));
            for (auto& t : texels) t = randomTexel(rng);
            const size_t n = static_cast<size_t>(length(rng));
            std::vector<int> columns(n);
            const bool atEnd = round % 2 == 1;
            for (size_t i = 0; i < n; ++i) {
                int c;
                if (table.step == 0) {
                    c = byte(rng) % rowLength;
                } else {
                    const float span = std::abs(table.step) * static_cast<float>(n);
                    const float start = table.step > 0 ? (atEnd ? static_cast<float>(rowLength) - span : 0.0f)
                                                       : (atEnd ? static_cast<float>(rowLength) - 0.5f : span);
                    c = static_cast<int>(start + table.step * static_cast<float>(i));
                }
                columns[i] = std::clamp(c, 0, rowLength - 1);
            }
            std::vector<Color4B> gathered(n), dst(n);
            std::vector<uint8_t> cov(n);
            for (size_t i = 0; i < n; ++i) {
                gathered[i] = texels[static_cast<size_t>(columns[i])];
                dst[i] = Color4B(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                                 static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)));
                cov[i] = static_cast<uint8_t>(byte(rng));
            }
            const uint8_t* coverage = round % 3 == 0 ? cov.data() : nullptr;
            std::vector<Color4B> want = dst;
            for (size_t i = 0; i < n; ++i) want[i] = referenceBlend(dst[i], gathered[i], coverage ? coverage[i] : 255);
            for (const auto& form : forms) {
                if (!form.available) continue;
                std::vector<Color4B> got = dst;
                form.fn(got.data(), texels.data(), rowLength, columns.data(), coverage, n);
                ASSERT_TRUE(samePixels(got, want)) << form.name << ", " << table.what << ", round " << round;
            }
        }
    if (!RowBlend::hasAvx2()) GTEST_SKIP() << "no AVX2 here: only the portable form was compared";
}

// Short runs are set in place, long ones by the widest form the processor has: every
// length sets exactly its own pixels, from any start, and nothing on either side.
TEST(RowBlend, FillSetsExactlyItsRunAtEveryLengthAndStart) {
    const Color4B guard(1, 2, 3, 4), colour(200, 100, 50, 255);
    for (size_t start = 0; start < 4; ++start)
        for (size_t n = 0; n <= 300; n += n < 80 ? 1 : 37) {
            std::vector<Color4B> row(start + n + 9, guard);
            RowBlend::fill(row.data() + start, colour, n);
            for (size_t i = 0; i < row.size(); ++i) {
                const bool inside = i >= start && i < start + n;
                ASSERT_TRUE(row[i] == (inside ? colour : guard)) << "start " << start << ", length " << n << ", pixel " << i;
            }
        }
}

// Every source channel and alpha over destinations across the range, so that the
// division-free arithmetic is exact everywhere and not just where random rows fall.
TEST(RowBlend, EveryChannelAndAlphaPairIsExact) {
    for (const auto& form : blendForms()) {
        if (!form.available) continue;
        std::vector<Color4B> src(256 * 256), dst(256 * 256), got;
        for (int dstValue = 0; dstValue < 256; dstValue = dstValue == 240 ? 255 : dstValue + 16) {
            for (int s = 0; s < 256; ++s)
                for (int a = 0; a < 256; ++a) {
                    const auto v = static_cast<uint8_t>(dstValue);
                    src[static_cast<size_t>(s * 256 + a)] =
                        Color4B(static_cast<uint8_t>(s), static_cast<uint8_t>(255 - s), static_cast<uint8_t>(s ^ v),
                                static_cast<uint8_t>(a));
                    dst[static_cast<size_t>(s * 256 + a)] = Color4B(v, v, static_cast<uint8_t>(255 - v), v);
                }
            got = dst;
            form.fn(got.data(), src.data(), nullptr, got.size());
            for (size_t i = 0; i < got.size(); ++i)
                if (!(got[i] == referenceBlend(dst[i], src[i], 255)))
                    FAIL() << form.name << ": source " << i / 256 << " alpha " << i % 256 << " over " << dstValue;
        }
    }
}

// A picture with soft and hard alpha, so that every branch of the blend is reached.
Image texturePicture(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, randomTexel(rng));
    return img;
}

Canvas paintedCanvas(bool fast) {
    Canvas c(96, 80);
    c.setFastPaths(fast);
    c.clear(Color4B(30, 60, 90, 255));
    return c;
}

// The clips a command can be under: none, a plain box, a stencil's mask, the same
// inverted, and a mask inside a box.
struct Clips {
    StencilMask box, triangle;
    std::vector<ClipMask> regions;
    std::vector<const ClipMask*> all;
    explicit Clips(const Canvas& c) {
        box.resetRect({10, 8, 70, 60});
        const std::vector<Vec2> tri{{5, 5}, {90, 20}, {40, 75}};
        triangle.reset(c.boxOf(tri));
        c.stampPolygon(triangle, tri);
        triangle.finish();
        regions.reserve(5);
        regions.emplace_back(box, false, nullptr, c.area());
        regions.emplace_back(triangle, false, nullptr, c.area());
        regions.emplace_back(triangle, true, nullptr, c.area());
        regions.emplace_back(triangle, true, &regions[0], c.area());
        regions.emplace_back(box, true, &regions[1], c.area());
        all = {nullptr};
        for (auto& r : regions) all.push_back(&r);
    }
};

TEST(CanvasFastPaths, UprightQuadsDrawLikeTheTexelWalk) {
    const Image picture = texturePicture(37, 29, 7);
    const Shade shades[] = {
        {},                                                           // as it is
        {Program::Normal, {255, 255, 255, 255}, {200, 120, 40}, 180},  // tinted and faded
        {Program::Normal, {250, 20, 90, 140}, {255, 255, 255}, 255},   // a text colour
        {Program::Grey, {255, 255, 255, 255}, {255, 255, 255}, 220},
        {Program::WhiteDimmed, {255, 255, 255, 255}, {255, 255, 255}, 255},
    };
    struct Placement {
        float scaleX, scaleY, x, y;
        bool flipX, flipY;
        bool nodeClip;
    };
    const Placement placements[] = {
        {1, 1, 20, 15, false, false, false},          // texel for pixel
        {1, 1, 20.5f, 15.25f, false, false, false},   // between pixel centres
        {0.5f, 0.5f, 3.3f, 7.1f, false, false, false},  // shrunk, as most bench sprites are
        {2.25f, 1.7f, -11, 9, true, false, false},    // grown, flipped, off the left edge
        {-1.3f, 0.8f, 80, 40, false, true, false},    // mirrored by the transform
        {0.37f, 2.9f, 50, -20, true, true, true},     // cut to part of the node
        {1, 1, 70, 60, false, false, true},           // half off the canvas
    };
    Canvas probe = paintedCanvas(true);
    Clips clips(probe);
    int drawn = 0;
    for (const auto& p : placements)
        for (const auto& shade : shades)
            for (const ClipMask* clip : clips.all) {
                TexturedQuad q{&picture, Rect(3, 2, 30, 25), false, Rect(-4, -3, 30, 25), p.flipX, p.flipY,
                               AffineTransform{p.scaleX, 0, 0, p.scaleY, p.x, p.y}, std::nullopt};
                if (p.nodeClip) q.nodeClip = Rect(0, 0, 17.5f, 12.25f);
                Canvas fast = paintedCanvas(true), slow = paintedCanvas(false);
                fast.drawQuad(q, shade, clip);
                slow.drawQuad(q, shade, clip);
                ASSERT_TRUE(samePixels(fast.image().pixels(), slow.image().pixels()))
                    << "scale " << p.scaleX << "x" << p.scaleY << " at " << p.x << "," << p.y << ", program "
                    << int(shade.program) << ", clip " << (clip ? "yes" : "none");
                drawn += fast.image().pixels() != paintedCanvas(true).image().pixels();
            }
    // The cases draw something: a comparison of two empty canvases would prove nothing.
    EXPECT_GT(drawn, 150);
}

TEST(CanvasFastPaths, TurnedQuadsAndSheetFramesKeepTheWalk) {
    const Image picture = texturePicture(24, 40, 8);
    Canvas probe = paintedCanvas(true);
    Clips clips(probe);
    const float angle = 0.3f;
    const AffineTransform turned{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 40, 20};
    for (const ClipMask* clip : clips.all) {
        for (bool rotatedFrame : {false, true}) {
            TexturedQuad q{&picture, Rect(0, 0, 40, 24), rotatedFrame, Rect(0, 0, 40, 24), false, false,
                           rotatedFrame ? AffineTransform{1, 0, 0, 1, 10, 10} : turned, std::nullopt};
            Canvas fast = paintedCanvas(true), slow = paintedCanvas(false);
            fast.drawQuad(q, {}, clip);
            slow.drawQuad(q, {}, clip);
            EXPECT_TRUE(samePixels(fast.image().pixels(), slow.image().pixels())) << "rotated frame " << rotatedFrame;
        }
    }
}

TEST(CanvasFastPaths, RectanglesFillLikeThePolygonRule) {
    struct Case {
        const char* what;
        std::vector<Vec2> corners;
        Color4B colour;
    };
    const Case cases[] = {
        {"whole pixels", {{10, 10}, {50, 10}, {50, 40}, {10, 40}}, {200, 0, 0, 255}},
        {"half pixels", {{10.5f, 9.5f}, {50.5f, 9.5f}, {50.5f, 40.5f}, {10.5f, 40.5f}}, {0, 200, 0, 255}},
        {"fractions, see-through", {{3.3f, 70.2f}, {3.3f, 20.7f}, {88.9f, 20.7f}, {88.9f, 70.2f}}, {20, 40, 250, 120}},
        {"past the edges", {{-20, -5}, {120, -5}, {120, 100}, {-20, 100}}, {90, 90, 90, 60}},
        {"thinner than a pixel", {{30.1f, 30.2f}, {30.4f, 30.2f}, {30.4f, 50}, {30.1f, 50}}, {255, 255, 0, 255}},
        {"no area", {{30, 30}, {60, 30}, {60, 30}, {30, 30}}, {255, 255, 255, 255}},
        {"turned: a polygon", {{40, 5}, {75, 40}, {40, 75}, {5, 40}}, {255, 0, 255, 200}},
    };
    Canvas probe = paintedCanvas(true);
    Clips clips(probe);
    for (const auto& c : cases) {
        for (const ClipMask* clip : clips.all) {
            Canvas fast = paintedCanvas(true), slow = paintedCanvas(false);
            fast.fillPolygon(c.corners, c.colour, clip);
            slow.fillPolygon(c.corners, c.colour, clip);
            EXPECT_TRUE(samePixels(fast.image().pixels(), slow.image().pixels())) << c.what;
        }
    }
    // What rectangleOf says is a rectangle is the box the polygon rule fills.
    StencilMask stamped;
    stamped.reset(probe.area());
    probe.stampPolygon(stamped, cases[2].corners);
    stamped.finish();
    EXPECT_EQ(probe.rectangleOf(cases[2].corners), stamped.bounds());
    EXPECT_FALSE(probe.rectangleOf(cases[6].corners));
}

}  // namespace
