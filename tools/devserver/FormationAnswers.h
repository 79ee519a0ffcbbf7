#pragma once
// The local world's answers to the formation requests, on the role's stored state.
// "AdjustFormation" moves the role's pets to the cells it is sent (`formation_p`, pet id
// text to cell 1-20) and answers them back, as the server confirms a move (the battle pet's
// place in the formation is BattlePetAnswers'). A request whose fields are missing or out of
// range, or that names a pet the role does not have, is refused with "common_game_praram"
// and changes nothing.
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class FormationAnswers {
public:
    static constexpr const char* ACT = "adjustFormation";

    // The answer to `act`, or nothing when `act` is none of these requests. `state` is the
    // role's blocks (its `petDB`), changed when the request succeeds.
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state);
    static void registerActs(ActTable& table);
};

}  // namespace devserver
