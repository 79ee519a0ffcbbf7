#pragma once
// The local world's answers to selling, decomposing and rebirth, on the role's stored state
// (its `roleDB`, `petDB`, `equipDB` and `holyDB`): what is sold or decomposed leaves the role,
// what comes back is credited, so the account's next role reply no longer carries it.
//
//   "petSale"   {pets: [id]}   -> {pets, goldTotal}; the gold a pet sells for: its row's
//               "sellGold", and below the lowest quality (6) also the "needExp" of its
//               quality over levels 1 to its level and its experience
//   "equipSale" {equips: [id]} -> {equips, goldTotal};  "holySale" {holys: [id]} -> {holys, goldTotal}
//               (a piece or relic sells for its row's "sellGold", 100 without one, and
//               what was put into it: a piece's fed gold (`feeds.gold`), a relic's
//               experience, `holyLevel`'s "needExp" of its quality for each level it passed
//               and its own `exp`, as the sale panels price them)
//   "decompose" {pets: [id], type} -> {pets, gold, spirit, starCoin, item, expPet}: a pet
//               brings back its sale gold and 10 spirit
//   "equipDecompose" {equips: [id], type} -> {equips, gold, titan, item}: its sale gold and
//               5 titan a piece
//   "petReborn" {petID, type} -> {petArr {id: the pet at level 1, grade 0}, itemArr, gold,
//               diamondExpend 50}: the gold of its levels comes back
//   "equipReborn" {equipID, type} -> {equipID, diamondExpend 20, gold, titan, item {its
//               configuration id: 1}}: the piece goes, a fresh one comes back as an item
//   "holyReborn" {holyID, type} -> {holyArr {id: the relic at enhance 1}, gold, itemArr,
//               diamondExpend 50}
// `type` 0 answers the preview and changes nothing; 1 performs it.
//
// Refused with "common_game_praram": a missing or malformed list or id, an id twice, more
// than 100 at once, something the role does not own, a pet in the team or an ally (sale),
// a pet in the team, an ally or on standby (decompose), a team pet or an ally (rebirth), a
// worn piece or relic, a rebirth of what is at its starting state, a `type` other than 0 or 1. A rebirth the role's diamonds
// cannot pay is refused with "role_diamond_not_enough".
//
// The tables are read once; the answers keep nothing of their own.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class SaleAnswers {
public:
    static constexpr size_t kMostAtOnce = 100;
    static constexpr int64_t kPetRebornDiamonds = 50, kEquipRebornDiamonds = 20, kHolyRebornDiamonds = 50;
    static constexpr int64_t kSpiritPerPet = 10, kTitanPerPiece = 5;

    explicit SaleAnswers(const std::string& configFolder);

    // Registers the acts above in the world's act table.
    void registerActs(ActTable& table) const;
    // The answer to `act`, changing the role's blocks `state` when it performs; nothing
    // when `act` is none of these or the role has no pets.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = std::function<Reply(const SaleAnswers& sale, const platform::Json& params, platform::Json& role)>;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    std::optional<Reply> answerWith(const Act& act, const platform::Json& params, platform::Json& state) const;
    Reply sell(const platform::Json& params, platform::Json& role, const char* field, const char* collection) const;
    Reply decompose(const platform::Json& params, platform::Json& role, bool equipment) const;
    Reply petReborn(const platform::Json& params, platform::Json& role) const;
    Reply equipReborn(const platform::Json& params, platform::Json& role) const;
    Reply holyReborn(const platform::Json& params, platform::Json& role) const;
    int64_t petGold(const platform::Json& pet) const;
    int64_t levelsGold(const platform::Json& pet) const;
    int64_t gearGold(const platform::Json& record, bool relic) const;

    std::map<int64_t, platform::Json> _pets;    // "pet" rows by ID
    std::map<int64_t, platform::Json> _levels;  // "petLevel" rows by level
    std::map<int64_t, int64_t> _equipGold, _holyGold, _holyQuality;
    std::map<int64_t, platform::Json> _holyLevels;  // by level
};

}  // namespace devserver
