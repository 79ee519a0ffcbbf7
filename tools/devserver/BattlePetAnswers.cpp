/*
 * Answers four battle-pet acts by editing the role's JSON blocks in place. Both the registered
 * handlers and answer go through answerWith, which prepares the blocks before the chosen member
 * function uses them. A record's formation and ally fields hold 0 when free, and the join acts
 * keep a battle pet from having both set. Each act finishes its checks before its first change to
 * a record or fragment count. The configuration tables are filled in the constructor and only read
 * afterwards.
 */
#include "devserver/BattlePetAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

Reply refused() { return Reply::error("common_game_praram"); }

int64_t field(const Json& record, const char* name) { return JsonField::wholeOr(record, name, 0); }

// Zero and negative ids are turned away here, so 0 stays free to mean "none" in the formation and
// ally fields and in origID.
std::optional<int64_t> idParam(const Json& params, const char* name) {
    const Json value = params.is_object() ? params.value(name, Json()) : Json();
    auto id = JsonField::whole(value);
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// Returns a pointer into the role itself, so a write through it changes the stored record. Null
// covers a block that is not an object, an absent id and an entry that is not an object.
Json* recordOf(Json& role, const char* block, int64_t id) {
    Json& records = role[block];
    if (!records.is_object()) return nullptr;
    auto it = records.find(std::to_string(id));
    return it != records.end() && it->is_object() ? &*it : nullptr;
}

// base_id decides the kind, and animalID stands in when base_id gives no whole number.
int64_t kindOf(const Json& battlePet) { return JsonField::wholeOr(battlePet, "base_id", field(battlePet, "animalID")); }

bool inTeam(const Json& pet) { return field(pet, "formation") > 0 || field(pet, "wait_for_battle") > 0; }
}  // namespace

BattlePetAnswers::BattlePetAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "animal.json"))
        _fragmentNum[field(row, "ID")] = field(row, "fragmentNum");
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        if (row.value("name", std::string()) != "animal_wear_level" || !row.contains("value")) continue;
        // A lone level may be stored as a number rather than text, so its dumped form goes through
        // the same splitting.
        const std::string value = row["value"].is_string() ? row["value"].get<std::string>() : row["value"].dump();
        size_t start = 0;
        while (start <= value.size()) {
            // After the last separator find returns npos, which min cuts to the text's length. For
            // "10;20" the pieces start at 0 and 3, then start becomes 6, past the length of 5, and
            // the loop ends. Pieces that are not whole numbers are skipped.
            const size_t end = std::min(value.find(';', start), value.size());
            if (auto level = JsonField::wholeFromText(value.substr(start, end - start))) _allyLevels.push_back(*level);
            start = end + 1;
        }
    }
}

const std::map<std::string, BattlePetAnswers::Act>& BattlePetAnswers::acts() {
    static const std::map<std::string, Act> acts = {
        {"battlePetjoinFormation", &BattlePetAnswers::joinFormation},
        {"battlePetsummon", &BattlePetAnswers::summon},
        {"battlePetjoinAlly", &BattlePetAnswers::joinAlly},
        {"battlePetleaveAlly", &BattlePetAnswers::leaveAlly}};
    return acts;
}

void BattlePetAnswers::registerActs(ActTable& table) const {
    // The handler keeps this, so the object must outlive every use of the table.
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) { return answerWith(act, call.params, call.state); });
}

Reply BattlePetAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    return answerWith(found == acts().end() ? nullptr : found->second, params, state);
}

Reply BattlePetAnswers::answerWith(Act act, const Json& params, Json& state) const {
    if (!state.is_object()) return refused();
    ensureBlocks(state, {"roleDB", "petDB", "battlePetDB", "battlePetfragmentDB"});
    // summon searches and appends to the album as an array, so it gets that shape before any act
    // runs.
    if (!state["battlePetAlbumDB"].is_array()) state["battlePetAlbumDB"] = Json::array();
    return act ? (this->*act)(params, state) : refused();
}

Reply BattlePetAnswers::joinFormation(const Json& params, Json& role) const {
    auto slot = idParam(params, "slot");
    auto chosen = idParam(params, "battlepetID");
    if (!slot || *slot != kFightingSlot || !chosen) return refused();
    Json* pet = recordOf(role, "battlePetDB", *chosen);
    if (!pet || field(*pet, "ally") > 0) return refused();

    Json reply = {{"battlePetID", *chosen}, {"origID", 0}, {"origData", Json::object()}};
    // Every other holder of the slot is freed, not just the first, and the reply names the last
    // one found. Skipping the chosen pet lets it rejoin its own slot with origID 0.
    for (auto it = role["battlePetDB"].begin(); it != role["battlePetDB"].end(); ++it) {
        auto id = JsonField::wholeFromText(it.key());
        if (!id || *id == *chosen || !it->is_object() || field(*it, "formation") != *slot) continue;
        (*it)["formation"] = 0;
        reply["origID"] = *id;
        // Copied after formation is cleared, so the reply shows the pet as already freed.
        reply["origData"] = *it;
    }
    (*pet)["formation"] = *slot;
    reply["battlePetData"] = *pet;
    return Reply::success(reply);
}

Reply BattlePetAnswers::summon(const Json& params, Json& role) const {
    auto fragmentID = idParam(params, "fragmentID");
    auto num = idParam(params, "num");
    if (!fragmentID || !num) return refused();
    // Fragment 10007 gives kind 7. An id below the offset gives a negative kind, which is refused
    // unless the table has such a row.
    const int64_t kind = *fragmentID - kFragmentOffset;
    auto row = _fragmentNum.find(kind);
    Json& fragments = role["battlePetfragmentDB"];
    const std::string key = std::to_string(*fragmentID);
    if (row == _fragmentNum.end() || !fragments.contains(key)) return refused();
    // A count that is not a whole number is treated as 0. The test below divides instead of
    // multiplying, so a huge num cannot overflow: 25 held at a price of 10 pays for 2, and asking
    // for 3 is refused.
    const int64_t held = JsonField::whole(fragments[key]).value_or(0);
    // A kind without a fragment price is never summoned from fragments.
    if (row->second <= 0 || held / row->second < *num) return Reply::error("battlePet_fragment_not_enough");

    // The product is at most held after the check above. Two pets at 10 from 25 leave 5, while two
    // from 20 leave nothing and the key goes.
    if (held - row->second * *num > 0) fragments[key] = held - row->second * *num;
    else fragments.erase(key);
    // New ids continue from the highest stored one: with keys 3 and 8, the first new pet gets 9.
    // Keys that are not whole numbers count as 0.
    int64_t next = 0;
    for (auto it = role["battlePetDB"].begin(); it != role["battlePetDB"].end(); ++it)
        next = std::max(next, JsonField::wholeFromText(it.key()).value_or(0));
    Json made = Json::array();
    for (int64_t n = 0; n < *num; ++n) {
        const int64_t id = ++next;
        Json record = {{"animalID", kind}, {"base_id", kind}, {"level", 1},   {"exp", 0},
                       {"star", 0},        {"power", 0},      {"formation", 0}, {"ally", 0},
                       {"refine", {{"level", 0}, {"exp", 0}}}};
        role["battlePetDB"][std::to_string(id)] = record;
        // Added after the record is stored, so only the reply's copy carries the id. In the role,
        // the key serves as the id.
        record["battle_pet_id"] = id;
        made.push_back(record);
    }
    Json& album = role["battlePetAlbumDB"];
    if (std::find(album.begin(), album.end(), Json(kind)) == album.end()) album.push_back(kind);
    return Reply::success({{"newbattlePetDataArray", made}, {"battlePetfragmentDB", fragments}});
}

// Each listed level opens one slot, whatever the order of the list. Levels 10, 20 and 30 give a
// role at level 25 two slots.
int64_t BattlePetAnswers::openAllySlots(int64_t level) const {
    return std::count_if(_allyLevels.begin(), _allyLevels.end(), [level](int64_t at) { return at <= level; });
}

Reply BattlePetAnswers::joinAlly(const Json& params, Json& role) const {
    auto chosen = idParam(params, "battlepetID");
    auto petID = idParam(params, "petID");
    if (!chosen || !petID) return refused();
    Json* battlePet = recordOf(role, "battlePetDB", *chosen);
    const Json* pet = recordOf(role, "petDB", *petID);
    // The battle pet must be free on both sides, so moving an ally from one pet to another takes a
    // battlePetleaveAlly first.
    if (!battlePet || !pet || !inTeam(*pet) || field(*battlePet, "formation") > 0 || field(*battlePet, "ally") > 0)
        return refused();

    // One pass counts the worn allies and finds the one this pet already wears. That one is exempt
    // from the kind test because it is about to be freed, so it can be swapped for another of the
    // same kind.
    int64_t worn = 0;
    std::string origKey;
    for (auto it = role["battlePetDB"].begin(); it != role["battlePetDB"].end(); ++it) {
        if (!it->is_object() || field(*it, "ally") <= 0) continue;
        ++worn;
        if (field(*it, "ally") == *petID) origKey = it.key();
        else if (kindOf(*it) == kindOf(*battlePet)) return Reply::error("battlePet_ally_same_kind");
    }
    // A swap leaves the number of worn allies unchanged, so the slot limit applies only when the
    // pet wears none. With two slots open and two worn, a third pet is refused but either wearer
    // may still change its ally.
    if (origKey.empty() && worn >= openAllySlots(field(role["roleDB"], "level")))
        return Reply::error("battlePet_ally_full");

    Json reply = {{"battlePetID", *chosen}, {"origID", 0}, {"origData", Json::object()}};
    if (!origKey.empty()) {
        // The old ally is released only after the last refusal, and its copy in the reply already
        // shows ally as 0.
        Json& orig = role["battlePetDB"][origKey];
        orig["ally"] = 0;
        reply["origID"] = *JsonField::wholeFromText(origKey);
        reply["origData"] = orig;
    }
    (*battlePet)["ally"] = *petID;
    reply["battlePetData"] = *battlePet;
    return Reply::success(reply);
}

Reply BattlePetAnswers::leaveAlly(const Json& params, Json& role) const {
    auto chosen = idParam(params, "battlepetID");
    if (!chosen) return refused();
    Json* battlePet = recordOf(role, "battlePetDB", *chosen);
    // Leaving when no pet wears it is refused rather than answered as a success without effect.
    if (!battlePet || field(*battlePet, "ally") <= 0) return refused();
    (*battlePet)["ally"] = 0;
    return Reply::success({{"battlePetID", *chosen}, {"battlePetData", *battlePet}});
}

namespace {

// Constructed during static initialization, so nothing in this code has to call it. The instance
// from modules is the one whose address the handlers keep.
const ActModules::Module registered("BattlePetAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<BattlePetAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
