#include "devserver/AccountBook.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/crypto/Hex.h"
#include "platform/crypto/Md5.h"

namespace devserver {

namespace {

using platform::Json;

std::string textOf(const Json& params, const char* name) {
    auto it = params.find(name);
    if (it == params.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return {};
}

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::string stretched(const std::string& digest, const std::string& salt) {
    unsigned char out[kHashBytes];
    if (PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          AccountBook::kHashRounds, EVP_sha256(), sizeof out, out) != 1)
        return {};
    return platform::Hex::encode(out, sizeof out, platform::Hex::Case::Lower);
}

}  // namespace

std::string AccountBook::accountIdFor(const std::string& name) { return platform::Md5::hex("devserver/" + name); }

void AccountBook::setPassword(WorldStore::Account& account, const std::string& digest) {
    unsigned char salt[kSaltBytes];
    if (RAND_bytes(salt, sizeof salt) != 1) return;
    account.passwdSalt = platform::Hex::encode(salt, sizeof salt, platform::Hex::Case::Lower);
    account.passwdHash = stretched(digest, account.passwdSalt);
}

bool AccountBook::passwordMatches(const WorldStore::Account& account, const std::string& digest) {
    if (account.passwdHash.empty()) return false;
    const std::string hash = stretched(digest, account.passwdSalt);
    return hash.size() == account.passwdHash.size() &&
           CRYPTO_memcmp(hash.data(), account.passwdHash.data(), hash.size()) == 0;
}

Reply AccountBook::accountReply(WorldStore::Session& session, const WorldStore::Account& account) {
    Json roles = Json::object();
    for (const auto& line : session.rolesOf(account.id))
        roles[std::to_string(line.gameID)] = {{"roleName", line.roleName}, {"level", line.level}};
    return Reply::success({{"accountDB",
                            {{"aUUID", account.aUUID}, {"aname", account.name}, {"name", account.name},
                             {"loginTrack", account.loginTrack}, {"role_list", roles}}}});
}

void AccountBook::markLoggedIn(const std::string& aUUID) {
    std::lock_guard lock(_mutex);
    _loggedIn.insert(aUUID);
}

void AccountBook::enterServer(WorldStore::Account& account, int64_t gameID) {
    Json track = Json::array({gameID});
    if (account.loginTrack.is_array())
        for (const Json& id : account.loginTrack)
            if (id != Json(gameID)) track.push_back(id);
    account.loginTrack = std::move(track);
}

void AccountBook::recordGuide(WorldStore::Account& account, const Json& id) {
    if (id.is_null() || (id.is_string() && id.get<std::string>().empty())) return;
    if (!account.guide.is_array()) account.guide = Json::array();
    account.guide.push_back(id);
}

void AccountBook::registerActs(ActTable& table) {
    table.add("register", [this](ActCall& call) { return registerAccount(call.params); }, ActTable::Storage::none);
    table.add("login", [this](ActCall& call) { return login(call.params); }, ActTable::Storage::none);
}

Reply AccountBook::registerAccount(const Json& params) {
    const std::string name = textOf(params, "aname");
    const std::string passwd = textOf(params, "passwd");
    if (name.empty() || passwd.empty()) return Reply::error("common_game_praram");
    Reply reply = Reply::error("common_server_error");
    _store.transact([&](WorldStore::Session& session) {
        if (session.accountByName(name)) {
            reply = Reply::error("account_name_exist");
            return false;
        }
        WorldStore::Account account;
        account.name = name;
        account.aUUID = accountIdFor(name);
        account.registered = true;
        setPassword(account, passwd);
        if (account.passwdHash.empty() || !session.addAccount(account)) return false;
        reply = accountReply(session, account);
        return true;
    });
    if (reply.code == "success") markLoggedIn(accountIdFor(name));
    return reply;
}

std::string AccountBook::signIn(const std::string& name) {
    const std::string aUUID = accountIdFor(name);
    _store.transact([&](WorldStore::Session& session) {
        if (session.accountByName(name)) return false;
        WorldStore::Account account;
        account.name = name;
        account.aUUID = aUUID;
        return session.addAccount(account);
    });
    markLoggedIn(aUUID);
    return aUUID;
}

bool AccountBook::isLoggedIn(const std::string& aUUID) const {
    std::lock_guard lock(_mutex);
    return _loggedIn.count(aUUID) != 0;
}

Reply AccountBook::login(const Json& params) {
    const std::string userId = textOf(params, "userId");
    Reply reply = Reply::error("common_server_error");
    std::string aUUID;
    if (!userId.empty()) {
        // A channel has checked the player; its accounts are made on first use.
        const std::string name = "channel/" + textOf(params, "channel") + "/" + userId;
        _store.transact([&](WorldStore::Session& session) {
            auto account = session.accountByName(name);
            if (!account) {
                account = WorldStore::Account{};
                account->name = name;
                account->aUUID = accountIdFor(name);
                if (!session.addAccount(*account)) return false;
            }
            aUUID = account->aUUID;
            reply = accountReply(session, *account);
            return true;
        });
    } else {
        const std::string name = textOf(params, "aname");
        const std::string passwd = textOf(params, "passwd");
        if (name.empty() || passwd.empty()) return Reply::error("common_game_praram");
        _store.transact([&](WorldStore::Session& session) {
            auto account = session.accountByName(name);
            if (!account) {
                reply = Reply::error("account_not_exist");
            } else if (!passwordMatches(*account, passwd)) {
                reply = Reply::error("account_passwd_error");
            } else {
                aUUID = account->aUUID;
                reply = accountReply(session, *account);
            }
            return false;  // a login reads only
        });
    }
    if (reply.code == "success") markLoggedIn(aUUID);
    return reply;
}

}  // namespace devserver
