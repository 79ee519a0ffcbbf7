#pragma once
// The start of the client, before the launcher scene: the launcher's folder joins the
// search paths (except on Android, whose launcher came in its own package), and then the
// launcher starts. The handler of uncaught errors is not installed here: the main loop
// runs each frame through ErrorHandler::runFrameGuarded.
#include <functional>
#include <string>

#include "launcher/Launcher.h"

class StartScript {
public:
    // Runs the start for `target`; `startLauncher` builds and runs the launcher scene.
    static void run(Launcher::TargetPlatform target, const std::function<void()>& startLauncher);
    // The launcher's folder: "launcher/" in the resource root.
    static std::string launcherFolder();
};
