#pragma once
// The local world's answers to the pet transform, on the role's stored state (`roleDB`,
// `petDB`, `itemDB`):
//
//   "petSwitchShowData" {PetID, OpponetID} -> {petData}: the pet of the target kind the
//       source would become, keeping its level, exp, grade, culture, potential, feeds and
//       awakening (awake level, no worn items); nothing changes
//   "petSwitchSwitchPet" {PetID, OpponetID} -> {newPetID, petData, dropdataExtends
//       [{objectID, objectCount}]}: the source leaves the role and that pet joins it under
//       a new id; the cost is taken: diamonds (43501), spirit (47501) and, when the cost
//       value of the quality has a third number, sprite essence (45071), each amount times
//       1 + the pets fed into the source + the pets its awakening steps consumed
//
// Which pets may be transformed into what follows the control table's `mirror_` rows:
// a free ordinary pet of quality 2 from role level `mirror_level_2`, of quality 1 from
// `mirror_level_1`, into another ordinary kind of its quality; into a kind of another camp
// only from `mirror_camp_level_<quality>`.
//
// Refused, changing nothing: a missing or malformed id, a pet the role does not own or that
// stands in the team, an ally slot or on standby, a target kind without a row, of the
// source's own kind or an exp pet: "common_game_praram"; a source of another quality, or
// below its role level: "PetSwitch_QualityNone"; a target of another quality:
// "PetSwitch_DifftQuality"; another camp below the camp level: "PetSwitch_OrengeAcroessNot"
// (quality 2), "PetSwitch_RedAcroessNot" (quality 1); a cost the role cannot pay:
// "role_diamond_not_enough", "PetSwitch_SpiritNotEnough", "PetSwitch_EssenceNotEnough".
//
// The tables are read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class TransformAnswers {
public:
    static constexpr int64_t kDiamond = 43501, kSpirit = 47501, kEssence = 45071;

    explicit TransformAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act` ("petSwitchShowData" or "petSwitchSwitchPet"), changing the role's
    // blocks `state`.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = Reply (TransformAnswers::*)(const platform::Json& params, platform::Json& state) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply showData(const platform::Json& params, platform::Json& state) const;
    Reply switchPet(const platform::Json& params, platform::Json& state) const;
    struct Checked {
        std::string source;  // the source's key in petDB
        platform::Json pet;  // the source's record
        int64_t target = 0;
        std::vector<int64_t> cost;
    };
    // The checks both acts make; the refusal when one fails.
    std::optional<Reply> check(const platform::Json& params, const platform::Json& state, Checked& out) const;
    platform::Json becomes(const platform::Json& pet, int64_t kind) const;
    int64_t multiplier(const platform::Json& pet) const;

    std::map<int64_t, platform::Json> _pets;       // "pet" rows by ID
    std::map<int64_t, int64_t> _consumed;           // petWake index -> needPetNum
    std::map<std::string, std::string> _control;   // Control rows by name
};

}  // namespace devserver
