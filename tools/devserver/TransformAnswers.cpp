/*
 * Trades an owned pet for one of another kind, or previews that trade. Both acts pass through
 * check(), which reads the role without changing it and fills a Checked with the source, the
 * target kind and the scaled cost; becomes() then builds the new record from it. The preview stops
 * there, so it also answers a role that cannot pay. The real trade first tests all balances, then
 * spends, and only then swaps the records in petDB. The tables are filled in the constructor, and
 * the methods after it only read them.
 */
#include "devserver/TransformAnswers.h"

#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

Reply refused() { return Reply::error("common_game_praram"); }

int64_t field(const Json& record, const char* name) { return JsonField::wholeOr(record, name, 0); }

// Takes an id sent as a number or as text. Zero and negative ids come back as nothing, just like a
// missing one, so callers need a single test.
std::optional<int64_t> idParam(const Json& params, const char* name) {
    const Json value = params.is_object() ? params.value(name, Json()) : Json();
    auto id = JsonField::whole(value);
    if (!id && value.is_string()) id = JsonField::wholeFromText(value.get<std::string>());
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// A missing field reads as 0, so a record without these three fields counts as free.
bool isFree(const Json& pet) {
    return field(pet, "formation") == 0 && field(pet, "ally") == 0 && field(pet, "wait_for_battle") == 0;
}

// The numbers of a ";" list; nothing when a piece is no whole number or there are fewer than two.
std::optional<std::vector<int64_t>> amounts(const std::string& value) {
    // For "100;20" the first pass cuts at 3 and reads 100; the second finds no ";", so `end`
    // becomes the length 6, 20 is read, and `start` 7 ends the loop.
    std::vector<int64_t> out;
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find(';', start), value.size());
        auto n = JsonField::wholeFromText(value.substr(start, end - start));
        if (!n || *n < 0) return std::nullopt;
        out.push_back(*n);
        start = end + 1;
    }
    // switchPet() indexes the first two amounts without a test of its own, so a shorter list must
    // not get through.
    if (out.size() < 2) return std::nullopt;
    return out;
}

// A missing block or entry counts as a balance of 0, so a cost of 0 can still be paid.
int64_t held(const Json& state, const char* block, const char* name) {
    const Json* collection = JsonField::find(state, block);
    return collection ? JsonField::wholeOr(*collection, name, 0) : 0;
}
}  // namespace

TransformAnswers::TransformAnswers(const std::string& configFolder) {
    // Keyed by kind: a stored pet's "id" field is looked up here, not its key in petDB. Of rows
    // sharing an ID the last one stays.
    for (const Json& row : WorldFolder::readTable(configFolder + "pet.json")) _pets[field(row, "ID")] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "petWake.json"))
        _consumed[field(row, "index")] = field(row, "needPetNum");
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = row.value("name", std::string());
        if (name.rfind("mirror_", 0) != 0 || !row.contains("value")) continue;
        // A value stored as a number is dumped to its digits, so both forms are parsed later as
        // the same text.
        _control[name] = row["value"].is_string() ? row["value"].get<std::string>() : row["value"].dump();
    }
}

const std::map<std::string, TransformAnswers::Act>& TransformAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"petSwitchShowData", &TransformAnswers::showData},
                                                    {"petSwitchSwitchPet", &TransformAnswers::switchPet}};
    return acts;
}

void TransformAnswers::registerActs(ActTable& table) const {
    // The entries keep `this`, so this object must outlive the table. `act` is copied by an
    // init-capture because C++17 lambdas cannot capture a structured binding directly.
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) { return (this->*act)(call.params, call.state); });
}

// The factor on each amount of the cost. A pet of kind 1203 with 2 pets fed and awake level 2
// looks up steps 1203001 and 1203002; if those need 1 and 2 pets, the result is 1 + 2 + 3 = 6. A
// step without a row adds nothing, and a plain pet gives 1.
int64_t TransformAnswers::multiplier(const Json& pet) const {
    int64_t fed = 0;
    if (const Json* feeds = JsonField::find(pet, "feeds"))
        if (const Json* pets = JsonField::find(*feeds, "pet"); pets && pets->is_array())
            fed = static_cast<int64_t>(pets->size());
    const Json* awake = JsonField::find(pet, "awake");
    const int64_t level = awake ? field(*awake, "level") : 0;
    int64_t consumed = 0;
    for (int64_t step = 1; step <= level; ++step)
        if (auto it = _consumed.find(field(pet, "id") * 1000 + step); it != _consumed.end()) consumed += it->second;
    return 1 + fed + consumed;
}

// Returns the refusal, or nothing when all checks pass. `out` is filled only at the very end, so
// after a refusal it holds nothing usable. The order of the tests decides which code a request
// with several faults gets.
std::optional<Reply> TransformAnswers::check(const Json& params, const Json& state, Checked& out) const {
    auto sourceID = idParam(params, "PetID");
    auto target = idParam(params, "OpponetID");
    if (!sourceID || !target) return refused();
    const Json* pets = JsonField::find(state, "petDB");
    const Json* pet = pets ? JsonField::find(*pets, std::to_string(*sourceID)) : nullptr;
    if (!pet || !pet->is_object() || !isFree(*pet)) return refused();
    // The two ids differ in meaning: PetID is a key of the role's petDB, while OpponetID is a kind
    // in the pet table, compared with the kind in the source's "id" field.
    auto sourceRow = _pets.find(field(*pet, "id"));
    auto targetRow = _pets.find(*target);
    if (sourceRow == _pets.end() || targetRow == _pets.end()) return refused();
    if (field(targetRow->second, "expItem") != 0 || *target == sourceRow->first) return refused();

    const int64_t quality = field(sourceRow->second, "quality");
    const Json* role = JsonField::find(state, "roleDB");
    const int64_t level = role ? field(*role, "level") : 0;
    // A control row that is missing or not a whole number gives 0, which sets no level
    // requirement.
    auto controlNumber = [&](const std::string& name) {
        auto it = _control.find(name);
        return it == _control.end() ? 0 : JsonField::wholeFromText(it->second).value_or(0);
    };
    const std::string digit = std::to_string(quality);
    // The quality is tested before the level, so controlNumber() is asked only for the rows ending
    // in 1 or 2.
    if (field(sourceRow->second, "expItem") != 0 || (quality != 1 && quality != 2) ||
        level < controlNumber("mirror_level_" + digit))
        return Reply::error("PetSwitch_QualityNone");
    if (field(targetRow->second, "quality") != quality) return Reply::error("PetSwitch_DifftQuality");
    if (field(targetRow->second, "camp") != field(sourceRow->second, "camp") &&
        level < controlNumber("mirror_camp_level_" + digit))
        return Reply::error(quality == 1 ? "PetSwitch_RedAcroessNot" : "PetSwitch_OrengeAcroessNot");

    // A missing or malformed cost row refuses the transform instead of making it free.
    auto costValue = _control.find("mirror_cost_num_" + digit);
    auto cost = costValue == _control.end() ? std::nullopt : amounts(costValue->second);
    if (!cost) return Reply::error("PetSwitch_QualityNone");
    // The row holds the cost for a multiplier of 1: "100;20" at a multiplier of 3 becomes 300 and
    // 60.
    const int64_t times = multiplier(*pet);
    for (auto& amount : *cost) amount *= times;

    out.source = std::to_string(*sourceID);
    // A copy, so the record outlives the erasing of the source in switchPet().
    out.pet = *pet;
    out.target = *target;
    out.cost = *cost;
    return std::nullopt;
}

// Starts from a fresh record of the target kind, so whatever is not copied below has a new pet's
// value. A field the source lacks is skipped rather than written as null.
Json TransformAnswers::becomes(const Json& pet, int64_t kind) const {
    Json made = RoleLedger::newPet(kind);
    for (const char* kept : {"level", "exp", "grade", "evolve", "culture", "potential", "feeds", "skillLvl"})
        if (pet.contains(kept)) made[kept] = pet[kept];
    // The awakening level carries over; the worn awake items stay with the old kind.
    if (const Json* awake = JsonField::find(pet, "awake")) made["awake"]["level"] = field(*awake, "level");
    return made;
}

Reply TransformAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    // Both handlers share one signature, so the chosen member pointer is called the same way
    // whichever it is.
    auto found = acts().find(act);
    // Any other act is taken for the transform itself.
    return (this->*(found == acts().end() ? &TransformAnswers::switchPet : found->second))(params, state);
}

Reply TransformAnswers::showData(const Json& params, Json& state) const {
    Checked checked;
    if (auto refusal = check(params, state, checked)) return *refusal;
    return Reply::success({{"petData", becomes(checked.pet, checked.target)}});
}

Reply TransformAnswers::switchPet(const Json& params, Json& state) const {
    Checked checked;
    if (auto refusal = check(params, state, checked)) return *refusal;
    // Built before anything is spent. The reply and the stored record both come from this one
    // value, so they agree.
    Json made = becomes(checked.pet, checked.target);

    const int64_t diamonds = checked.cost[0], spirit = checked.cost[1];
    // A cost of two numbers asks for no essence: its balance is then not tested, nothing is taken
    // and no entry for it is reported.
    const int64_t essence = checked.cost.size() > 2 ? checked.cost[2] : 0;
    // All three balances are tested before the first is spent; testing each just before spending
    // it could leave a refused role partly charged.
    if (held(state, "roleDB", "diamond") < diamonds) return Reply::error("role_diamond_not_enough");
    if (held(state, "roleDB", "spirit") < spirit) return Reply::error("PetSwitch_SpiritNotEnough");
    const std::string essenceKey = std::to_string(kEssence);
    if (essence > 0 && held(state, "itemDB", essenceKey.c_str()) < essence)
        return Reply::error("PetSwitch_EssenceNotEnough");

    RoleLedger::spendFromRole(state, "diamond", diamonds);
    RoleLedger::spendFromRole(state, "spirit", spirit);
    Json charged = Json::array({{{"objectID", kDiamond}, {"objectCount", diamonds}},
                                {{"objectID", kSpirit}, {"objectCount", spirit}}});
    if (essence > 0) {
        // There is no separate spending call for items here: a negative credit takes the essence
        // out.
        RoleLedger::credit(state, kEssence, -essence);
        charged.push_back({{"objectID", kEssence}, {"objectCount", essence}});
    }
    const int64_t newID = RoleLedger::nextPetId(state);  // before the source goes: never its id again
    state["petDB"].erase(checked.source);
    state["petDB"][std::to_string(newID)] = made;
    return Reply::success({{"newPetID", newID}, {"petData", made}, {"dropdataExtends", charged}});
}

namespace {

// Built during static initialization, as a constant at namespace scope. The table's entries point
// at the instance got from `modules`, so that instance has to stay alive while they are in use.
const ActModules::Module registered("TransformAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<TransformAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
