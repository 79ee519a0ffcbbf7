#pragma once
// The chat endpoint of the local world: a WebSocket server on 127.0.0.1 that relays
// text frames. A connection first logs in with its account's session:
//   {"act":"login","uuid":<aUUID>,"token":<session token>}
// answered {"code":"success","act":"login"}, or "common_offline_outtime" when the token
// is not the account's current one (or "role_not_exist" when the account has no role to
// speak as). After that, every frame it sends that is a JSON object goes to every
// connected client (the sender too) as {"code":"success","data":<frame>}, the frame's
// sender fields (`senderID`, `senderNick`, ...) being those of the session's role, whatever
// the frame said. A frame before the login is answered "common_offline_outtime" and not
// relayed; one that is not JSON, or nests deeper than the client's reader takes, is
// answered "common_game_praram" (refused while it is read, before any copy). Every frame
// is recorded. A handler replaces all this: the local world puts its chat (ChatWorld) on
// the server, and a test may put one of its own. Frames may be pushed, every connection
// closed and new connections refused at any time.
//
// The server runs on its own thread; its public calls may come from any thread. A
// handler runs on the server's thread.
//
// Bounded: a frame above 64 KB ends its connection, and a client that does not read
// is closed once too much waits for it.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class ChatServer {
public:
    // Called for each text frame received; `client` identifies the connection for sendTo.
    using Handler = std::function<void(ChatServer& server, int client, const std::string& text)>;
    // Checks a login: the speaker's fields ({senderID, senderNick, senderLevel,
    // senderImage, senderVip} as a JSON object text) when `token` is the session of the
    // account `uuid`, an empty text when it is but the account has no role, nothing when
    // it is not. Called on the server's thread.
    using Login = std::function<std::optional<std::string>(const std::string& uuid, const std::string& token)>;

    ChatServer();
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // Listens on 127.0.0.1:port (0 chooses a free port). False when it cannot.
    bool start(int port = 0);
    void stop();
    int port() const;

    // Called on the server's thread when a connection has gone.
    using Gone = std::function<void(int client)>;

    // An empty handler restores the relay.
    void setHandler(Handler handler);
    void setGone(Gone gone);
    // While on, every new connection is closed as it is accepted, before its handshake
    // (a chat server that is down for a while).
    void refuseConnections(bool refuse);
    // Connections closed so by refuseConnections.
    size_t refusedCount() const;
    // Without one, every login is refused.
    void setLogin(Login login);
    void broadcast(const std::string& text);
    void sendTo(int client, const std::string& text);
    // Closes every connection with a normal close.
    void closeAll();

    size_t clientCount() const;
    // The most recent text frames received (a few hundred are kept), in order.
    std::vector<std::string> received() const;
    // Text frames received in all.
    size_t receivedCount() const;
    // Frames whose handling (the handler's or the relay's) has ended, in all.
    size_t handledCount() const;
    // Work the server owes its connections: frames queued and not yet written out, closes
    // under way, and calls (broadcast, sendTo, closeAll) its thread has not run yet. A loop
    // that pumps a client can wait on it instead of on the clock.
    size_t pendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace devserver
