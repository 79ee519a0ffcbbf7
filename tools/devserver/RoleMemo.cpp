#include "devserver/RoleMemo.h"

#include <cstring>
#include <string_view>

namespace devserver {

std::optional<RoleMemo::Role> RoleMemo::take(int64_t accountId, int64_t gameID) {
    std::list<std::pair<Key, Role>> taken;
    {
        std::lock_guard lock(_mutex);
        auto it = _byKey.find({accountId, gameID});
        if (it == _byKey.end()) return std::nullopt;
        taken.splice(taken.end(), _roles, it->second);
        _byKey.erase(it);
    }
    return std::move(taken.front().second);
}

void RoleMemo::keep(int64_t accountId, int64_t gameID, Role role) {
    const Key key{accountId, gameID};
    // The node is made, and the roles that leave are let go, outside the lock: every
    // request of every account passes here, and a role is many allocations.
    std::list<std::pair<Key, Role>> kept, gone;
    kept.emplace_back(key, std::move(role));
    std::lock_guard lock(_mutex);
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        gone.splice(gone.end(), _roles, it->second);
        _byKey.erase(it);
    }
    _roles.splice(_roles.begin(), kept);
    _byKey[key] = _roles.begin();
    while (_roles.size() > kRoles) {
        _byKey.erase(_roles.back().first);
        gone.splice(gone.end(), _roles, std::prev(_roles.end()));
    }
}

}  // namespace devserver

namespace devserver {

namespace {

// One more word into the digest. For a given digest the step is one-to-one in the word,
// and for a given word one-to-one in the digest (an xor, a multiplication by an odd
// number, an xor with its own high half), so values that differ in one word alone never
// meet; it is short, as a role has thousands of words and every request walks them.
uint64_t mix(uint64_t digest, uint64_t word) {
    const uint64_t z = (digest ^ word) * 0x9e3779b97f4a7c15ULL;
    return z ^ (z >> 29);
}

uint64_t mixText(uint64_t digest, std::string_view text) {
    digest = mix(digest, text.size());
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        digest = mix(digest, word);
    }
    if (i < text.size()) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        digest = mix(digest, word);
    }
    return digest;
}

uint64_t printOf(uint64_t digest, const platform::Json& value) {
    using Type = platform::Json::value_t;
    const Type type = value.type();
    digest = mix(digest, static_cast<uint64_t>(type));
    switch (type) {
        case Type::object:
            digest = mix(digest, value.size());
            for (auto it = value.begin(); it != value.end(); ++it)
                digest = printOf(mixText(digest, it.key()), it.value());
            return digest;
        case Type::array:
            digest = mix(digest, value.size());
            for (const platform::Json& item : value) digest = printOf(digest, item);
            return digest;
        case Type::string: return mixText(digest, value.get_ref<const std::string&>());
        case Type::boolean: return mix(digest, value.get<bool>() ? 1 : 0);
        case Type::number_integer: return mix(digest, static_cast<uint64_t>(value.get<int64_t>()));
        case Type::number_unsigned: return mix(digest, value.get<uint64_t>());
        case Type::number_float: {
            const double number = value.get<double>();
            uint64_t bits = 0;
            std::memcpy(&bits, &number, sizeof bits);
            return mix(digest, bits);
        }
        case Type::binary: {
            const auto& bytes = value.get_binary();
            return mixText(digest, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        default: return digest;  // null, discarded
    }
}

}  // namespace

uint64_t RoleMemo::fingerprint(const platform::Json& value) { return printOf(0x243f6a8885a308d3ULL, value); }

}  // namespace devserver
