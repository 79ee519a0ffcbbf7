#pragma once
// The local world's answers to culture and potential, on the role's stored state (its
// `roleDB`, `petDB` and `itemDB`): what a try costs leaves the role, what it trains is
// written into the pet's record, and the reply carries the record as it now stands.
//
//   "cultureRand"    {petID, senior 0|1, accu 0|1} -> {petID, petData, itemID, itemNum,
//                    diamondExpend}: a new candidate (one signed change per attribute,
//                    kept between 0 and the attribute's maximum) replaces the pending one;
//                    a normal culture costs "culture_normal_item_num" of
//                    "culture_normal_item_id", a diamond culture "culture_diamond_item_num"
//                    of "culture_diamond_item_id" and "culture_diamond_use_diamond"
//                    diamonds; ten times (accu 1) costs ten times each
//   "cultureReplace" {petID} -> {petID, petData}: the candidate joins the trained values
//   "petOneKeyTrain" {petID, senior, accu 1, oneKey 1} -> as "cultureRand", the ten-times
//                    candidate applied at once (no candidate stays pending)
//   "petPotential"   {petID} -> {petID, petData, itemID, itemNum, direct, upgrade, exp}: a
//                    try spends the next level's "useEachTime" of item 40541 and gains
//                    kExpPerTry experience; reaching the next level's "needPoint" raises the
//                    level (upgrade 1) and starts the experience afresh; experience gathered
//                    on an earlier calendar day of the world's clock counts as none
// A maximum is floor(S x G^floor(Q) x C): the pet row's base value, the control's grow
// base, the row's quality effect and the culture column of the pet's level.
//
// Refused, the role left as it was: a pet the role lacks, a mode or count other than 0 or
// 1, a one-key try that is not ten times: "common_game_praram"; too few culture items:
// "pet_culture_item"; too few diamonds: "role_diamond_not_enough"; a take-over without a
// pending candidate: "pet_culture_none"; a one-key try with every attribute at its maximum:
// "pet_culture_max"; a potential try at the highest level: "pet_potential_max", with too
// few potential items: "item_not_enough".
//
// The candidates are the same for the same role: each culture draws from a generator
// seeded by the pet, its trained values and the role's item count. The tables are read
// once; the answers keep nothing of their own.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class TrainAnswers {
public:
    static constexpr int64_t kPotentialItem = 40541;
    static constexpr int64_t kExpPerTry = 20;

    explicit TrainAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act` at the world time `now`, changing `state`; nothing when `act` is
    // none of these.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state,
                                int64_t now) const;

    // The culture maxima (hp, atk, def, spe) of a stored pet record at its level.
    std::array<int64_t, 4> maxima(const platform::Json& pet) const;

private:
    using Act = std::function<Reply(const TrainAnswers& train, const platform::Json& params, platform::Json& state,
                                    int64_t now)>;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    struct Costs {
        int64_t itemID = 0, itemNum = 0, diamonds = 0;
    };
    Reply culture(const platform::Json& params, platform::Json& state, bool oneKey) const;
    Reply replace(const platform::Json& params, platform::Json& state) const;
    Reply potential(const platform::Json& params, platform::Json& state, int64_t now) const;
    Costs costs(bool diamond, bool tenTimes) const;
    double control(const std::string& name, double fallback) const;

    std::map<int64_t, platform::Json> _pets;       // "pet" rows by ID
    std::map<int64_t, double> _cultureByLevel;     // "petLevel": culture column by level
    std::map<std::string, std::string> _controls;  // "Control": value by name
    std::map<int64_t, platform::Json> _potential;  // "petPotential" rows by level
};

}  // namespace devserver
