#pragma once
// The local game world that tests (and a player, by hand) talk to over real HTTP and
// WebSocket on 127.0.0.1: the update service (world information, version file, patch
// archives), the server list, the account server, the game server and the chat
// endpoint. Its accounts and, with a world folder, each account's roles and their state
// are kept in a SQLite database (see WorldStore): a file that outlives the server, or a
// private one in memory (the default of Options, for tests). The world folder's canned
// replies are a new role's starting state and the shape of the answers (see RoleActs).
//
// Game and account requests ("/<dir>.php?params=<json>&uuid=..&tm=..&sign=..") have
// their `params` decoded and their signature checked as RequestSigning describes; a
// request with a wrong or missing signature is answered with the code
// "common_sign_error", one whose `params` is not a JSON object with an `act` with
// "common_game_praram". Every game reply is signed, with `sign` as its last member.
// An action is answered, in this order, by: a handler or canned reply set for
// "<mod>.<act>", then for "<act>" (run outside any transaction); the act registered under
// that name in the world's ActTable: the built-in account server (login, register, see
// AccountBook), the role's own acts (RoleActs) and every act module's (ActModules), all
// but the account server's on the role's stored state,
// each request in one transaction that keeps it whole or not at all (an answer that
// throws is a "common_server_error" and keeps nothing; one account's requests are
// answered in turn, other accounts' at the same time); the world folder's
// acts/ (its draws with generated drops, see DrawGenerator), the same way; otherwise the
// code "common_act_unknown" with a message.
//
// By default the world is as strict as a game server, so a faulty client is refused
// rather than answered (each check before any scripted answer):
// - an action is routed only under the `mod` the game's request table gives it (the
//   table the client sends from), and the account actions only under "Login";
//   otherwise "common_act_unknown";
// - the account actions are answered only on the path of the server list's last game
//   server, and game actions only on the path of one of its game servers; otherwise
//   "common_act_unknown";
// - a game action must carry the current session `token` of the account its `uuid`
//   names (handed out by its login or registration, see AccountBook); otherwise
//   "common_offline_outtime";
// - a signed request is answered once: a copy of one already answered, or one dated too
//   long before its account's newest, gets "common_sign_error" (see SignatureLedger);
//   the client's own retry (the first copy byte for byte of its whole query) gets the
//   first answer again, the act not done twice. A test's scripted answers are not
//   remembered.
// Options::strict false turns these checks off, for tests of the transport alone.
//
// The server runs on threads of its own: handlers are called there, so they must only
// touch what is safe to share. Everything else may be called from any thread. Starting
// the server makes the process ignore SIGPIPE (a client that went away must not end it).
//
// It holds against a careless or hostile client: it answers GET only and reads no large
// body, a connection that sends no request head within a few seconds is closed, as are
// the longest-waiting ones beyond a few dozen, and it keeps only the recent requests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/ChatServer.h"
#include "devserver/ChatWorld.h"
#include "devserver/DrawGenerator.h"
#include "devserver/Reply.h"
#include "devserver/Request.h"
#include "devserver/RequestSigning.h"
#include "platform/core/Json.h"

#ifndef DEVSERVER_REQUEST_TABLE_FILE
#define DEVSERVER_REQUEST_TABLE_FILE "res/protocol/requestCmd.json"
#endif
#ifndef DEVSERVER_PET_TABLE_FILE
#define DEVSERVER_PET_TABLE_FILE "res/config/pet.json"
#endif

namespace devserver {

class DevServer {
public:
    struct Options {
        int port = 0;      // HTTP port; 0 chooses a free one
        int chatPort = 0;  // chat port; 0 chooses a free one
        // The signing key: a secret setting, never logged.
        std::string gameKey = std::string(RequestSigning::DEFAULT_KEY);
        std::string worldDir;  // a sample world folder; empty: the built-in world
        bool requireSignature = true;
        // Lets channel logins in on the channel's word: the local world cannot check a
        // channel's session, so without this it refuses them. For tests.
        bool trustChannels = false;
        bool strict = true;
        // A world folder's canned role is every account's from its first request; with
        // this set, an account registered here that made no role yet is answered as a new
        // player instead, so that a player by hand meets role creation (the devserver run
        // by hand sets it).
        bool newPlayers = false;
        // The world's database file; empty: a private one in memory, gone when the server
        // is. `fresh` empties the file's world first.
        std::string dataFile;
        bool fresh = false;
        // The game's request table (the client's own file).
        std::string requestTableFile = DEVSERVER_REQUEST_TABLE_FILE;
        // A world folder's draws drop pets picked from the summoning previews of this pet
        // table by a generator of this seed (see DrawGenerator); the fixed default makes
        // a game played by hand draw the same pets each time.
        uint64_t drawSeed = DrawGenerator::DEFAULT_SEED;
        std::string petTableFile = DEVSERVER_PET_TABLE_FILE;
    };

    using ActHandler = std::function<Reply(const platform::Json& params, const Request& request)>;
    using RouteHandler = std::function<Reply(const Request& request)>;

    DevServer();
    explicit DevServer(Options options);
    // Stops the server (releasing any held request).
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds both ports on 127.0.0.1 and starts serving. False (with a log line) when a
    // port cannot be bound, or when the database was refused (see storeFailure).
    bool start();
    // Why the database file was refused (naming it); empty when it was not.
    const std::string& storeFailure() const;
    // Releases held and delayed requests, then stops both servers.
    void stop();
    bool isRunning() const;

    int port() const;
    int chatPort() const;
    std::string baseUrl() const;         // http://127.0.0.1:<port>
    std::string worldInfoUrl() const;    // the version file's `url`: base + "/worldinfo?"
    std::string versionFileUrl() const;  // the update service's gameVer.json
    std::string patchUrl(const std::string& fileName) const;
    std::string serverListUrl() const;
    std::string gameServerUrl() const;     // base + "/game.php"
    std::string accountServerUrl() const;  // base + "/account.php"
    std::string chatUrl() const;           // ws://127.0.0.1:<chat port>/chat

    // ---- scripting ----
    // `act` is an action name, or "<mod>.<act>" for one module's action.
    void onAct(const std::string& act, ActHandler handler);
    void setCannedReply(const std::string& act, Reply reply);
    // Adds an act to the world's own table (see ActTable): answered after the scripted
    // ones, on the role's stored state, in one transaction that keeps a success's change.
    // False when the name is taken.
    bool addAct(const std::string& act, ActTable::Answer answer);
    void clearActs();
    // Answers a path (world information, version file, server list, a patch, anything)
    // with the handler instead of the built-in answer.
    void onRoute(const std::string& path, RouteHandler handler);
    void setWorldInfo(const platform::Json& reply);
    void setVersionFile(const platform::Json& file);
    void setServerList(const platform::Json& reply);
    // A patch archive served under /update/<fileName>, ahead of the world folder's.
    void addPatch(const std::string& fileName, std::string bytes);
    // Real seconds every answer waits (cut short by releaseHeld and stop).
    void setDelay(double seconds);
    // The `serverTime` of game replies; nothing returns to the server's clock.
    void setServerTime(std::optional<int64_t> seconds);
    // Lets go of requests held by a reply with `neverAnswer` (they answer as scripted)
    // and of those waiting out setDelay or a reply's delaySeconds (they answer now).
    void releaseHeld();
    // Requests being held or delayed by the script (`neverAnswer`, setDelay, a reply's
    // delaySeconds): every other request the server has is one it is answering now.
    size_t waitingOnPurpose() const;
    // Registers the account `name` when it is new and opens its session unless one is
    // open, as a client's login would; returns its aUUID (the uuid of its game requests).
    std::string logIn(const std::string& name);
    // The account's current session token (the `token` its game requests carry); empty
    // when it has no session. Never logged.
    std::string sessionToken(const std::string& aUUID) const;

    // The most recent requests (at most a few hundred are kept), in order of arrival.
    std::vector<Request> requests() const;
    // The last `count` of them.
    std::vector<Request> recentRequests(size_t count) const;
    // Requests received in all since the start or the last clearRequests(), or those of
    // one action.
    size_t requestCount(const std::string& act = "") const;
    // The last request of the action (any request when `act` is empty).
    std::optional<Request> lastRequest(const std::string& act = "") const;
    void clearRequests();

    ChatServer& chat();
    // The chat the client talks to, on chat() (see ChatWorld.h).
    ChatWorld& chatWorld();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace devserver
