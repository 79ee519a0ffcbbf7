#pragma once
// The room a box or package needs in the pet, equipment and relic stores before it may be
// opened. Each reward row is a pool: its need per kind is the largest count of that kind
// it can give. A box gives every listed reward (the needs add up) unless the player
// chooses one (the largest need counts). The check and the one-key number read that need.
#include <cstdint>

#include "platform/core/Json.h"

class BoxRoom {
public:
    static constexpr int64_t kMostAtOnce = 50;

    struct Need {
        int64_t pets = 0, equips = 0, holies = 0;
        bool operator==(const Need&) const = default;
    };

    // The need of one item of the `item` row.
    static Need need(const platform::Json& item);
    // True when the opening must not start: the first full store, pets before equipment
    // before relics, has already opened its own prompt to free room.
    static bool checkIsBagFull(const platform::Json& item);
    // How many of `count` boxes one one-key request opens: as many as the first needed
    // kind has room for, else all of them, and never more than 50.
    static int64_t oneKeyNumber(const platform::Json& item, int64_t count);
};
