#pragma once
// The local world's answers to the battle result requests and the guild war's next-battle
// and copy-data requests. A result request must carry `checkList` (battle positions 1-20,
// 51, 101-120, 151, each seven whole numbers) and `checkFP`; otherwise it is refused with
// "common_game_praram". The answer's `battleResult` follows the request's `win` (1 where
// the request has none), with the reply fields the client reads; what it grants is
// credited to the role (see RoleLedger::creditResult) and its experience raises the
// role's level (RoleLevels, the reply's `levelEvent`). The fight point a success reports
// (`checkFP`, the team's power as the client reckons it) becomes the role's `fight`, the
// power the world shows of the role to others (the arena, the sacred rooms). A barrier fight
// ("challengeBarrier", `mapID`, `sceneID`, `star`, `mapType` 2 for the elite map) pays
// from the barrier's row: a campaign win its `winRewardExp` and `winRewardGold`, an elite
// win the level table's `mapEliteRewardExp` and `mapEliteRewardGold` of the role's level
// x `hpExpend` / 5 (as the sweep does), the first win of a campaign barrier also its
// `firstRewardShowIcon` / `firstRewardShowCount` objects (`firstReward`); it costs the
// row's `hpExpend` of stamina ("role_hp_not_enough" when the role has less), stores the
// barrier's new array in the role's map record and answers with it and the role record.
// An arena fight ("arenaChallenge") costs the control value `arena_challenge_mp` of energy,
// won or lost ("role_mp_not_enough" when the role has less), and answers with the role
// record; no table names what it pays, so its gains stay 0. A relic robbery's battle form
// costs `holy_rob_mp` the same way (answerPaidResult, from the gear answers).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "devserver/RoleLevels.h"
#include "platform/core/Json.h"

namespace devserver {

class BattleResults {
public:
    explicit BattleResults(const std::string& configFolder);
    // The answer to `act`, or nothing when `act` is none of these requests.
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params);
    static bool isCheckList(const platform::Json& checkList);
    // Registers these acts, crediting a success's gains to the role. The relic robbery is
    // the gear answers' act (GearAnswers), which hands its battle form to answerResult.
    // `finds`: what a won barrier fight turns up for the role (its `pirateEvent` list),
    // given the role's state, the fight's parameters and the world's clock.
    using Finds = std::function<platform::Json(platform::Json& state, const platform::Json& params, int64_t now)>;
    void registerActs(ActTable& table, Finds finds = {}) const;
    // The answer to a result act, its gains credited to the role (a barrier fight's from
    // the tables above); `levels` settles the role's level after them.
    static Reply answerResult(ActCall& call, const RoleLevels& levels);
    // A result that costs `energy`, won or lost: refused "role_mp_not_enough" below it,
    // else answered with the role record after the cost.
    static Reply answerPaidResult(ActCall& call, const RoleLevels& levels, int64_t energy);

private:
    struct Result {
        platform::Json fields;  // the reply's fields, as the client reads them
        // The act's answer; null for an act another module answers.
        Reply (BattleResults::*answer)(ActCall& call, const Finds& finds) const;
    };
    static const std::map<std::string, Result>& results();
    Reply plainResult(ActCall& call, const Finds& finds) const;
    Reply arenaResult(ActCall& call, const Finds& finds) const;
    // A barrier fight, and what the won fight turns up.
    Reply barrierResult(ActCall& call, const Finds& finds) const;
    Reply barrierFight(ActCall& call) const;
    bool fightBarrier(platform::Json& state, const platform::Json& params, platform::Json& data) const;
    // Keeps the fight point the result reports as the role's power.
    static void notePower(platform::Json& state, const platform::Json& params);

    RoleLevels _levels;
    std::map<int64_t, platform::Json> _barriers;       // mapData rows by id
    std::map<int64_t, platform::Json> _eliteBarriers;  // mapEliteData rows by id
    std::map<int64_t, platform::Json> _levelRows;      // exp rows by LV
    std::set<int64_t> _pets;                           // the pet kinds a reward may name
    int64_t _arenaEnergy = 0;                          // the control value `arena_challenge_mp`
};

}  // namespace devserver
