/*
 * Models a battle pet as its `animal` row plus the server's record of it, and works out
 * attributes, team effects, skills and upgrade costs from the two. The getters read the JSON
 * record at each call, so a new record takes effect at once. Optional star, level and refine
 * arguments stand in for the held values, which gives the figures of another stage without
 * changing the pet. Changes made through the setters bump the model revision.
 */
#include "data/BattlePet.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "managers/BattlePetManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

// Until a record arrives the pet stands at level 1 with star 0 and refine level 0, so its
// attributes can already be worked out from the tables.
BattlePet::BattlePet(int64_t animalID) {
    *_myData = {{"battle_pet_id", -1}, {"base_id", animalID}, {"role_id", 0},   {"level", 1},
                {"exp", 0},            {"star", 0},           {"refine", {{"level", 0}, {"exp", 0}}},
                {"formation", 0},      {"ally", 0},           {"power", 0},     {"skill_id", 0},
                {"feeds", Json::array()}};
    takeBase("animal", animalID);
}

// The record replaces the whole state, defaults included: a `level` it lacks then reads as 0, not
// 1. The configuration row is not taken again, so the record has to be of the same `base_id` as
// the pet.
void BattlePet::setData(const Json& record) {
    *_myData = record;
    ModelRevision::bump();
}

int64_t BattlePet::getID() const { return JsonField::wholeOr(*_myData, "battle_pet_id", 0); }
void BattlePet::setID(int64_t id) {
    (*_myData)["battle_pet_id"] = id;
    ModelRevision::bump();
}
void BattlePet::setToPetID(int64_t petID) {
    (*_myData)["ally"] = petID;
    ModelRevision::bump();
}
int64_t BattlePet::getToPetID() const { return JsonField::wholeOr(*_myData, "ally", 0); }
int64_t BattlePet::getFormation() const { return JsonField::wholeOr(*_myData, "formation", 0); }
int64_t BattlePet::getBaseID() const { return JsonField::wholeOr(*_myData, "base_id", 0); }
int64_t BattlePet::getPower() const { return JsonField::wholeOr(*_myData, "power", 0); }
int64_t BattlePet::getLevel() const { return JsonField::wholeOr(*_myData, "level", 0); }
int64_t BattlePet::getStar() const { return JsonField::wholeOr(*_myData, "star", 0); }

int64_t BattlePet::getRefineLevel() const {
    const Json* refine = JsonField::find(*_myData, "refine");
    return refine ? JsonField::wholeOr(*refine, "level", 0) : 0;
}

namespace {
// Gives a pointer to the table's row, not a copy; the callers here read from it within the same
// call and do not keep it.
const Json* rowOf(const char* table, int64_t key) {
    return g_clientDB ? g_clientDB->table(table).findById(key) : nullptr;
}

int64_t floorWhole(double value) {
    // Casting a double outside the range of int64_t is undefined behaviour, so infinite, NaN and
    // over-large values become 0 before the cast.
    if (!std::isfinite(value) || std::fabs(value) > double(JsonField::kLargestWhole)) return 0;
    return static_cast<int64_t>(std::floor(value));
}
}  // namespace

std::array<int64_t, 4> BattlePet::getBaseAttr(std::optional<int64_t> level, std::optional<int64_t> star,
                                              std::optional<int64_t> refineLevel) const {
    const Json* starRow = rowOf("animalstar", star.value_or(getStar()));
    const Json* refineRow = rowOf("animalrefinelevel", refineLevel.value_or(getRefineLevel()));
    // The rates are held in ten-thousandths. Without a star row both are 0 and so are all four
    // attributes; without a refine row the factor `add` is 1 and changes nothing.
    double rate = JsonField::numberOr(starRow, "attrRate", 0) / 10000;
    double growRate = JsonField::numberOr(starRow, "attrGrowRate", 0) / 10000;
    double add = 1 + JsonField::numberOr(refineRow, "attrAdd", 0) / 10000;
    double L = static_cast<double>(level.value_or(getLevel()));
    // The order of these pairs is the order of the result: attack, hp, defence, speDefence.
    const std::pair<const char*, const char*> stats[] = {
        {"attack", "attGrow"}, {"hp", "hpGrow"}, {"defence", "defGrow"}, {"speDefence", "speDefGrow"}};
    std::array<int64_t, 4> result{};
    for (size_t i = 0; i < 4; ++i) {
        double stat = JsonField::numberOr(_base.get(), stats[i].first, 0);
        double grow = JsonField::numberOr(_base.get(), stats[i].second, 0);
        // Growth counts from level 2 on. With stat 200, attrRate 15000, grow 10, attrGrowRate
        // 10000, level 11 and attrAdd 5000 this is (200 * 1.5 + 10 * 10 * 1) * 1.5 = 600. Rounding
        // down comes last, so fractions are not lost on the way.
        result[i] = floorWhole((stat * rate + (L - 1) * grow * growRate) * add);
    }
    return result;
}

// An animal ID of 110003 leaves 3; refine level 5 then gives "305" and level 12 gives "312". The
// keys of different animals stay apart while the refine level is between 0 and 99.
int64_t BattlePet::getTeamKey(std::optional<int64_t> refineLevel) const {
    int64_t animal = JsonField::wholeOr(_base.get(), "ID", 0) % 10000;
    int64_t refine = refineLevel.value_or(getRefineLevel());
    // Written as text: the animal's index, then the refine level in at least two digits.
    auto key = platform::JsonField::wholeFromText(std::to_string(animal) + fmt::format("{:02d}", refine));
    return key.value_or(0);
}

std::vector<std::pair<int64_t, double>> BattlePet::getTeamEffectValues(std::optional<int64_t> refineLevel) const {
    std::vector<std::pair<int64_t, double>> effects;
    const Json* row = rowOf("animalteam", getTeamKey(refineLevel));
    if (!row) return effects;
    // All six positions are added, with 0 for a missing column, so entry i of the result belongs
    // to position i + 1. Only a missing row gives an empty list.
    for (int position = 1; position <= 6; ++position) {
        const std::string n = std::to_string(position);
        effects.emplace_back(JsonField::wholeOr(*row, "effectTypePosition" + n, 0),
                             JsonField::numberOr(*row, "effectValuePosition" + n, 0));
    }
    return effects;
}

double BattlePet::getTeamPower(std::optional<int64_t> refineLevel) const {
    return JsonField::numberOr(rowOf("animalteam", getTeamKey(refineLevel)), "teamPower", 0);
}

// `base` is there only when its row is found. `extra` is there whenever `skill1` is a filled list,
// but may itself be empty, so callers have to allow for both.
Json BattlePet::getSkills(std::optional<int64_t> star, bool all) const {
    Json skills = Json::object();
    if (!g_clientDB) return skills;
    auto skillRow = [](const Json& id) -> std::optional<Json> {
        return g_clientDB->getBaseVoById("animalactiveskill", id);
    };
    if (int64_t base = JsonField::wholeOr(_base.get(), "skill", 0); base != 0) {
        if (auto row = skillRow(base)) skills["base"] = *row;
    }
    const Json* extra = _base ? JsonField::find(*_base, "skill1") : nullptr;
    if (extra && extra->is_array() && !extra->empty()) {
        Json list = Json::array();
        if (all) {
            for (const Json& id : *extra)
                if (auto row = skillRow(id)) list.push_back(*row);
        } else {
            // The star is a zero-based index: star 0 takes the first id of `skill1`, star 2 the
            // third. A star outside the list adds no skill.
            int64_t index = star.value_or(getStar());
            if (index >= 0 && static_cast<size_t>(index) < extra->size()) {
                if (auto row = skillRow((*extra)[static_cast<size_t>(index)])) list.push_back(*row);
            }
        }
        skills["extra"] = std::move(list);
    }
    return skills;
}

namespace {
// The sum of `column<quality>` over the rows from `current` + 1 to `target`, minus the
// experience held; 0 past the table's highest level.
int64_t needExp(const char* table, const char* column, int64_t highest, int64_t current, int64_t target,
                int64_t held, int64_t quality) {
    if (target > highest) return 0;
    int64_t sum = 0;
    // The pet's quality picks the column: `needExp` with quality 3 reads "needExp3".
    const std::string field = column + std::to_string(quality);
    // The row of a level holds the cost of reaching it, so the current level's row is left out.
    // From level 3 to 5 with costs 100 and 150 and 30 held, the result is 100 + 150 - 30 = 220.
    for (int64_t level = current + 1; level <= target; ++level)
        sum += JsonField::wholeOr(rowOf(table, level), field, 0);
    // Not held at 0: the result is negative when the experience held exceeds the sum, as for a
    // target at or below the current level with some experience held.
    return sum - held;
}
}  // namespace

int64_t BattlePet::getLevelUpNeedExp(int64_t targetLevel) const {
    // Without the manager the highest level is 0, so a target of 1 or more gives 0.
    int64_t highest = g_battlePetManager ? g_battlePetManager->max_level : 0;
    return needExp("animallevel", "needExp", highest, getLevel(), targetLevel,
                   JsonField::wholeOr(*_myData, "exp", 0), JsonField::wholeOr(_base.get(), "quality", 0));
}

int64_t BattlePet::getRefineUpNeedExp(int64_t targetRefineLevel) const {
    int64_t highest = g_battlePetManager ? g_battlePetManager->max_refine_level : 0;
    // The refine experience lies inside the nested `refine` object, apart from the `exp` that
    // counts towards the level; without that object 0 is held.
    const Json* refine = JsonField::find(*_myData, "refine");
    return needExp("animalrefinelevel", "refineExp", highest, getRefineLevel(), targetRefineLevel,
                   refine ? JsonField::wholeOr(*refine, "exp", 0) : 0, JsonField::wholeOr(_base.get(), "quality", 0));
}

std::string BattlePet::getSkillDesc(const Json& skillRow) const { return BattlePetManager::getSkillDesc(skillRow); }
