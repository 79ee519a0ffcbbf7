#pragma once
// The devserver program run as a child process of a test, on free ports of 127.0.0.1, and
// a blocking client for it: the way a player's world runs, so a test can stop it, kill it
// and start it again on the same database file.
#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace devserver::test {

class DevServerProcess {
public:
    // Real seconds the program may take to say where it listens, or to end.
    static constexpr double kStartSeconds = 20.0;

    DevServerProcess() = default;
    // Kills a program still running.
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // Starts the program with the arguments (and --port 0 --chat-port 0); true once it
    // has printed its game server's address. False when it ended first (see exitCode and
    // errorText).
    bool start(const std::vector<std::string>& arguments);
    // Sends the signal and waits for the end; the exit code, or -signal.
    int stop(int signal);
    int exitCode() const { return _exit; }
    // What the program wrote to its error output.
    const std::string& errorText() const { return _errors; }
    int port() const { return _port; }

    // One request as the client sends it, signed with the default key, dated a second
    // after the one before and carrying the session token the account's last login or
    // registration handed out; the reply's object (null when there was none).
    platform::Json call(const std::string& path, const platform::Json& params, const std::string& uuid = "") const;
    // A game request of the module and action.
    platform::Json act(const std::string& mod, const std::string& act, platform::Json params,
                       const std::string& uuid) const;

    // The program's path, from the build.
    static std::string program();

private:
    void collect();

    pid_t _pid = -1;
    int _out = -1;
    int _err = -1;
    int _port = 0;
    int _exit = 0;
    std::string _errors;
    mutable std::mutex _mutex;  // guards what the calls of several threads share
    mutable std::map<std::string, std::string> _tokens;  // by aUUID
    mutable int64_t _lastTm = 0;
};

}  // namespace devserver::test
