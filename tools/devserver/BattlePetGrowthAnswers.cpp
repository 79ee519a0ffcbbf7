/*
 * Raises a battle pet's level, refine level or star by spending items, fragments and gold held in
 * the role's JSON blocks. The constructor loads cost tables keyed by the level being reached, and
 * the acts pick a cost column by the pet's quality. answerWith prepares the blocks before an act
 * runs, and the helpers index them on that basis. upgrade and star put the gold payment after
 * their other checks and before they touch items or fragments. Experience left after a step stays
 * on the pet until the table's top, where it is dropped.
 */
#include "devserver/BattlePetGrowthAnswers.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// These are the only item ids refine accepts, and one other id in the request refuses it.
constexpr int64_t kStones[] = {45134, 45133, 45132};

Reply refused() { return Reply::error("common_game_praram"); }

int64_t field(const Json& record, const char* name) { return JsonField::wholeOr(record, name, 0); }

std::optional<int64_t> idParam(const Json& params, const char* name) {
    auto id = JsonField::whole(params.is_object() ? params.value(name, Json()) : Json());
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// An item is stored either as a bare number or as an object with num or count, and num is read
// first. The role is const here, so itemDB must already exist: indexing a const object by a
// missing key is undefined.
int64_t itemCount(const Json& role, int64_t item) {
    const Json& items = role["itemDB"];
    auto it = items.find(std::to_string(item));
    if (it == items.end()) return 0;
    if (it->is_object()) return JsonField::wholeOr(*it, "num", JsonField::wholeOr(*it, "count", 0));
    return JsonField::whole(*it).value_or(0);
}

// Writes back in the form the entry already has. Nothing here stops the count going below zero, so
// callers compare it with itemCount first. An item used up stays in the block with 0.
void takeItem(Json& role, int64_t item, int64_t count) {
    Json& slot = role["itemDB"][std::to_string(item)];
    const int64_t left = itemCount(role, item) - count;
    if (slot.is_object())
        slot[slot.contains("count") ? "count" : "num"] = left;
    else
        slot = left;
}

// Indexes a table by one column and raises top to the largest key seen, never lowering the value
// passed in. When two rows share a key, the later one wins.
std::map<int64_t, Json> rowsBy(const std::string& path, const char* key, int64_t& top) {
    std::map<int64_t, Json> rows;
    for (const Json& row : WorldFolder::readTable(path)) {
        const int64_t at = field(row, key);
        rows[at] = row;
        top = std::max(top, at);
    }
    return rows;
}

// A missing row or column reads as 0, which the callers take as no requirement or no cost.
int64_t column(const std::map<int64_t, Json>& rows, int64_t key, const std::string& name) {
    auto it = rows.find(key);
    return it == rows.end() ? 0 : JsonField::wholeOr(it->second, name, 0);
}

// Returns a reference into the pet, so writes to it land in the stored record. A pet without a
// refine object gets one at level 0 with no exp.
Json& refineOf(Json& pet) {
    if (!pet["refine"].is_object()) pet["refine"] = {{"level", 0}, {"exp", 0}};
    return pet["refine"];
}
}  // namespace

BattlePetGrowthAnswers::BattlePetGrowthAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "animal.json")) _quality[field(row, "ID")] = field(row, "quality");
    // Each call also sets the matching top, which the acts use as the ceiling for that kind of
    // growth.
    _levels = rowsBy(configFolder + "animalLevel.json", "level", _topLevel);
    _refines = rowsBy(configFolder + "animalRefineLevel.json", "refineLevel", _topRefine);
    _stars = rowsBy(configFolder + "animalStar.json", "level", _topStar);
    for (const Json& row : WorldFolder::readTable(configFolder + "item.json")) {
        _itemExp[field(row, "ID")] = field(row, "effect");
        _itemQuality[field(row, "ID")] = field(row, "quality");
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = row.value("name", std::string());
        if (!row.contains("value")) continue;
        // The value may be a number or text, and dumping the number lets both be read as text.
        const std::string value = row["value"].is_string() ? row["value"].get<std::string>() : row["value"].dump();
        if (name == "animal_upgrade_coin") _coin = static_cast<double>(JsonField::wholeFromText(value).value_or(0));
        if (name != "animal_level_obj_id") continue;
        size_t start = 0;
        while (start <= value.size()) {
            // The last piece has no separator after it, so npos is cut to the text's length and
            // the next start falls beyond it, ending the loop. The order of the ids is kept, since
            // upgrade uses it to break ties.
            const size_t end = std::min(value.find(';', start), value.size());
            if (auto id = JsonField::wholeFromText(value.substr(start, end - start))) _expItems.push_back(*id);
            start = end + 1;
        }
    }
}

const std::map<std::string, BattlePetGrowthAnswers::Act>& BattlePetGrowthAnswers::acts() {
    static const std::map<std::string, Act> acts = {
        {"battlePetupgrade", &BattlePetGrowthAnswers::upgrade},
        {"battlePetrefine", &BattlePetGrowthAnswers::refine},
        {"battlePetstar", &BattlePetGrowthAnswers::star}};
    return acts;
}

void BattlePetGrowthAnswers::registerActs(ActTable& table) const {
    // The handlers hold this, so the object has to live as long as the table can call them.
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) { return answerWith(act, call.params, call.state); });
}

Reply BattlePetGrowthAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    // An unknown name becomes a null act, which answerWith refuses after the same preparation as a
    // known one.
    return answerWith(found == acts().end() ? nullptr : found->second, params, state);
}

Reply BattlePetGrowthAnswers::answerWith(Act act, const Json& params, Json& state) const {
    if (!state.is_object()) return refused();
    ensureBlocks(state, {"roleDB", "battlePetDB", "battlePetfragmentDB", "itemDB"});
    return act ? (this->*act)(params, state) : refused();
}

// The result is used as a column suffix, so quality 3 reads needExp3. A kind missing from the
// table gives 0.
int64_t BattlePetGrowthAnswers::qualityOf(const Json& pet) const {
    auto it = _quality.find(JsonField::wholeOr(pet, "base_id", field(pet, "animalID")));
    return it == _quality.end() ? 0 : it->second;
}

// Sums the cost of each level above the current one and subtracts the exp already held. At level 3
// with 20 exp, where level 4 costs 100 and level 5 costs 150, reaching 5 needs 250 - 20 = 230.
int64_t BattlePetGrowthAnswers::levelNeed(const Json& pet, int64_t target) const {
    if (target > _topLevel) return 0;
    const std::string name = "needExp" + std::to_string(qualityOf(pet));
    int64_t sum = 0;
    for (int64_t level = field(pet, "level") + 1; level <= target; ++level) sum += column(_levels, level, name);
    return sum - field(pet, "exp");
}

// Spends held exp level by level until the next one is too dear or cap is reached. A pet at level
// 3 with 20 exp that gains 230 holds 250, pays 100 for level 4 and 150 for level 5, and ends with
// 0. When cap is below the table's top, the rest stays as exp.
void BattlePetGrowthAnswers::addExp(Json& pet, int64_t exp, int64_t cap) const {
    const std::string name = "needExp" + std::to_string(qualityOf(pet));
    int64_t level = field(pet, "level");
    int64_t held = field(pet, "exp") + exp;
    while (level < cap) {
        const int64_t need = column(_levels, level + 1, name);
        if (held < need) break;
        held -= need;
        ++level;
    }
    // The table's top keeps no exp: nothing lies beyond it.
    if (level >= _topLevel) held = 0;
    pet["level"] = level;
    pet["exp"] = held;
}

Reply BattlePetGrowthAnswers::upgrade(const Json& params, Json& role) const {
    auto target = idParam(params, "targetID");
    if (!target) return refused();
    auto pets = role["battlePetDB"].find(std::to_string(*target));
    if (pets == role["battlePetDB"].end() || !pets->is_object()) return refused();
    Json& pet = *pets;
    // A battle pet may not outgrow its role, nor the last row of the level table.
    const int64_t cap = std::min(field(role["roleDB"], "level"), _topLevel);
    if (field(pet, "level") >= cap) return Reply::error("battlePet_level_limit");

    std::map<int64_t, int64_t> spent;  // item -> units, in the order the reply lists them
    std::vector<int64_t> order;
    auto spend = [&](int64_t id) {
        // The old count is tested before the increment, so an item enters order only on its first
        // unit.
        if (spent[id]++ == 0) order.push_back(id);
    };
    int64_t exp = 0;
    // A missing oneKey means 0, the hand-picked list, and a value that is not a whole number
    // becomes -1 and is refused. Reading params directly works here because idParam has already
    // turned away anything but an object.
    const int64_t oneKey = JsonField::whole(params.value("oneKey", Json(0))).value_or(-1);
    if (oneKey == 0) {
        const Json others = params.value("others", Json());
        if (!others.is_array() || others.empty()) return refused();
        // Each entry stands for one unit, so an id listed twice spends two.
        for (const Json& entry : others) {
            auto id = JsonField::whole(entry);
            if (!id || std::find(_expItems.begin(), _expItems.end(), *id) == _expItems.end()) return refused();
            spend(*id);
            exp += _itemExp.count(*id) ? _itemExp.at(*id) : 0;
        }
        // Stock is compared with the totals after the whole list is read, because a repeated id
        // could pass a test made entry by entry.
        for (const auto& [id, units] : spent)
            if (itemCount(role, id) < units) return Reply::error("item_not_enough");
    } else if (oneKey == 1) {
        auto levels = idParam(params, "addlevel");
        if (!levels) return refused();
        if (field(pet, "level") + *levels > cap) return Reply::error("battlePet_level_limit");
        // The check above keeps the target within cap, and so within the level table.
        const int64_t need = levelNeed(pet, field(pet, "level") + *levels);
        // The cheapest quality first; equal qualities in the control's order.
        std::vector<int64_t> byQuality = _expItems;
        std::stable_sort(byQuality.begin(), byQuality.end(), [this](int64_t a, int64_t b) {
            auto q = [this](int64_t id) { return _itemQuality.count(id) ? _itemQuality.at(id) : 0; };
            return q(a) < q(b);
        });
        for (int64_t id : byQuality) {
            const int64_t each = _itemExp.count(id) ? _itemExp.at(id) : 0;
            // An item worth no exp would be used up without bringing the goal closer.
            if (each <= 0) continue;
            // Whole units are spent until the need is met, so the last may overshoot. For a need
            // of 230, two units of 100 and then one of 500 give 700. The surplus goes to addExp,
            // which can lift the pet past the levels asked for, up to cap.
            for (int64_t held = itemCount(role, id); held > 0 && exp < need; --held) {
                spend(id);
                exp += each;
            }
        }
        if (exp < need) return Reply::error("item_not_enough");
    } else {
        return refused();
    }

    // The price follows the exp gained, surplus included, and is rounded down: 333 exp at a rate
    // of 5000 costs 166.
    const auto gold = static_cast<int64_t>(std::floor(static_cast<double>(exp) * _coin / 10000));
    // The last refusal comes here, before any item is taken, so a role short of gold keeps its
    // items.
    if (!RoleLedger::spendFromRole(role, "gold", gold)) return Reply::error("role_gold_not_enough");
    Json lines = Json::array();
    for (int64_t id : order) {
        takeItem(role, id, spent[id]);
        lines.push_back({{"objectID", id}, {"objectCount", spent[id]}});
    }
    addExp(pet, exp, cap);
    return Reply::success({{"targetID", *target}, {"targetData", pet}, {"others", lines}, {"goldExpend", gold}});
}

Reply BattlePetGrowthAnswers::refine(const Json& params, Json& role) const {
    auto target = idParam(params, "targetID");
    const Json items = params.is_object() ? params.value("item", Json()) : Json();
    if (!target || !items.is_object() || items.empty()) return refused();
    auto pets = role["battlePetDB"].find(std::to_string(*target));
    if (pets == role["battlePetDB"].end() || !pets->is_object()) return refused();
    Json& pet = *pets;
    Json& state = refineOf(pet);
    int64_t level = field(state, "level");
    // The first step's level requirement is tested up front, so stones are not accepted when no
    // refine level could be gained.
    if (level >= _topRefine || field(pet, "level") < column(_refines, level + 1, "needLevel"))
        return Reply::error("battlePet_refine_limit");

    Json extends = Json::object();
    int64_t exp = 0;
    for (auto it = items.begin(); it != items.end(); ++it) {
        auto id = JsonField::wholeFromText(it.key());
        auto count = JsonField::whole(it.value());
        if (!id || !count || *count < 0 || std::find(std::begin(kStones), std::end(kStones), *id) == std::end(kStones))
            return refused();
        // Zero counts are passed over and stay out of extends, which lets the empty test after the
        // loop refuse a request made only of zeros.
        if (*count == 0) continue;
        if (itemCount(role, *id) < *count) return Reply::error("item_not_enough");
        takeItem(role, *id, *count);
        extends[it.key()] = *count;
        exp += *count * (_itemExp.count(*id) ? _itemExp.at(*id) : 0);
    }
    if (extends.empty()) return refused();

    const std::string name = "refineExp" + std::to_string(qualityOf(pet));
    int64_t held = field(state, "exp") + exp;
    // The pet's own level is tested again for each step, so it can stop the climb while exp
    // remains. With 90 held and costs of 40 and then 60, one level is gained and 50 stays.
    while (level < _topRefine && field(pet, "level") >= column(_refines, level + 1, "needLevel")) {
        const int64_t need = column(_refines, level + 1, name);
        if (held < need) break;
        held -= need;
        ++level;
    }
    if (level >= _topRefine) held = 0;
    // state refers into the pet, so the targetData copied below already has the new values.
    state["level"] = level;
    state["exp"] = held;
    return Reply::success({{"targetID", *target}, {"targetData", pet}, {"extends", extends}});
}

Reply BattlePetGrowthAnswers::star(const Json& params, Json& role) const {
    auto target = idParam(params, "targetID");
    if (!target) return refused();
    auto pets = role["battlePetDB"].find(std::to_string(*target));
    if (pets == role["battlePetDB"].end() || !pets->is_object()) return refused();
    Json& pet = *pets;
    // One request raises the pet by a single star.
    const int64_t next = field(pet, "star") + 1;
    if (next > _topStar || field(pet, "level") < column(_stars, next, "needLevel"))
        return Reply::error("battlePet_star_limit");
    const std::string q = std::to_string(qualityOf(pet));
    // All three costs come from the row of the star being reached. For quality 2 they are
    // needObj2, needFragment2 and needCoin2.
    const int64_t energy = column(_stars, next, "needObj" + q);
    const int64_t fragments = column(_stars, next, "needFragment" + q);
    const int64_t coin = column(_stars, next, "needCoin" + q);
    if (itemCount(role, kStarEnergy) < energy) return Reply::error("item_not_enough");
    // Fragments are keyed by kind plus the offset, so the pet pays with fragments of its own kind.
    const std::string fragmentKey = std::to_string(JsonField::wholeOr(pet, "base_id", field(pet, "animalID")) + kFragmentOffset);
    Json& held = role["battlePetfragmentDB"];
    const int64_t fragmentsHeld = held.contains(fragmentKey) ? JsonField::whole(held[fragmentKey]).value_or(0) : 0;
    if (fragmentsHeld < fragments) return Reply::error("battlePet_fragment_not_enough");
    // Gold is paid only once the energy and fragments are known to suffice, as no later step can
    // refuse.
    if (!RoleLedger::spendFromRole(role, "gold", coin)) return Reply::error("role_gold_not_enough");

    Json extends = Json::object();
    // Costs of 0 are skipped, which keeps them out of extends and avoids creating an empty item
    // entry.
    if (energy > 0) {
        takeItem(role, kStarEnergy, energy);
        extends[std::to_string(kStarEnergy)] = energy;
    }
    if (fragments > 0) {
        // A fragment count that reaches 0 loses its key, while a used-up item keeps its entry.
        if (fragmentsHeld - fragments > 0) held[fragmentKey] = fragmentsHeld - fragments;
        else held.erase(fragmentKey);
        extends[fragmentKey] = fragments;
    }
    // The gold has already been paid, and this only reports it under its object id.
    if (coin > 0) extends[std::to_string(kGold)] = coin;
    pet["star"] = next;
    return Reply::success({{"targetID", *target}, {"targetData", pet}, {"extends", extends}});
}

namespace {

// Runs its registration through the shared module list, and the instance taken from modules is the
// one the handlers point to.
const ActModules::Module registered("BattlePetGrowthAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<BattlePetGrowthAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
