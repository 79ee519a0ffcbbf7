/*
 * Prices and carries out the sale, breakdown and rebirth of a role's pets, equipment and relics,
 * using config tables loaded in the constructor. A request comes in through the act table or
 * answer, is matched to a handler in acts, and passes answerWith, which checks the stored state
 * first. The handlers check and price everything before they change the role, so a refusal leaves
 * records and balances as they were. They share that role JSON, while the price tables stay fixed
 * after construction.
 */
#include "devserver/SaleAnswers.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// Pets of this quality sell for their row's flat sellGold. It also picks the needExp column for a
// pet whose row is missing.
constexpr int64_t kLowestQuality = 6;
constexpr int64_t kGearGoldWithoutRow = 100;

Reply refused() { return Reply::error("common_game_praram"); }

// ID wins over id. Rows with neither get 0 and would overwrite one another in the maps.
int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }

// Records are keyed by the id as text, so 42 is found under "42". The pointer leads into the role
// itself: writing through it changes the stored state, and it dangles once that record is erased.
Json* recordOf(Json& role, const char* collection, int64_t id) {
    if (!role.contains(collection) || !role[collection].is_object()) return nullptr;
    auto it = role[collection].find(std::to_string(id));
    return it != role[collection].end() && it->is_object() ? &*it : nullptr;
}

// The ids of a list: nothing when it is no list, is empty or too long, or an entry is no
// id or comes twice.
std::optional<std::vector<int64_t>> idList(const Json& value) {
    if (!value.is_array() || value.empty() || value.size() > SaleAnswers::kMostAtOnce) return std::nullopt;
    std::vector<int64_t> ids;
    std::set<int64_t> seen;
    for (const Json& entry : value) {
        auto id = JsonField::whole(entry);
        // insert tells whether the id was new. The callers add a price per entry, so an id listed
        // twice would be paid for twice but erased once.
        if (!id || *id <= 0 || !seen.insert(*id).second) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

std::optional<int64_t> idParam(const Json& params, const char* name) {
    auto id = JsonField::whole(params.value(name, Json()));
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// 0 preview, 1 perform; nothing for anything else.
std::optional<bool> performs(const Json& params) {
    auto type = JsonField::whole(params.value("type", Json()));
    if (!type || (*type != 0 && *type != 1)) return std::nullopt;
    // A preview holds false, which is still a present value. Callers must test the optional for
    // validity first and then dereference it for the choice.
    return *type == 1;
}

int64_t field(const Json& record, const char* name) { return JsonField::wholeOr(record, name, 0); }

// A currency the role lacks starts from 0. Rebirths pass a negative amount to charge diamonds, and
// nothing here stops the balance going below zero, so callers check it first.
void credit(Json& role, const char* currency, int64_t amount) {
    Json& roleDB = role["roleDB"];
    roleDB[currency] = field(roleDB, currency) + amount;
}

// A pet raised in any way; a rebirth of one at its starting state gives nothing back.
bool isTouched(const Json& pet) {
    if (field(pet, "level") > 1 || field(pet, "exp") > 0 || field(pet, "grade") > 0) return true;
    if (pet.contains("potential") && field(pet["potential"], "level") > 1) return true;
    // The first number of an entry's array decides: [3, 0] counts as raised, [0, 5] does not.
    // Entries that are no array are passed over.
    if (pet.contains("culture") && pet["culture"].is_object())
        for (const auto& [name, pair] : pet["culture"].items())
            if (pair.is_array() && !pair.empty() && JsonField::number(pair[0]).value_or(0) > 0) return true;
    return false;
}

bool isFree(const Json& pet) { return field(pet, "formation") == 0 && field(pet, "ally") == 0 && field(pet, "wait_for_battle") == 0; }

}  // namespace

SaleAnswers::SaleAnswers(const std::string& configFolder) {
    // The folder is joined to the file name as plain text, so it must end in a separator. Of rows
    // sharing an ID, the last wins.
    for (const Json& row : WorldFolder::readTable(configFolder + "pet.json")) _pets[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "petLevel.json"))
        _levels[JsonField::wholeOr(row, "level", rowID(row))] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "equip.json"))
        _equipGold[rowID(row)] = JsonField::wholeOr(row, "sellGold", kGearGoldWithoutRow);
    for (const Json& row : WorldFolder::readTable(configFolder + "holy.json")) {
        _holyGold[rowID(row)] = JsonField::wholeOr(row, "sellGold", kGearGoldWithoutRow);
        _holyQuality[rowID(row)] = JsonField::wholeOr(row, "quality", 0);
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "holyLevel.json")) _holyLevels[rowID(row)] = row;
}

const std::map<std::string, SaleAnswers::Act>& SaleAnswers::acts() {
    using S = SaleAnswers;
    // Built once and shared by all instances, so the handlers take the SaleAnswers as an argument.
    // The three sales differ only in list parameter and collection.
    static const std::map<std::string, Act> acts = {
        {"petSale",
         [](const S& sale, const Json& params, Json& role) { return sale.sell(params, role, "pets", "petDB"); }},
        {"equipSale",
         [](const S& sale, const Json& params, Json& role) { return sale.sell(params, role, "equips", "equipDB"); }},
        {"holySale",
         [](const S& sale, const Json& params, Json& role) { return sale.sell(params, role, "holys", "holyDB"); }},
        {"decompose",
         [](const S& sale, const Json& params, Json& role) { return sale.decompose(params, role, false); }},
        {"equipDecompose",
         [](const S& sale, const Json& params, Json& role) { return sale.decompose(params, role, true); }},
        {"petReborn", [](const S& sale, const Json& params, Json& role) { return sale.petReborn(params, role); }},
        {"equipReborn", [](const S& sale, const Json& params, Json& role) { return sale.equipReborn(params, role); }},
        {"holyReborn", [](const S& sale, const Json& params, Json& role) { return sale.holyReborn(params, role); }}};
    return acts;
}

void SaleAnswers::registerActs(ActTable& table) const {
    // Each handler keeps this pointer and its own copy of the act, so this object must outlive the
    // table.
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) {
            if (auto reply = answerWith(act, call.params, call.state)) return *reply;
            return call.answerCanned();
        });
}

std::optional<Reply> SaleAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return std::nullopt;
    return answerWith(found->second, params, state);
}

std::optional<Reply> SaleAnswers::answerWith(const Act& act, const Json& params, Json& state) const {
    // Tested before ensureBlocks runs, so a state turned away here stays exactly as it came. An
    // empty petDB still passes.
    if (!state.is_object() || !state.contains("petDB") || !state["petDB"].is_object()) return std::nullopt;
    ensureBlocks(state, {"roleDB", "petDB", "equipDB", "holyDB"});
    return act(*this, params, state);
}

int64_t SaleAnswers::levelsGold(const Json& pet) const {
    auto row = _pets.find(field(pet, "id"));
    // The fallback matters when petReborn calls this directly; petGold has already returned 0 for
    // a pet without a row.
    const int64_t quality = row == _pets.end() ? kLowestQuality : field(row->second, "quality");
    const std::string column = "needExp" + std::to_string(quality);
    int64_t sum = 0;
    // The current level is included. With needExp 10, 20 and 30 for levels 1 to 3, a level 3 pet
    // with 5 exp gives 10 + 20 + 30 + 5 = 65.
    for (const auto& [level, levelRow] : _levels)
        if (level >= 1 && level <= field(pet, "level")) sum += field(levelRow, column.c_str());
    return sum + field(pet, "exp");
}

int64_t SaleAnswers::petGold(const Json& pet) const {
    auto row = _pets.find(field(pet, "id"));
    if (row == _pets.end()) return 0;
    const int64_t base = field(row->second, "sellGold");
    return field(row->second, "quality") == kLowestQuality ? base : base + levelsGold(pet);
}

int64_t SaleAnswers::gearGold(const Json& record, bool relic) const {
    const auto& table = relic ? _holyGold : _equipGold;
    auto it = table.find(field(record, "id"));
    int64_t gold = it == table.end() ? kGearGoldWithoutRow : it->second;
    // What was put into it comes back: a piece's fed gold, a relic's experience.
    if (!relic) {
        if (const Json* feeds = JsonField::find(record, "feeds"); feeds && feeds->is_object()) gold += field(*feeds, "gold");
        return gold;
    }
    auto quality = _holyQuality.find(field(record, "id"));
    const std::string column = "needExp" + std::to_string(quality == _holyQuality.end() ? 0 : quality->second);
    // The step from level to level + 1 is priced by row level + 1, so enhance 3 adds rows 2 and 3.
    // With 30 and 50 there, a base of 100 and 7 exp, the result is 187. A gap in the table ends
    // the sum.
    for (int64_t level = 1; level < field(record, "enhance"); ++level) {
        auto row = _holyLevels.find(level + 1);
        if (row == _holyLevels.end()) break;
        gold += field(row->second, column.c_str());
    }
    return gold + field(record, "exp");
}

Reply SaleAnswers::sell(const Json& params, Json& role, const char* listField, const char* collection) const {
    auto ids = idList(params.value(listField, Json()));
    if (!ids) return refused();
    const bool pets = std::string(collection) == "petDB";
    int64_t gold = 0;
    // This pass checks and prices without changing anything; erasing waits for the second loop. If
    // the third of five ids is refused, the first two are still there.
    for (int64_t id : *ids) {
        Json* record = recordOf(role, collection, id);
        if (!record) return refused();
        if (pets && (field(*record, "formation") > 0 || field(*record, "ally") > 0)) return refused();
        if (!pets && field(*record, "owner") > 0) return refused();
        gold += pets ? petGold(*record) : gearGold(*record, std::string(collection) == "holyDB");
    }
    for (int64_t id : *ids) role[collection].erase(std::to_string(id));
    credit(role, "gold", gold);
    return Reply::success({{listField, *ids}, {"goldTotal", gold}});
}

Reply SaleAnswers::decompose(const Json& params, Json& role, bool equipment) const {
    auto perform = performs(params);
    const char* listField = equipment ? "equips" : "pets";
    const char* collection = equipment ? "equipDB" : "petDB";
    auto ids = idList(params.value(listField, Json()));
    if (!perform || !ids) return refused();
    int64_t gold = 0;
    for (int64_t id : *ids) {
        Json* record = recordOf(role, collection, id);
        if (!record) return refused();
        if (equipment ? field(*record, "owner") > 0 : !isFree(*record)) return refused();
        gold += equipment ? gearGold(*record, false) : petGold(*record);
    }
    const int64_t count = static_cast<int64_t>(ids->size());
    // Filled the same way for preview and perform, so both report equal amounts: 30 spirit for
    // three pets, 20 titan for four pieces.
    Json answer = {{listField, *ids}, {"gold", gold}, {"item", Json::object()}};
    if (equipment) {
        answer["titan"] = kTitanPerPiece * count;
    } else {
        answer["spirit"] = kSpiritPerPet * count;
        answer["starCoin"] = 0;
        answer["expPet"] = Json::object();
    }
    if (*perform) {
        for (int64_t id : *ids) role[collection].erase(std::to_string(id));
        credit(role, "gold", gold);
        credit(role, equipment ? "titan" : "spirit", equipment ? kTitanPerPiece * count : kSpiritPerPet * count);
    }
    return Reply::success(answer);
}

Reply SaleAnswers::petReborn(const Json& params, Json& role) const {
    auto perform = performs(params);
    auto id = idParam(params, "petID");
    Json* pet = id ? recordOf(role, "petDB", *id) : nullptr;
    if (!perform || !pet || field(*pet, "formation") > 0 || field(*pet, "ally") > 0 || !isTouched(*pet)) return refused();
    // Checked for a preview too: a role with 49 diamonds gets this error even with type 0.
    if (field(role["roleDB"], "diamond") < kPetRebornDiamonds) return Reply::error("role_diamond_not_enough");
    Json reborn = *pet;
    reborn["level"] = 1;
    reborn["exp"] = 0;
    reborn["grade"] = 0;
    // Priced from the pet as it stands, before reborn replaces it and the levels are lost.
    // sellGold is not included, as the pet stays with the role.
    const int64_t gold = levelsGold(*pet);
    const Json answer = {{"petArr", {{std::to_string(*id), reborn}}},
                         {"itemArr", Json::object()},
                         {"gold", gold},
                         {"diamondExpend", kPetRebornDiamonds}};
    if (*perform) {
        *pet = reborn;
        credit(role, "gold", gold);
        credit(role, "diamond", -kPetRebornDiamonds);
    }
    return Reply::success(answer);
}

Reply SaleAnswers::equipReborn(const Json& params, Json& role) const {
    auto perform = performs(params);
    auto id = idParam(params, "equipID");
    Json* piece = id ? recordOf(role, "equipDB", *id) : nullptr;
    if (!perform || !piece || field(*piece, "owner") > 0 || (field(*piece, "enhance") <= 1 && field(*piece, "refine") == 0))
        return refused();
    if (field(role["roleDB"], "diamond") < kEquipRebornDiamonds) return Reply::error("role_diamond_not_enough");
    // The factor is the number of enhance steps above 1, but at least 1, so a piece that was
    // refined and never enhanced still returns its gold. A gearGold of 240 at enhance 4 gives 240
    // * 3 = 720.
    const int64_t gold = gearGold(*piece, false) * std::max<int64_t>(1, field(*piece, "enhance") - 1);
    // Has to be built before the erase below, because piece points at the record that is removed
    // and its configuration id is read here.
    const Json answer = {{"equipID", *id},
                         {"diamondExpend", kEquipRebornDiamonds},
                         {"gold", gold},
                         {"titan", 0},
                         {"item", {{std::to_string(field(*piece, "id")), 1}}}};
    if (*perform) {
        role["equipDB"].erase(std::to_string(*id));
        credit(role, "gold", gold);
        credit(role, "diamond", -kEquipRebornDiamonds);
    }
    return Reply::success(answer);
}

Reply SaleAnswers::holyReborn(const Json& params, Json& role) const {
    auto perform = performs(params);
    auto id = idParam(params, "holyID");
    Json* relic = id ? recordOf(role, "holyDB", *id) : nullptr;
    if (!perform || !relic || field(*relic, "owner") > 0 || (field(*relic, "enhance") <= 1 && field(*relic, "refine") == 0))
        return refused();
    if (field(role["roleDB"], "diamond") < kHolyRebornDiamonds) return Reply::error("role_diamond_not_enough");
    Json reborn = *relic;
    reborn["enhance"] = 1;
    reborn["refine"] = 0;
    reborn["exp"] = 0;
    // Read from relic, not from reborn, whose enhance and exp are already reset; it must also come
    // before relic is overwritten.
    const int64_t gold = gearGold(*relic, true) * std::max<int64_t>(1, field(*relic, "enhance") - 1);
    const Json answer = {{"holyArr", {{std::to_string(*id), reborn}}},
                         {"gold", gold},
                         {"itemArr", Json::object()},
                         {"diamondExpend", kHolyRebornDiamonds}};
    if (*perform) {
        *relic = reborn;
        credit(role, "gold", gold);
        credit(role, "diamond", -kHolyRebornDiamonds);
    }
    return Reply::success(answer);
}

namespace {

// Constructed during static initialisation. The callback fetches the SaleAnswers instance from
// modules and lets it add its acts.
const ActModules::Module registered("SaleAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<SaleAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
