// The client's entry point. It wires the game's start (the loader's steps and the
// application), makes the start sequence (the launcher's folder on the search paths, the
// launcher scene), then runs the main loop on the real clock until the game
// asks to exit, the window is closed, a signal arrives, or the optional frame budget
// (--frames N) is spent. Each frame runs guarded: an uncaught error is reported and the
// game goes on.
//
// With a display (DISPLAY or WAYLAND_DISPLAY) the client opens its window; without one it
// runs headless. --screenshot N FILE writes frame N as a PNG and ends the run (drawn
// offscreen when there is no display).
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "app/start/GameLoader.h"
#include "launcher/ErrorHandler.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherScene.h"
#include "launcher/Settings.h"
#include "launcher/StartScript.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/NativeExit.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/sdl/SdlBackend.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

long framesFromArgs(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) return std::strtol(argv[i + 1], nullptr, 10);
    return -1;
}

struct ScreenshotRequest {
    long frame = -1;
    std::string path;
};

ScreenshotRequest screenshotFromArgs(int argc, char** argv) {
    for (int i = 1; i + 2 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) return {std::strtol(argv[i + 1], nullptr, 10), argv[i + 2]};
    return {};
}

bool isMegabytes(std::string_view text) {
    return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What the drawing may keep of decoded pictures: the setting IMAGE_CACHE_MB (whole
// megabytes), the image cache's own budget by default.
size_t imageBudgetBytes() {
    const size_t fallback = platform::sdl::ImageCache::kDefaultBudgetBytes >> 20;
    return std::stoul(Settings::get("IMAGE_CACHE_MB", std::to_string(fallback), isMegabytes)) << 20;
}

std::unique_ptr<platform::sdl::SdlBackend> openBackend(bool screenshot) {
    using platform::sdl::SdlBackend;
    SdlBackend::Options window{SdlBackend::Mode::Window, "Pet", true, imageBudgetBytes()};
    if (SdlBackend::displayAvailable())
        if (auto opened = SdlBackend::open(window)) return opened;
    SdlBackend::Options offscreen = window;
    offscreen.mode = SdlBackend::Mode::Offscreen;
    offscreen.audio = false;
    if (screenshot) return SdlBackend::open(offscreen);
    platform::Log::info("no display: running headless");
    return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const long frameBudget = framesFromArgs(argc, argv);
    const ScreenshotRequest shot = screenshotFromArgs(argc, argv);

    // The application seeds the random generator when the loader starts it.
    platform::FileUtils::getInstance().addSearchPath("res/");

    // The backend opens first, so that everything the start sequence lays out is measured
    // with the font that draws it.
    auto backend = openBackend(shot.frame >= 0);
    if (shot.frame >= 0 && !backend) {
        platform::Log::error("screenshot: nothing can draw here");
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;

    GameLoader::install();
    StartScript::run(Launcher::buildTarget(), [] { LauncherScene::load(); });

    auto& director = platform::Director::getInstance();
    auto& clock = platform::SystemClock::current();
    constexpr double frameTime = 1.0 / 60.0;
    double last = clock.now();
    for (long frame = 0; frameBudget < 0 || frame < frameBudget; ++frame) {
        if (g_stop || platform::NativeExit::current().exitRequested() || (backend && backend->quitRequested())) break;
        double now = clock.now();
        float dt = static_cast<float>(std::min(now - last, 0.25));
        last = now;
        ErrorHandler::runFrameGuarded([&] { director.mainLoop(dt); });
        if (backend && frame == shot.frame) {
            if (!backend->writeScreenshot(shot.path)) status = EXIT_FAILURE;
            break;
        }
        double spent = clock.now() - now;
        if (spent < frameTime) std::this_thread::sleep_for(std::chrono::duration<double>(frameTime - spent));
    }
    platform::Log::info("client: stopped");
    backend.reset();
    platform::Director::reset();
    return status;
}
