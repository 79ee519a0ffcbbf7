#include "devserver/DevServer.h"

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <httplib.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "devserver/AccountBook.h"
#include "devserver/AccountTurns.h"
#include "devserver/ChatWorld.h"
#include "devserver/ActTable.h"
#include "devserver/DevServerRoutes.h"
#include "devserver/ProtocolTable.h"
#include "devserver/RequestHeadServer.h"
#include "devserver/RoleActs.h"
#include "devserver/SignatureLedger.h"
#include "devserver/WorldFolder.h"
#include "devserver/WorldStore.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {

using Json = platform::Json;

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// A connection of the HTTP port as the watchdog sees it.
struct ConnectionKey {
    int fd = -1;
    int remotePort = -1;
    auto operator<=>(const ConnectionKey&) const = default;
};

// The connections of `localPort` open in this process, by descriptor and remote port.
std::vector<ConnectionKey> connectionsOf(int localPort) {
    std::vector<ConnectionKey> found;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(dir)) continue;
        struct stat st {};
        if (fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localLength = sizeof local, peerLength = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
        if (portOf(local) != localPort) continue;
        found.push_back({static_cast<int>(fd), portOf(peer)});
    }
    closedir(dir);
    return found;
}

// Shuts the connection down when its descriptor still is that connection: it may have
// closed since it was found, and the number been reused by another socket.
void shutdownIfStill(const ConnectionKey& key, int localPort) {
    sockaddr_storage local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    if (getsockname(key.fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) return;
    if (getpeername(key.fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) return;
    if (portOf(local) == localPort && portOf(peer) == key.remotePort) ::shutdown(key.fd, SHUT_RDWR);
}

// The HTTP library gives a handler no way to close its connection without a reply, nor
// a way to end idle kept-alive connections when it stops, so connections are found by
// their ports among the process's sockets and shut down; the library then fails to read
// or write and closes them. `remotePort` -1 takes every connection of the local port.
int shutdownConnections(int localPort, int remotePort) {
    int done = 0;
    for (const ConnectionKey& connection : connectionsOf(localPort)) {
        if (remotePort != -1 && connection.remotePort != remotePort) continue;
        ::shutdown(connection.fd, SHUT_RDWR);
        ++done;
        if (remotePort != -1) break;
    }
    return done;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void tamper(std::string& body) {
    // The last digit of the signature: body ends with `<digit>"}`.
    if (body.size() < RequestSigning::SIGN_TAIL_LENGTH) return;
    char& digit = body[body.size() - 3];
    digit = digit == '0' ? '1' : '0';
}

}  // namespace

struct DevServer::Impl {
    // Requests kept for tests to look at; the oldest go first.
    static constexpr size_t kRequestWindow = 256;
    // What one connection may take: a request body (the server answers GET only, so
    // only a stray one), the time for a request head, and how many may be open at once
    // (every client is on 127.0.0.1, so this is per client too). The workers outnumber
    // the connections, so a request never waits for a worker.
    static constexpr size_t kMaxPayloadBytes = 64 * 1024;
    static constexpr double kHeaderSeconds = 2.0;
    static constexpr size_t kMaxConnections = 48;
    static constexpr size_t kWorkers = 64;
    static constexpr int kWatchMilliseconds = 100;

    Options options;
    std::optional<ProtocolTable> protocol;
    WorldFolder world;
    std::unique_ptr<WorldStore> store;
    std::string storeFailure;
    std::unique_ptr<AccountBook> accounts;
    SignatureLedger signatures;
    AccountTurns turns;  // one account's requests in order, other accounts' at once
    std::unique_ptr<DrawGenerator> draws;
    std::unique_ptr<RoleActs> roles;
    ActTable table;  // every act the world answers; registered once, before serving
    ChatServer chat;
    ChatWorld chatWorld{chat};
    // The token each role was last issued with its role information, and its account: the
    // chat world's login asks for that token.
    std::mutex chatRolesMutex;
    std::map<int64_t, std::pair<std::string, std::string>> chatRoles;  // role id to {aUUID, token}
    RequestHeadServer http;  // bounded request heads, pipelined requests in order
    std::thread thread;
    int boundPort = 0;
    std::atomic<bool> running{false};
    std::atomic<bool> listenReturned{false};

    mutable std::mutex mutex;  // guards everything below
    std::condition_variable wake;
    bool stopping = false;
    uint64_t releaseGeneration = 0;
    std::map<std::string, ActHandler> acts;
    std::map<std::string, RouteHandler> routes;
    std::map<std::string, std::string> patches;
    double delay = 0;
    std::optional<int64_t> serverTime;
    // The most recent requests, and how many came in all and per action.
    std::deque<Request> log;
    size_t logged = 0;
    std::map<std::string, size_t> loggedByAct;
    // Remote ports of connections whose request is being answered, and when each
    // connection last finished an answer (its next request head is due from then).
    std::map<int, int> answering;
    std::map<int, std::chrono::steady_clock::time_point> answeredAt;
    // Requests whose answer waits on purpose (a scripted delay, `neverAnswer`): a test's
    // pump lets its clock run past those, and waits out every other open request.
    std::atomic<size_t> waitingOnPurpose{0};

    std::thread watchdog;

    WorldFolder::Addresses addresses() const {
        WorldFolder::Addresses a;
        a.port = boundPort;
        a.chatPort = chat.port();
        return a;
    }

    int64_t now() const {
        std::lock_guard lock(mutex);
        return serverTime.value_or(static_cast<int64_t>(std::time(nullptr)));
    }

    static Request toRequest(const httplib::Request& h) {
        Request r;
        r.path = h.path;
        r.target = h.target;
        size_t question = h.target.find('?');
        if (question != std::string::npos) r.rawQuery = h.target.substr(question + 1);
        r.remoteAddress = h.remote_addr;
        for (const auto& [name, value] : h.params) r.query.emplace(name, value);  // keeps the first
        return r;
    }

    // A file of the world folder as it stands, or the built-in value.
    Reply worldJson(const char* name, const Json& fallback) const {
        if (auto text = world.file(name, addresses())) return Reply::raw(*text);
        return Reply::raw(fallback.dump());
    }

    // The server list the world serves now (a test's, the folder's or the built-in one).
    std::shared_ptr<const Json> serverList() const {
        RouteHandler route;
        {
            std::lock_guard lock(mutex);
            if (auto it = routes.find(std::string(DevServerRoutes::SERVER_LIST)); it != routes.end())
                route = it->second;
        }
        if (!route)
            if (auto list = world.json("serverlist.json", addresses())) return list;
        Reply reply = route ? route(Request{}) : Reply::raw(WorldFolder::defaultServerList(addresses()).dump());
        return std::make_shared<const Json>(Json::parse(reply.rawBody.value_or(""), nullptr, false));
    }

    // The paths of the list's game servers, in the list's order.
    std::vector<std::string> gameServerPaths() const {
        std::vector<std::string> paths;
        const std::shared_ptr<const Json> kept = serverList();
        const Json& list = *kept;
        const Json* servers = nullptr;
        if (list.is_object() && list.contains("data") && list["data"].is_object() && list["data"].contains("gameServerList"))
            servers = &list["data"]["gameServerList"];
        if (!servers || !servers->is_array()) return paths;
        for (const Json& server : *servers)
            paths.push_back("/" + platform::JsonField::textOr(server, "dir", "") + std::string(DevServerRoutes::SCRIPT_SUFFIX));
        return paths;
    }

    // What a game server refuses before it looks for an answer; nothing when it takes
    // the request.
    std::optional<Reply> refusal(const Request& request) {
        std::vector<std::string> paths = gameServerPaths();
        if (ProtocolTable::isAccountAct(request.act)) {
            if (request.mod != ProtocolTable::ACCOUNT_MOD)
                return Reply::error("common_act_unknown").withMessage("devserver: " + request.act + " is not in " + request.mod);
            if (paths.empty() || request.path != paths.back())
                return Reply::error("common_act_unknown")
                    .withMessage("devserver: accounts are not served on " + request.path);
            return std::nullopt;
        }
        if (std::find(paths.begin(), paths.end(), request.path) == paths.end())
            return Reply::error("common_act_unknown").withMessage("devserver: no game server on " + request.path);
        if (!protocol || !protocol->routes(request.mod, request.act))
            return Reply::error("common_act_unknown")
                .withMessage("devserver: " + request.act + " is not an action of " + request.mod);
        // The uuid names the account; only its session's token shows that the account sent it.
        if (!accounts->holdsSession(request.value("uuid"), request.value("token")))
            return Reply::error("common_offline_outtime");
        return std::nullopt;
    }

    // The id of the game server served on `path`; nothing when no listed server is.
    std::optional<int64_t> serverIdFor(const std::string& path) {
        const std::shared_ptr<const Json> kept = serverList();
        const Json& list = *kept;
        if (!list.is_object() || !list.contains("data") || !list["data"].is_object()) return std::nullopt;
        const Json& servers = list["data"].value("gameServerList", Json::array());
        if (!servers.is_array()) return std::nullopt;
        for (const Json& server : servers) {
            const std::string served = "/" + platform::JsonField::textOr(server, "dir", "") +
                                       std::string(DevServerRoutes::SCRIPT_SUFFIX);
            if (served == path) return platform::JsonField::wholeOr(server, "gameID", 0);
        }
        return std::nullopt;
    }

    // What any answered request leaves in its account's record outside the role acts: a
    // finished tutorial step it carries, and for a role-information reply the server the
    // account entered. A request outside any account leaves nothing.
    void noteRequest(const Request& request, const Json& params, const Reply& reply) {
        const Json carried = request.has("guide") ? Json(request.value("guide")) : Json();
        const Json named = request.act == "finishStep" ? params.value("guide", Json()) : Json();
        const bool entered = request.act == "roleInfo" && reply.code == "success";
        if (carried.is_null() && named.is_null() && !entered) return;
        const int64_t gameID = serverIdFor(request.path).value_or(0);
        const AccountTurns::Turn turn = turns.take(request.value("uuid"));
        store->transact(
            [&](WorldStore::Session& session) {
                auto account = session.accountById(request.value("uuid"));
                if (!account) return false;
                accounts->recordGuide(*account, carried);
                accounts->recordGuide(*account, named);
                if (entered) AccountBook::enterServer(*account, gameID);
                return session.saveAccountTrack(*account);
            },
            WorldStore::Lock::atFirstWrite);
    }

    // A world act, in one transaction with the account's record: kept whole when it
    // succeeds, not at all otherwise. The account's requests take turns; an act on the
    // role reads only the account's own rows, so it takes the write lock only to write
    // them, and other accounts' acts run meanwhile. Role creation reads every role of the
    // server (their names and ids), so it holds the lock from the start.
    Reply answerWorldAct(const Request& request, const Json& params, const ActTable::Act& act) {
        const Json carried = request.has("guide") ? Json(request.value("guide")) : Json();
        const Json named = request.act == "finishStep" ? params.value("guide", Json()) : Json();
        Reply reply = Reply::error("common_server_error");
        const int64_t gameID = serverIdFor(request.path).value_or(0);
        const auto lock = act.storage == ActTable::Storage::role ? WorldStore::Lock::atFirstWrite : WorldStore::Lock::atOnce;
        const AccountTurns::Turn turn = turns.take(request.value("uuid"));
        const bool kept = store->transact([&](WorldStore::Session& session) {
            auto account = session.accountById(request.value("uuid"));
            ActContext context;
            context.session = &session;
            context.account = account ? &*account : nullptr;
            context.gameID = gameID;
            context.newPlayers = options.newPlayers;
            context.addresses = addresses();
            context.now = now();
            if (account)
                for (const Json* step : {&carried, &named})
                    if (auto heard = accounts->recordGuide(*account, *step)) context.guideSteps.push_back(*heard);
            reply = roles->answer(act, table, request, params, context);
            if (reply.code != "success") return false;
            return !account || session.saveAccountTrack(*account);
        }, lock);
        if (!kept && reply.code == "success")
            return Reply::error("common_server_error").withMessage("devserver: the change could not be stored");
        return reply;
    }

    // An act answered outside the world's store and any role (the account server's).
    Reply answerOutside(const Request& request, const Json& params, const ActTable::Act& act) {
        ActContext context;
        context.newPlayers = options.newPlayers;
        context.addresses = addresses();
        context.now = now();
        Json nothing = Json::object();
        ActCall call{request, params, nothing, context, Json(), false, false, &world, &table};
        return act.answer(call);
    }

    // Where a signed request stands in the ledger: refused as a copy or as stale, sent
    // its earlier answer again, or nothing when it is new (it is then claimed in
    // `claimed`, the ledger's account, until handle() settles it).
    std::optional<Reply> replayed(const Request& request, std::optional<std::string>& claimed) {
        const bool account = ProtocolTable::isAccountAct(request.act);
        const std::string key = account ? std::string() : request.value("uuid");
        const auto tm = platform::JsonField::wholeFromText(request.value("tm"));
        if (!tm) return Reply::error("common_sign_error").withMessage("devserver: the request has no time");
        // The account server's requests are dated by a clock that only goes forward: the
        // world's own time can be set back by a script (setServerTime).
        const auto steady = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
        auto claim = signatures.claim(key, *tm, request.value("sign"), static_cast<int64_t>(steady), request.rawQuery);
        switch (claim.verdict) {
            case SignatureLedger::Verdict::Fresh:
                claimed = key;
                return std::nullopt;
            case SignatureLedger::Verdict::Again:
                claimed = key;
                return claim.answer;
            case SignatureLedger::Verdict::Stale:
                return Reply::error("common_sign_error").withMessage("devserver: the request is dated too long ago");
            case SignatureLedger::Verdict::Copy:
                break;
        }
        return Reply::error("common_sign_error").withMessage("devserver: the request was answered already");
    }

    // Who a chat connection of the account speaks as: the role of the server the account
    // entered last (else its first), with the fields the chat shows of a sender.
    std::optional<Json> speakerOf(const std::string& aUUID) {
        std::optional<Json> speaker;
        store->transact([&](WorldStore::Session& session) {
            auto account = session.accountById(aUUID);
            if (!account) return false;
            std::optional<int64_t> gameID;
            if (account->loginTrack.is_array() && !account->loginTrack.empty())
                gameID = platform::JsonField::whole(account->loginTrack.front());
            const auto roles = session.rolesOf(account->id);
            if (!gameID && !roles.empty()) gameID = roles.front().gameID;
            std::optional<Json> state = gameID ? session.loadRole(account->id, *gameID) : std::nullopt;
            if (!state) return false;
            const Json* role = platform::JsonField::find(*state, "roleDB");
            const Json* vip = platform::JsonField::find(*state, "vipDB");
            speaker = Json{{"senderID", platform::JsonField::wholeOr(role, "roleID", 0)},
                           {"senderNick", platform::JsonField::textOr(role, "roleName", "")},
                           {"senderLevel", platform::JsonField::wholeOr(role, "level", 1)},
                           {"senderImage", platform::JsonField::wholeOr(*state, "face", 0)},
                           {"senderVip", platform::JsonField::wholeOr(vip, "vipLevel", 0)}};
            return false;  // reads only
        }, WorldStore::Lock::atFirstWrite);
        return speaker;
    }

    // The relay's login with the account's session: the speaker's fields, "" for an
    // account without a role.
    std::optional<std::string> chatSpeaker(const std::string& aUUID, const std::string& token) {
        if (!accounts->holdsSession(aUUID, token)) return std::nullopt;
        std::optional<Json> speaker = speakerOf(aUUID);
        return speaker ? speaker->dump() : std::string();
    }

    // The chat world's directory entry of a role that took its role information: its
    // fields as the world holds them now and the token it was issued.
    std::optional<ChatWorld::Entry> chatEntry(int64_t roleID) {
        std::pair<std::string, std::string> issued;
        {
            std::lock_guard lock(chatRolesMutex);
            auto it = chatRoles.find(roleID);
            if (it == chatRoles.end()) return std::nullopt;
            issued = it->second;
        }
        std::optional<Json> speaker = speakerOf(issued.first);
        if (!speaker || platform::JsonField::wholeOr(*speaker, "senderID", 0) != roleID) return std::nullopt;
        ChatWorld::Entry entry;
        entry.roleID = roleID;
        entry.nick = platform::JsonField::textOr(*speaker, "senderNick", "");
        entry.level = platform::JsonField::wholeOr(*speaker, "senderLevel", 1);
        entry.face = platform::JsonField::wholeOr(*speaker, "senderImage", 0);
        entry.vip = platform::JsonField::wholeOr(*speaker, "senderVip", 0);
        entry.token = issued.second;
        return entry;
    }

    // A game reply that hands out a token with a role names the role the token is for.
    void noteChatRole(const Request& request, const Reply& reply) {
        if (reply.code != "success" || !reply.token || ProtocolTable::isAccountAct(request.act)) return;
        const Json data = Json::parse(reply.dataText.empty() ? "{}" : reply.dataText, nullptr, false);
        const int64_t roleID = platform::JsonField::wholeOr(platform::JsonField::find(data, "roleDB"), "roleID", 0);
        if (roleID == 0) return;
        std::lock_guard lock(chatRolesMutex);
        chatRoles[roleID] = {request.value("uuid"), *reply.token};
    }

    // A login or registration that succeeded opened a session dated by its request.
    void noteSession(const Request& request, const Reply& reply) {
        if (!ProtocolTable::isAccountAct(request.act) || reply.code != "success" || !reply.token) return;
        const Json data = Json::parse(reply.dataText.empty() ? "{}" : reply.dataText, nullptr, false);
        const Json* account = platform::JsonField::find(data, "accountDB");
        const std::string aUUID = account ? platform::JsonField::textOr(*account, "aUUID", "") : "";
        if (!aUUID.empty())
            signatures.beginSession(aUUID, platform::JsonField::wholeFromText(request.value("tm")));
    }

    Reply answerGame(Request& request, std::optional<std::string>& claimed) {
        if (!request.has("params")) return Reply::error("common_game_praram");
        request.paramsText = request.value("params");
        Json params = Json::parse(request.paramsText, nullptr, false);
        request.mod = platform::JsonField::textOr(params, "mod", request.mod);
        request.act = platform::JsonField::textOr(params, "act", request.act);
        request.signatureValid = RequestSigning::checkRequest(
            options.gameKey, request.value("uuid"), request.value("tm"), request.paramsText, request.value("sign"));
        if (options.requireSignature && !request.signatureValid) return Reply::error("common_sign_error");
        if (!params.is_object() || request.act.empty()) return Reply::error("common_game_praram");
        if (options.strict) {
            if (auto refused = refusal(request)) return *refused;
            if (request.signatureValid)
                if (auto again = replayed(request, claimed)) return *again;
        }

        ActHandler handler;
        {
            std::lock_guard lock(mutex);
            auto it = acts.find(request.mod + "." + request.act);
            if (it == acts.end()) it = acts.find(request.act);
            if (it != acts.end()) handler = it->second;
        }
        // A test's scripted answer runs outside any transaction: it may take its time.
        if (handler) {
            // A script decides each of its answers, faults among them: its requests are
            // not remembered, so that the client's retry meets the script again.
            if (claimed) {
                signatures.forget(*claimed, request.value("sign"));
                claimed.reset();
            }
            Reply reply = handler(params, request);
            noteRequest(request, params, reply);
            return reply;
        }
        std::optional<ActTable::Act> act = table.find(request.mod, request.act);
        if (act && act->needsCanned && !roles->hasCanned(request, addresses())) act.reset();
        if (act && act->storage == ActTable::Storage::none) return answerOutside(request, params, *act);
        if (act) return answerWorldAct(request, params, *act);
        if (roles->hasCanned(request, addresses())) {
            ActTable::Act canned;
            canned.answer = [](ActCall& call) { return call.answerCanned(); };
            return answerWorldAct(request, params, canned);
        }
        Reply reply = request.act == "finishStep"
                          ? Reply::success()
                          : Reply::error("common_act_unknown").withMessage("devserver: nothing answers " + request.act);
        noteRequest(request, params, reply);
        return reply;
    }

    // A request whose answer throws (a value of a shape no act expected) is a server
    // error to its client; its transaction rolled back, so nothing of it is kept.
    Reply answerGuarded(Request& request, std::optional<std::string>& claimed) {
        try {
            Reply reply = answerGame(request, claimed);
            noteSession(request, reply);
            // A game reply that hands out a token (the role information does) hands out the
            // session's own: the client sends whatever it was given last.
            if (options.strict && reply.token && !ProtocolTable::isAccountAct(request.act))
                reply.token = accounts->sessionToken(request.value("uuid"));
            noteChatRole(request, reply);
            return reply;
        } catch (const std::exception& error) {
            platform::Log::warning("devserver: {} failed: {}", request.act, error.what());
        } catch (...) {
            platform::Log::warning("devserver: {} failed", request.act);
        }
        return Reply::error("common_server_error");
    }

    Reply answer(Request& request, std::optional<std::string>& claimed) {
        RouteHandler route;
        {
            std::lock_guard lock(mutex);
            if (auto it = routes.find(request.path); it != routes.end()) route = it->second;
        }
        if (route) return route(request);

        const std::string& path = request.path;
        const std::string updateDir(DevServerRoutes::UPDATE_DIR);
        if (path == DevServerRoutes::WORLD_INFO)
            return worldJson("worldinfo.json", WorldFolder::defaultWorldInfo(addresses()));
        if (path == DevServerRoutes::SERVER_LIST)
            return worldJson("serverlist.json", WorldFolder::defaultServerList(addresses()));
        if (path == updateDir + std::string(DevServerRoutes::VERSION_FILE))
            return worldJson("gameVer.json", WorldFolder::defaultVersionFile());
        if (path.rfind(updateDir, 0) == 0) {
            std::string name = path.substr(updateDir.size());
            Reply reply = Reply::raw("", 404);
            {
                std::lock_guard lock(mutex);
                if (auto it = patches.find(name); it != patches.end()) reply = Reply::raw(it->second);
            }
            if (reply.status == 404)
                if (auto file = world.patchPath(name)) reply = Reply::raw(readFile(*file));
            if (reply.status != 404) reply.contentType = "application/zip";
            return reply;
        }
        if (path == DevServerRoutes::NOTICE) {
            Reply reply = Reply::raw("<html><body><p>Welcome to the local world.</p></body></html>");
            if (auto page = world.file("notice.html", addresses())) reply.rawBody = *page;
            reply.contentType = "text/html; charset=utf-8";
            return reply;
        }
        const std::string_view suffix = DevServerRoutes::SCRIPT_SUFFIX;
        if (path.size() > suffix.size() + 1 && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            return answerGuarded(request, claimed);
        return Reply::raw("", 404);
    }

    // Waits `seconds` of real time, or until the server stops. False when it stopped.
    bool waitReal(double seconds) {
        if (!(seconds > 0)) return true;
        std::unique_lock lock(mutex);
        const uint64_t generation = releaseGeneration;
        return !wake.wait_for(lock, std::chrono::duration<double>(seconds),
                              [&] { return stopping || releaseGeneration != generation; });
    }

    void hold() {
        std::unique_lock lock(mutex);
        uint64_t generation = releaseGeneration;
        wake.wait(lock, [&] { return stopping || releaseGeneration != generation; });
    }

    // Marks a connection as answering while a handler runs.
    struct Answering {
        Impl& impl;
        int port;
        Answering(Impl& impl, int port) : impl(impl), port(port) {
            std::lock_guard lock(impl.mutex);
            ++impl.answering[port];
        }
        ~Answering() {
            std::lock_guard lock(impl.mutex);
            if (--impl.answering[port] <= 0) impl.answering.erase(port);
            impl.answeredAt[port] = std::chrono::steady_clock::now();
        }
    };

    // Keeps the request for the tests that look at it. Every request passes here, so the
    // copy is made, and the oldest one let go, outside the lock.
    void record(const Request& request, double& wait) {
        Request kept = request;
        std::deque<Request> gone;
        std::lock_guard lock(mutex);
        log.push_back(std::move(kept));
        while (log.size() > kRequestWindow) {
            gone.push_back(std::move(log.front()));
            log.pop_front();
        }
        ++logged;
        ++loggedByAct[request.act];
        wait = delay;
    }

    // Ends connections that hold a worker without a request: one whose request head has
    // not arrived within kHeaderSeconds of its opening or its last answer, and beyond
    // kMaxConnections, the ones waiting longest. Idle or trickling sockets that a client
    // leaks cannot then keep other requests waiting.
    void watch() {
        using namespace std::chrono;
        std::map<ConnectionKey, steady_clock::time_point> firstSeen;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, milliseconds(kWatchMilliseconds), [&] { return stopping; })) {
            lock.unlock();
            auto open = connectionsOf(boundPort);
            lock.lock();
            const auto now = steady_clock::now();
            std::map<ConnectionKey, steady_clock::time_point> seen;
            std::vector<std::pair<steady_clock::time_point, ConnectionKey>> waiting;
            for (const auto& key : open) {
                auto it = firstSeen.find(key);
                auto since = it == firstSeen.end() ? now : it->second;
                seen[key] = since;
                if (answering.count(key.remotePort)) continue;
                if (auto done = answeredAt.find(key.remotePort); done != answeredAt.end() && done->second > since)
                    since = done->second;
                waiting.emplace_back(since, key);
            }
            firstSeen = std::move(seen);
            for (auto it = answeredAt.begin(); it != answeredAt.end();) {
                bool stillOpen = false;
                for (const auto& key : open) stillOpen = stillOpen || key.remotePort == it->first;
                it = stillOpen ? std::next(it) : answeredAt.erase(it);
            }
            std::sort(waiting.begin(), waiting.end());
            const size_t over = open.size() > kMaxConnections ? open.size() - kMaxConnections : 0;
            for (size_t i = 0; i < waiting.size(); ++i) {
                bool late = now - waiting[i].first > duration<double>(kHeaderSeconds);
                if (late || i < over) shutdownIfStill(waiting[i].second, boundPort);
            }
        }
    }

    void handle(const httplib::Request& h, httplib::Response& response) {
        Answering answeringNow(*this, h.remote_port);
        Request request = toRequest(h);
        std::optional<std::string> claimed;  // the ledger's account of a claimed signature
        Reply reply = answer(request, claimed);
        const std::string sign = request.value("sign");
        // Only a reply that is sent as one can be a client's answer; any other end (a
        // test's broken exchange among them) makes the client's retry a new request.
        const bool answers = reply.status == 200 && !reply.dropConnection && !reply.rawBody && !reply.tamperSignature &&
                             !reply.neverAnswer;
        if (claimed && answers) signatures.answered(*claimed, sign, reply);
        if (claimed && !answers) signatures.forget(*claimed, sign);
        double wait = 0;
        record(request, wait);
        wait += reply.delaySeconds;
        if (wait > 0 || reply.neverAnswer) {
            ++waitingOnPurpose;
            waitReal(wait);
            if (reply.neverAnswer) hold();
            --waitingOnPurpose;
        }
        if (reply.dropConnection) {
            shutdownConnections(boundPort, h.remote_port);
            response.status = 500;
            return;
        }

        std::string body;
        if (reply.rawBody) {
            body = *reply.rawBody;
        } else {
            std::string text = reply.unsignedText(now());
            if (reply.sign) {
                std::string account = RequestSigning::replyAccount(request.act, request.value("uuid"));
                body = RequestSigning::signReply(options.gameKey, text, account).value_or(text);
            } else {
                body = text;
            }
        }
        if (reply.tamperSignature) tamper(body);
        response.status = reply.status;
        if (!claimed || !answers) {
            response.set_content(body, reply.contentType.c_str());
            return;
        }
        // The ledger learns whether the answer was written whole: one that was not is the
        // answer of the client's retry.
        auto text = std::make_shared<std::string>(std::move(body));
        response.set_content_provider(
            text->size(), reply.contentType.c_str(),
            [text](size_t offset, size_t length, httplib::DataSink& sink) {
                return sink.write(text->data() + offset, length);
            },
            [this, account = *claimed, sign](bool written) { signatures.delivered(account, sign, written); });
    }
};

DevServer::DevServer() : DevServer(Options{}) {}

DevServer::DevServer(Options options) : _impl(std::make_unique<Impl>()) {
    _impl->options = std::move(options);
    _impl->world = WorldFolder(_impl->options.worldDir);
    if (_impl->world.isSet())
        _impl->draws = std::make_unique<DrawGenerator>(_impl->options.drawSeed, _impl->options.petTableFile);
    if (_impl->options.strict) _impl->protocol = ProtocolTable::load(_impl->options.requestTableFile);
    // The client's configuration folder: the one that holds its pet table.
    const std::string& pets = _impl->options.petTableFile;
    const std::string configFolder = pets.substr(0, pets.find_last_of('/') + 1);
    _impl->roles = std::make_unique<RoleActs>(_impl->world, configFolder, _impl->draws.get());
    auto opened = WorldStore::open(_impl->options.dataFile, _impl->options.fresh);
    if (!opened.store) {
        // start() refuses to serve; a world in memory stands in so that nothing else fails.
        _impl->storeFailure = opened.error;
        platform::Log::error("{}", opened.error);
        opened = WorldStore::open(WorldStore::IN_MEMORY);
    }
    _impl->store = std::move(opened.store);
    _impl->accounts = std::make_unique<AccountBook>(*_impl->store, configFolder, _impl->options.trustChannels);
    _impl->accounts->registerActs(_impl->table);
    _impl->roles->registerActs(_impl->table);
    _impl->chat.setLogin([impl = _impl.get()](const std::string& aUUID, const std::string& token) {
        return impl->chatSpeaker(aUUID, token);
    });
    // The chat the client talks to is the chat world; the plain relay stands behind it for
    // a test that removes the world's handler.
    _impl->chatWorld.setLookup([impl = _impl.get()](int64_t roleID) { return impl->chatEntry(roleID); });
    _impl->chatWorld.setAccountLogin(
        [impl = _impl.get()](const std::string& aUUID, const std::string& token) -> std::optional<int64_t> {
            if (!impl->accounts->holdsSession(aUUID, token)) return std::nullopt;
            std::optional<Json> speaker = impl->speakerOf(aUUID);
            if (!speaker) return std::nullopt;
            return platform::JsonField::wholeOr(*speaker, "senderID", 0);
        });
    _impl->chatWorld.setClock([impl = _impl.get()] { return impl->now(); });
    _impl->chatWorld.install();
}

DevServer::~DevServer() { stop(); }

bool DevServer::start() {
    Impl& impl = *_impl;
    if (impl.running) return true;
    if (!impl.storeFailure.empty()) return false;
    std::signal(SIGPIPE, SIG_IGN);
    {
        std::lock_guard lock(impl.mutex);
        impl.stopping = false;
    }
    if (!impl.chat.start(impl.options.chatPort)) return false;

    impl.http.Get(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.handle(request, response);
    });
    impl.http.new_task_queue = [] { return new httplib::ThreadPool(Impl::kWorkers); };
    impl.http.set_payload_max_length(Impl::kMaxPayloadBytes);
    // Accepted connections inherit this: a reply's head and body go out at once instead
    // of the body waiting for the client's delayed acknowledgement.
    impl.http.set_socket_options([](socket_t sock) {
        httplib::default_socket_options(sock);
        int yes = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    impl.http.set_read_timeout(1, 0);
    impl.http.set_keep_alive_timeout(2);
    impl.http.set_keep_alive_max_count(1000);
    impl.http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_content("{\"code\":\"common_server_error\"}", "application/json");
    });
    bool bound = false;
    if (impl.options.port == 0) {
        int port = impl.http.bind_to_any_port("127.0.0.1");
        bound = port > 0;
        impl.boundPort = port;
    } else {
        bound = impl.http.bind_to_port("127.0.0.1", impl.options.port);
        impl.boundPort = impl.options.port;
    }
    if (!bound) {
        platform::Log::error("devserver: cannot listen on 127.0.0.1:" + std::to_string(impl.options.port));
        impl.chat.stop();
        impl.boundPort = 0;
        return false;
    }
    impl.listenReturned = false;
    impl.thread = std::thread([&impl] {
        impl.http.listen_after_bind();
        impl.listenReturned = true;
    });
    // stop() only reaches a server that has begun to listen.
    while (!impl.http.is_running() && !impl.listenReturned) std::this_thread::yield();
    impl.watchdog = std::thread([&impl] { impl.watch(); });
    impl.running = true;
    return true;
}

void DevServer::stop() {
    Impl& impl = *_impl;
    if (!impl.running) return;
    {
        std::lock_guard lock(impl.mutex);
        impl.stopping = true;
    }
    impl.wake.notify_all();
    if (impl.watchdog.joinable()) impl.watchdog.join();
    impl.http.stop();
    shutdownConnections(impl.boundPort, -1);  // kept-alive connections would hold the workers
    if (impl.thread.joinable()) impl.thread.join();
    impl.chat.stop();
    impl.running = false;
}

bool DevServer::isRunning() const { return _impl->running; }
int DevServer::port() const { return _impl->boundPort; }
int DevServer::chatPort() const { return _impl->chat.port(); }
std::string DevServer::baseUrl() const { return _impl->addresses().base(); }
std::string DevServer::worldInfoUrl() const { return baseUrl() + std::string(DevServerRoutes::WORLD_INFO) + "?"; }
std::string DevServer::versionFileUrl() const { return patchUrl(std::string(DevServerRoutes::VERSION_FILE)); }
std::string DevServer::patchUrl(const std::string& fileName) const {
    return baseUrl() + std::string(DevServerRoutes::UPDATE_DIR) + fileName;
}
std::string DevServer::serverListUrl() const { return baseUrl() + std::string(DevServerRoutes::SERVER_LIST); }
std::string DevServer::gameServerUrl() const {
    return baseUrl() + "/" + std::string(DevServerRoutes::GAME_DIR) + std::string(DevServerRoutes::SCRIPT_SUFFIX);
}
std::string DevServer::accountServerUrl() const {
    return baseUrl() + "/" + std::string(DevServerRoutes::ACCOUNT_DIR) + std::string(DevServerRoutes::SCRIPT_SUFFIX);
}
std::string DevServer::chatUrl() const { return _impl->addresses().chat(); }

void DevServer::onAct(const std::string& act, ActHandler handler) {
    std::lock_guard lock(_impl->mutex);
    if (handler)
        _impl->acts[act] = std::move(handler);
    else
        _impl->acts.erase(act);
}

bool DevServer::addAct(const std::string& act, ActTable::Answer answer) {
    return _impl->table.add(act, std::move(answer));
}

void DevServer::setCannedReply(const std::string& act, Reply reply) {
    onAct(act, [reply](const platform::Json&, const Request&) { return reply; });
}

void DevServer::clearActs() {
    std::lock_guard lock(_impl->mutex);
    _impl->acts.clear();
}

void DevServer::onRoute(const std::string& path, RouteHandler handler) {
    std::lock_guard lock(_impl->mutex);
    if (handler)
        _impl->routes[path] = std::move(handler);
    else
        _impl->routes.erase(path);
}

void DevServer::setWorldInfo(const platform::Json& reply) {
    Reply canned = Reply::raw(reply.dump());
    onRoute(std::string(DevServerRoutes::WORLD_INFO), [canned](const Request&) { return canned; });
}

void DevServer::setVersionFile(const platform::Json& file) {
    Reply canned = Reply::raw(file.dump());
    onRoute(std::string(DevServerRoutes::UPDATE_DIR) + std::string(DevServerRoutes::VERSION_FILE),
            [canned](const Request&) { return canned; });
}

void DevServer::setServerList(const platform::Json& reply) {
    Reply canned = Reply::raw(reply.dump());
    onRoute(std::string(DevServerRoutes::SERVER_LIST), [canned](const Request&) { return canned; });
}

void DevServer::addPatch(const std::string& fileName, std::string bytes) {
    std::lock_guard lock(_impl->mutex);
    _impl->patches[fileName] = std::move(bytes);
}

void DevServer::setDelay(double seconds) {
    std::lock_guard lock(_impl->mutex);
    _impl->delay = seconds > 0 ? seconds : 0;
}

void DevServer::setServerTime(std::optional<int64_t> seconds) {
    std::lock_guard lock(_impl->mutex);
    _impl->serverTime = seconds;
}

size_t DevServer::waitingOnPurpose() const { return _impl->waitingOnPurpose.load(); }

void DevServer::releaseHeld() {
    {
        std::lock_guard lock(_impl->mutex);
        ++_impl->releaseGeneration;
    }
    _impl->wake.notify_all();
}

std::string DevServer::logIn(const std::string& name) { return _impl->accounts->signIn(name); }

std::string DevServer::sessionToken(const std::string& aUUID) const { return _impl->accounts->sessionToken(aUUID); }

const std::string& DevServer::storeFailure() const { return _impl->storeFailure; }

std::vector<Request> DevServer::requests() const {
    std::lock_guard lock(_impl->mutex);
    return {_impl->log.begin(), _impl->log.end()};
}

std::vector<Request> DevServer::recentRequests(size_t count) const {
    std::lock_guard lock(_impl->mutex);
    count = std::min(count, _impl->log.size());
    return {_impl->log.end() - static_cast<std::ptrdiff_t>(count), _impl->log.end()};
}

size_t DevServer::requestCount(const std::string& act) const {
    std::lock_guard lock(_impl->mutex);
    if (act.empty()) return _impl->logged;
    auto it = _impl->loggedByAct.find(act);
    return it == _impl->loggedByAct.end() ? 0 : it->second;
}

std::optional<Request> DevServer::lastRequest(const std::string& act) const {
    std::lock_guard lock(_impl->mutex);
    for (auto it = _impl->log.rbegin(); it != _impl->log.rend(); ++it)
        if (act.empty() || it->act == act) return *it;
    return std::nullopt;
}

void DevServer::clearRequests() {
    std::lock_guard lock(_impl->mutex);
    _impl->log.clear();
    _impl->logged = 0;
    _impl->loggedByAct.clear();
}

ChatServer& DevServer::chat() { return _impl->chat; }

ChatWorld& DevServer::chatWorld() { return _impl->chatWorld; }

}  // namespace devserver
