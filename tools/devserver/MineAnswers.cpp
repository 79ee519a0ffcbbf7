/*
 * Answers the mine acts by reading and changing one JSON record kept inside the role's state. A
 * request passes through giveStartingBase, which supplies a base to a role without sites, then
 * answerWith, which has recordOf bring the record into shape before a handler is called through a
 * member pointer. The handlers hold references into that state, so their changes are stored as
 * they are made; they run their checks first and pay or write last. Diggings are timed by a stored
 * start, `digStart`, which shown turns into remaining seconds for each reply. A digging begins in
 * dig and is closed by collect or fix, both through endDigging.
 */
#include "devserver/MineAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kCrystal = 43556;     // never taxed
constexpr int64_t kScorePerDig = 100;   // what a taken reward adds to both scores
constexpr int64_t kDigSeconds = 3600;

// The arguments may sit under an inner "params" object or at the top level. The fallback is static
// because a reference is returned and Base keeps it for the whole request.
const Json& paramsOf(const Json& params) {
    static const Json kNone = Json::object();
    const Json* inner = JsonField::find(params, "params");
    if (inner && inner->is_object()) return *inner;
    return params.is_object() ? params : kNone;
}

// Ids come as numbers or as their text.
std::optional<int64_t> idOf(const Json& v) {
    return v.is_string() ? JsonField::wholeFromText(v.get<std::string>()) : JsonField::whole(v);
}

// Gives 0 when the role has no readable id; makeOwn takes 0 as unknown and renames nothing.
int64_t roleIdOf(const Json& state) { return idOf(state.value("roleDB", Json::object()).value("roleID", Json())).value_or(0); }

// A digging stored with only its `achieveTime` (as a world file writes it) starts its
// clock at the first request that sees it.
void anchor(Json& sites, int64_t now) {
    // Works backwards from the remaining time: with dig_time 3600 and achieveTime 600, 3000
    // seconds have run, so digStart becomes now - 3000 and shown answers 600 again. A site that
    // already has digStart is skipped, otherwise its clock would restart on each request.
    if (!sites.is_object()) return;
    for (Json& site : sites)
        if (site.is_object() && JsonField::wholeOr(site, "state", 0) == 2 && !site.contains("digStart"))
            site["digStart"] = now - (JsonField::wholeOr(site, "dig_time", 0) - JsonField::wholeOr(site, "achieveTime", 0));
}

// The world's starting base names the template's role; a role made from the template
// (another id and name) owns it, and digs where the template's role dug.
void makeOwn(Json& db, int64_t self, const std::string& name) {
    // Site "1" stands for the whole base when looking for the former owner. Once renamed it
    // carries the role's own id, so later requests return early here.
    const Json* first = JsonField::find(db["MineDB"], "1");
    const auto was = first && first->is_object() ? idOf(first->value("role_id", Json())) : std::nullopt;
    if (!was || *was == self || self == 0) return;
    // With `own` set, every site gets the new owner; in either case a digging is renamed only if
    // the former owner was the digger, so other players' diggings keep their names.
    auto rename = [&](Json& sites, bool own) {
        if (!sites.is_object()) return;
        for (Json& site : sites) {
            if (!site.is_object()) continue;
            if (own) {
                site["role_id"] = self;
                site["role_name"] = name;
            }
            if (idOf(site.value("dig_roleId", Json())) == was) {
                site["dig_roleId"] = self;
                site["dig_name"] = name;
            }
        }
    };
    // The role's own sites change owner. Friends' sites keep theirs, and only the diggings the
    // former owner had there are taken over.
    rename(db["MineDB"], true);
    for (Json& f : db["friends"])
        if (f.is_object()) rename(f["MineDB"], false);
}

// Brings the stored record into the shape the handlers index without checking: objects, an array
// and numbers, with wrong types replaced by empty values. This must come before makeOwn and
// anchor, which walk those members. The returned reference points into `state`, so writing to it
// changes the role.
Json& recordOf(Json& state, int64_t now) {
    Json& db = state[MineAnswers::BLOCK];
    if (!db.is_object()) db = Json::object();
    for (const char* map : {"MineDB", "petArray", "ranks"})
        if (!db[map].is_object()) db[map] = Json::object();
    if (!db["friends"].is_array()) db["friends"] = Json::array();
    for (const char* n : {"allScore", "weekScore", "freePet"})
        if (!db[n].is_number()) db[n] = 0;
    makeOwn(db, roleIdOf(state), JsonField::textOr(state["roleDB"], "roleName", ""));
    anchor(db["MineDB"], now);
    for (Json& f : db["friends"])
        if (f.is_object()) anchor(f["MineDB"], now);
    return db;
}


// The site map as the client sees it: a digging's `achieveTime` counted from `digStart`.
Json shown(const Json& sites, int64_t now) {
    // Builds a copy, so the stored record keeps digStart while the client never receives it. With
    // dig_time 3600, a digging begun 1000 seconds ago shows 2600, and one begun 5000 seconds ago
    // shows 0 rather than a negative time.
    Json out = Json::object();
    for (const auto& [id, site] : sites.items()) {
        Json s = site;
        if (s.contains("digStart")) {
            const int64_t ran = now - JsonField::wholeOr(s, "digStart", now);
            s["achieveTime"] = std::max<int64_t>(0, JsonField::wholeOr(s, "dig_time", 0) - ran);
            s.erase("digStart");
        }
        out[id] = std::move(s);
    }
    return out;
}

// These lookups on a const record need the keys to exist already, which recordOf has ensured.
Json fourOf(const Json& db) {
    return {{"allScore", db["allScore"]}, {"weekScore", db["weekScore"]}, {"freePet", db["freePet"]},
            {"petArray", db["petArray"]}};
}

// The base the request names: the role's own, or a friend's by role id; null when none.
Json* baseOf(Json& db, std::optional<int64_t> owner, int64_t self) {
    // A request without a readable owner id means the role's own base, the same rule baseAsked
    // uses for `own`, so the two agree.
    if (!owner || *owner == self) return &db["MineDB"];
    for (Json& f : db["friends"])
        if (f.is_object() && idOf(f.value("roleID", Json())) == owner && f["MineDB"].is_object()) return &f["MineDB"];
    return nullptr;
}

// The pointer leads into the stored site map, so edits through it persist. A missing or unreadable
// mineID, an unknown site and a non-object entry all give null.
Json* siteOf(Json& sites, const Json& params) {
    auto id = idOf(params.value("mineID", Json()));
    if (!id) return nullptr;
    auto it = sites.find(std::to_string(*id));
    return it == sites.end() || !it->is_object() ? nullptr : &*it;
}

// A site without a state reads as 0, which upgrade refuses as not open. The other values used here
// are 1 idle, 2 digging and 3 collapsed.
int64_t stateOf(const Json& site) { return JsonField::wholeOr(site, "state", 0); }
bool isPrivate(const Json& site) { return JsonField::wholeOr(site, "isself", 0) == 1; }

// The default of -1 keeps a pet without a state out of the count for state 1.
int64_t countState(const Json& pets, int64_t state) {
    int64_t n = 0;
    for (const Json& p : pets) n += JsonField::wholeOr(p, "state", -1) == state;
    return n;
}

// What the digging gathered, summed per item over both parts.
std::map<int64_t, int64_t> gathered(const Json& site) {
    // An item listed in both parts is added up: 300 in `data` and 20 in `otherdata` give 320. Ids
    // that are not whole numbers are skipped, and an unreadable count adds 0.
    std::map<int64_t, int64_t> items;
    const Json* drop = JsonField::find(site, "dropData");
    if (!drop || !drop->is_object()) return items;
    for (const char* part : {"data", "otherdata"})
        if (const Json* m = JsonField::find(*drop, part); m && m->is_object())
            for (const auto& [id, count] : m->items())
                if (auto t = JsonField::wholeFromText(id)) items[*t] += JsonField::whole(count).value_or(0);
    return items;
}

Json dropsOf(const std::map<int64_t, int64_t>& items) {
    Json drops = Json::array();
    for (const auto& [id, count] : items)
        if (count > 0) drops.push_back({{"objectID", id}, {"objectCount", count}});
    return drops;
}

// The site back to idle, its digging cleared.
void endDigging(Json& site) {
    // Removes the gathered items too, so whoever pays them out must read them beforehand.
    site["state"] = 1;
    for (const char* f : {"dig_roleId", "dig_name", "petID2", "dig_time", "achieveTime", "dropData", "digStart", "digPet"})
        site.erase(f);
}

}  // namespace

MineAnswers::MineAnswers(const std::string& configFolder) {
    // Control values are stored as text; one that is absent or unreadable leaves its setting at 0.
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        if (!row.is_object()) continue;
        const std::string name = JsonField::textOr(row, "name", "");
        const int64_t value = JsonField::wholeFromText(JsonField::textOr(row, "value", "")).value_or(0);
        if (name == "minebase_protect_time") _protectTime = value;
        if (name == "minebase_mp_cost") _mpCost = value;
        if (name == "minebase_repair_diamond") _repairDiamond = value;
    }
    // All rows are kept by id for their prices, but the level limit comes only from the rows with
    // grubeId 1 and then holds for every site.
    for (const Json& row : WorldFolder::readTable(configFolder + "minebaseTech.json")) {
        if (auto id = JsonField::wholeAt(row, "id")) _tech[*id] = row;
        if (JsonField::wholeOr(row, "grubeId", 0) == 1) _maxLevel = std::max(_maxLevel, JsonField::wholeOr(row, "techLevel", 0));
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "minebaseLevel.json"))
        _levels.emplace_back(JsonField::wholeOr(row, "exp", 0), JsonField::wholeOr(row, "maxPet", 0));
}

const std::map<std::string, MineAnswers::Act>& MineAnswers::acts() {
    using M = MineAnswers;
    // The keys lack the "Mine." prefix, which registerActs adds; answer looks acts up by the bare
    // name.
    static const std::map<std::string, Act> acts = {
        {"mineGetData", &M::getData},     {"mineUpgrade", &M::upgrade}, {"mineGetFriendMine", &M::friendMines},
        {"mineDigMine", &M::dig},         {"mineFixMine", &M::fix},     {"mineTax", &M::tax},
        {"mineGetReward", &M::takeReward}, {"mineGetRank", &M::rank}};
    return acts;
}

void MineAnswers::registerActs(ActTable& table) const {
    // The lambda copies the member pointer but holds `this`, so this object must outlive the
    // table's use of the act.
    for (const auto& [name, act] : acts())
        table.add("Mine." + name, [this, act = act](ActCall& call) {
            const Json starting = call.cannedOf("Player", "roleInfo");
            // Must run before answerWith: recordOf would create an empty site map, and the act
            // would then be answered from a base without sites.
            giveStartingBase(call.state, starting.is_object() ? starting.value("data", Json::object()) : Json::object());
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

void MineAnswers::giveStartingBase(Json& state, const Json& startingRole) {
    // The contains tests come before each lookup because indexing a non-const object would insert
    // null members. An empty site map counts as no base, since recordOf may have left one behind.
    if (!state.is_object()) return;
    // Every base has its private sites: one without any was made before bases were kept.
    if (state.contains(BLOCK) && state[BLOCK].is_object() && state[BLOCK].contains("MineDB") &&
        state[BLOCK]["MineDB"].is_object() && !state[BLOCK]["MineDB"].empty())
        return;
    // The whole block is replaced, not merged with what the role had.
    if (startingRole.is_object() && startingRole.contains(BLOCK) && startingRole[BLOCK].is_object())
        state[BLOCK] = startingRole[BLOCK];
}

// Does not give a starting base; a caller that wants one calls giveStartingBase first.
Reply MineAnswers::answer(const std::string& act, const Json& given, Json& state, int64_t now) const {
    auto found = acts().find(act);
    return answerWith(found == acts().end() ? nullptr : found->second, given, state, now);
}

Reply MineAnswers::answerWith(Act act, const Json& given, Json& state, int64_t now) const {
    // Indexing by key throws on JSON that is neither an object nor null, so both levels are made
    // objects before recordOf uses them. This shaping happens even for an unknown act, which is
    // then refused.
    if (!state.is_object()) state = Json::object();
    if (!state["roleDB"].is_object()) state["roleDB"] = Json::object();
    Base base{paramsOf(given), state, recordOf(state, now), roleIdOf(state), now};
    return act ? (this->*act)(base) : Reply::error("common_game_praram");
}

Reply MineAnswers::withFour(const Json& db, Json data) {
    // The four counters overwrite members of the same name in `data`.
    data.update(fourOf(db));
    return Reply::success(data);
}

Reply MineAnswers::refusedReward(const Json& db, const Json& sites, int64_t now) {
    Reply reply = Reply::error("Mine_reward_error");
    // `sites` may be a friend's base, while the four counters are the role's own.
    Json data = fourOf(db);
    data["MineDB"] = shown(sites, now);
    reply.dataText = data.dump();
    return reply;
}

MineAnswers::Asked MineAnswers::baseAsked(const Base& base, const char* field) {
    const auto owner = idOf(base.params.value(field, Json()));
    return {owner, !owner || *owner == base.self};
}

Reply MineAnswers::getData(Base& base) const {
    return withFour(base.db, {{"MineDB", shown(base.db["MineDB"], base.now)}});
}

Reply MineAnswers::rank(Base& base) const {
    const Json& params = base.params;
    Json& db = base.db;
    // Only a ranktype of 0 selects board "0"; a missing one or any other number, such as 5,
    // selects "1".
    const std::string type = std::to_string(idOf(params.value("ranktype", Json())).value_or(1) == 0 ? 0 : 1);
    const Json* board = JsonField::find(db["ranks"], type);
    if (board && board->is_object()) return Reply::success(*board);
    return Reply::success({{"myrank", 0}, {"needscore", 1000}, {"rankinfo", Json::object()}});
}

Reply MineAnswers::friendMines(Base& base) const {
    Json& db = base.db;
    const int64_t now = base.now;
    Json friends = Json::array();
    for (const Json& f : db["friends"]) {
        if (!f.is_object()) continue;
        Json entry = f;
        // `idle` is an age, not a moment: 60 at clock 10000 gives 9940, and the friend appears
        // equally recent at every request. The edits are made on a copy, so the stored friend
        // keeps `idle`.
        entry["Heartbeat"] = now - JsonField::wholeOr(f, "idle", 0);
        entry.erase("idle");
        entry["MineDB"] = shown(f.value("MineDB", Json::object()), now);
        friends.push_back(std::move(entry));
    }
    return Reply::success({{"friendInfo", friends}});
}

Reply MineAnswers::upgrade(Base& base) const {
    const Json& params = base.params;
    Json& state = base.state;
    Json& db = base.db;
    const int64_t now = base.now;
    Json* site = siteOf(db["MineDB"], params);
    if (!site || stateOf(*site) == 0) return Reply::error("Mine_not");
    const int64_t level = JsonField::wholeOr(*site, "level", 0);
    if (level >= _maxLevel) return Reply::error("Mine_max_level");
    const int64_t siteId = JsonField::wholeOr(*site, "mine_id", 0);
    // The row for reaching the next level is found by id: site 3 at level 4 looks up 3 * 1000 + 4
    // + 2 = 3006, whose cost is paid for level 5. A missing row is refused like the level limit.
    auto next = _tech.find(siteId * 1000 + level + 2);
    if (next == _tech.end()) return Reply::error("Mine_max_level");
    const int64_t cost = JsonField::wholeOr(next->second, "costDiamond", 0);
    // Payment is the last check, so a refusal leaves the level untouched; a cost of 0 bypasses the
    // ledger.
    if (cost > 0 && !RoleLedger::spendFromRole(state, "diamond", cost)) return Reply::error("role_diamond_not_enough");
    (*site)["level"] = level + 1;
    return Reply::success({{"MineDB", shown(db["MineDB"], now)}, {"diamondExpend", cost}});
}

Reply MineAnswers::fix(Base& base) const {
    const Json& params = base.params;
    Json& state = base.state;
    Json& db = base.db;
    const int64_t now = base.now, self = base.self;
    const auto [owner, own] = baseAsked(base, "opponetID");
    Json* sites = baseOf(db, owner, self);
    if (!sites) return Reply::error("Mine_not");
    Json* site = siteOf(*sites, params);
    // Private sites are refused on any base, as is any site not in state 3.
    if (!site || isPrivate(*site) || stateOf(*site) != 3) return Reply::error("Mine_not");
    const int64_t cost = own ? 0 : _repairDiamond;
    if (cost > 0 && !RoleLedger::spendFromRole(state, "diamond", cost)) return Reply::error("role_diamond_not_enough");
    endDigging(*site);
    return Reply::success({{"MineDB", shown(*sites, now)}, {"diamondExpend", cost}});
}

Reply MineAnswers::dig(Base& base) const {
    const Json& params = base.params;
    Json& state = base.state;
    Json& db = base.db;
    const int64_t now = base.now, self = base.self;
    const auto [owner, own] = baseAsked(base, "opponetID");
    Json* sites = baseOf(db, owner, self);
    if (!sites) return Reply::error("Mine_not");
    Json* site = siteOf(*sites, params);
    // The owner digs his private sites, friends his public ones.
    if (!site || stateOf(*site) != 1 || isPrivate(*site) != own) return Reply::error("Mine_not");
    // The pet must be both in the role's petDB and in petArray. The second test also keeps the
    // indexing below from inserting an entry for an unknown pet.
    const auto petId = idOf(params.value("petID", Json()));
    const Json* pets = JsonField::find(state, "petDB");
    const Json* pet = petId && pets ? JsonField::find(*pets, std::to_string(*petId)) : nullptr;
    const std::string petKey = petId ? std::to_string(*petId) : std::string();
    if (!pet || !pet->is_object() || !db["petArray"].contains(petKey)) return Reply::error("common_game_praram");
    if (JsonField::wholeOr(db["petArray"][petKey], "state", 0) != 0) return Reply::error("Mine_oum_out");
    // Takes the largest maxPet among the rows the total score has reached, whatever their order:
    // with rows (0, 1), (500, 2) and (1000, 3), a score of 600 gives 2 slots. If no row is reached
    // there are 0 slots and every digging is refused.
    int64_t slots = 0;
    for (const auto& [exp, maxPet] : _levels)
        if (exp <= JsonField::wholeOr(db, "allScore", 0)) slots = std::max(slots, maxPet);
    if (countState(db["petArray"], 1) >= slots) return Reply::error("Mine_oum_out");
    // MP is spent only after all other checks pass, so no refusal costs anything.
    if (!RoleLedger::spendFromRole(state, "mp", _mpCost)) return Reply::error("Mine_mp");
    // From here nothing can be refused, so pet and site change together. digPet keeps the petDB
    // key by which collect later frees the pet, while petID2 takes the pet's own `id` field. The
    // drop is fixed now at 300 of item 43001 and 4 of 43501 and does not grow with time.
    db["petArray"][petKey]["state"] = 1;
    (*site)["state"] = 2;
    (*site)["dig_roleId"] = self;
    (*site)["dig_name"] = JsonField::textOr(state["roleDB"], "roleName", "");
    (*site)["petID2"] = pet->value("id", Json());
    (*site)["digPet"] = *petId;
    (*site)["dig_time"] = kDigSeconds;
    (*site)["digStart"] = now;
    (*site)["dropData"] = {{"data", {{"43001", 300}}}, {"otherdata", {{"43501", 4}}}};
    return withFour(db, {{"MineDB", shown(*sites, now)}, {"mp", _mpCost}});
}

Reply MineAnswers::tax(Base& base) const { return collect(base, true); }

Reply MineAnswers::takeReward(Base& base) const { return collect(base, false); }

// The tax takes half of what a friend's public site gathered; the owner's reward is all of it.
Reply MineAnswers::collect(Base& base, bool tax) const {
    const Json& params = base.params;
    Json& state = base.state;
    Json& db = base.db;
    const int64_t now = base.now, self = base.self;
    const auto [owner, own] = baseAsked(base, tax ? "opponetID" : "roleID");
    // A tax works on the role's own base whatever id the request carries; only a reward can reach
    // a friend's.
    Json* sites = tax ? &db["MineDB"] : baseOf(db, owner, self);
    if (!sites) return Reply::error("Mine_not");
    Json* site = siteOf(*sites, params);
    if (!site) return Reply::error("Mine_not");
    // A site without digStart counts as begun now, so no time has passed. The comparison is
    // strict: with a protection time of 600, second 600 is still refused and 601 is accepted.
    // dig_time plays no part in it.
    const int64_t started = JsonField::wholeOr(*site, "digStart", now);
    const bool ready = stateOf(*site) == 2 && now - started > _protectTime;
    // A tax asks only for a public site. A reward needs a private site on the own base or a public
    // one on a friend's, and the role itself must be the digger.
    const bool theirs = tax ? !isPrivate(*site)
                            : (own ? isPrivate(*site) : !isPrivate(*site)) &&
                                  idOf(site->value("dig_roleId", Json())) == self;
    // Nothing has been changed up to this point, so a refused request leaves the record as it was.
    if (!ready || !theirs) return refusedReward(db, *sites, now);
    std::map<int64_t, int64_t> items = gathered(*site);
    if (tax) {
        // Halves round down: 300 become 150 and 5 become 2. A count of 1 would give 0 and is left
        // out.
        std::map<int64_t, int64_t> half;
        for (const auto& [id, count] : items)
            if (count > 1 && id != kCrystal) half[id] = count / 2;
        items = std::move(half);
    } else {
        // The pet is looked for first because indexing would create an entry for one no longer in
        // petArray.
        if (auto pet = idOf(site->value("digPet", Json())))
            if (db["petArray"].contains(std::to_string(*pet))) db["petArray"][std::to_string(*pet)]["state"] = 0;
        db["allScore"] = JsonField::wholeOr(db, "allScore", 0) + kScorePerDig;
        db["weekScore"] = JsonField::wholeOr(db, "weekScore", 0) + kScorePerDig;
    }
    Json drops = dropsOf(items);
    RoleLedger::creditDrops(state, drops);
    // Done before the reply is built, so the client sees the site idle again.
    endDigging(*site);
    return withFour(db, {{"MineDB", shown(*sites, now)}, {"dropData", drops}});
}

namespace {

// This object is constructed during static initialisation and hands ActModules the callback that
// adds the mine acts to the table.
const ActModules::Module registered("MineAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<MineAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
