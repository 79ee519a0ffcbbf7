#include "devserver/RoleMemo.h"

namespace devserver {

std::optional<RoleMemo::Role> RoleMemo::take(int64_t accountId, int64_t gameID) {
    std::lock_guard lock(_mutex);
    auto it = _byKey.find({accountId, gameID});
    if (it == _byKey.end()) return std::nullopt;
    Role role = std::move(it->second->second);
    _roles.erase(it->second);
    _byKey.erase(it);
    return role;
}

void RoleMemo::keep(int64_t accountId, int64_t gameID, Role role) {
    const Key key{accountId, gameID};
    std::lock_guard lock(_mutex);
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        _roles.erase(it->second);
        _byKey.erase(it);
    }
    _roles.emplace_front(key, std::move(role));
    _byKey[key] = _roles.begin();
    while (_roles.size() > kRoles) {
        _byKey.erase(_roles.back().first);
        _roles.pop_back();
    }
}

}  // namespace devserver
