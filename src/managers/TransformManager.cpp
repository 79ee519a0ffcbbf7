/*
 * Works out which pets can be transformed, what they can become and what it costs. The level
 * limits and cost texts are read from the control settings at construction. getSourcePetList picks
 * the player's candidates, getTargetPetList groups the possible results for one of them by camp,
 * and getTransformCost scales the configured amounts by the pets already spent on it. Nothing here
 * changes a pet or takes payment.
 */
#include "managers/TransformManager.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <tuple>

#include "config/ClientDB.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<TransformManager> g_transformManager;

namespace {
double numberOf(const char* name) { return g_clientDB ? g_clientDB->getCtrlNumber(name).value_or(0) : 0; }
std::string textOf(const char* name) { return g_clientDB ? g_clientDB->getCtrlText(name).value_or("") : ""; }

// Accepts a null row and returns 0 for it, the same as for a row without `expItem`; callers leave
// out rows with any other value.
int64_t expItemOf(const Json* row) { return row ? JsonField::wholeOr(*row, "expItem", 0) : 0; }

// The awakening row of a kind at a level is keyed by the kind id followed by the level in
// three digits.
int64_t awakeKey(int64_t kind, int64_t level) {
    // Kind 12 at level 3 gives "12003", so the key is 12003. The zero padding keeps the level in
    // its three-digit place.
    char key[32];
    std::snprintf(key, sizeof key, "%lld%03lld", static_cast<long long>(kind), static_cast<long long>(level));
    return JsonField::wholeFromText(key).value_or(0);
}
}  // namespace

// The settings are copied once, so the config database has to be loaded before this object is
// made; without it the level limits stay 0.
TransformManager::TransformManager()
    : mirror_level_2(numberOf("mirror_level_2")),
      mirror_level_1(numberOf("mirror_level_1")),
      mirror_camp_level_2(numberOf("mirror_camp_level_2")),
      mirror_camp_level_1(numberOf("mirror_camp_level_1")),
      mirror_cost_num_2(textOf("mirror_cost_num_2")),
      mirror_cost_num_1(textOf("mirror_cost_num_1")),
      mirror_cost_id_2(textOf("mirror_cost_id_2")),
      mirror_cost_id_1(textOf("mirror_cost_id_1")) {}

TransformManager::PetList TransformManager::getSourcePetList() const {
    PetList list;
    if (!g_petManager) return list;
    const double level = g_selfModel ? static_cast<double>(g_selfModel->getLevel()) : 0;
    if (level < mirror_level_2) return list;
    // A lower number is a better quality. From `mirror_level_2` only quality 2 qualifies, and from
    // `mirror_level_1` quality 1 does too.
    const int64_t worst = 2, best = level >= mirror_level_1 ? 1 : 2;
    for (const auto& pet : g_petManager->getUnFormationAndUnAllyPetList()) {
        if (pet->isExpPet() || expItemOf(pet->getBase()) != 0) continue;
        const int64_t quality = pet->getQuality();
        if (quality >= best && quality <= worst) list.push_back(pet);
    }
    // Tuples compare field by field, and the negated fields sort high to low: among pets of equal
    // quality, level 50 gives -50 and comes before level 30 with -30. The config id breaks
    // remaining ties, lowest first.
    auto keys = [](const Pet& pet) {
        return std::make_tuple(pet.getQuality(), -pet.getLevel(), -pet.getGrade(), -pet.getPotentialLevel(),
                               -pet.getAwakeLevel(), pet.getConfigID());
    };
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return keys(*a) < keys(*b); });
    return list;
}

TransformManager::TargetLists TransformManager::getTargetPetList(const Pet& source) const {
    TargetLists lists;
    if (!g_clientDB) return lists;
    const int64_t kind = source.getConfigID(), quality = source.getQuality();
    g_clientDB->table("pet").forEachRow([&](const Json& row) {
        if (!row.is_object() || expItemOf(&row) != 0) return;
        const Json* idField = JsonField::find(row, "ID");
        const auto id = idField ? JsonField::whole(*idField) : std::nullopt;
        // A target must be of another kind and of the same quality; the default of -1 keeps a row
        // without a quality from matching a real one.
        if (!id || *id == kind || JsonField::wholeOr(row, "quality", -1) != quality) return;
        const int64_t camp = JsonField::wholeOr(row, "camp", 0);
        // Camps 1 to 3 map to lists 0 to 2. The range check keeps the index valid, and rows with
        // another camp or none are left out.
        if (camp >= 1 && camp <= 3) lists[static_cast<size_t>(camp - 1)].push_back(row);
    });
    for (auto& list : lists)
        std::sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
            return JsonField::wholeOr(a, "ID", 0) < JsonField::wholeOr(b, "ID", 0);
        });
    return lists;
}

// Counts the pet itself, the pets fed to it and those its awakening steps used. With 2 fed and
// steps needing 1 and 2, the result is 1 + 2 + 3 = 6.
int64_t TransformManager::costMultiplier(const Pet& source) const {
    int64_t fed = 0;
    if (const Json* pets = JsonField::find(source.getFeeds(), "pet"); pets && pets->is_array())
        fed = static_cast<int64_t>(pets->size());
    int64_t consumed = 0;
    const int64_t kind = source.getConfigID();
    // Sums each step from 1 to the current awakening level; a step without a row adds nothing.
    for (int64_t level = 1; g_clientDB && level <= source.getAwakeLevel(); ++level)
        if (auto row = g_clientDB->getBaseVoById("petwake", Json(awakeKey(kind, level))))
            consumed += JsonField::wholeOr(*row, "needPetNum", 0);
    return 1 + fed + consumed;
}

std::optional<std::vector<int64_t>> TransformManager::getTransformCost(const Pet& source) const {
    const std::string& value = source.getQuality() == 1 ? mirror_cost_num_1 : mirror_cost_num_2;
    std::vector<int64_t> cost;
    size_t start = 0;
    while (start <= value.size()) {
        // When no separator is left, the minimum turns the failed search into the end of the text,
        // and the next start then lies past it and ends the loop.
        const size_t end = std::min(value.find(';', start), value.size());
        auto amount = JsonField::wholeFromText(value.substr(start, end - start));
        // One piece that is not a whole number voids the entire cost, so a caller never gets a
        // partial one.
        if (!amount) return std::nullopt;
        cost.push_back(*amount);
        start = end + 1;
    }
    if (cost.size() < 2) return std::nullopt;
    // Every amount is scaled alike: "100;5" with a multiplier of 6 becomes 600 and 30.
    const int64_t times = costMultiplier(source);
    for (auto& amount : cost) amount *= times;
    return cost;
}
