#pragma once
// Pictures of a harness's running scene, drawn by the real desktop backend on SDL's
// offscreen driver (no display needed), and their comparison with a stored picture.
//
// Make one after the Harness and let it go before it:
//     platform::test::Harness h;
//     platform::test::ScreenshotCheck shots;
//     h.runScene(scene);
//     EXPECT_TRUE(shots.matches("tests/fixtures/screens/login.png"));
//
// Only the frames a test takes are drawn; the frames between run without drawing.
// matches() draws one frame and compares it pixel by pixel: a pixel differs when any
// channel is more than `tolerance` apart, and the pictures match while at most
// `maxDifferentFraction` of the pixels differ. On a mismatch (or a missing stored
// picture) the new picture is written beside the stored one as "<name>.new.png" and the
// failure names both files, for a person to look at. With PETCLIENT_UPDATE_SCREENSHOTS=1
// in the environment the stored picture is (re)written instead. With
// PETCLIENT_SCREENSHOT_DIR=<folder> every frame taken is also written there, named after
// the test and numbered, for a person to look through.
//
// A check of what the frame shows beyond its pixels (setLook) runs on every frame
// matches() takes, named by the stored picture; its failure fails the match.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"

namespace platform::sdl {
class Image;
class SdlBackend;
}  // namespace platform::sdl

namespace platform::test {

class ScreenshotCheck {
public:
    ScreenshotCheck();
    ~ScreenshotCheck();

    // Steps one frame of the director and returns what it drew (design size).
    const sdl::Image& take();
    // `stored` is relative to the repository root.
    ::testing::AssertionResult matches(const std::string& stored, int tolerance = 16,
                                       double maxDifferentFraction = 0.002);
    sdl::SdlBackend& backend() { return *_backend; }
    // Runs on each frame matches() takes, with the stored picture's name (no folder, no
    // extension), while the frame's scene is as drawn.
    using Look = std::function<::testing::AssertionResult(const std::string& picture)>;
    void setLook(Look look) { _look = std::move(look); }
    // Only the look judges a frame, its pixels are not compared (a run whose taps change
    // what the stored pictures show).
    void setLookOnly(bool lookOnly) { _lookOnly = lookOnly; }

    // The pixel at a design point (origin bottom-left) of the last picture.
    Color4B at(float x, float y) const;

private:
    static ::testing::AssertionResult comparePicture(const sdl::Image& now, const std::string& stored, int tolerance,
                                                     double maxDifferentFraction);

    std::unique_ptr<sdl::SdlBackend> _backend;
    int _taken = 0;
    Look _look;
    bool _lookOnly = false;
};

}  // namespace platform::test
