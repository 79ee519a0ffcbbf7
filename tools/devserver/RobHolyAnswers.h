#pragma once
// The local world's answer around fragment robbing that no other module takes, on the
// role's stored state:
//
//   "getHolyDB" {}: the relics and the held fragments as they stand
//       -> {holyDB {server id: relic}, fragmentDB {fragment id: count}}
//
// The energy items the robbing asks for are PotionAnswers'. The answer keeps nothing of
// its own.
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class RobHolyAnswers {
public:
    static constexpr const char* ACT = "getHolyDB";

    // The answer to `act` for the role `state`; nothing for another act or a state
    // without a role record.
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state);
    static void registerActs(ActTable& table);

private:
    // Whether the role has its roleDB; a role without one gets the world folder's reply.
    static bool hasRole(const platform::Json& state);
    static Reply getHolyDB(const platform::Json& state);
};

}  // namespace devserver
