/*
 * Checks an address and hands it to a spawner, which by default starts the desktop's opener as a
 * child process. The child is not waited for: its process id goes into a list shared by the whole
 * process, and the next spawn collects those that have ended.
 */
#include "platform/device/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {
namespace {

std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapFinished() {
    auto& pids = children();
    for (auto it = pids.begin(); it != pids.end();) {
        int status = 0;
        // WNOHANG makes this return 0 for a child still running, which stays listed; an ended
        // child, or one that cannot be waited for, is taken off.
        pid_t r = ::waitpid(*it, &status, WNOHANG);
        if (r == *it || r < 0)
            it = pids.erase(it);
        else
            ++it;
    }
}

}  // namespace

DesktopBrowser::DesktopBrowser() : _spawner(&DesktopBrowser::spawn) {}
// An empty spawner falls back to the default, since calling an empty std::function would throw.
DesktopBrowser::DesktopBrowser(Spawner spawner) : _spawner(spawner ? std::move(spawner) : Spawner(&DesktopBrowser::spawn)) {}

bool DesktopBrowser::openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        Log::warning("browser: refused to open an address that is not http or https");
        return false;
    }
    // True means that the opener started, not that a page was shown.
    if (_spawner({"xdg-open", url})) return true;
    Log::warning("browser: the desktop's opener could not be started");
    return false;
}

bool DesktopBrowser::spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    reapFinished();
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers refer to the strings in `argv`, which outlive the call; the cast is there
    // because posix_spawnp takes pointers to non-const char.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument vector must end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so anything but 0 is a failure and no process
    // id is listed.
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    children().push_back(pid);
    return true;
}

}  // namespace platform
