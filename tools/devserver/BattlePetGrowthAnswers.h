#pragma once
// The local world's answers to the battle pet growth requests, on the role's stored
// blocks (`battlePetDB` by server id, `battlePetfragmentDB`, `itemDB`, `roleDB`):
//
//   "battlePetupgrade" {targetID, oneKey 0, others: [exp item id, one entry per unit]}
//   "battlePetupgrade" {targetID, oneKey 1, addlevel}: the bag's exp items pay for that
//       many levels, the cheapest quality first (whole units; what a unit gives beyond the
//       levels stays as exp)
//       -> {targetID, targetData, others: [{objectID, objectCount}], goldExpend}: the
//       pet gains the exp and the levels it covers, never above the lower of the role's
//       level and the table's top; gold is exp x animal_upgrade_coin / 10000 rounded down.
//   "battlePetrefine" {targetID, item: {stone id as text: count}} -> {targetID,
//       targetData, extends: {stone id: count spent}}: the stones' exp raises the refine
//       level while it covers the next level and the pet has that level's `needLevel`.
//   "battlePetstar" {targetID} -> {targetID, targetData, extends: {id: count spent} for the
//       star energy 45120, the kind's fragments and the gold 43001}: one star more, for the
//       next `animalstar` row's level, energy, fragments and gold.
//
// Refusals, each leaving the role as it was: "common_game_praram" for a missing or
// malformed field, a battle pet the role does not have, an item that is not an exp item
// or stone; "item_not_enough" and "role_gold_not_enough" for what the role lacks;
// "battlePet_fragment_not_enough" for the star's fragments; "battlePet_level_limit" for a
// pet at its level cap or a one-key count past it; "battlePet_refine_limit" at the top
// refine level or below its `needLevel`; "battlePet_star_limit" at the top star or below
// its `needLevel`.
//
// The tables are read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class BattlePetGrowthAnswers {
public:
    static constexpr int64_t kStarEnergy = 45120;
    static constexpr int64_t kGold = 43001;
    static constexpr int64_t kFragmentOffset = 10000;

    // Reads the battle pet, growth, item and control tables from the client's
    // configuration folder.
    explicit BattlePetGrowthAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act`, changing the role's blocks `state`.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = Reply (BattlePetGrowthAnswers::*)(const platform::Json& params, platform::Json& role) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // `act`'s answer on `state`; null is an act of none of these, refused.
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    Reply upgrade(const platform::Json& params, platform::Json& role) const;
    Reply refine(const platform::Json& params, platform::Json& role) const;
    Reply star(const platform::Json& params, platform::Json& role) const;
    int64_t qualityOf(const platform::Json& pet) const;
    // The exp from the pet's state to `target` (0 past the table's top).
    int64_t levelNeed(const platform::Json& pet, int64_t target) const;
    // Raises the pet by `exp` as far as the cap lets it.
    void addExp(platform::Json& pet, int64_t exp, int64_t cap) const;

    std::map<int64_t, int64_t> _quality;           // animal -> quality
    std::map<int64_t, platform::Json> _levels;     // level -> animalLevel row
    std::map<int64_t, platform::Json> _refines;    // refine level -> animalRefineLevel row
    std::map<int64_t, platform::Json> _stars;      // star -> animalStar row
    std::map<int64_t, int64_t> _itemExp;           // item -> effect
    std::map<int64_t, int64_t> _itemQuality;       // item -> quality
    std::vector<int64_t> _expItems;                // animal_level_obj_id, in order
    double _coin = 0;                              // animal_upgrade_coin
    int64_t _topLevel = 0, _topRefine = 0, _topStar = 0;
};

}  // namespace devserver
