/*
 * Steps the director one frame at a time on an offscreen backend and judges the frame drawn, by
 * pixels, by a look function, or both. Every picture comes through take(), which asks for a
 * drawing and then runs the main loop; matches() takes one, lets the look judge it first and
 * passes it to comparePicture(). That last step also keeps the files on disk: the stored picture
 * and the ".new.png" beside it.
 */
#include "support/ScreenshotCheck.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/scene/Director.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/SdlBackend.h"
#include "support/SourceTree.h"

namespace platform::test {

ScreenshotCheck::ScreenshotCheck()
    : _backend(sdl::SdlBackend::open({sdl::SdlBackend::Mode::Offscreen, "test", false})) {
    if (!_backend) ADD_FAILURE() << "the offscreen backend did not open";
    // A test looks at the frames it takes: the frames between are run but not drawn.
    else _backend->drawOnlyWhenAsked(true);
}

// Defaulted here and not in the header, which only forward-declares SdlBackend: the unique_ptr
// needs the complete type to destroy it.
ScreenshotCheck::~ScreenshotCheck() = default;

const sdl::Image& ScreenshotCheck::take() {
    // The request has to come before the loop step, because the backend was told to draw only when
    // asked; without it this step would run undrawn.
    if (_backend) _backend->drawNextFrame();
    Director::getInstance().mainLoop(1.0f / 60.0f);
    const char* dir = std::getenv("PETCLIENT_SCREENSHOT_DIR");
    if (dir && *dir) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The third picture of test Login.Opens becomes "Login.Opens-3.png". Outside a running
        // test there is no info, and the name is "frame".
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "frame";
        std::filesystem::create_directories(dir);
        _backend->frame().writePng(std::string(dir) + "/" + name + "-" + std::to_string(++_taken) + ".png");
    }
    return _backend->frame();
}

Color4B ScreenshotCheck::at(float x, float y) const {
    const sdl::Image& f = _backend->frame();
    // Design points count up from the bottom, picture rows down from the top: in a picture 960
    // high, y = 0.5 reads row 959 and y = 959 reads row 0.
    int px = static_cast<int>(std::floor(x)), py = f.height() - 1 - static_cast<int>(std::floor(y));
    if (px < 0 || py < 0 || px >= f.width() || py >= f.height()) return Color4B(0, 0, 0, 0);
    return f.at(px, py);
}

::testing::AssertionResult ScreenshotCheck::matches(const std::string& stored, int tolerance,
                                                    double maxDifferentFraction) {
    const sdl::Image& now = take();
    if (_look) {
        // The look gets the bare name: "tests/fixtures/screens/login.png" is passed as "login".
        auto looked = _look(std::filesystem::path(stored).stem().string());
        if (_lookOnly) return looked;
        if (!looked) {
            // A failed look already decides the result; the pixels are still compared so that one
            // run reports both faults.
            auto pixels = comparePicture(now, stored, tolerance, maxDifferentFraction);
            if (!pixels) looked << "\n" << pixels.message();
            return looked;
        }
    }
    return comparePicture(now, stored, tolerance, maxDifferentFraction);
}

::testing::AssertionResult ScreenshotCheck::comparePicture(const sdl::Image& now, const std::string& stored,
                                                           int tolerance, double maxDifferentFraction) {
    const std::string path = sourceFolder() + stored;
    // "login.png" gives "login.new.png" in the same folder.
    const std::string fresh = std::filesystem::path(path).replace_extension(".new.png").string();
    const char* update = std::getenv("PETCLIENT_UPDATE_SCREENSHOTS");
    // Only the exact value "1" rewrites, and it does so before the stored picture is read, so a
    // missing or differing one cannot fail the run.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!now.writePng(path)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    auto old = sdl::Image::readPng(path);
    if (!old) {
        now.writePng(fresh);
        return ::testing::AssertionFailure() << "no stored picture " << path << "; the new one is " << fresh;
    }
    // Sizes must agree before the loop below, which reads both pictures at the same coordinates.
    if (old->width() != now.width() || old->height() != now.height()) {
        now.writePng(fresh);
        return ::testing::AssertionFailure() << "size " << now.width() << "x" << now.height() << " against stored "
                                             << old->width() << "x" << old->height() << "; see " << fresh;
    }
    size_t different = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            Color4B a = now.at(x, y), b = old->at(x, y);
            // Alpha takes no part. With a tolerance of 16, channels 100 and 116 still agree, 100
            // and 117 do not.
            if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance)
                ++different;
        }
    // At the default 0.002 a 640x960 picture has 614400 pixels, so 1228 may differ and 1229 fail.
    double fraction = static_cast<double>(different) / (static_cast<double>(now.width()) * now.height());
    if (fraction > maxDifferentFraction) {
        now.writePng(fresh);
        return ::testing::AssertionFailure() << different << " pixels differ from " << path << "; the new picture is "
                                             << fresh;
    }
    std::error_code ec;
    std::filesystem::remove(fresh, ec);  // an old mismatch is settled
    return ::testing::AssertionSuccess();
}

}  // namespace platform::test
