#pragma once
// Whether the network can be reached, as the game asks before it relies on it. On a
// desktop the answer is whether some network interface other than loopback is up and
// running; tests install a probe of their own to answer either way.
#include <functional>

namespace platform {

class Reachability {
public:
    using Probe = std::function<bool()>;

    // The installed probe's answer (the interface check by default).
    static bool isReachable();
    // Replaces the probe; an empty function restores the interface check.
    static void setCurrent(Probe probe);
    // True when an interface other than loopback is up and running.
    static bool hasActiveInterface();
};

}  // namespace platform
