#pragma once
// A hostile or broken HTTP peer on 127.0.0.1 for the client's tests: it takes one
// connection at a time, reads the request head, then does what the test queued, step by
// step: send bytes, stream filler bytes, wait for more steps, close. Steps queued while
// the client runs are sent at once, so a test paces a reply on its virtual clock.
//
// Bounded: a stream stops at its byte count or when the client goes away, and the peer
// gives up every connection after kRealTimeCapSeconds of real time.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace platform::test {

class ScriptedHttpPeer {
public:
    static constexpr double kRealTimeCapSeconds = 20.0;

    ScriptedHttpPeer();
    // Closes the connection and stops the thread.
    ~ScriptedHttpPeer();
    ScriptedHttpPeer(const ScriptedHttpPeer&) = delete;
    ScriptedHttpPeer& operator=(const ScriptedHttpPeer&) = delete;

    bool started() const { return _listenFd >= 0; }
    std::string url(const std::string& path = "/") const;

    // Steps for the current connection (or the next one).
    void send(std::string bytes);
    void stream(int64_t bytes);  // filler bytes, stopping early when the client leaves
    void close();

    // Bytes of filler and data written to the current connection so far.
    int64_t bytesSent() const;

private:
    struct Step {
        enum Kind { bytes, filler, closeIt } kind;
        std::string data;
        int64_t count = 0;
    };
    void run();
    void push(Step step);

    int _listenFd = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Step> _steps;
    bool _stopping = false;
    int64_t _sent = 0;
    std::thread _thread;
};

}  // namespace platform::test
