#pragma once
// The chat endpoint of the local world: a WebSocket server on 127.0.0.1 that relays
// text frames. By default every frame that is a JSON object goes to every connected
// client (the sender too) as {"code":"success","data":<frame>}; other frames are only
// recorded. A test replaces that with a handler of its own and may push frames, or
// close every connection, at any time.
//
// The server runs on its own thread; its public calls may come from any thread. A
// handler runs on the server's thread.
//
// Bounded: a frame above 64 KB ends its connection, and a client that does not read
// is closed once too much waits for it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

class ChatServer {
public:
    // Called for each text frame received; `client` identifies the connection for sendTo.
    using Handler = std::function<void(ChatServer& server, int client, const std::string& text)>;

    ChatServer();
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // Listens on 127.0.0.1:port (0 chooses a free port). False when it cannot.
    bool start(int port = 0);
    void stop();
    int port() const;

    // An empty handler restores the relay.
    void setHandler(Handler handler);
    void broadcast(const std::string& text);
    void sendTo(int client, const std::string& text);
    // Closes every connection with a normal close.
    void closeAll();

    size_t clientCount() const;
    // The most recent text frames received (a few hundred are kept), in order.
    std::vector<std::string> received() const;
    // Text frames received in all.
    size_t receivedCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace devserver
