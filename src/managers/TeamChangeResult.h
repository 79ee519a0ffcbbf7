#pragma once
// What the team replies (joining the formation, the standby row or the allies, leaving
// the allies, moving in the formation) hand their caller: an array
// [kind, new pet's id, old pet's id, went to an empty place]. The screens read it here,
// never by position.
#include <cstdint>

#include "platform/core/Json.h"

class TeamChangeResult {
public:
    // The kind of list that changed (Arrange_PetToType); 0 when the result says none.
    static int kind(const platform::Json& result);
    // The pet that came in and the pet that left; null when the result names none.
    static const platform::Json& newPet(const platform::Json& result);
    static const platform::Json& oldPet(const platform::Json& result);
    // The pet went to a place no pet held.
    static bool toEmptyPlace(const platform::Json& result);
};
