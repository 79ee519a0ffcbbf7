#pragma once
// A count of the changes to what the player has. Every change to a pet, a piece of gear,
// the team or another source of a pet's attributes moves it on, and so does every reply of
// the server applied; a figure worked out from them (a pet's attribute set and its fight
// point) is kept while the count it was worked out at still stands.
#include <cstdint>

class ModelRevision {
public:
    static uint64_t current();
    static void bump();
};
