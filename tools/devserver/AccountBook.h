#pragma once
// The accounts of the local world, kept in the world's store: registration and login as
// the account server answers them. The password arrives as the client's digest; the store
// keeps only a salted, stretched hash of it (PBKDF2-HMAC-SHA256), compared in constant
// time, and it is never logged.
//
// Error codes: "common_game_praram" (a name or password missing), "account_name_exist"
// (registering a taken name, or one in the channel accounts' "channel/" space),
// "account_not_exist" and "account_passwd_error" (login), "account_login_wait" (a name
// or an address that failed to log in kFreeFailures times running, until its pause is
// over: the pause doubles with each further failure, up to kLongestPause seconds; the
// password is not checked meanwhile), "common_sign_error" (a channel login: the local
// world cannot ask a channel whether its session is real, so it refuses channel logins
// unless started to trust them, for tests).
//
// A successful registration or login opens the account's session (for this run of the
// server): a token of kTokenBytes from the operating system's generator, handed out as
// the reply's `token`, which every game request of the account must carry. A new login
// ends the session before it. Its reply carries `accountDB` {aUUID, aname, name,
// loginTrack, role_list}, as the login views read it.
//
// Tutorial steps an account finished are kept once each, and only steps of the client's
// tutorial table (`newbie_guide`).
#include <cstdint>
#include <optional>
#include <map>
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
    static constexpr size_t kTokenBytes = 16;
    static constexpr int kFreeFailures = 5;
    // An address is shared by the players behind it: it may fail more often.
    static constexpr int kFreeAddressFailures = 20;
    static constexpr int64_t kLongestPause = 300;
    static constexpr const char* CHANNEL_PREFIX = "channel/";

    // `configFolder` holds the client's tutorial table; `trustChannels` lets channel
    // logins in on the channel's word.
    AccountBook(WorldStore& store, const std::string& configFolder, bool trustChannels);

    // Who asks, and when: the address failures count against, the world's clock.
    struct Caller {
        std::string address;
        int64_t now = 0;
    };
    // act "register": `aname`, `passwd`.
    Reply registerAccount(const platform::Json& params);
    // act "login": own account (`aname`, `passwd`) or channel login (`userId`, `channel`),
    // which makes the account on first use.
    Reply login(const platform::Json& params, const Caller& caller);

    // Registers "register" and "login", answered outside any role (Storage::none). The
    // table calls back into this book, which must outlive it.
    void registerActs(ActTable& table);

    // Makes the account `name` (without a password) when it is new and opens its session
    // unless one is open; its aUUID.
    std::string signIn(const std::string& name);
    // Whether `token` is the current session token of the account `aUUID`.
    bool holdsSession(const std::string& aUUID, const std::string& token) const;
    // The account's current session token; empty when it has none.
    std::string sessionToken(const std::string& aUUID) const;

    // The account entered the game server `gameID` (its role information was asked for):
    // the server moves to the front of the account's `loginTrack`.
    static void enterServer(WorldStore::Account& account, int64_t gameID);
    // A tutorial step the account finished, as it came: from a request's `guide`
    // parameter (a text) or from "finishStep" (a number). Kept once, as a number, and only
    // when the tutorial table has the step; the step when it was not kept before.
    std::optional<int64_t> recordGuide(WorldStore::Account& account, const platform::Json& id) const;

    // The account id the world gives a name: the same name always gets the same id.
    static std::string accountIdFor(const std::string& name);

private:
    struct Failures {
        int count = 0;
        int64_t last = 0;
    };
    static void setPassword(WorldStore::Account& account, const std::string& digest);
    static bool passwordMatches(const WorldStore::Account& account, const std::string& digest);
    static Reply accountReply(WorldStore::Session& session, const WorldStore::Account& account);
    // Opens a new session of the account, ending the one before; its token.
    std::string openSession(const std::string& aUUID);
    // The reply of a login that succeeded, with the new session's token.
    Reply withSession(Reply reply, const std::string& aUUID);
    bool pausing(const std::string& name, const Caller& caller);
    void noteFailure(const std::string& name, const Caller& caller);

    WorldStore& _store;
    const bool _trustChannels;
    std::set<int64_t> _guideSteps;
    mutable std::mutex _mutex;  // guards the sessions and the failures
    std::map<std::string, std::string> _sessions;  // aUUID -> token
    std::map<std::string, Failures> _failedNames;
    std::map<std::string, Failures> _failedAddresses;
};

}  // namespace devserver
