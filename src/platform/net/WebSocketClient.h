#pragma once
// A WebSocket client for text frames (the chat connection). The networking runs on the
// game thread: every client shares one event loop that the director polls once per
// frame, and the events (open, message, close, error) are delivered from that poll.
//
// Only plain "ws://" addresses are supported. An address that cannot be used (another
// scheme such as "wss://", no host) gives an error event and then a close event at the
// next poll, never a crash. A failing connection gives an error event followed by a
// close event; a close by either side gives one close event. Nothing comes after close.
// Destroying the client (also from inside one of its listeners) drops the connection
// without further events.
//
// A server that floods cannot take the game thread or its memory: one poll reads and
// delivers at most kMessagesPerPoll messages within about kSecondsPerPoll of the
// platform clock (at least one message is delivered per poll), and the rest waits for
// the next frame. Received messages wait in a queue of at most kMaxQueuedBytes; a
// message that would take it beyond (one larger than that is refused as it is read)
// closes the connection: the waiting messages are dropped, a log line says so, and the
// listener gets an error event and a close event, on which the chat's own reconnect
// rule applies.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class WebSocketClient {
public:
    enum class State { connecting, open, closing, closed };

    static constexpr size_t kMessagesPerPoll = 256;
    static constexpr double kSecondsPerPoll = 0.002;
    static constexpr size_t kMaxQueuedBytes = 4 * 1024 * 1024;

    struct Listener {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        std::function<void()> onClose;
        std::function<void(const std::string& error)> onError;
    };

    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Starts connecting. False when a connection is already open or under way, or when
    // the address cannot be used (then an error and a close event follow).
    bool open(const std::string& url, Listener listener);
    // Queues one text frame. False unless the connection is open.
    bool send(const std::string& text);
    // Starts the closing handshake (or abandons a connection under way); the close event
    // follows.
    void close();
    State getReadyState() const;
    // The bytes of the messages received and not yet delivered.
    size_t queuedBytes() const;

    // Moves every client's connection on and delivers their events, within the budget of
    // one poll. The director calls it once per frame from the first open() on (again
    // after the director was replaced, from the next open()); a call from inside a
    // listener does nothing.
    static void pollAll();
    // Waits until some client's network work is ready or `maxSeconds` of real time pass;
    // returns at once when no client has work. For loops that pump the main loop while a
    // local server works (tests); the game never calls it.
    static void waitForActivity(double maxSeconds);
    // Whether some client still has network work under way.
    static bool hasWork();
    // Whether some client is connecting, closing or writing: work that finishes on the
    // network alone. An open connection waiting for its peer is not busy.
    static bool isBusy();
    // Text frames every client has written out (the write finished), in all.
    static size_t framesWritten();

private:
    struct Core;
    struct Service;
    std::shared_ptr<Core> _core;
};

}  // namespace platform
