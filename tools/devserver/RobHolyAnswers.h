#pragma once
// The local world's answers around fragment robbing that no other module takes, on the
// role's stored state:
//
//   "getHolyDB" {}: the relics and the held fragments as they stand
//       -> {holyDB {server id: relic}, fragmentDB {fragment id: count}}
//   "useMP" {itemID 42505, itemCount n (1 without it)}: takes n energy items from the bag,
//       each worth kMpPerItem energy
//       -> {roleDB (with the energy risen), itemID, itemCount}
//
// Refused: another item, a count below 1 or a malformed field with "common_game_praram";
// fewer items than asked with "item_not_enough". The answers keep nothing of their own.
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class RobHolyAnswers {
public:
    static constexpr int64_t kMpItem = 42505;
    static constexpr int64_t kMpPerItem = 10;

    static bool answers(const std::string& act);
    // The answer to `act` for the role `state`; nothing for another act or a state
    // without a role record.
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state);
    static void registerActs(ActTable& table);

private:
    static Reply getHolyDB(const platform::Json& state);
    static Reply useMP(const platform::Json& params, platform::Json& state);
};

}  // namespace devserver
