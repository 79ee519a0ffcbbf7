#pragma once
// Opens addresses through the desktop's opener ("xdg-open"), started directly with the
// address as one argument: no shell ever reads the address.
#include <functional>
#include <string>
#include <vector>

#include "platform/device/Browser.h"

namespace platform {

class DesktopBrowser final : public Browser {
public:
    // Starts a program from its argument vector; true when it started. Tests pass one
    // that records instead of starting anything.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    DesktopBrowser();
    explicit DesktopBrowser(Spawner spawner);

    bool openUrl(const std::string& url) override;

    // The default spawner: posix_spawnp without a shell; finished children are reaped
    // at the next start.
    static bool spawn(const std::vector<std::string>& argv);

private:
    Spawner _spawner;
};

}  // namespace platform
