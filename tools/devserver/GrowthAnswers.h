#pragma once
// The local world's answers to a pet's level-up and advance, on the role's stored state
// (`roleDB`, `petDB`, `itemDB`): the gold, items and copies are taken, the pet grows, and
// the role's next reply carries it as grown.
//
//   "petUpgrade" {targetID, oneKey?} -> {targetID, targetData, goldExpend}: oneKey levels
//       (1 when absent), each for the price of the level it leaves: the "needExp" column of
//       the pet's quality in the "petLevel" row one above that level (the last row for a
//       level at or past the table's top)
//   "advanceGrade" {petID, others, source?} -> {petID, petData, petExpend, itemExpend,
//       goldExpend}: the "petAdvance" row of the pet's kind for its next grade; its item
//       ("needObj"[1], "needNum"[1]) and gold are spent, and when the row names copies
//       ("needObj"[2]) exactly "needNum"[2] of them are consumed: free, untouched pets of
//       that kind (experience 0, grade 0, potential level 1, nothing cultured)
//
// Refused, the first unmet need deciding and nothing changed: a missing or malformed field,
// a pet the role does not own, a copy twice or one that does not qualify, copies for a row
// that names none, a `source` that is not a text, with "common_game_praram";
// "pet_level_max" past the level table's top; "pet_level_role" past the role's level;
// "pet_grade_max" without an open next row; "pet_grade_level" below the row's level;
// "pet_grade_item" short of the row's item; "pet_grade_copies" with fewer copies than the
// row asks; "role_gold_not_enough" short of gold.
//
// The tables are read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GrowthAnswers {
public:
    // The most levels one request buys.
    static constexpr int64_t kMostLevels = 200;

    explicit GrowthAnswers(const std::string& configFolder);

    // Registers "petUpgrade" and "advanceGrade" in the world's act table.
    void registerActs(ActTable& table) const;
    // The answers, changing `state` only when they succeed.
    Reply upgrade(const platform::Json& params, platform::Json& state) const;
    Reply advance(const platform::Json& params, platform::Json& state) const;

    // The gold of the level-up from `level` for a pet of that quality.
    int64_t levelPrice(int64_t level, int64_t quality) const;
    int64_t topLevel() const { return _topLevel; }

private:
    std::map<int64_t, platform::Json> _pets;              // "pet" rows by ID
    std::vector<platform::Json> _levels;                  // "petLevel" rows in file order
    std::map<int64_t, int64_t> _levelRow;                 // level -> index into _levels
    std::map<std::pair<int64_t, int64_t>, platform::Json> _advance;  // (petId, advanceTime) -> row
    int64_t _topLevel = 0;
};

}  // namespace devserver
