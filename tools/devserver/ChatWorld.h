#pragma once
// The chat of the local world, a handler of the ChatServer: the chat server the client
// talks to. A connection speaks as a role once it logged in:
//   {"msgType":100,"senderID":<role id>,"token":<the token the role information issued>, ...}
// answered to it alone as a message of kind 100 with the role's sender fields, or
// "common_offline_outtime" when the token is not the one the world issued to that role.
// The login frame is never relayed, so no connection hears another's token. The older
// account form {"act":"login","uuid":...,"token":<session>} binds to the account's role
// as well. After the login, by `msgType` (a frame without one counts as a world post):
//   1   goes to every connection that logged in, the sender's too;
//   2   goes to the connections of the role `recvID` names and back to the sender's,
//       "role_not_exist" when the world knows no such role;
//   101 is answered to the sender with `recvOnline` 1 when `recvID` has a connection;
// any other kind is refused "common_game_praram". A relayed message carries the
// fields `msgType`, `recvID`, `message` and `time` of the frame and the sender fields of
// the bound role from the directory, never those the frame claims. A frame before the
// login is refused "common_offline_outtime", one that is no JSON object (or nests deeper
// than the client reads) "common_game_praram".
//
// The directory (role id to name, level, face, VIP, guild and issued token) is read from
// the world at each login; a test may set entries of its own, which win. The world's own
// players (WorldPlayers) stand in it without a token: they take whispers (which go back
// to the sender alone, since they never connect) and answer the online query as offline. Tests also push
// frames of their own (a system message, an error, a frame that is no JSON), drop every
// connection and have connections refused for a while.
//
// The handler runs on the chat server's thread; the other calls may come from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ChatServer.h"
#include "platform/core/Json.h"

namespace devserver {

class ChatWorld {
public:
    struct Entry {
        int64_t roleID = 0;
        std::string nick;
        int64_t level = 1;
        int64_t face = 0;
        int64_t vip = 0;
        std::string guild;  // "" for none
        std::string token;  // the token the world issued to the role
    };
    // The world's entry of a role; nothing for a role it does not know.
    using Lookup = std::function<std::optional<Entry>(int64_t roleID)>;
    // The account form of the login: the role id the session `token` of the account
    // `uuid` speaks as; nothing when the token is not the account's session.
    using AccountLogin = std::function<std::optional<int64_t>(const std::string& uuid, const std::string& token)>;

    explicit ChatWorld(ChatServer& server);
    ~ChatWorld();
    ChatWorld(const ChatWorld&) = delete;
    ChatWorld& operator=(const ChatWorld&) = delete;

    // Puts the chat world's handler on the server (again after a test replaced it).
    void install();
    void setLookup(Lookup lookup);
    void setAccountLogin(AccountLogin login);
    void setRole(Entry entry);
    // The world's clock, for the time of pushed messages; the system clock without one.
    void setClock(std::function<int64_t()> clock);

    // A system message (kind 10) to every logged-in connection; with `pet`, the id of the
    // text its "%s" takes.
    void pushSystem(const std::string& message, std::optional<int64_t> pet = std::nullopt);
    // {"code":"success","data":<data>} to every logged-in connection, as the data stands
    // (numbers as text among them).
    void pushData(const platform::Json& data);
    // An error frame {"code":<code>} to every logged-in connection.
    void pushError(const std::string& code);
    // Any text as it stands, to every connection.
    void pushText(const std::string& text);
    void dropAll();
    void refuseConnections(bool refuse);

    // The roles with a logged-in connection, by connection.
    std::map<int, int64_t> boundRoles() const;
    // The frames received, in order (the chat server's recent window).
    std::vector<std::string> received() const;

private:
    void onFrame(int client, const std::string& text);
    void logIn(int client, int64_t roleID, bool accountForm);
    std::optional<Entry> entryOf(int64_t roleID) const;
    platform::Json senderFields(const Entry& entry) const;
    void sendToRole(int64_t roleID, const std::string& text);
    void sendToBound(const std::string& text);
    int64_t now() const;

    ChatServer& _server;
    mutable std::mutex _mutex;
    Lookup _lookup;
    std::function<int64_t()> _clock;
    AccountLogin _accountLogin;
    std::map<int64_t, Entry> _set;  // the tests' own entries
    std::map<int, int64_t> _bound;  // connection to role
};

}  // namespace devserver
