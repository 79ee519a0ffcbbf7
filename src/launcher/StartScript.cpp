#include "launcher/StartScript.h"

#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

std::string StartScript::launcherFolder() { return platform::FileUtils::getInstance().getResourceRoot() + "launcher/"; }

void StartScript::run(Launcher::TargetPlatform target, const std::function<void()>& startLauncher) {
    if (target == Launcher::TargetPlatform::Android) {
        // The launcher is compiled in: there is no launcher package to load again.
        platform::Log::info("reload");
    } else {
        std::string folder = launcherFolder();
        platform::Log::info("check path ++++++++++++++{}", folder);
        platform::FileUtils::getInstance().addSearchPath(folder);
    }
    if (startLauncher) startLauncher();
}
