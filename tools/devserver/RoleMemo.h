#pragma once
// The parsed blocks of the roles asked for last, beside the texts they were parsed from,
// so that a request parses only the blocks whose stored text changed since its account's
// last request. The stored text stays the truth: a reader compares it with what is kept
// and parses any block that differs, whoever changed it.
//
// Each block also carries a fingerprint of its parsed value (see fingerprint), so that
// writing the role back turns into text only the blocks whose value an act changed.
//
// A role is taken out while a request works on it (the request changes it in place) and
// kept again only once its change is stored, so a refused or failed request leaves
// nothing behind. At most kRoles roles are kept; the one asked for longest ago goes first.
// Safe to use from several threads.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"

namespace devserver {

class RoleMemo {
public:
    static constexpr size_t kRoles = 64;

    // A block as stored: its text, and the fingerprint of the value parsed from it.
    struct Block {
        std::string text;
        uint64_t print = 0;
    };
    struct Role {
        std::map<std::string, Block> blocks;              // by block name
        platform::Json state = platform::Json::object();  // the blocks, parsed
    };

    // The kept role of the account on the server, taken out; nothing when none is kept.
    std::optional<Role> take(int64_t accountId, int64_t gameID);
    // Keeps the role, in place of any kept before.
    void keep(int64_t accountId, int64_t gameID, Role role);

    // A 64-bit digest of the value's shape and contents (types, sizes, keys in order,
    // numbers, strings), the same for equal values: walking a value for it costs a
    // fraction of writing it out as text. Values that differ in a single word (a number, a
    // short text) never share one; others, by a chance of the order of one in 2^64.
    static uint64_t fingerprint(const platform::Json& value);

private:
    using Key = std::pair<int64_t, int64_t>;
    std::mutex _mutex;
    std::list<std::pair<Key, Role>> _roles;  // the most recently kept first
    std::map<Key, std::list<std::pair<Key, Role>>::iterator> _byKey;
};

}  // namespace devserver
