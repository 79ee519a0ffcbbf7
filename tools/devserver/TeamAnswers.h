#pragma once
// The local world's answers to the team screen: seating pets in the team and the ally row,
// and wearing, taking off and enhancing gear, on the role's stored state (its `petDB`,
// `equipDB`, `holyDB`, `battlePetDB` and `roleDB`), so the world stays consistent from one
// request to the next: a piece or a relic is worn by one pet at a
// time, taking it off frees it, a pet replaced in the team hands its gear to the newcomer,
// and the one-key enhance spends the account's gold and raises the levels it paid for. The
// account's next role reply carries what changed.
//
//   "joinFormation" {petID, slot, formation_p} -> {petID, petData, origID, origData}
//   "joinAlly" {petID, slot} -> {petID, origID};  "leaveAlly" {petID} -> {petID}
//   "useEquip" {equipID, petID} -> {petID, petData, origEquipID, newEquipID}
//   "takeOffEquip" {equipID};  "takeOffHoly" {holyID}
//   "useHoly" {holyID, petID} -> {petID, origHolyID, holyID}
//   "equipOneKeyEnhance" {equipIDs "a,b"} -> {equipIDs, goldArrs, equipDatas}
//
// Refused with "common_game_praram": a missing or malformed field, a pet, piece or relic the
// account does not own, a slot or cell out of range (a team slot beyond the first free one,
// a cell another team pet stands on), a pet already in the team, gear for a pet outside the
// team, taking off what nobody wears, a pet that is no ally leaving the allies. A one-key
// enhance whose gold pays for no level is refused with "role_gold_not_enough"; one where every
// piece is at the role level answers success with nothing enhanced.
//
// The tables are read once; the answers keep nothing of their own, so they may run on any
// thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class TeamAnswers {
public:
    static constexpr int64_t kTeamSlots = 10;
    static constexpr int64_t kAllySlots = 8;
    static constexpr int64_t kCells = 20;

    // Reads the equipment and relic tables and the enhance prices from the client's
    // configuration folder.
    explicit TeamAnswers(const std::string& configFolder);

    // The answer to `act`, changing the role's blocks `state`; nothing when `act` is none
    // of these or the role has no pets.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    // Registers these acts; a role without pets gets the world folder's canned reply. The
    // table calls back into this object, which must outlive it.
    void registerActs(ActTable& table) const;

private:
    using Act = std::function<Reply(const TeamAnswers& team, const platform::Json& params, platform::Json& role)>;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    std::optional<Reply> answerWith(const Act& act, const platform::Json& params, platform::Json& state) const;
    Reply joinFormation(const platform::Json& params, platform::Json& role) const;
    Reply joinAlly(const platform::Json& params, platform::Json& role) const;
    Reply leaveAlly(const platform::Json& params, platform::Json& role) const;
    Reply useGear(const platform::Json& params, platform::Json& role, bool relic) const;
    Reply takeOffGear(const platform::Json& params, platform::Json& role, bool relic) const;
    Reply oneKeyEnhance(const platform::Json& params, platform::Json& role) const;

    struct Kind {
        int64_t type = 0;
        int64_t quality = 0;
    };
    std::map<int64_t, Kind> _equips;  // by configuration id
    std::map<int64_t, Kind> _holies;
    std::map<int64_t, platform::Json> _enhancePrices;  // `equipLevel` rows by level
};

}  // namespace devserver
