/*
 * Runs role chat on top of ChatServer: it parses a frame, ties the connection to a role at login,
 * and passes later messages on under the sender fields looked up for that role. The table of bound
 * connections is shared between the server's thread, which logs connections in and forgets them,
 * and the threads that push messages or ask who is online. One mutex guards that table and the
 * installed callbacks, and it is released before a callback or the server is called. No frame
 * reaches this code until install() has run.
 */
#include "devserver/ChatWorld.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "devserver/WorldPlayers.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kWorld = 1;
constexpr int64_t kWhisper = 2;
constexpr int64_t kSystem = 10;
constexpr int64_t kLogin = 100;
constexpr int64_t kOnline = 101;

// The inner pair starts with a string, so nlohmann builds an object from the braces and not an
// array.
std::string refusal(const char* code) { return Json{{"code", code}}.dump(); }

std::string success(const Json& data) { return Json{{"code", "success"}, {"data", data}}.dump(); }

}  // namespace

ChatWorld::ChatWorld(ChatServer& server) : _server(server) {}

// The installed callbacks capture this object, so they are taken off the server before the members
// go. The server is held by reference and must outlive this object.
ChatWorld::~ChatWorld() {
    _server.setHandler({});
    _server.setGone({});
}

void ChatWorld::install() {
    _server.setHandler([this](ChatServer&, int client, const std::string& text) { onFrame(client, text); });
    _server.setGone([this](int client) {
        std::lock_guard lock(_mutex);
        // Without this a closed connection would still count as online and still be picked as a
        // target for whispers.
        _bound.erase(client);
    });
}

void ChatWorld::setLookup(Lookup lookup) {
    std::lock_guard lock(_mutex);
    _lookup = std::move(lookup);
}

void ChatWorld::setAccountLogin(AccountLogin login) {
    std::lock_guard lock(_mutex);
    _accountLogin = std::move(login);
}

void ChatWorld::setClock(std::function<int64_t()> clock) {
    std::lock_guard lock(_mutex);
    _clock = std::move(clock);
}

void ChatWorld::setRole(Entry entry) {
    std::lock_guard lock(_mutex);
    // std::move is only a cast here; the entry is moved by the assignment, once the key has been
    // read. A second entry for the same role replaces the first.
    _set[entry.roleID] = std::move(entry);
}

// The first source that knows the role wins: the entries put in by setRole, then the lookup, then
// the world's own players. The lock must be released before now() is called, because now() takes
// the same mutex, which is not recursive.
std::optional<ChatWorld::Entry> ChatWorld::entryOf(int64_t roleID) const {
    Lookup lookup;
    {
        std::lock_guard lock(_mutex);
        if (auto it = _set.find(roleID); it != _set.end()) return it->second;
        lookup = _lookup;
    }
    // The world is read outside the lock: it takes a transaction of its own.
    if (lookup)
        if (auto entry = lookup(roleID)) return entry;
    // The world's own players take whispers too (they never log in, so no token).
    std::optional<Json> player = WorldPlayers::record(roleID, now());
    if (!player) return std::nullopt;
    Entry entry;
    entry.roleID = roleID;
    entry.nick = JsonField::textOr(*player, "name", "");
    entry.level = JsonField::wholeOr(*player, "lvl", 1);
    entry.face = JsonField::wholeOr(*player, "face", 0);
    entry.vip = JsonField::wholeOr(*player, "vip", 0);
    entry.guild = JsonField::textOr(*player, "alliance_name", "");
    return entry;
}

Json ChatWorld::senderFields(const Entry& entry) const {
    Json fields = {{"senderID", entry.roleID},    {"senderNick", entry.nick}, {"senderLevel", entry.level},
                   {"senderImage", entry.face},   {"senderVip", entry.vip}};
    if (!entry.guild.empty()) fields["alliance_name"] = entry.guild;
    return fields;
}

// Both login forms come before the check for a bound role, since an unbound connection has to be
// able to send them.
void ChatWorld::onFrame(int client, const std::string& text) {
    // The client's own reader takes no deeper frame; a deep one is refused as it is read.
    std::optional<Json> frame =
        platform::JsonReader::parse(text, "devserver: chat", platform::JsonReader::kDefaultDepth);
    if (!frame || !frame->is_object()) return _server.sendTo(client, refusal("common_game_praram"));

    if (JsonField::textOr(*frame, "act", "") == "login") {
        AccountLogin check;
        {
            std::lock_guard lock(_mutex);
            check = _accountLogin;
        }
        std::optional<int64_t> role;
        // With no account login installed, `role` stays empty and the login is refused.
        if (check) role = check(JsonField::textOr(*frame, "uuid", ""), JsonField::textOr(*frame, "token", ""));
        if (!role) return _server.sendTo(client, Json{{"code", "common_offline_outtime"}, {"act", "login"}}.dump());
        return logIn(client, *role, true);
    }

    const int64_t kind = JsonField::wholeOr(*frame, "msgType", kWorld);
    if (kind == kLogin) {
        const int64_t roleID = JsonField::wholeOr(*frame, "senderID", 0);
        const std::string token = JsonField::textOr(*frame, "token", "");
        std::optional<Entry> entry = entryOf(roleID);
        // An entry built from the world's own players has an empty token, which an empty claimed
        // token would match; the check for emptiness keeps such roles from being logged into.
        if (!entry || token.empty() || entry->token != token)
            return _server.sendTo(client, refusal("common_offline_outtime"));
        return logIn(client, roleID, false);
    }

    std::optional<int64_t> speaker;
    {
        std::lock_guard lock(_mutex);
        if (auto it = _bound.find(client); it != _bound.end()) speaker = it->second;
    }
    if (!speaker) return _server.sendTo(client, refusal("common_offline_outtime"));
    // The role is looked up again for each message, so a changed nick or level shows in the next
    // one. The account login binds without this lookup, so a role nobody knows is first noticed
    // here.
    std::optional<Entry> entry = entryOf(*speaker);
    if (!entry) return _server.sendTo(client, refusal("role_not_exist"));

    const int64_t peer = JsonField::wholeOr(*frame, "recvID", 0);
    Json data = senderFields(*entry);
    data["msgType"] = kind;
    data["recvID"] = peer;
    // The client writes its server clock, which may hold a fraction.
    data["time"] = static_cast<int64_t>(JsonField::numberOr(*frame, "time", 0));
    data["message"] = JsonField::textOr(*frame, "message", "");
    if (kind == kWorld) return sendToBound(success(data));
    if (kind == kWhisper) {
        // This asks whether the role exists, not whether it is connected: a whisper to a known
        // role that is offline still comes back to the sender without an error.
        if (!entryOf(peer)) return _server.sendTo(client, refusal("role_not_exist"));
        const std::string whisper = success(data);
        sendToRole(peer, whisper);
        // A role that whispers to itself would otherwise get the message twice on each of its
        // connections.
        if (peer != *speaker) sendToRole(*speaker, whisper);
        return;
    }
    if (kind == kOnline) {
        bool online = false;
        {
            std::lock_guard lock(_mutex);
            for (const auto& [id, role] : _bound) online = online || role == peer;
        }
        data["message"] = "";
        data["recvOnline"] = online ? 1 : 0;
        return _server.sendTo(client, success(data));
    }
    _server.sendTo(client, refusal("common_game_praram"));
}

void ChatWorld::logIn(int client, int64_t roleID, bool accountForm) {
    {
        std::lock_guard lock(_mutex);
        // The binding is made before the answer is sent, so a push that follows the answer already
        // finds the connection. Logging in again on the same connection replaces its role.
        _bound[client] = roleID;
    }
    if (accountForm) return _server.sendTo(client, Json{{"code", "success"}, {"act", "login"}}.dump());
    // Stands in when the role cannot be found at this second lookup: the answer then carries the
    // id, an empty nick and level 1.
    Entry fallback;
    fallback.roleID = roleID;
    Json data = senderFields(entryOf(roleID).value_or(fallback));
    data["msgType"] = kLogin;
    data["recvID"] = 0;
    data["message"] = "";
    _server.sendTo(client, success(data));
}

// One role may hold several connections, and each gets the text. The targets are gathered under
// the lock and sent to after it is released.
void ChatWorld::sendToRole(int64_t roleID, const std::string& text) {
    std::vector<int> clients;
    {
        std::lock_guard lock(_mutex);
        for (const auto& [client, role] : _bound)
            if (role == roleID) clients.push_back(client);
    }
    for (int client : clients) _server.sendTo(client, text);
}

void ChatWorld::sendToBound(const std::string& text) {
    std::vector<int> clients;
    {
        std::lock_guard lock(_mutex);
        for (const auto& [client, role] : _bound) clients.push_back(client);
    }
    for (int client : clients) _server.sendTo(client, text);
}

void ChatWorld::pushSystem(const std::string& message, std::optional<int64_t> pet) {
    Json data = {{"msgType", kSystem}, {"senderID", 0},   {"senderNick", ""}, {"senderLevel", 0},
                 {"senderImage", 0},   {"senderVip", 0},  {"recvID", 0},      {"message", message},
                 {"time", now()}};
    if (pet) data["pet"] = *pet;
    pushData(data);
}

int64_t ChatWorld::now() const {
    std::function<int64_t()> clock;
    {
        std::lock_guard lock(_mutex);
        // The clock is copied and called unlocked, so it may itself call back into this object.
        clock = _clock;
    }
    return clock ? clock() : static_cast<int64_t>(std::time(nullptr));
}

void ChatWorld::pushData(const Json& data) { sendToBound(success(data)); }

void ChatWorld::pushError(const std::string& code) { sendToBound(Json{{"code", code}}.dump()); }

// Unlike the other pushes, this one also reaches connections that have not logged in.
void ChatWorld::pushText(const std::string& text) { _server.broadcast(text); }

void ChatWorld::dropAll() { _server.closeAll(); }

void ChatWorld::refuseConnections(bool refuse) { _server.refuseConnections(refuse); }

std::map<int, int64_t> ChatWorld::boundRoles() const {
    std::lock_guard lock(_mutex);
    return _bound;
}

std::vector<std::string> ChatWorld::received() const { return _server.received(); }

}  // namespace devserver
