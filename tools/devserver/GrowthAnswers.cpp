/*
 * Answers a pet's level-up and its advance to the next grade out of tables that the constructor
 * loads and the answers only read. A request passes its parameter checks first, then the table
 * lookups and the limits, and the gold payment is the last step that can refuse. Up to that point
 * the role's state is left alone, so a refusal has nothing to undo. The answers edit the pet in
 * place through a pointer into petDB and send back a copy of it.
 */
#include "devserver/GrowthAnswers.h"

#include <nlohmann/json.hpp>
#include <set>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

Reply refused() { return Reply::error("common_game_praram"); }

// A field that is absent or not a whole number reads as 0, which the checks below lean on: a pet
// with no grade field is at grade 0.
int64_t field(const Json& record, const char* name) { return JsonField::wholeOr(record, name, 0); }

int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }

std::optional<int64_t> idParam(const Json& params, const char* name) {
    auto id = JsonField::whole(params.value(name, Json()));
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// The contains test comes first because operator[] on a non-const object would add an empty petDB
// to the state. The pointer leads into the state itself, so a write through it changes the stored
// pet.
Json* petOf(Json& state, int64_t id) {
    if (!state.contains("petDB") || !state["petDB"].is_object()) return nullptr;
    auto it = state["petDB"].find(std::to_string(id));
    return it != state["petDB"].end() && it->is_object() ? &*it : nullptr;
}

bool isFree(const Json& pet) {
    return field(pet, "formation") == 0 && field(pet, "ally") == 0 && field(pet, "wait_for_battle") == 0;
}

// Experience 0, grade 0, potential level 1 and nothing cultured: what a copy must be.
bool isUntouched(const Json& pet) {
    if (field(pet, "exp") != 0 || field(pet, "grade") != 0) return false;
    // A pet without a potential block counts as level 1, so it still qualifies as a copy.
    if (pet.contains("potential") && pet["potential"].is_object() &&
        JsonField::wholeOr(pet["potential"], "level", 1) != 1)
        return false;
    if (pet.contains("culture") && pet["culture"].is_object())
        for (const auto& [name, pair] : pet["culture"].items())
            if (pair.is_array() && !pair.empty() && JsonField::number(pair[0]).value_or(0) != 0) return false;
    return true;
}

// The entries of a list column as whole numbers; a lone number is a list of one.
std::vector<int64_t> wholeList(const Json& value) {
    // An entry that is not whole is kept as 0 instead of being dropped, because needObj and
    // needNum are matched by position.
    std::vector<int64_t> out;
    if (auto one = JsonField::whole(value)) out.push_back(*one);
    if (value.is_array())
        for (const Json& entry : value) out.push_back(JsonField::whole(entry).value_or(0));
    return out;
}

// An item is stored either as a plain number or as an object with num or count; a missing one
// counts as 0.
int64_t itemCount(const Json& state, int64_t item) {
    if (!state.contains("itemDB") || !state["itemDB"].is_object()) return 0;
    auto it = state["itemDB"].find(std::to_string(item));
    if (it == state["itemDB"].end()) return 0;
    if (it->is_object()) return JsonField::wholeOr(*it, "num", JsonField::wholeOr(*it, "count", 0));
    return JsonField::whole(*it).value_or(0);
}

// The caller must already have compared itemCount with the count, as advance does. The slot keeps
// its shape, object or number.
void takeItem(Json& state, int64_t item, int64_t count) {
    Json& slot = state["itemDB"][std::to_string(item)];
    const int64_t left = itemCount(state, item) - count;
    if (slot.is_object())
        slot[slot.contains("count") ? "count" : "num"] = left;
    else
        slot = left;
}

}  // namespace

GrowthAnswers::GrowthAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "pet.json")) _pets[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "petLevel.json")) {
        const int64_t level = JsonField::wholeOr(row, "level", rowID(row));
        // The index is the size before the row is appended, so this line has to stay ahead of
        // push_back.
        _levelRow[level] = _levels.size();
        _levels.push_back(row);
        _topLevel = std::max(_topLevel, level);
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "petAdvance.json"))
        _advance[{field(row, "petId"), field(row, "advanceTime")}] = row;
}

// The handlers capture this, so the object must outlive the table they are added to.
void GrowthAnswers::registerActs(ActTable& table) const {
    table.add("petUpgrade", [this](ActCall& call) { return upgrade(call.params, call.state); });
    table.add("advanceGrade", [this](ActCall& call) { return advance(call.params, call.state); });
}

// With a top level of 100, level 4 and quality 3 read needExp3 from the row of level 5, while
// level 100 is first lowered to 99 and reads the row of level 100. A level with no row costs 0.
int64_t GrowthAnswers::levelPrice(int64_t level, int64_t quality) const {
    if (level >= _topLevel) level = _topLevel - 1;
    auto it = _levelRow.find(level + 1);
    if (it == _levelRow.end()) return 0;
    return field(_levels[it->second], ("needExp" + std::to_string(quality)).c_str());
}

Reply GrowthAnswers::upgrade(const Json& params, Json& state) const {
    auto id = idParam(params, "targetID");
    Json* pet = id ? petOf(state, *id) : nullptr;
    if (!pet) return refused();
    int64_t levels = 1;
    if (params.contains("oneKey") && !params["oneKey"].is_null()) {
        auto count = JsonField::whole(params["oneKey"]);
        if (!count || *count < 1 || *count > kMostLevels) return refused();
        levels = *count;
    }
    auto row = _pets.find(field(*pet, "id"));
    if (row == _pets.end()) return refused();
    const int64_t level = field(*pet, "level");
    const int64_t roleLevel = state.contains("roleDB") ? field(state["roleDB"], "level") : 0;
    if (level + levels > _topLevel) return Reply::error("pet_level_max");
    if (level + levels > roleLevel) return Reply::error("pet_level_role");
    int64_t gold = 0;
    // Going from level 3 by 2 levels adds levelPrice(3) and levelPrice(4), that is the rows of
    // levels 4 and 5.
    for (int64_t l = level; l < level + levels; ++l) gold += levelPrice(l, field(row->second, "quality"));
    if (!RoleLedger::spendFromRole(state, "gold", gold)) return Reply::error("role_gold_not_enough");
    (*pet)["level"] = level + levels;
    return Reply::success({{"targetID", *id}, {"targetData", *pet}, {"goldExpend", gold}});
}

Reply GrowthAnswers::advance(const Json& params, Json& state) const {
    auto id = idParam(params, "petID");
    Json* pet = id ? petOf(state, *id) : nullptr;
    if (!pet) return refused();
    if (params.contains("source") && !params["source"].is_null() && !params["source"].is_string()) return refused();
    // The copies, in the order sent: each an owned, distinct pet other than this one.
    std::vector<int64_t> others;
    if (params.contains("others") && !params["others"].is_null()) {
        if (!params["others"].is_array()) return refused();
        std::set<int64_t> seen;
        for (const Json& entry : params["others"]) {
            auto other = JsonField::whole(entry);
            // The insert both records the id and exposes a repeat, since its second value is false
            // for an id already seen.
            if (!other || *other <= 0 || *other == *id || !seen.insert(*other).second || !petOf(state, *other))
                return refused();
            others.push_back(*other);
        }
    }
    const int64_t kind = field(*pet, "id");
    // A pet at grade 2 looks up the key {kind, 3}; a row without isAllow counts as open.
    auto next = _advance.find({kind, field(*pet, "grade") + 1});
    if (next == _advance.end() || JsonField::wholeOr(next->second, "isAllow", 1) == 0)
        return Reply::error("pet_grade_max");
    const Json& rule = next->second;
    if (field(*pet, "level") < field(rule, "needLevel")) return Reply::error("pet_grade_level");
    const std::vector<int64_t> objects = wholeList(rule.value("needObj", Json()));
    const std::vector<int64_t> counts = wholeList(rule.value("needNum", Json()));
    auto need = [&](size_t i) { return i < counts.size() ? counts[i] : 0; };
    Json itemExpend = Json::object();
    // The item is only noted here and taken after the gold is paid, so a later refusal leaves it
    // in the bag.
    if (!objects.empty() && objects[0] > 0 && need(0) > 0) {
        if (itemCount(state, objects[0]) < need(0)) return Reply::error("pet_grade_item");
        itemExpend[std::to_string(objects[0])] = need(0);
    }
    if (objects.size() < 2) {
        if (!others.empty()) return refused();
    } else {
        for (int64_t other : others) {
            // The dereference holds because the loop over the request's others already refused ids
            // that petOf cannot find.
            const Json& copy = *petOf(state, other);
            if (field(copy, "id") != objects[1] || !isFree(copy) || !isUntouched(copy)) return refused();
        }
        if (static_cast<int64_t>(others.size()) < need(1)) return Reply::error("pet_grade_copies");
        if (static_cast<int64_t>(others.size()) > need(1)) return refused();
    }
    const int64_t gold = field(rule, "needGold");
    if (!RoleLedger::spendFromRole(state, "gold", gold)) return Reply::error("role_gold_not_enough");
    for (const auto& [item, count] : itemExpend.items()) takeItem(state, std::stoll(item), count.get<int64_t>());
    (*pet)["grade"] = field(*pet, "grade") + 1;
    // Copied before the erasures, so the answer does not rely on the pointer staying valid while
    // petDB changes.
    const Json petData = *pet;
    for (int64_t other : others) state["petDB"].erase(std::to_string(other));
    return Reply::success({{"petID", *id},
                           {"petData", petData},
                           {"petExpend", others},
                           {"itemExpend", itemExpend},
                           {"goldExpend", gold}});
}

namespace {

const ActModules::Module registered("GrowthAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<GrowthAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
