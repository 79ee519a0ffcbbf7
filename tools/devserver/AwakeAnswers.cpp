/*
 * Carries out five acts that mark, make, break down and wear awake items and raise a pet's
 * awakening level, all on the JSON state the caller passes in. The constructor loads the item and
 * level tables into maps, which later calls only read. A request from the act table or from
 * answer() passes through answerWith, which checks the shape of the input before it calls the
 * act's member function. Wearing and awakening work as a pair: wear fills the slots that the next
 * level's row asks for, and awake demands those slots, takes the costs, raises the level and
 * empties them again.
 */
#include "devserver/AwakeAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// The reset at the end of awake() writes four zeros by hand and must change together with this
// count.
constexpr size_t kSlots = 4;

Reply refused(const char* code = "common_game_praram") { return Reply::error(code); }

// Returns a reference into the state, so writes through it are stored. A block that is missing or
// not an object is replaced by an empty one, even when the caller only wants to read.
Json& blockOf(Json& state, const char* name) {
    if (!state.contains(name) || !state[name].is_object()) state[name] = Json::object();
    return state[name];
}

// A positive id or count, as a number or a text of digits.
std::optional<int64_t> positive(const Json& params, const char* name) {
    auto value = JsonField::whole(params.value(name, Json()));
    if (!value || *value <= 0) return std::nullopt;
    return value;
}

// A missing entry or a negative stored count reads as 0.
int64_t held(Json& state, const char* block, int64_t id) {
    return std::max<int64_t>(0, JsonField::wholeOr(blockOf(state, block), std::to_string(id), 0));
}

// Takes `count` from a collection; false, changing nothing, when it holds less.
bool take(Json& state, const char* block, int64_t id, int64_t count) {
    const int64_t has = held(state, block, id);
    if (has < count) return false;
    // An entry used up stays in the block with the value 0 instead of being erased.
    blockOf(state, block)[std::to_string(id)] = has - count;
    return true;
}

// An unreadable entry becomes 0 and is not skipped, so positions still match those of a parallel
// list or of the pet's slots.
std::vector<int64_t> wholes(const Json& row, const char* name) {
    std::vector<int64_t> out;
    if (const Json* list = JsonField::find(row, name); list && list->is_array())
        for (const Json& value : *list) out.push_back(JsonField::whole(value).value_or(0));
    return out;
}

// Brings the pet's awake record into full shape before use: level 0 if there is no record, and a
// `wear` list padded with zeros, where 0 means an empty slot. The reference points into the pet,
// so setting a slot changes the pet itself.
Json& wearOf(Json& pet) {
    if (!pet.contains("awake") || !pet["awake"].is_object()) pet["awake"] = {{"level", 0}};
    Json& wear = pet["awake"]["wear"];
    if (!wear.is_array()) wear = Json::array();
    while (wear.size() < kSlots) wear.push_back(0);
    return wear;
}

// Tells whether a pet shows no training and may be used up as a copy. Absent fields count as
// untrained; for `potential` the untrained level is 1, not 0. A single non-zero number in the
// `culture` lists is enough to spare the pet.
bool untouched(const Json& pet) {
    if (JsonField::wholeOr(pet, "exp", 0) != 0 || JsonField::wholeOr(pet, "grade", 0) != 0) return false;
    const Json* potential = JsonField::find(pet, "potential");
    if (potential && JsonField::wholeOr(*potential, "level", 1) != 1) return false;
    if (const Json* culture = JsonField::find(pet, "culture"); culture && culture->is_object())
        for (const auto& pair : *culture)
            if (pair.is_array())
                for (const Json& value : pair)
                    if (JsonField::number(value).value_or(0) != 0) return false;
    return true;
}

// Any of the three fields makes a pet unavailable as a copy, so one waiting on the bench is spared
// as well as one in the formation.
bool placed(const Json& pet) {
    for (const char* field : {"formation", "ally", "wait_for_battle"})
        if (JsonField::wholeOr(pet, field, 0) != 0) return true;
    return false;
}

}  // namespace

AwakeAnswers::AwakeAnswers(const std::string& configFolder) {
    // Rows without a readable key are skipped, and a later row with the same key replaces the
    // earlier one.
    for (const Json& row : WorldFolder::readTable(configFolder + "wakeItem.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _items[*id] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "petWake.json"))
        if (auto index = JsonField::wholeAt(row, "index")) _wake[*index] = row;
    // Without this control row the limit stays 0, and an otherwise valid marking is refused as
    // over the limit.
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (JsonField::textOr(row, "name", "") == "store_wake_flag_number") _markLimit = JsonField::wholeOr(row, "value", 0);
}

const std::map<std::string, AwakeAnswers::Act>& AwakeAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"marks", &AwakeAnswers::mark},
                                                    {"composeAwakeItem", &AwakeAnswers::compose},
                                                    {"decomposeAwakeItem", &AwakeAnswers::decompose},
                                                    {"wearAwakeEquip", &AwakeAnswers::wear},
                                                    {"petAwake", &AwakeAnswers::awake}};
    return acts;
}

void AwakeAnswers::registerActs(ActTable& table) const {
    // The init capture makes a copy of the member pointer for the handler, since C++17 does not
    // allow a structured binding to be captured by name. The handler also holds `this`, so the
    // object must outlive the table.
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) { return answerWith(act, call.params, call.state); });
}

std::optional<Reply> AwakeAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    // An empty result means the act is not one of these, which a caller can tell apart from a
    // refusal.
    if (found == acts().end()) return std::nullopt;
    return answerWith(found->second, params, state);
}

Reply AwakeAnswers::answerWith(Act act, const Json& params, Json& state) const {
    // The acts rely on this check: nlohmann's value() and its text-keyed access throw on a value
    // of the wrong type.
    if (!state.is_object() || !params.is_object()) return refused();
    return (this->*act)(params, state);
}

Reply AwakeAnswers::mark(const Json& params, Json& state) const {
    auto type = JsonField::whole(params.value("type", Json()));
    auto id = positive(params, "itemID");
    if (!type || (*type != 0 && *type != 1) || !id) return refused();
    auto row = _items.find(*id);
    if (row == _items.end()) return refused();
    Json& marks = state["marks"];
    if (!marks.is_array()) marks = Json::array();
    auto found = std::find_if(marks.begin(), marks.end(), [&](const Json& m) { return JsonField::whole(m) == *id; });
    // Type 1 removes and type 0 adds. Quality and limit are tested only when adding, so a mark can
    // still be removed after either rule has become stricter.
    if (*type == 1) {
        if (found == marks.end()) return refused("awake_mark_none");
        marks.erase(found);
    } else {
        if (JsonField::wholeOr(row->second, "quality", 0) <= 1) return refused("awake_mark_quality");
        // Tested before the limit, so repeating a mark on a full list reports the repeat, not the
        // limit.
        if (found != marks.end()) return refused("awake_mark_none");
        if (static_cast<int64_t>(marks.size()) >= _markLimit) return refused("awake_mark_max");
        marks.push_back(*id);
    }
    return Reply::success({{"marks", marks}});
}

Reply AwakeAnswers::compose(const Json& params, Json& state) const {
    auto id = positive(params, "itemID");
    auto row = id ? _items.find(*id) : _items.end();
    if (row == _items.end()) return refused();
    const auto needs = wholes(row->second, "composeNeedId");
    const auto counts = wholes(row->second, "composeNeedNum");
    if (needs.empty()) return refused("awake_compose_none");
    Json expend = Json::object();
    for (size_t i = 0; i < needs.size(); ++i) {
        // A material without a matching count is taken as needing 0.
        const int64_t count = i < counts.size() ? counts[i] : 0;
        if (!take(state, "awakeItemDB", needs[i], count)) return refused("awake_item_not_enough");
        const std::string key = std::to_string(needs[i]);
        // A material listed twice is added up: needs 7 and 7 with counts 1 and 2 report 3 of item
        // 7. The second take() already sees the lowered stock.
        expend[key] = JsonField::wholeOr(expend, key, 0) + count;
    }
    const int64_t gold = JsonField::wholeOr(row->second, "composeNeedGold", 0);
    // A recipe without a price skips the ledger and leaves gold out of the reply.
    if (gold > 0) {
        if (!RoleLedger::spendFromRole(state, "gold", gold)) return refused("role_gold_not_enough");
        expend[std::to_string(kGold)] = gold;
    }
    RoleLedger::credit(state, *id, 1);
    return Reply::success({{"itemID", *id}, {"itemExpend", expend}});
}

Reply AwakeAnswers::decompose(const Json& params, Json& state) const {
    auto id = positive(params, "itemID");
    auto count = positive(params, "itemCount");
    auto row = id ? _items.find(*id) : _items.end();
    if (row == _items.end() || !count) return refused();
    // The items go before the coins are credited, so a refusal here pays nothing out.
    if (!take(state, "awakeItemDB", *id, *count)) return refused("awake_item_not_enough");
    Json drop = Json::object();
    // Three items worth 5 coins each give 15; an item worth none is still used up, and `itemDrop`
    // stays empty.
    const int64_t coins = JsonField::wholeOr(row->second, "decomStarCoin", 0) * *count;
    if (coins > 0) {
        RoleLedger::credit(state, kStarCoin, coins);
        drop[std::to_string(kStarCoin)] = coins;
    }
    return Reply::success({{"itemExpend", {{std::to_string(*id), *count}}}, {"itemDrop", drop}});
}

const Json* AwakeAnswers::nextLevel(const Json& pet) const {
    const Json* awake = JsonField::find(pet, "awake");
    const int64_t level = awake ? JsonField::wholeOr(*awake, "level", 0) : 0;
    // The row's index joins kind and level: a pet with `id` 10001 at awakening level 2 looks up
    // 10001003. The `id` field is the pet's kind, not its record key in `petDB`. The result points
    // into `_wake`, so changes to the state do not affect it.
    auto row = _wake.find(JsonField::wholeOr(pet, "id", 0) * 1000 + level + 1);
    return row == _wake.end() ? nullptr : &row->second;
}

Reply AwakeAnswers::wear(const Json& params, Json& state) const {
    auto petID = positive(params, "petID");
    auto item = positive(params, "equipID");
    if (!petID || !item || !_items.count(*item)) return refused();
    Json& pets = blockOf(state, "petDB");
    auto found = pets.find(std::to_string(*petID));
    if (found == pets.end() || !found->is_object()) return refused();
    Json& pet = *found;
    const Json* next = nextLevel(pet);
    if (!next) return refused("awake_max");
    const auto needs = wholes(*next, "needObj");
    Json& slots = wearOf(pet);
    std::optional<size_t> slot;
    // Slots match the row by position, and the first free match wins: with needs 5, 8, 5, 9 and
    // slot 0 already holding 5, another 5 goes into slot 2.
    for (size_t i = 0; i < needs.size() && i < kSlots && !slot; ++i)
        if (needs[i] == *item && JsonField::whole(slots[i]).value_or(0) == 0) slot = i;
    if (!slot) return refused("awake_wear_none");
    // The item is taken only once a slot is found, so an item the pet cannot use is not lost.
    if (!take(state, "awakeItemDB", *item, 1)) return refused("awake_item_not_enough");
    slots[*slot] = *item;
    return Reply::success({{"petID", std::to_string(*petID)}, {"petData", pet}, {"itemExpend", {{std::to_string(*item), 1}}}});
}

Reply AwakeAnswers::awake(const Json& params, Json& state) const {
    auto petID = positive(params, "petID");
    if (!petID) return refused();
    Json& pets = blockOf(state, "petDB");
    const std::string key = std::to_string(*petID);
    if (!pets.contains(key) || !pets[key].is_object()) return refused();
    const Json* next = nextLevel(pets[key]);
    if (!next) return refused("awake_max");
    const auto needs = wholes(*next, "needObj");
    {
        Json& slots = wearOf(pets[key]);
        // The slots must equal the row position by position. A need of 0 is met by an empty slot.
        for (size_t i = 0; i < needs.size() && i < kSlots; ++i)
            if (JsonField::whole(slots[i]).value_or(0) != needs[i]) return refused("awake_not_ready");
    }
    if (JsonField::wholeOr(pets[key], "level", 0) < JsonField::wholeOr(*next, "needLevel", 0))
        return refused("awake_pet_level");
    const int64_t gold = JsonField::wholeOr(*next, "needGold", 0);
    if (!RoleLedger::spendFromRole(state, "gold", gold)) return refused("role_gold_not_enough");
    const int64_t pills = JsonField::wholeOr(*next, "needItemNum", 0);
    if (!take(state, "itemDB", kAwakePill, pills)) return refused("item_not_enough");
    Json itemExpend = Json::object();
    if (pills > 0) itemExpend[std::to_string(kAwakePill)] = pills;

    // The copies: free untouched pets of the kind, the lowest ids first.
    const int64_t kind = JsonField::wholeOr(pets[key], "id", 0);
    // The copies are gathered first and erased later, because erasing inside the loop would
    // invalidate its iterator. The pet being awakened is left out, so it cannot pay for itself.
    std::vector<int64_t> copies;
    for (auto it = pets.begin(); it != pets.end(); ++it) {
        auto id = JsonField::wholeFromText(it.key());
        if (!id || *id == *petID || !it->is_object()) continue;
        if (JsonField::wholeOr(*it, "id", 0) == kind && !placed(*it) && untouched(*it)) copies.push_back(*id);
    }
    // The record keys are text, in which "10" sorts before "9"; sorting the numbers gives the true
    // lowest ids.
    std::sort(copies.begin(), copies.end());
    // A negative count is raised to 0 before the cast, as it would otherwise turn into a huge
    // unsigned number.
    const auto needPets = static_cast<size_t>(std::max<int64_t>(0, JsonField::wholeOr(*next, "needPetNum", 0)));
    // This must come before the resize, which would pad a short list with the id 0.
    if (copies.size() < needPets) return refused("awake_pet_copies");
    copies.resize(needPets);
    for (int64_t id : copies) pets.erase(std::to_string(id));

    Json& pet = pets[key];
    // The `awake` record exists by now, because wearOf() created it if it was absent.
    const int64_t level = JsonField::wholeOr(pet["awake"], "level", 0) + 1;
    pet["awake"]["level"] = level;
    pet["awake"]["wear"] = Json::array({0, 0, 0, 0});
    Json petExpend = Json::array();
    // The ids go out as text, in the same form as the keys of `petDB`.
    for (int64_t id : copies) petExpend.push_back(std::to_string(id));
    return Reply::success({{"petID", key},
                           {"petData", pet},
                           {"goldExpend", gold},
                           {"itemExpend", itemExpend},
                           {"petExpend", petExpend}});
}

namespace {

// The handlers point at the instance that `modules` returns here, so that instance has to last as
// long as the table is used.
const ActModules::Module registered("AwakeAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<AwakeAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
