#pragma once
// What an act pays into a role's stored state or takes from it, the same way for every act:
// currencies into the role record (`roleDB`), stones, items and awakening items into their
// collections, a pet drop as a new pet under a new id. `state` is the role's blocks, as
// ActCall carries them.
#include <cstdint>

#include "platform/core/Json.h"

namespace devserver {

class RoleLedger {
public:
    // The id the role's next pet gets: above every pet it has, and above the world's roster.
    static int64_t nextPetId(const platform::Json& state);
    // A new pet's record: level 1, in no team, nothing trained.
    static platform::Json newPet(int64_t kind);

    // Adds `amount` (which may be below 0) to a field of the role record.
    static void addToRole(platform::Json& state, const char* field, int64_t amount);
    // Takes `amount` from a field of the role record; false, changing nothing, when it
    // holds less.
    static bool spendFromRole(platform::Json& state, const char* field, int64_t amount);
    // Credits `count` of the object to the role: a currency into its record, a stone, item
    // or awakening item into its collection. False for an object the world does not keep.
    static bool credit(platform::Json& state, int64_t typeID, int64_t count);
    // Takes `count` (at least 1) of a stone, item or awakening item from its collection;
    // false, changing nothing, when the role holds fewer. One used up leaves the collection.
    static bool take(platform::Json& state, int64_t typeID, int64_t count);
    // Takes a price of `count` of the object: a currency from the role record, anything
    // else from its collection; false, changing nothing, when the role holds less or the
    // world keeps no such object. A price of 0 takes nothing and succeeds.
    static bool pay(platform::Json& state, int64_t typeID, int64_t count);
    // Credits a drop list ({objectID, objectCount, dropType} each); a pet drop joins the
    // role as a new pet, and the drop names its id (`petID`).
    static void creditDrops(platform::Json& state, platform::Json& drops);
    // What a battle result grants: its own gains (gold, experience, currencies) and the
    // drops of its lists, nested ones among them.
    static void creditResult(platform::Json& state, platform::Json& data);
};

}  // namespace devserver
