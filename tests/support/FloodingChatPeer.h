#pragma once
// A chat server that floods, on 127.0.0.1 for the client's tests: it accepts WebSocket
// connections one after another and sends each numbered text messages of a fixed size
// as fast as the connection takes them, until the client goes or the peer stops.
//
// A message is its number in ten decimal digits followed by filler up to the size, so a
// test sees whether messages came in order and none was lost.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace platform::test {

class FloodingChatPeer {
public:
    explicit FloodingChatPeer(size_t messageBytes);
    // Drops the connection and stops the thread.
    ~FloodingChatPeer();
    FloodingChatPeer(const FloodingChatPeer&) = delete;
    FloodingChatPeer& operator=(const FloodingChatPeer&) = delete;

    bool started() const { return _listenFd >= 0; }
    std::string url() const;
    // Connections whose handshake passed so far.
    int connections() const { return _connections; }

    // The number a message of the peer carries, or -1 for another text.
    static int64_t numberOf(const std::string& message);

private:
    void run();

    size_t _messageBytes;
    int _listenFd = -1;
    int _port = 0;
    std::mutex _mutex;  // guards the descriptor of the connection and the stop
    int _connectionFd = -1;
    bool _stopping = false;
    std::atomic<int> _connections{0};
    std::thread _thread;
};

}  // namespace platform::test
