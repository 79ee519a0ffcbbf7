#pragma once
// The local world's answers to the battle result requests and the guild war's next-battle
// and copy-data requests. A result request must carry `checkList` (battle positions 1-20,
// 51, 101-120, 151, each seven whole numbers) and `checkFP`; otherwise it is refused with
// "common_game_praram". The answer's `battleResult` follows the request's `win` (1 where
// the request has none), with the reply fields the client reads, at zero; what it grants
// is credited to the role (see RoleLedger::creditResult). A barrier fight
// ("challengeBarrier", `mapID`, `sceneID`, `star`, `mapType` 2 for the elite map) also
// stores the barrier's new array in the role's map record and answers with it and the
// role record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class BattleResults {
public:
    static bool answers(const std::string& act);
    // The answer to `act`, or nothing when `act` is none of these requests.
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params);
    static bool isCheckList(const platform::Json& checkList);
    // Registers these acts, crediting a success's gains to the role. The relic robbery is
    // the gear answers' act (GearAnswers), which hands its battle form to answerResult.
    // `finds`: what a won barrier fight turns up for the role (its `pirateEvent` list),
    // given the role's state, the fight's parameters and the world's clock.
    using Finds = std::function<platform::Json(platform::Json& state, const platform::Json& params, int64_t now)>;
    static void registerActs(ActTable& table, Finds finds = {});
    // The answer to a result act, its gains credited to the role.
    static Reply answerResult(ActCall& call);
};

}  // namespace devserver
