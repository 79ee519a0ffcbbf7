#pragma once
// What the drawing tests share: pictures written where sprites find them, and the
// comparison of a frame drawn by the fast forms with the one the slow forms drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "platform/sdl/Image.h"

namespace platform::test {

// A picture with clear, soft and opaque texels.
inline void writePicture(const std::string& path, int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255), pick(0, 9);
    sdl::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int p = pick(rng);
            const auto a = static_cast<uint8_t>(p < 3 ? 0 : (p < 7 ? 255 : byte(rng)));
            img.set(x, y, Color4B(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                                  static_cast<uint8_t>(byte(rng)), a));
        }
    ASSERT_TRUE(img.writePng(path));
}

// A picture without a see-through texel, which hides whatever it is drawn over.
inline void writeOpaquePicture(const std::string& path, int w, int h) {
    sdl::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, Color4B(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(x ^ y), 255));
    ASSERT_TRUE(img.writePng(path));
}

// The two frames pixel for pixel; else how many pixels differ and where the first is.
inline ::testing::AssertionResult sameFrames(const sdl::Image& fast, const sdl::Image& slow) {
    const auto &a = fast.pixels(), &b = slow.pixels();
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "frame sizes differ";
    size_t differ = 0, first = a.size();
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) {
            ++differ;
            first = std::min(first, i);
        }
    if (differ == 0) return ::testing::AssertionSuccess();
    const int w = fast.width();
    return ::testing::AssertionFailure() << differ << " pixels differ, the first at (" << first % w << ", " << first / w
                                         << ")";
}

}  // namespace platform::test
