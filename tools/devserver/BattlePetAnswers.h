#pragma once
// The local world's answers to the battle-pet requests, on the role's stored blocks
// (`battlePetDB` by server id, `battlePetfragmentDB` fragment id -> count,
// `battlePetAlbumDB` the kinds ever owned, `petDB`, `roleDB`), so a second request sees
// what the first changed and the next role reply carries it.
//
//   "battlePetjoinFormation" {slot, battlepetID} -> {battlePetID, battlePetData, origID,
//       origData}: the battle pet takes the slot; the one that held it (origID, 0 when
//       none) is freed.
//   "battlePetsummon" {fragmentID, num} -> {newbattlePetDataArray, battlePetfragmentDB}:
//       `num` battle pets of the fragment's kind (fragment id - 10000), each for the kind's
//       `fragmentNum` fragments, under new ids (each record carries its `battle_pet_id`);
//       the album gains the kind once; a fragment count that reaches 0 leaves the list.
//   "battlePetjoinAlly" {battlepetID, petID} -> {battlePetID, battlePetData, origID, origData}:
//       a free battle pet becomes the ally of a team or standby pet; the one that pet wore
//       (origID, 0 when none) is freed.
//   "battlePetleaveAlly" {battlepetID} -> {battlePetID, battlePetData}: a worn ally is freed.
//
// Refusals, each leaving the role as it was: "common_game_praram" for a missing or
// malformed field, a battle pet, pet or fragment the role does not have, a slot other than
// the fighting one, a battle pet worn as an ally joining the formation (or one in the
// formation becoming an ally), a pet outside the team, leaving from no pet;
// "battlePet_fragment_not_enough" when the fragments pay for fewer than `num` (a kind whose
// `fragmentNum` is 0 or missing can never be summoned); "battlePet_ally_full" when every ally
// slot the role's level opens (control "animal_wear_level") is worn and the pet wears none;
// "battlePet_ally_same_kind" when another pet wears a battle pet of that kind.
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

class BattlePetAnswers {
public:
    static constexpr int64_t kFightingSlot = 100;
    static constexpr int64_t kFragmentOffset = 10000;

    // Reads the `animal` table and the ally levels from the client's configuration folder.
    explicit BattlePetAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act`, changing the role's blocks `state`.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = Reply (BattlePetAnswers::*)(const platform::Json& params, platform::Json& role) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // `act`'s answer on `state`; null is an act of none of these, refused.
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    Reply joinFormation(const platform::Json& params, platform::Json& role) const;
    Reply summon(const platform::Json& params, platform::Json& role) const;
    Reply joinAlly(const platform::Json& params, platform::Json& role) const;
    Reply leaveAlly(const platform::Json& params, platform::Json& role) const;
    // The ally slots open at a role level.
    int64_t openAllySlots(int64_t level) const;

    std::map<int64_t, int64_t> _fragmentNum;  // kind -> fragments per battle pet
    std::vector<int64_t> _allyLevels;
};

}  // namespace devserver
