/*
 * Trains pets: culture draws changes to four attributes, replace commits a drawn proposal, and
 * potential spends items on experience toward the next potential level. The constructor loads the
 * pet, level, price and potential tables; after that the methods are const and write only to the
 * role's state passed in. An act parses its parameters, finds the pet in `petDB`, checks the cost,
 * pays, changes the pet in place and returns it whole. A normal culture leaves its result pending
 * in the pet's `culture` pairs until a later replace, while the one-key form applies it at once.
 */
#include "devserver/TrainAnswers.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "devserver/ActModules.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// The three arrays run in parallel: index i names the same attribute as the role's pet, the pet
// table and the `pet_grow_base_` controls spell it. At index 1 these are "atk", "attack" and
// "att". Reordering one means reordering the others.
constexpr const char* kFields[4] = {"hp", "atk", "def", "spe"};
constexpr const char* kBases[4] = {"hp", "attack", "defence", "speDefence"};
constexpr const char* kGrows[4] = {"hp", "att", "def", "spe_def"};

Reply refused(const char* code = "common_game_praram") { return Reply::error(code); }

int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }

// Creates the block when it is missing and replaces a value that is not an object, so even a plain
// read through it can change the state. This is why itemCount() and diamonds() take a non-const
// state.
Json& blockOf(Json& state, const char* name) {
    if (!state.contains(name) || !state[name].is_object()) state[name] = Json::object();
    return state[name];
}

// Takes the id as a whole number or as text, so 12 and "12" both give 12. Absent, malformed, zero
// and negative ids give nothing.
std::optional<int64_t> idParam(const Json& params, const char* name) {
    const Json& value = params.value(name, Json());
    auto id = JsonField::whole(value);
    if (!id && value.is_string()) id = JsonField::wholeFromText(value.get<std::string>());
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// 0 or 1; nothing for anything else.
std::optional<bool> flag(const Json& params, const char* name) {
    auto value = JsonField::whole(params.value(name, Json()));
    if (!value || (*value != 0 && *value != 1)) return std::nullopt;
    return *value == 1;
}

int64_t itemCount(Json& state, int64_t id) { return JsonField::wholeOr(blockOf(state, "itemDB"), std::to_string(id).c_str(), 0); }

// Does not check the stock: the caller must have compared it with the count first, since a
// shortfall would just erase the entry. An entry that reaches 0 is removed, and itemCount() reads
// a missing entry as 0.
void takeItems(Json& state, int64_t id, int64_t count) {
    Json& items = blockOf(state, "itemDB");
    const int64_t left = itemCount(state, id) - count;
    if (left > 0)
        items[std::to_string(id)] = left;
    else
        items.erase(std::to_string(id));
}

int64_t diamonds(Json& state) { return JsonField::wholeOr(blockOf(state, "roleDB"), "diamond", 0); }

// The culture pair of one attribute, [trained, proposed], whole numbers.
std::pair<int64_t, int64_t> pairOf(const Json& pet, const char* field) {
    const Json* culture = JsonField::find(pet, "culture");
    const Json* pair = culture ? JsonField::find(*culture, field) : nullptr;
    if (!pair || !pair->is_array()) return {0, 0};
    // A missing or non-numeric element counts as 0 and fractions are floored, so [12.7] reads as
    // 12 trained and 0 proposed.
    auto part = [&](size_t i) {
        return i < pair->size() ? static_cast<int64_t>(std::floor(JsonField::number((*pair)[i]).value_or(0))) : 0;
    };
    return {part(0), part(1)};
}

void setPair(Json& pet, const char* field, int64_t trained, int64_t proposed) {
    if (!pet.contains("culture") || !pet["culture"].is_object()) pet["culture"] = Json::object();
    pet["culture"][field] = Json::array({trained, proposed});
}

// Two times on the same calendar day of the process's calendar.
bool sameDay(int64_t a, int64_t b) {
    std::time_t ta = static_cast<std::time_t>(a), tb = static_cast<std::time_t>(b);
    std::tm da{}, db{};
    localtime_r(&ta, &da);
    localtime_r(&tb, &db);
    // The day of the year repeats annually, so the year has to match too.
    return da.tm_year == db.tm_year && da.tm_yday == db.tm_yday;
}

}  // namespace

TrainAnswers::TrainAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "pet.json")) _pets[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "petLevel.json"))
        _cultureByLevel[JsonField::wholeOr(row, "level", rowID(row))] = JsonField::numberOr(row, "culture", 0);
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (row.contains("name") && row["name"].is_string())
            _controls[row["name"].get<std::string>()] = JsonField::textOr(row, "value", "");
    for (const Json& row : WorldFolder::readTable(configFolder + "petPotential.json"))
        _potential[JsonField::wholeOr(row, "level", rowID(row))] = row;
}

const std::map<std::string, TrainAnswers::Act>& TrainAnswers::acts() {
    using T = TrainAnswers;
    // The lambdas bring methods with different parameters to one signature. Both culture acts
    // share culture() and differ in the one-key flag; only potential() needs the time.
    static const std::map<std::string, Act> acts = {
        {"cultureRand",
         [](const T& train, const Json& params, Json& state, int64_t) { return train.culture(params, state, false); }},
        {"petOneKeyTrain",
         [](const T& train, const Json& params, Json& state, int64_t) { return train.culture(params, state, true); }},
        {"cultureReplace",
         [](const T& train, const Json& params, Json& state, int64_t) { return train.replace(params, state); }},
        {"petPotential",
         [](const T& train, const Json& params, Json& state, int64_t now) {
             return train.potential(params, state, now);
         }}};
    return acts;
}

void TrainAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) {
            // A role without stored blocks gets the canned reply here, whereas answer() returns
            // nothing in the same case.
            if (!call.state.is_object()) return call.answerCanned();
            return act(*this, call.params, call.state, call.context.now);
        });
}

std::optional<Reply> TrainAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) const {
    auto found = acts().find(act);
    if (found == acts().end() || !state.is_object()) return std::nullopt;
    return found->second(*this, params, state, now);
}

double TrainAnswers::control(const std::string& name, double fallback) const {
    auto it = _controls.find(name);
    if (it == _controls.end()) return fallback;
    // Control values are held as text and parsed at each use. With exceptions turned off,
    // malformed text gives a discarded value instead of throwing, and the fallback takes over.
    auto value = JsonField::number(Json::parse(it->second, nullptr, false));
    return value.value_or(fallback);
}

TrainAnswers::Costs TrainAnswers::costs(bool diamond, bool tenTimes) const {
    // Ten times multiplies the amounts but not the item id: a price of 3 items becomes 30.
    const int64_t times = tenTimes ? 10 : 1;
    Costs c;
    if (diamond) {
        c.itemID = static_cast<int64_t>(control("culture_diamond_item_id", 40531));
        c.itemNum = times * static_cast<int64_t>(control("culture_diamond_item_num", 0));
        c.diamonds = times * static_cast<int64_t>(control("culture_diamond_use_diamond", 0));
    } else {
        c.itemID = static_cast<int64_t>(control("culture_normal_item_id", 40531));
        c.itemNum = times * static_cast<int64_t>(control("culture_normal_item_num", 0));
    }
    return c;
}

// The cap of each attribute is floor(base * grow^times * culture of the pet's level). A base of
// 100, a grow of 1.1, a qualityEffect of 2 and a level culture of 0.5 give 60.5, so 60. A pet or
// level without a table row gets caps of 0.
std::array<int64_t, 4> TrainAnswers::maxima(const Json& pet) const {
    std::array<int64_t, 4> top{};
    auto row = _pets.find(JsonField::wholeOr(pet, "id", 0));
    auto level = _cultureByLevel.find(JsonField::wholeOr(pet, "level", 1));
    if (row == _pets.end() || level == _cultureByLevel.end()) return top;
    const double times = std::floor(JsonField::numberOr(row->second, "qualityEffect", 0));
    for (int i = 0; i < 4; ++i) {
        const double grow = control(std::string("pet_grow_base_") + kGrows[i], 1);
        const double factor = times < 1 ? 1 : std::pow(grow, times);
        top[i] = static_cast<int64_t>(std::floor(JsonField::numberOr(row->second, kBases[i], 0) * factor * level->second));
    }
    return top;
}

Reply TrainAnswers::culture(const Json& params, Json& state, bool oneKey) const {
    auto petID = idParam(params, "petID");
    auto senior = flag(params, "senior");
    auto accu = flag(params, "accu");
    if (!petID || !senior || !accu) return refused();
    // One-key training exists only in the tenfold form, so it needs both `accu` and `oneKey` set
    // to 1.
    if (oneKey && (!*accu || flag(params, "oneKey") != std::optional<bool>(true))) return refused();
    Json& pets = blockOf(state, "petDB");
    auto found = pets.find(std::to_string(*petID));
    if (found == pets.end() || !found->is_object()) return refused();
    // A reference into the state, so the edits below are the stored change. Paying may insert
    // sibling blocks meanwhile, which is fine while Json objects are map-backed and keep
    // references valid on insertion.
    Json& pet = *found;
    const auto top = maxima(pet);
    if (oneKey) {
        bool allMax = true;
        for (int i = 0; i < 4; ++i) allMax = allMax && pairOf(pet, kFields[i]).first == top[i];
        if (allMax) return refused("pet_culture_max");
    }
    const Costs cost = costs(*senior, *accu);
    // Both prices are checked before either is taken, so a role short of diamonds does not lose
    // its items.
    if (itemCount(state, cost.itemID) < cost.itemNum) return refused("pet_culture_item");
    if (diamonds(state) < cost.diamonds) return refused("role_diamond_not_enough");
    takeItems(state, cost.itemID, cost.itemNum);
    blockOf(state, "roleDB")["diamond"] = diamonds(state) - cost.diamonds;

    // The same role draws the same candidate; a diamond culture leans toward gains.
    uint64_t seed = static_cast<uint64_t>(*petID) * 1000003u + static_cast<uint64_t>(itemCount(state, cost.itemID));
    // The item count in the seed was read after payment, so each paid culture moves the seed on.
    // If the price is 0 items and the trained values stay the same, the same request draws the
    // same changes again. Unsigned overflow simply wraps.
    for (int i = 0; i < 4; ++i) seed = seed * 31u + static_cast<uint64_t>(pairOf(pet, kFields[i]).first);
    std::mt19937_64 draw(seed);
    const int64_t times = *accu ? 10 : 1;
    // Single draws range over -3..5, or -1..5 with diamonds. Tenfold draws cost ten times as much
    // but span five times the range: -15..25, or -5..25 with diamonds.
    const int64_t low = (*senior ? -1 : -3) * times / (*accu ? 2 : 1), high = 5 * times / (*accu ? 2 : 1);
    for (int i = 0; i < 4; ++i) {
        const int64_t trained = pairOf(pet, kFields[i]).first;
        int64_t change = std::uniform_int_distribution<int64_t>(low, high)(draw);
        // Cuts the change so that the result stays between 0 and the cap: 58 trained, a cap of 60
        // and a draw of +5 leave a change of 2. Taking the larger of cap and trained keeps the
        // bounds in order and stops a value already over its cap from being pulled down to it.
        change = std::clamp(trained + change, int64_t{0}, std::max<int64_t>(top[i], trained)) - trained;
        // One-key adds the change to the trained value and clears the proposal. Otherwise the
        // trained value stays and the new proposal overwrites an earlier one; the two do not add
        // up.
        if (oneKey)
            setPair(pet, kFields[i], trained + change, 0);
        else
            setPair(pet, kFields[i], trained, change);
    }
    return Reply::success({{"petID", std::to_string(*petID)},
                           {"petData", pet},
                           {"itemID", cost.itemID},
                           {"itemNum", cost.itemNum},
                           {"diamondExpend", cost.diamonds}});
}

Reply TrainAnswers::replace(const Json& params, Json& state) const {
    auto petID = idParam(params, "petID");
    if (!petID) return refused();
    Json& pets = blockOf(state, "petDB");
    auto found = pets.find(std::to_string(*petID));
    if (found == pets.end() || !found->is_object()) return refused();
    Json& pet = *found;
    // At least one attribute must gain for a proposal to count as pending. Once one does, the
    // losses are applied with it: [50, 4] and [20, -3] become 54 and 17.
    bool pending = false;
    for (const char* field : kFields) pending = pending || pairOf(pet, field).second > 0;
    if (!pending) return refused("pet_culture_none");
    for (const char* field : kFields) {
        const auto [trained, proposed] = pairOf(pet, field);
        // Clearing the proposal keeps a repeated request from adding it twice.
        setPair(pet, field, std::max<int64_t>(0, trained + proposed), 0);
    }
    return Reply::success({{"petID", std::to_string(*petID)}, {"petData", pet}});
}

Reply TrainAnswers::potential(const Json& params, Json& state, int64_t now) const {
    auto petID = idParam(params, "petID");
    if (!petID) return refused();
    Json& pets = blockOf(state, "petDB");
    auto found = pets.find(std::to_string(*petID));
    if (found == pets.end() || !found->is_object()) return refused();
    Json& pet = *found;
    if (!pet.contains("potential") || !pet["potential"].is_object()) pet["potential"] = {{"level", 1}, {"exp", 0}, {"time", 0}};
    Json& record = pet["potential"];
    const int64_t level = JsonField::wholeOr(record, "level", 1);
    // The row of the next level holds both the price of a try and the points needed to get there,
    // so having no such row means the pet is at the top.
    auto next = _potential.find(level + 1);
    if (next == _potential.end()) return refused("pet_potential_max");
    const int64_t cost = JsonField::wholeOr(next->second, "useEachTime", 0);
    if (itemCount(state, kPotentialItem) < cost) return refused("item_not_enough");
    takeItems(state, kPotentialItem, cost);
    int64_t exp = JsonField::wholeOr(record, "exp", 0);
    // `time` is the moment of the last try, so points carry over only between tries on the same
    // day. It must be compared before it is overwritten below.
    if (!sameDay(JsonField::wholeOr(record, "time", 0), now)) exp = 0;
    exp += kExpPerTry;
    // Reaching needPoint exactly is enough. Points beyond it are dropped, because exp restarts at
    // 0 on the new level, and one try raises at most one level.
    const bool rises = exp >= JsonField::wholeOr(next->second, "needPoint", 0);
    record["level"] = rises ? level + 1 : level;
    record["exp"] = rises ? 0 : exp;
    record["time"] = now;
    return Reply::success({{"petID", std::to_string(*petID)},
                           {"petData", pet},
                           {"itemID", kPotentialItem},
                           {"itemNum", cost},
                           {"direct", 0},
                           {"upgrade", rises ? 1 : 0},
                           {"exp", kExpPerTry}});
}

namespace {

// The callbacks registered here point at the instance held by `modules`, so that instance has to
// live as long as the table is used.
const ActModules::Module registered("TrainAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<TrainAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
