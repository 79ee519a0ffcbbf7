/*
 * Registers accounts, checks logins and hands out session tokens. Accounts live in the WorldStore
 * and are read and changed inside its transactions; tokens and failure counts are kept in this
 * object under _mutex. A login first passes the pause check, then the password check in a
 * transaction, and a token is opened after that transaction has ended. Channel logins skip both
 * checks and work only when channels are trusted. Each account id is computed from the account's
 * name.
 */
#include "devserver/AccountBook.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <tuple>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/Md5.h"

namespace devserver {

namespace {

using platform::Json;

// Takes a number as its text, so a userId of 1001 and one of "1001" name the same account. Missing
// fields and other types give "", which the callers treat as not given.
std::string textOf(const Json& params, const char* name) {
    auto it = params.find(name);
    if (it == params.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return {};
}

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

// Gives 64 lowercase hex characters, or "" when the derivation fails. The salt goes in as the text
// it is stored as, not as decoded bytes; both setPassword() and passwordMatches() rely on that,
// and on the same round count. Changing either makes the stored hashes useless.
std::string stretched(const std::string& digest, const std::string& salt) {
    unsigned char out[kHashBytes];
    if (PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          AccountBook::kHashRounds, EVP_sha256(), sizeof out, out) != 1)
        return {};
    return platform::Hex::encode(out, sizeof out, platform::Hex::Case::Lower);
}

// The step ids of the client's tutorial table.
std::set<int64_t> guideSteps(const std::string& configFolder) {
    std::set<int64_t> steps;
    // Joined without a separator, so the folder has to end in '/'.
    const std::string path = configFolder + "guide.json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An unreadable or broken file ends as a null value, which is no array, and so as an empty
    // set: recordGuide() then accepts no step.
    const Json rows = platform::JsonReader::parse(text.str(), "devserver: " + path).value_or(Json());
    if (rows.is_array())
        for (const Json& row : rows)
            if (auto id = platform::JsonField::wholeAt(row, "ID")) steps.insert(*id);
    if (steps.empty()) platform::Log::warning("devserver: no tutorial steps in {}; finished steps are not kept", path);
    return steps;
}

// The pause a name or address waits after `count` failures running (0: none yet).
int64_t pauseAfter(int count, int free) {
    // With 5 free failures, counts 1 to 4 cost nothing, 5 waits 1, 6 waits 2 and 7 waits 4, up to
    // kLongestPause.
    if (count < free) return 0;
    // Bounding the doublings keeps the shift within 64 bits however high the count climbs.
    const int doublings = std::min(count - free, 16);
    return std::min<int64_t>(int64_t{1} << doublings, AccountBook::kLongestPause);
}

}  // namespace

AccountBook::AccountBook(WorldStore& store, const std::string& configFolder, bool trustChannels)
    : _store(store), _trustChannels(trustChannels), _guideSteps(guideSteps(configFolder)) {}

// The same name gives the same id each time, and registerAccount() and signIn() compute it instead
// of looking it up. Another scheme would no longer match the ids already stored.
std::string AccountBook::accountIdFor(const std::string& name) { return platform::Md5::hex("devserver/" + name); }

void AccountBook::setPassword(WorldStore::Account& account, const std::string& digest) {
    unsigned char salt[kSaltBytes];
    // On failure the account is left as it was. For a new one that means an empty hash, which
    // registerAccount() checks for.
    if (RAND_bytes(salt, sizeof salt) != 1) return;
    account.passwdSalt = platform::Hex::encode(salt, sizeof salt, platform::Hex::Case::Lower);
    account.passwdHash = stretched(digest, account.passwdSalt);
}

bool AccountBook::passwordMatches(const WorldStore::Account& account, const std::string& digest) {
    // Accounts made by signIn() or by a channel login get no hash, so no password opens them.
    if (account.passwdHash.empty()) return false;
    const std::string hash = stretched(digest, account.passwdSalt);
    // CRYPTO_memcmp needs equal lengths, and its time does not depend on where the bytes differ. A
    // failed derivation gives "" and is turned down by the size.
    return hash.size() == account.passwdHash.size() &&
           CRYPTO_memcmp(hash.data(), account.passwdHash.data(), hash.size()) == 0;
}

Reply AccountBook::accountReply(WorldStore::Session& session, const WorldStore::Account& account) {
    // Starts as an object so that an account without roles sends {} and not null. The keys are the
    // game ids as text: gameID 3 is listed under "3".
    Json roles = Json::object();
    for (const auto& line : session.rolesOf(account.id))
        roles[std::to_string(line.gameID)] = {{"roleName", line.roleName}, {"level", line.level}};
    return Reply::success({{"accountDB",
                            {{"aUUID", account.aUUID}, {"aname", account.name}, {"name", account.name},
                             {"loginTrack", account.loginTrack}, {"role_list", roles}}}});
}

std::string AccountBook::openSession(const std::string& aUUID) {
    unsigned char bytes[kTokenBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    std::string token = platform::Hex::encode(bytes, sizeof bytes, platform::Hex::Case::Lower);
    std::lock_guard lock(_mutex);
    // One token per account: a new one replaces the old, so a second login ends the session of the
    // first.
    _sessions[aUUID] = token;
    return token;
}

Reply AccountBook::withSession(Reply reply, const std::string& aUUID) {
    const std::string token = openSession(aUUID);
    // A success without a token would leave the client unable to prove its session, so the whole
    // reply becomes an error.
    if (token.empty()) return Reply::error("common_server_error").withMessage("devserver: no session token could be made");
    return reply.withToken(token);
}

bool AccountBook::pausing(const std::string& name, const Caller& caller) {
    std::lock_guard lock(_mutex);
    // The name and the address are judged apart, each with its own number of free failures; either
    // one alone is enough to make the caller wait.
    for (const auto& [book, key, free] : {std::tuple{&_failedNames, &name, kFreeFailures},
                                          std::tuple{&_failedAddresses, &caller.address, kFreeAddressFailures}}) {
        auto it = book->find(*key);
        if (it == book->end()) continue;
        const int64_t pause = pauseAfter(it->second.count, free);
        // Counted from the last failure: a pause of 4 after a failure at 1000 refuses up to 1003
        // and lets 1004 through. Refused tries are not noted, so they do not lengthen it.
        if (pause > 0 && caller.now < it->second.last + pause) return true;
    }
    return false;
}

void AccountBook::noteFailure(const std::string& name, const Caller& caller) {
    std::lock_guard lock(_mutex);
    for (auto [book, key] : {std::pair{&_failedNames, &name}, std::pair{&_failedAddresses, &caller.address}}) {
        // A name nobody owns counts too: a guesser must not learn which names exist by
        // which ones pause. The books stay small: an entry quiet for the longest pause goes.
        for (auto it = book->begin(); it != book->end();)
            it = caller.now - it->second.last > 2 * kLongestPause ? book->erase(it) : std::next(it);
        // Looked up after the sweep, so a name or address whose entry has just been dropped starts
        // again at a count of 1.
        Failures& failures = (*book)[*key];
        ++failures.count;
        failures.last = caller.now;
    }
}

void AccountBook::enterServer(WorldStore::Account& account, int64_t gameID) {
    // Moves the server to the front and keeps it once: entering 5 with [2, 5, 7] gives [5, 2, 7].
    // A track that is no array is replaced.
    Json track = Json::array({gameID});
    if (account.loginTrack.is_array())
        for (const Json& id : account.loginTrack)
            if (id != Json(gameID)) track.push_back(id);
    account.loginTrack = std::move(track);
}

std::optional<int64_t> AccountBook::recordGuide(WorldStore::Account& account, const Json& id) const {
    // The id may come as a number or as its text. The step is returned only when newly added;
    // unreadable, unknown and already kept ones give nullopt, so the caller can tell whether the
    // account changed.
    std::optional<int64_t> step = platform::JsonField::whole(id);
    if (!step && id.is_string()) step = platform::JsonField::wholeFromText(id.get<std::string>());
    if (!step || !_guideSteps.count(*step)) return std::nullopt;
    if (!account.guide.is_array()) account.guide = Json::array();
    for (const Json& kept : account.guide)
        if (platform::JsonField::whole(kept) == step) return std::nullopt;
    account.guide.push_back(*step);
    return step;
}

void AccountBook::registerActs(ActTable& table) {
    // Both handlers hold `this`, so the book must outlive the table's use of them.
    table.add("register", [this](ActCall& call) { return registerAccount(call.params); }, ActTable::Storage::none);
    table.add(
        "login",
        [this](ActCall& call) { return login(call.params, Caller{call.request.remoteAddress, call.context.now}); },
        ActTable::Storage::none);
}

Reply AccountBook::registerAccount(const Json& params) {
    const std::string name = textOf(params, "aname");
    const std::string passwd = textOf(params, "passwd");
    if (name.empty() || passwd.empty()) return Reply::error("common_game_praram");
    // The channel accounts' names are the channel's to give.
    if (name.rfind(CHANNEL_PREFIX, 0) == 0) return Reply::error("account_name_exist");
    // Stays the answer on every path that leaves the transaction without setting another.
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
        // Without this an account whose salt or hash could not be made would be stored with no
        // usable password.
        if (account.passwdHash.empty() || !session.addAccount(account)) return false;
        reply = accountReply(session, account);
        return true;
    });
    if (reply.code == "success") return withSession(reply, accountIdFor(name));
    return reply;
}

// Signs a name in without any password, making the account on first use.
std::string AccountBook::signIn(const std::string& name) {
    const std::string aUUID = accountIdFor(name);
    _store.transact([&](WorldStore::Session& session) {
        if (session.accountByName(name)) return false;
        WorldStore::Account account;
        account.name = name;
        account.aUUID = aUUID;
        return session.addAccount(account);
    });
    // An existing session is kept, unlike in login(), so signing in here does not put out a client
    // that already holds a token.
    if (sessionToken(aUUID).empty()) openSession(aUUID);
    return aUUID;
}

bool AccountBook::holdsSession(const std::string& aUUID, const std::string& token) const {
    const std::string current = sessionToken(aUUID);
    // The check for an empty token matters: without it an account with no session would accept an
    // empty token.
    return !current.empty() && current.size() == token.size() &&
           CRYPTO_memcmp(current.data(), token.data(), token.size()) == 0;
}

std::string AccountBook::sessionToken(const std::string& aUUID) const {
    // Takes _mutex itself, so it must not be called with the lock held. It returns a copy, which
    // stays valid when the session is replaced.
    std::lock_guard lock(_mutex);
    auto it = _sessions.find(aUUID);
    return it == _sessions.end() ? std::string() : it->second;
}

Reply AccountBook::login(const Json& params, const Caller& caller) {
    const std::string userId = textOf(params, "userId");
    Reply reply = Reply::error("common_server_error");
    // Filled from the account found or made, and used for the token once the transaction is over.
    std::string aUUID;
    if (!userId.empty()) {
        // Nothing here can ask the channel whether the session it names is real.
        if (!_trustChannels)
            return Reply::error("common_sign_error")
                .withMessage("devserver: channel logins cannot be checked here (the option to trust them is off)");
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
        // Comes before the transaction, so a paused caller costs neither a store access nor the
        // slow password derivation.
        if (pausing(name, caller)) return Reply::error("account_login_wait");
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
        }, WorldStore::Lock::atFirstWrite);  // and takes no write lock while it checks the password
        // Only a wrong name or password counts; a server error is not held against the caller.
        if (reply.code == "account_not_exist" || reply.code == "account_passwd_error") noteFailure(name, caller);
        if (reply.code == "success") {
            std::lock_guard lock(_mutex);
            // Clears the name alone. The address keeps its count, so logging in to one account
            // does not wipe out failures on others from the same place.
            _failedNames.erase(name);
        }
    }
    if (reply.code == "success") return withSession(reply, aUUID);
    return reply;
}

}  // namespace devserver
