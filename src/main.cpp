// The client's entry point. It makes the start sequence (the launcher's folder on the
// search paths, the launcher), then runs the main loop on the real clock until the game
// asks to exit, a signal arrives, or the optional frame budget (--frames N) is spent.
// Each frame runs guarded: an uncaught error is reported and the game goes on.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "launcher/ErrorHandler.h"
#include "launcher/Launcher.h"
#include "launcher/StartScript.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/NativeExit.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

long framesFromArgs(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) return std::strtol(argv[i + 1], nullptr, 10);
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const long frameBudget = framesFromArgs(argc, argv);

    platform::Random::current().seed(static_cast<uint64_t>(platform::SystemClock::current().epochSeconds()));
    platform::FileUtils::getInstance().addSearchPath("res/");

    StartScript::run(Launcher::buildTarget(), [] { Launcher::load(); });

    auto& director = platform::Director::getInstance();
    auto& clock = platform::SystemClock::current();
    constexpr double frameTime = 1.0 / 60.0;
    double last = clock.now();
    for (long frame = 0; frameBudget < 0 || frame < frameBudget; ++frame) {
        if (g_stop || platform::NativeExit::current().exitRequested()) break;
        double now = clock.now();
        float dt = static_cast<float>(std::min(now - last, 0.25));
        last = now;
        ErrorHandler::runFrameGuarded([&] { director.mainLoop(dt); });
        double spent = clock.now() - now;
        if (spent < frameTime) std::this_thread::sleep_for(std::chrono::duration<double>(frameTime - spent));
    }
    platform::Log::info("client stopped");
    platform::Director::reset();
    return EXIT_SUCCESS;
}
