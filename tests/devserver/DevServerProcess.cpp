/*
 * Runs the server as a child with its two output streams on pipes, and talks to it over HTTP.
 * `start` spawns it and reads the pipes until the printed address yields a port, which `call` then
 * connects to; `act` goes through `call`. `stop` reaps the child, drains its error pipe and closes
 * both, so the exit code and error text are complete only afterwards. `_mutex` covers just the
 * tokens and the request clock, so `start` and `stop` must not overlap calls from other threads.
 */
#include "DevServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <httplib.h>

#include "devserver/RequestSigning.h"
#include "platform/crypto/UriCodec.h"

extern char** environ;

namespace devserver::test {

using platform::Json;

#ifndef DEVSERVER_PROGRAM
// The path goes to `posix_spawn`, which does not search PATH, so this default means a file in the
// current directory.
#define DEVSERVER_PROGRAM "devserver"
#endif

std::string DevServerProcess::program() { return DEVSERVER_PROGRAM; }

DevServerProcess::~DevServerProcess() {
    if (_pid > 0) stop(SIGKILL);
}

bool DevServerProcess::start(const std::vector<std::string>& arguments) {
    int out[2], err[2];
    // Close-on-exec keeps the pipe descriptors out of the child; the copies made by `dup2` as 1
    // and 2 lose that flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0) return false;
    if (pipe2(err, O_CLOEXEC) != 0) return false;
    std::vector<std::string> words{program(), "--port", "0", "--chat-port", "0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer into `words`, which must stay unchanged until the spawn.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, reads would never see the end of the stream, and
    // `collect` would block forever.
    close(out[1]);
    close(err[1]);
    _out = out[0];
    _err = err[0];
    _errors.clear();
    _port = 0;
    if (spawned != 0) {
        _pid = -1;
        return false;
    }
    // Reads what it prints until the game server's line, or until it ends.
    std::string printed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
    const std::string marker = "game server        http://127.0.0.1:";
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
        // The 200 ms limit brings the loop back to its deadline even when the child prints
        // nothing.
        if (poll(fds, 2, 200) <= 0) continue;
        char buffer[4096];
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            const ssize_t n = read(_err, buffer, sizeof buffer);
            if (n > 0) _errors.append(buffer, static_cast<size_t>(n));
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t n = read(_out, buffer, sizeof buffer);
            // End of output means the child is finishing, so it is waited for without a signal and
            // keeps its own exit code.
            if (n <= 0) {
                stop(0);
                return false;
            }
            printed.append(buffer, static_cast<size_t>(n));
            const size_t at = printed.find(marker);
            // A read may end inside the number: after "81" of "8123/" there is no slash yet, so
            // the loop reads on instead of taking port 81.
            if (at != std::string::npos && printed.find('/', at + marker.size()) != std::string::npos) {
                _port = std::atoi(printed.c_str() + at + marker.size());
                return _port > 0;
            }
        }
    }
    stop(SIGKILL);
    return false;
}

void DevServerProcess::collect() {
    char buffer[4096];
    ssize_t n;
    while ((n = read(_err, buffer, sizeof buffer)) > 0) _errors.append(buffer, static_cast<size_t>(n));
}

int DevServerProcess::stop(int signal) {
    if (_pid <= 0) return _exit;
    if (signal != 0) kill(_pid, signal);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    // An exit with 3 gives 3; an end by SIGKILL gives -9.
    _exit = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    collect();
    close(_out);
    close(_err);
    _out = _err = -1;
    return _exit;
}

Json DevServerProcess::call(const std::string& path, const Json& params, const std::string& uuid) const {
    const std::string text = params.dump();
    std::string tm, token;
    {
        std::lock_guard lock(_mutex);
        // Three calls within second 1000 are dated 1000, 1001 and 1002, so no two calls of this
        // object share a time.
        _lastTm = std::max<int64_t>(_lastTm + 1, std::time(nullptr));
        tm = std::to_string(_lastTm);
        if (auto it = _tokens.find(uuid); it != _tokens.end()) token = it->second;
    }
    // The signature covers the plain JSON text, while the URL carries the same text encoded.
    const std::string sign = RequestSigning::requestSign(RequestSigning::DEFAULT_KEY, uuid, tm, text);
    httplib::Client client("127.0.0.1", _port);
    client.set_read_timeout(30, 0);
    auto result = client.Get(path + "?params=" + platform::UriCodec::encode(text) + "&uuid=" + uuid + "&token=" +
                             token + "&tm=" + tm + "&sign=" + sign);
    if (!result) return Json();
    Json reply = Json::parse(result->body, nullptr, false);
    if (reply.is_discarded()) return Json();
    // A login or registration opens the account's session.
    if (reply.contains("token") && reply["token"].is_string() && reply.contains("data") && reply["data"].is_object() &&
        reply["data"].contains("accountDB") && reply["data"]["accountDB"].is_object()) {
        const Json& account = reply["data"]["accountDB"];
        if (account.contains("aUUID") && account["aUUID"].is_string()) {
            std::lock_guard lock(_mutex);
            _tokens[account["aUUID"].get<std::string>()] = reply["token"].get<std::string>();
        }
    }
    return reply;
}

Json DevServerProcess::act(const std::string& mod, const std::string& act, Json params, const std::string& uuid) const {
    params["mod"] = mod;
    params["act"] = act;
    return call("/game.php", params, uuid);
}

}  // namespace devserver::test
