#pragma once
// The server's state of an object that is enhanced and refined and may be worn: a piece
// of equipment or a holy relic. Both records read it from their server entry the same way.
#include <cstdint>

#include "platform/core/Json.h"

struct UpgradeState {
    int64_t enhance = 1;  // a new object starts at enhancement 1
    int64_t refine = 0;
    int64_t owner = 0;  // 0: not worn
    int64_t exp = 0;

    // The state in a server entry: a field that is absent, or not a whole number, keeps
    // the new object's value.
    static UpgradeState fromServer(const platform::Json& entry);
};
