#pragma once
// The accounts of the local world, in memory for the server's lifetime: registration
// and login as the account server answers them. The password arrives as the client's
// digest and is compared as text; it is never logged.
//
// Error codes: "common_game_praram" (a name or password missing), "account_name_exist"
// (registering a taken name), "account_not_exist" and "account_passwd_error" (login).
#include <map>
#include <mutex>
#include <string>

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

    // The account id the world gives a name: the same name always gets the same id.
    static std::string accountIdFor(const std::string& name);

private:
    struct Account {
        std::string passwd;
        std::string aUUID;
    };
    static Reply accountReply(const std::string& name, const Account& account);

    std::mutex _mutex;
    std::map<std::string, Account> _accounts;
};

}  // namespace devserver
