/*
 * Answers from the installed probe if there is one, otherwise from the system's list of network
 * interfaces.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {

Reachability::Probe& probe() {
    static Reachability::Probe current;
    return current;
}

}  // namespace

bool Reachability::isReachable() {
    if (auto& p = probe()) return p();
    return hasActiveInterface();
}

void Reachability::setCurrent(Probe p) { probe() = std::move(p); }

bool Reachability::hasActiveInterface() {
    ifaddrs* list = nullptr;
    // A list that cannot be read counts as not reachable.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    // Walks with a second pointer, since `list` must still point at the head for freeifaddrs().
    for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
        unsigned flags = it->ifa_flags;
        found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace platform
