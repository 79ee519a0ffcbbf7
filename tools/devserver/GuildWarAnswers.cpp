/*
 * Answers the guild's city building and its war: garrisons, scouting, battles, reports and
 * rankings. Each act goes through `answerWith`, which requires a guild and, for all but building,
 * makes sure the guild block has a `war` object. The handlers share that block as their store and
 * change it in place. The hall's phase signal gates the war: pets are placed in phase 3, the enemy
 * is visible from phase 4, and battles begin in phase 5. `battle` picks a defender and notes it in
 * `war.attack`; `attackCity` then accepts a result for that city and position.
 */
#include "devserver/GuildWarAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/BattleResults.h"
#include "devserver/GuildAnswers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// The writing accessor: it creates the object, or replaces a value of another type, and returns a
// reference into the block. `objectOr` is its counterpart for reading.
Json& objectIn(Json& block, const char* key) {
    Json& found = block[key];
    if (!found.is_object()) found = Json::object();
    return found;
}

// Looks without creating anything, so asking for a role outside any guild leaves its state
// untouched.
bool inGuild(const Json& state) {
    const Json* block = JsonField::find(state, GuildAnswers::BLOCK);
    return JsonField::wholeOr(block ? JsonField::find(*block, "allianceDB") : nullptr, "alliance_id", 0) > 0;
}

// The city of the guild with that `cityID`, or null.
Json* cityOf(Json& cities, int64_t cityID) {
    // Matches the `cityID` field, not the key the city is stored under, and skips entries that are
    // not objects. The pointer leads into `cities`, so changes through it are stored.
    for (auto& [key, city] : cities.items())
        if (city.is_object() && JsonField::wholeOr(city, "cityID", 0) == cityID) return &city;
    return nullptr;
}

Reply buildCity(const Json& params, Json& state, Json& block) {
    const auto item = JsonField::wholeAt(params, "itemID");
    const auto count = JsonField::wholeAt(params, "itemCnt");
    const auto cityID = JsonField::wholeAt(params, "cityID");
    // The first three tests catch a missing or non-whole field, not a zero. The count must be at
    // least 1, or the subtraction from the bag would add items.
    if (!item || !count || !cityID || *count < 1) return Reply::error("common_game_praram");
    const int64_t experience = GuildWarAnswers::itemExperience(*item);
    Json* city = cityOf(objectIn(block, "cityDB"), *cityID);
    if (experience <= 0 || !city) return Reply::error("common_game_praram");
    if (JsonField::wholeOr(*city, "state", 0) == 0) return Reply::error("alliance_city_not_build");
    int64_t level = JsonField::wholeOr(*city, "level", 0), exp = JsonField::wholeOr(*city, "exp", 0);
    // The ceiling is 1000 x 10 = 10000 experience, and a city is full only when it stands at level
    // 10 with all of it.
    const int64_t ceiling = GuildWarAnswers::kExpPerLevel * GuildWarAnswers::kTopLevel;
    if (level >= GuildWarAnswers::kTopLevel && exp >= ceiling) return Reply::error("alliance_city_max");
    Json& items = objectIn(state, "itemDB");
    const std::string key = std::to_string(*item);
    const int64_t held = JsonField::wholeOr(items, key.c_str(), 0);
    if (held < *count) return Reply::error("item_not_enough");
    // An emptied stack is removed instead of being kept at 0. All refusals lie above this point,
    // so a refused donation takes no items.
    if (held == *count)
        items.erase(key);
    else
        items[key] = held - *count;
    exp += *count * experience;
    // `exp` counts within the current level, and one donation can raise several levels. A city at
    // level 1 with 500 that gains 2500 has 3000: it pays 2000 for level 2 and keeps 1000, short of
    // the 3000 for level 3.
    while (level < GuildWarAnswers::kTopLevel && exp >= GuildWarAnswers::kExpPerLevel * (level + 1)) {
        exp -= GuildWarAnswers::kExpPerLevel * (level + 1);
        ++level;
    }
    // Experience past the ceiling is dropped, yet the honour below is reckoned on the full
    // donation: at level 10 with 9900, one 45203 stops at 10000 and still earns 50.
    if (level >= GuildWarAnswers::kTopLevel && exp > ceiling) exp = ceiling;
    (*city)["level"] = level;
    (*city)["exp"] = exp;
    const int64_t honour = *count * experience / GuildWarAnswers::kExpPerHonour;
    Json& member = objectIn(block, "memberDB");
    // The guild shop spends `honor`; `total_honor` rises beside it here and is not lowered by
    // purchases.
    member["honor"] = JsonField::wholeOr(member, "honor", 0) + honour;
    member["total_honor"] = JsonField::wholeOr(member, "total_honor", 0) + honour;
    return Reply::success({{"cityDB", block["cityDB"]},
                           {"cityID", *cityID},
                           {"itemID", *item},
                           {"itemCnt", *count},
                           {"honor", honour}});
}

// Never inserts: a missing or non-object value yields a shared empty object. Being static, that
// object outlives the call, so the returned reference stays valid.
const Json& objectOr(const Json& block, const char* key) {
    static const Json empty = Json::object();
    const Json* found = JsonField::find(block, key);
    return found && found->is_object() ? *found : empty;
}

// A block without the signal counts as phase 1, in which placing, scouting and fighting are all
// refused.
int64_t phaseOf(const Json& block) {
    return JsonField::wholeOr(objectOr(block, "signal"), "alliance_battle_state", 1);
}

// An `enemy` object alone is not enough, since `objectIn` may have created it empty; an opponent
// needs an id above 0.
bool hasEnemy(const Json& war) { return JsonField::wholeOr(objectOr(war, "enemy"), "alliance_id", 0) > 0; }

// Works on a copy, so the defaults of rank 0 and an empty list reach the answer but not the stored
// war.
Json rankOf(const Json& war, const char* key) {
    Json rank = objectOr(war, key);
    if (!rank.contains("rank")) rank["rank"] = 0;
    if (!rank.contains("list") || !rank["list"].is_array()) rank["list"] = Json::array();
    return rank;
}

Reply defendInfo(const Json& params, Json& block) {
    const auto cityID = JsonField::wholeAt(params, "cityID");
    const auto sid = JsonField::wholeAt(params, "sid");
    if (!cityID || !sid) return Reply::error("common_game_praram");
    Json& war = objectIn(block, "war");
    const int64_t ownSid = JsonField::wholeOr(objectIn(block, "allianceDB"), "sid", 0);
    Json& enemy = objectIn(war, "enemy");
    Json* cities = nullptr;
    // The `sid` chooses whose cities are searched, the own guild's first. Without `hasEnemy`, an
    // empty enemy record would match a `sid` of 0.
    if (*sid == ownSid) cities = &objectIn(block, "cityDB");
    else if (hasEnemy(war) && *sid == JsonField::wholeOr(enemy, "sid", 0)) cities = &objectIn(enemy, "cityDB");
    Json* city = cities ? cityOf(*cities, *cityID) : nullptr;
    if (!city) return Reply::error("common_game_praram");
    // A city where nobody has been placed answers with an empty object, not an error.
    return Reply::success({{"defendInfo", objectOr(*city, "defendInfo")}});
}

// Places one of the role's pets on a slot of a position of an own city during the sign-up.
Reply placeDefender(const Json& params, Json& state, Json& block) {
    const auto cityID = JsonField::wholeAt(params, "cityID");
    const auto position = JsonField::wholeAt(params, "position");
    const auto petID = JsonField::wholeAt(params, "petID");
    const auto slot = JsonField::wholeAt(params, "slot");
    if (!cityID || !position || !petID || !slot || *position < 1 || *position > 3 || *slot < 1 || *slot > 20)
        return Reply::error("common_game_praram");
    // Phase 3 is the sign-up, the one phase in which a garrison can change.
    if (phaseOf(block) != 3) return Reply::error("alliance_battle_not_defend_time");
    Json* city = cityOf(objectIn(block, "cityDB"), *cityID);
    if (!city || JsonField::wholeOr(*city, "state", 0) == 0) return Reply::error("common_game_praram");
    const Json& pets = objectOr(state, "petDB");
    const Json* pet = JsonField::find(pets, std::to_string(*petID));
    if (!pet || !pet->is_object()) return Reply::error("pet_not_exist");
    const Json& role = objectOr(state, "roleDB");
    const int64_t self = JsonField::wholeOr(role, "roleID", 0);
    // From here on objects and arrays may be created before a later check refuses. `defendCity`
    // undoes them, so this function must be called through it.
    Json& garrison = objectIn(*city, "defendInfo");
    const std::string key = std::to_string(*position);
    // Keeps two rules: a role holds at most one position per city, and a position belongs to one
    // role. A role on position 2 that asks for position 1 is refused when the loop reaches 2, but
    // it may add more pets to position 2.
    for (int p = 1; p <= 3; ++p) {
        const Json* held = JsonField::find(garrison, std::to_string(p));
        const Json* who = held ? JsonField::find(*held, "roleInfo") : nullptr;
        const int64_t holder = who ? JsonField::wholeOr(*who, "roleID", 0) : 0;
        if (p != *position && holder == self) return Reply::error("alliance_defend_other_position");
        if (p == *position && holder != 0 && holder != self) return Reply::error("alliance_defend_position_taken");
    }
    Json& war = objectIn(block, "war");
    // Unlike the role's `petDB`, an object keyed by pet id, this is a plain list of ids. It spans
    // all the guild's cities, so a pet placed in one cannot also defend another.
    Json& placed = war["petDB"];
    if (!placed.is_array()) placed = Json::array();
    for (const Json& id : placed)
        if (JsonField::whole(id) == *petID) return Reply::error("alliance_pet_defending");
    Json& record = objectIn(garrison, key.c_str());
    Json& defenders = record["defendDB"];
    if (!defenders.is_array()) defenders = Json::array();
    // Slots run to 20, but a position takes at most 10 pets.
    if (defenders.size() >= 10) return Reply::error("alliance_defend_full");
    for (const Json& d : defenders)
        if (JsonField::wholeOr(d, "formation_p", 0) == *slot) return Reply::error("alliance_defend_slot_taken");
    // A level 12 pet gets 12000 life; a pet without a level counts as level 1.
    const int64_t hp = 1000 * JsonField::wholeOr(*pet, "level", 1);
    // The entry is a snapshot: a pet that grows later keeps the power and life it had when placed.
    // `uid` becomes its key in `petsByUid`, and `formation_p` is what the slot check above
    // compares.
    defenders.push_back({{"uid", *petID},
                         {"id", JsonField::wholeOr(*pet, "id", 0)},
                         {"power", JsonField::wholeOr(*pet, "power", 100)},
                         {"hp", hp},
                         {"attr", {{"sumHp", hp}, {"hpValue", hp}}},
                         {"formation", 1},
                         {"formation_p", *slot},
                         {"wait_for_battle", 0}});
    // Written anew with each pet, so name and level are those of the latest placement. `battle`
    // takes a position as held when this record has a `name`, hence the empty text for a nameless
    // role.
    record["roleInfo"] = {{"roleID", self},
                          {"name", JsonField::textOr(role, "name", "")},
                          {"lvl", JsonField::wholeOr(role, "level", 1)}};
    // 1 means standing; `attackCity` sets 0 when the position is won, and `battle` then passes
    // over it.
    record["state"] = 1;
    (*city)["role_id" + key] = self;
    objectIn(*city, "dFlag")[key] = 1;
    placed.push_back(*petID);
    return Reply::success(record);
}

// A refused placement leaves the guild block as it was.
Reply defendCity(const Json& params, Json& state, Json& block) {
    // The whole block is copied because the placement writes in several spots as it checks.
    // Restoring the block is enough, as `placeDefender` only reads the rest of the role's state.
    const Json before = block;
    Reply reply = placeDefender(params, state, block);
    if (reply.code != "success") block = before;
    return reply;
}

// The enemy city with that id, or null.
Json* enemyCity(Json& war, int64_t cityID) {
    // Tested first so that a war without an opponent does not gain an empty `enemy` object here.
    if (!hasEnemy(war)) return nullptr;
    return cityOf(objectIn(objectIn(war, "enemy"), "cityDB"), cityID);
}

// A city without a `map` or a total reads 0 and so counts as destroyed.
double strengthLeft(const Json& city) { return JsonField::numberOr(objectOr(city, "map"), "monsterTotalHP", 0); }

// The pets of a garrison record as a battle takes them: keyed like the role's pets, by their
// uid (by their slot for a record that has none).
Json petsByUid(const Json& record) {
    Json pets = Json::object();
    const Json* list = JsonField::find(record, "defendDB");
    if (!list || !list->is_array()) return pets;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& pet = (*list)[i];
        // An entry with neither uid nor slot falls back to its place in the list, so the third
        // becomes "3". Of two entries with the same key the later one remains.
        const int64_t slot = JsonField::wholeOr(pet, "formation_p", static_cast<int64_t>(i) + 1);
        pets[std::to_string(JsonField::wholeOr(pet, "uid", slot))] = pet;
    }
    return pets;
}

// The next defender of an enemy city: the first standing position 1 to 3, then its guard.
Reply battle(const Json& params, Json& block) {
    const auto cityID = JsonField::wholeAt(params, "cityID");
    if (!cityID) return Reply::error("common_game_praram");
    if (phaseOf(block) != 5) return Reply::error("alliance_battle_not_fight_time");
    Json& war = objectIn(block, "war");
    Json* city = enemyCity(war, *cityID);
    if (!city) return Reply::error("common_game_praram");
    // Requires an attack to be left but does not use it up; `attackCity` does that when the attack
    // ends.
    if (JsonField::wholeOr(war, "battleNum", 0) < 1) return Reply::error("alliance_battle_no_num");
    if (!(strengthLeft(*city) > 0)) return Reply::error("alliance_city_destroyed");
    const Json& garrison = objectOr(*city, "defendInfo");
    for (int p = 1; p <= 3; ++p) {
        const Json& record = objectOr(garrison, std::to_string(p).c_str());
        const Json& role = objectOr(record, "roleInfo");
        // A position without a named holder is passed over, as is one at `state` 0; a missing
        // `state` counts as standing. With 1 fallen and 2 empty, the answer is 3.
        if (!JsonField::find(role, "name") || JsonField::wholeOr(record, "state", 1) == 0) continue;
        // `attackCity` compares the reported city and position with this note. A new call replaces
        // it.
        war["attack"] = {{"cityID", *cityID}, {"position", p}};
        return Reply::success({{"position", p}, {"roleInfo", role}, {"enemyDB", petsByUid(record)}});
    }
    // No position stands, so the city's own guard fights as position 4. Its blank `roleInfo` keeps
    // the answer in the same form, and `enemyDB` holds a single entry named "monster" in place of
    // uids.
    war["attack"] = {{"cityID", *cityID}, {"position", 4}};
    return Reply::success({{"position", 4},
                           {"roleInfo", {{"roleID", 0}, {"lvl", 1}, {"name", ""}, {"face", ""}, {"fight", 0}}},
                           {"enemyDB", {{"monster", objectOr(*city, "monster")}}}});
}

// The result of the battle the last "allianceBattle" began: the damage lowers the city's
// strength, a win fells the position, and the chain goes on after a won position 1 to 3.
Reply attackCity(const Json& given, Json& block) {
    // The fields may arrive directly or wrapped in an inner `params` object; both forms are read
    // alike.
    const Json* wrapped = JsonField::find(given, "params");
    const Json& params = wrapped && wrapped->is_object() ? *wrapped : given;
    const Json* checkList = JsonField::find(params, "checkList");
    const Json* damages = JsonField::find(params, "atkValue");
    const auto cityID = JsonField::wholeAt(params, "cityID");
    const auto position = JsonField::wholeAt(params, "position");
    if (!checkList || !BattleResults::isCheckList(*checkList) || !JsonField::wholeAt(params, "checkFP") || !cityID ||
        !position || !damages || !damages->is_array() || damages->size() > 20)
        return Reply::error("common_game_praram");
    double damage = 0;
    // One missing, non-numeric or negative damage refuses the whole result before the city is
    // touched. An empty list is accepted and sums to 0.
    for (const Json& d : *damages) {
        const auto value = JsonField::number(d);
        if (!value || *value < 0) return Reply::error("common_game_praram");
        damage += *value;
    }
    Json& war = objectIn(block, "war");
    const Json& attack = objectOr(war, "attack");
    // An ended attack has erased its note, so sending its result a second time fails here.
    if (JsonField::wholeOr(attack, "cityID", 0) != *cityID || JsonField::wholeOr(attack, "position", 0) != *position)
        return Reply::error("common_game_praram");
    Json* city = enemyCity(war, *cityID);
    if (!city) return Reply::error("common_game_praram");
    const bool win = JsonField::wholeOr(params, "win", 0) == 1;
    // Strength stops at 0 when the damage exceeds what is left.
    objectIn(*city, "map")["monsterTotalHP"] = std::max(0.0, strengthLeft(*city) - damage);
    // The guard at position 4 has no garrison record, so beating it marks nothing as fallen.
    if (win && *position <= 3) objectIn(objectIn(*city, "defendInfo"), std::to_string(*position).c_str())["state"] = 0;
    const bool goesOn = win && *position < 4;
    // Winning positions 1 to 3 costs nothing and keeps the note. With 3 attacks left, wins at 1
    // and 2 followed by a loss to the guard leave 2. The local `attack` refers to the erased entry
    // and must not be read after this block.
    if (!goesOn) {
        war["battleNum"] = std::max<int64_t>(0, JsonField::wholeOr(war, "battleNum", 0) - 1);
        war.erase("attack");
    }
    // One point per full 100 damage: 1250.9 is cut to 1250 and gives 12. The full damage counts,
    // even beyond the strength the city had left. The points add to `role_score`; the war's own
    // `battle_score` is not changed.
    const int64_t score = static_cast<int64_t>(damage) / 100;
    war["role_score"] = JsonField::wholeOr(war, "role_score", 0) + score;
    return Reply::success({{"battleResult", win ? 1 : 0},
                           {"battleType", win ? 1 : 0},
                           {"position", *position},
                           {"battle_score", score},
                           {"damage", damage}});
}

Reply recce(const Json&, Json&, Json& block) {
    Json& war = objectIn(block, "war");
    // Scouting stays open in the fight as well, as any phase from 4 upwards passes.
    if (phaseOf(block) < 4 || !hasEnemy(war)) return Reply::error("alliance_battle_no_enemy");
    return Reply::success({{"enemyDB", objectIn(objectIn(war, "enemy"), "cityDB")}});
}

// This and the two functions below drop the role's state to fit the signature that `Act` stores.
Reply defendInfoOf(const Json& params, Json&, Json& block) { return defendInfo(params, block); }

Reply battleOf(const Json& params, Json&, Json& block) { return battle(params, block); }

Reply attackCityOf(const Json& params, Json&, Json& block) { return attackCity(params, block); }

Reply recordBattle(const Json&, Json&, Json& block) {
    // A missing or malformed list of reports is answered as an empty one.
    const Json* list = JsonField::find(objectIn(block, "war"), "records");
    return Reply::success({{"list", list && list->is_array() ? *list : Json::array()}});
}

Reply roleRankScore(const Json&, Json&, Json& block) {
    return Reply::success(rankOf(objectIn(block, "war"), "roleRank"));
}

Reply rankScore(const Json&, Json&, Json& block) { return Reply::success(rankOf(objectIn(block, "war"), "guildRank")); }

struct Act {
    Reply (*answer)(const Json& params, Json& state, Json& block);
    bool atWar = true;  // the guild's war record is made first, as every act but the building's reads it
};

// Each act's answer, by the act's name.
const std::map<std::string, Act>& acts() {
    // Entries that name just a function keep `atWar` at true; building opts out. The map is static
    // and constant, so the pointers `answer` takes into it stay valid.
    static const std::map<std::string, Act> acts = {{"allianceBuildCity", {&buildCity, false}},
                                                    {"allianceRecce", {&recce}},
                                                    {"allianceDefendInfo", {&defendInfoOf}},
                                                    {"allianceDefendCity", {&defendCity}},
                                                    {"allianceBattle", {&battleOf}},
                                                    {"allianceAttackCity", {&attackCityOf}},
                                                    {"allianceRecordBattle", {&recordBattle}},
                                                    {"allianceRoleRankScore", {&roleRankScore}},
                                                    {"allianceRankScore", {&rankScore}}};
    return acts;
}

// `act`'s answer for a member of a guild; null is an act of none of these.
Reply answerWith(const Act* act, const Json& params, Json& state) {
    // Has to come first, because indexing a JSON value such as an array or a text by key throws.
    if (!state.is_object()) return Reply::error("common_server_error");
    if (!inGuild(state)) return Reply::error("alliance_not_member");
    // `inGuild` has just found a guild in this block, so the lookup creates nothing.
    Json& block = state[GuildAnswers::BLOCK];
    if (act && !act->atWar) return act->answer(params, state, block);
    objectIn(block, "war");
    return act ? act->answer(params, state, block) : Reply::error("common_act_unknown");
}

}  // namespace

// Reads through `objectOr` alone, so it also serves a block that has no `war` yet and then reports
// zeros. `petDB` is added when the war has one.
Json GuildWarAnswers::warInformation(const Json& block) {
    const Json& war = objectOr(block, "war");
    const Json& guild = objectOr(block, "allianceDB");
    Json info = {{"battleTime", JsonField::wholeOr(war, "battleTime", 0)},
                 {"battleNum", JsonField::wholeOr(war, "battleNum", 0)},
                 {"role_score", JsonField::wholeOr(war, "role_score", 0)},
                 {"alliance_name", JsonField::textOr(guild, "alliance_name", "")},
                 {"battle_score", JsonField::wholeOr(war, "battle_score", 0)}};
    const Json* pets = JsonField::find(war, "petDB");
    if (pets) info["petDB"] = *pets;
    if (phaseOf(block) >= 4 && hasEnemy(war)) {
        // A copy, so removing the cities here leaves them in the stored war, where `recce` and the
        // battles need them.
        Json enemy = objectOr(war, "enemy");
        enemy.erase("cityDB");
        info["enemyDB"] = enemy;
    }
    return info;
}

// `buildCity` relies on 0 to refuse other items. Three of 45202 give 600 experience and with it 60
// honour.
int64_t GuildWarAnswers::itemExperience(int64_t itemID) {
    switch (itemID) {
        case 45201: return 100;
        case 45202: return 200;
        case 45203: return 500;
        default: return 0;
    }
}

void GuildWarAnswers::registerActs(ActTable& table) {
    // The lambda holds its own copy of the `Act`, and `&act` points at that copy, which lasts as
    // long as the handler does.
    for (const auto& [name, act] : acts())
        table.add("Alliance." + name, [act = act](ActCall& call) { return answerWith(&act, call.params, call.state); });
}

// Takes the act's name without the "Alliance." prefix. An unknown name becomes null, which is
// reported after the guild check.
Reply GuildWarAnswers::answer(const std::string& act, const Json& params, Json& state) {
    auto found = acts().find(act);
    return answerWith(found == acts().end() ? nullptr : &found->second, params, state);
}

namespace {

// Its construction at static initialisation submits the callback that puts these acts into a
// table.
const ActModules::Module registered("GuildWarAnswers", [](ActModules&, ActTable& table) {
    GuildWarAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
