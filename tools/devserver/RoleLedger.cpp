/*
 * Moves currencies, counted objects and pets into and out of a role's stored blocks. A type id
 * decides the place: the currency table is asked first, then the leading digits choose a
 * collection. Battle results flow from creditResult through creditDrops to credit, or to newPet
 * for a pet drop, while prices enter at pay and go on to spendFromRole or take. The class keeps
 * nothing itself; every result depends on the `state` passed in, and drops are changed too, as a
 * new pet's id is written back into them.
 */
#include "devserver/RoleLedger.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DrawGenerator.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// The currencies a drop or an award pays into the role record, by object type id. The
// stamina and energy items (42005, 42505) are bag items the player uses, as the client
// keeps a drop of them.
struct Currency {
    int64_t typeID;
    const char* field;
};
constexpr Currency kCurrencies[] = {{43001, "gold"},   {43501, "diamond"},      {44001, "starCoin"}, {44501, "honor"},
                                    {46001, "titan"},  {47001, "prestige"},     {47501, "spirit"},   {43555, "medal"},
                                    {43557, "battlepet_coin"}};
// What a battle result's own fields grant, as role record fields.
constexpr const char* kResultGains[] = {"gold", "exp", "diamond", "honor", "titan", "prestige", "medal"};
// The object kinds (type id / 10000) that are counted in a role's collection.
struct Collection {
    int64_t kind;
    const char* block;
};
constexpr Collection kCollections[] = {{2, "stoneDB"}, {4, "itemDB"}, {8, "awakeItemDB"}};
constexpr int64_t kPetDropType = DrawGenerator::PET_DROP_TYPE;

// Gives a reference into `state`, so writes through it are kept. A block that is missing or not an
// object is replaced by an empty one.
Json& block(Json& state, const char* name) {
    if (!state[name].is_object()) state[name] = Json::object();
    return state[name];
}

// 42005 / 10000 is 4, an itemDB object. A negative id gives -1, which no collection has; plain
// division would turn -5 into kind 0.
int64_t kindOf(int64_t typeID) { return typeID >= 0 ? typeID / 10000 : -1; }

}  // namespace

int64_t RoleLedger::nextPetId(const Json& state) {
    int64_t next = DrawGenerator::FIRST_PET_ID;
    if (const Json* pets = JsonField::find(state, "petDB"); pets && pets->is_object())
        for (auto it = pets->begin(); it != pets->end(); ++it)
            if (auto id = JsonField::wholeFromText(it.key())) next = std::max(next, *id + 1);
    return next;
}

// `id` holds the kind of pet; the pet's own id is the key the caller stores the record under. In
// these braces, pairs that start with a text become an object and plain numbers an array, so `hp`
// is [0, 0].
Json RoleLedger::newPet(int64_t kind) {
    return Json{{"id", kind},
                {"level", 1},
                {"exp", 0},
                {"grade", 0},
                {"evolve", 0},
                {"formation", 0},
                {"formation_p", 0},
                {"ally", 0},
                {"wait_for_battle", 0},
                {"temple", 0},
                {"power", 0},
                {"culture", {{"hp", {0, 0}}, {"atk", {0, 0}}, {"def", {0, 0}}, {"spe", {0, 0}}}},
                {"potential", {{"exp", 0}, {"level", 1}, {"time", 0}}},
                {"feeds", {{"exp", 0}, {"gold", 0}, {"pot", 0}, {"pet", 0}, {"item", 0}}},
                {"awake", {{"level", 0}, {"wear", {0, 0, 0, 0}}}},
                {"skillLvl", 1}};
}

void RoleLedger::addToRole(Json& state, const char* field, int64_t amount) {
    Json& role = block(state, "roleDB");
    role[field] = JsonField::wholeOr(role, field, 0) + amount;
}

bool RoleLedger::spendFromRole(Json& state, const char* field, int64_t amount) {
    Json& role = block(state, "roleDB");
    const int64_t held = JsonField::wholeOr(role, field, 0);
    if (held < amount) return false;
    role[field] = held - amount;
    return true;
}

bool RoleLedger::credit(Json& state, int64_t typeID, int64_t count) {
    // Currencies must come before collections: 43001 is also of kind 4, and would otherwise be
    // counted in itemDB instead of raising `gold`.
    for (const Currency& currency : kCurrencies)
        if (currency.typeID == typeID) {
            addToRole(state, currency.field, count);
            return true;
        }
    for (const Collection& collection : kCollections)
        if (collection.kind == kindOf(typeID)) {
            Json& held = block(state, collection.block);
            const std::string key = std::to_string(typeID);
            held[key] = JsonField::wholeOr(held, key.c_str(), 0) + count;
            return true;
        }
    return false;
}

bool RoleLedger::take(Json& state, int64_t typeID, int64_t count) {
    if (count < 1) return false;
    for (const Collection& collection : kCollections)
        if (collection.kind == kindOf(typeID)) {
            const std::string key = std::to_string(typeID);
            // Reads through find rather than block, so a refusal does not leave an empty
            // collection behind in the state. A missing collection or key counts as 0 held.
            const int64_t held = JsonField::wholeOr(JsonField::find(state, collection.block), key.c_str(), 0);
            if (held < count) return false;
            // What is used up leaves the collection, as it leaves the client's bag.
            Json& kept = block(state, collection.block);
            if (held == count)
                kept.erase(key);
            else
                kept[key] = held - count;
            return true;
        }
    return false;
}

void RoleLedger::creditDrops(Json& state, Json& drops) {
    if (!drops.is_array()) return;
    for (Json& drop : drops) {
        if (!drop.is_object()) continue;
        const int64_t typeID = JsonField::wholeOr(drop, "objectID", 0);
        const int64_t count = JsonField::wholeOr(drop, "objectCount", 0);
        if (JsonField::wholeOr(drop, "dropType", 0) == kPetDropType) {
            // Asked anew for each drop, after the previous pet was stored, so two pet drops in one
            // list get different ids.
            const int64_t id = nextPetId(state);
            block(state, "petDB")[std::to_string(id)] = newPet(typeID);
            drop["petID"] = id;
        } else if (count != 0 && !credit(state, typeID, count)) {
            platform::Log::debug("devserver: a drop of {} is not kept", typeID);
        }
    }
}

bool RoleLedger::pay(Json& state, int64_t typeID, int64_t count) {
    if (count == 0) return true;
    // Without this, a currency price of -5 would pass the check in spendFromRole and add 5 to the
    // role.
    if (count < 0) return false;
    for (const Currency& currency : kCurrencies)
        if (currency.typeID == typeID) return spendFromRole(state, currency.field, count);
    return take(state, typeID, count);
}

// Experience is only added to the record here; raising the level from it is RoleLevels::settle's
// work.
void RoleLedger::creditResult(Json& state, Json& data) {
    for (const char* field : kResultGains)
        if (auto amount = JsonField::wholeAt(data, field); amount && *amount != 0) addToRole(state, field, *amount);
    for (const char* list : {"dropData", "cardDrop"})
        if (data.contains(list)) creditDrops(state, data[list]);
    for (const char* nested : {"allDrop", "dropArr"})
        if (data.contains(nested) && data[nested].is_array())
            for (Json& part : data[nested]) creditResult(state, part);
}

}  // namespace devserver
