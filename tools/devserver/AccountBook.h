#pragma once
// The accounts of the local world, kept in the world's store: registration and login as
// the account server answers them. The password arrives as the client's digest; the store
// keeps only a salted, stretched hash of it (PBKDF2-HMAC-SHA256), compared in constant
// time, and it is never logged.
//
// Error codes: "common_game_praram" (a name or password missing), "account_name_exist"
// (registering a taken name), "account_not_exist" and "account_passwd_error" (login).
// A successful registration or login counts the account as logged in (for this run of
// the server, as a session is). Its reply carries `accountDB` {aUUID, aname, name,
// loginTrack, role_list}, as the login views read it.
#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "devserver/WorldStore.h"
#include "platform/core/Json.h"

namespace devserver {

class AccountBook {
public:
    static constexpr int kHashRounds = 10000;

    explicit AccountBook(WorldStore& store) : _store(store) {}

    // act "register": `aname`, `passwd`.
    Reply registerAccount(const platform::Json& params);
    // act "login": own account (`aname`, `passwd`) or channel login (`userId`, `channel`),
    // which makes the account on first use.
    Reply login(const platform::Json& params);

    // Registers "register" and "login", answered outside any role (Storage::none). The
    // table calls back into this book, which must outlive it.
    void registerActs(ActTable& table);

    // Makes the account `name` (without a password) when it is new and counts it as
    // logged in; its aUUID.
    std::string signIn(const std::string& name);
    // Whether the aUUID belongs to an account that registered or logged in here.
    bool isLoggedIn(const std::string& aUUID) const;

    // The account entered the game server `gameID` (its role information was asked for):
    // the server moves to the front of the account's `loginTrack`.
    static void enterServer(WorldStore::Account& account, int64_t gameID);
    // A tutorial step the account finished, as it came: from a request's `guide`
    // parameter (a text) or from "finishStep" (a number). Empty values are not kept.
    static void recordGuide(WorldStore::Account& account, const platform::Json& id);

    // The account id the world gives a name: the same name always gets the same id.
    static std::string accountIdFor(const std::string& name);

private:
    static void setPassword(WorldStore::Account& account, const std::string& digest);
    static bool passwordMatches(const WorldStore::Account& account, const std::string& digest);
    static Reply accountReply(WorldStore::Session& session, const WorldStore::Account& account);
    void markLoggedIn(const std::string& aUUID);

    WorldStore& _store;
    mutable std::mutex _mutex;
    std::set<std::string> _loggedIn;
};

}  // namespace devserver
