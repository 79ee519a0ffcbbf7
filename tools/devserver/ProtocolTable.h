#pragma once
// The game's request table as the game server knows it: which module owns which action.
// It is the client's own table (res/protocol/requestCmd.json), read from the file, so
// both sides always agree on every key's `mod` and `act`.
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace devserver {

class ProtocolTable {
public:
    // The module of the account actions ("login", "register").
    static constexpr const char* ACCOUNT_MOD = "Login";

    // The table of the file `path` (an object from request key to {"act", "mod", ...}).
    // Nothing, with a log line, when it cannot be read.
    static std::optional<ProtocolTable> load(const std::string& path);

    // Whether some key of the table sends `act` under `mod`.
    bool routes(const std::string& mod, const std::string& act) const;
    static bool isAccountAct(const std::string& act) { return act == "login" || act == "register"; }

    size_t size() const { return _pairs.size(); }

private:
    std::set<std::pair<std::string, std::string>> _pairs;
};

}  // namespace devserver
