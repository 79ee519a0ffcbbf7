#pragma once
// The accounts of the local world, in memory for the server's lifetime: registration
// and login as the account server answers them. The password arrives as the client's
// digest and is compared as text; it is never logged.
//
// Error codes: "common_game_praram" (a name or password missing), "account_name_exist"
// (registering a taken name), "account_not_exist" and "account_passwd_error" (login).
// A successful registration or login counts the account as logged in. Its reply carries
// `accountDB` {aUUID, aname, name, loginTrack, role_list}, as the login views read it.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class AccountBook {
public:
    // act "register": `aname`, `passwd`.
    Reply registerAccount(const platform::Json& params);
    // act "login": own account (`aname`, `passwd`) or channel login (`userId`, `channel`),
    // which makes the account on first use.
    Reply login(const platform::Json& params);

    // Makes the account `name` when it is new and counts it as logged in; its aUUID.
    std::string signIn(const std::string& name);
    // Whether the aUUID belongs to an account that registered or logged in here.
    bool isLoggedIn(const std::string& aUUID) const;

    // The account entered the game server `gameID` (its role information was asked for):
    // the server moves to the front of the account's `loginTrack`. With a role there
    // (`roleName`, `level`), the role goes into its `role_list` under the id as text.
    void enterServer(const std::string& aUUID, int64_t gameID);
    void recordRole(const std::string& aUUID, int64_t gameID, const platform::Json& role);
    // An account registered in this world that has made no role on the game server
    // `gameID` yet: a sample world answers it as a new player, who meets role creation.
    bool isNewPlayer(const std::string& aUUID, int64_t gameID) const;

    // The tutorial steps the account finished, as they came: from a request's `guide`
    // parameter (a text) or from "finishStep" (a number). Empty values are not kept.
    void recordGuide(const std::string& aUUID, const platform::Json& id);
    platform::Json finishedGuide(const std::string& aUUID) const;

    // The account id the world gives a name: the same name always gets the same id.
    static std::string accountIdFor(const std::string& name);

private:
    struct Account {
        std::string passwd;
        std::string aUUID;
        std::vector<int64_t> loginTrack;  // most recent first
        struct Role {
            std::string roleName;
            int64_t level = 1;
        };
        std::map<int64_t, Role> roles;  // by game server id
        bool registered = false;        // made by a registration here
    };
    Account* byId(const std::string& aUUID);
    static Reply accountReply(const std::string& name, const Account& account);

    mutable std::mutex _mutex;
    std::map<std::string, Account> _accounts;
    std::set<std::string> _loggedIn;
    std::map<std::string, platform::Json> _guides;  // finished step ids by aUUID
};

}  // namespace devserver
