#pragma once
// The local world's outfits, on the role's stored collection `mechaDB` of its extended
// block (what "roleInfoEx" carries): records {mechaID, level, state (1 owned, 2 worn),
// feeds {item id: count fed}} under the outfit id as text.
//
//   "Mecha.mechaGetData"   {} -> {mechaDB}
//   "Mecha.mechaUsemecha"  {mechaId} -> {mechaDB}: the worn mark moves to that outfit
//   "Mecha.mechaEnhance"   {mechaId} -> {mechaDB, goldExpend (below 0), itemExpend [{objectID,
//       objectCount (below 0)}]}: one level up at the price of the next level's `mechaLevel`
//       row in the columns of the outfit's quality; the item fed is added to `feeds`
//   "Mecha.mechaDecompose" {mechaId} -> {mechaDB, diamondExpend (below 0), itemExpend
//       [{objectID, objectCount}]}: back to level 1 for Control mecha_rebord_diamond, the
//       fed items returned to the bag and `feeds` emptied
//
// Refused, changing nothing: "common_game_praram" (no whole outfit id above 0, or one the
// `mecha` table does not hold), "mecha_not_own" (an outfit the role does not own),
// "mecha_already_use" (wearing the worn one), "mecha_level_max" (no row for the next
// level), "mecha_level_limit" (a level of twice the role level or more),
// "role_gold_not_enough", "item_not_enough", "mecha_level_low" (decomposing level 1),
// "role_diamond_not_enough".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class MechaAnswers {
public:
    static constexpr const char* BLOCK = "roleInfoEx";
    static constexpr const char* COLLECTION = "mechaDB";

    explicit MechaAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act` (without its module) on the role's blocks `state`.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    // An act on one owned mecha (its `mechaId`); null for the one that answers the collection.
    using Act = Reply (MechaAnswers::*)(int64_t id, platform::Json& state) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    Reply wear(int64_t id, platform::Json& state) const;
    Reply enhance(int64_t id, platform::Json& state) const;
    Reply decompose(int64_t id, platform::Json& state) const;

    std::map<int64_t, int64_t> _quality;           // "mecha" rows: quality by ID
    std::map<int64_t, platform::Json> _levels;     // "mechaLevel" rows by level
    int64_t _decomposeDiamonds = 0;
};

}  // namespace devserver
