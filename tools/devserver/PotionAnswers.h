#pragma once
// The energy potions, on the role's stored state: each act uses its own bag item, as many
// as asked, and raises its energy in the role record by a fixed gain per item.
//
//   "useHP" {itemID 42005, itemCount n (1 without it)}: stamina (`hp`), kHpPerItem each
//   "useMP" {itemID 42505, itemCount n}: energy (`mp`), kMpPerItem each
//   "useWP" {itemID 46501, itemCount n}: wanted orders (`wp`), kWpPerItem each
//       -> {roleDB (with the energy risen), itemID, itemCount}, from which the client takes
//          the gain and lowers its bag.
//
// Refused: another item, a count below 1 or above kMostAtOnce, or a malformed field with
// "common_game_praram"; fewer items than asked with "item_not_enough". A potion that is
// used up leaves the bag, as it leaves the client's.
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class PotionAnswers {
public:
    static constexpr int64_t kHpItem = 42005, kMpItem = 42505, kWpItem = 46501;
    static constexpr int64_t kHpPerItem = 25, kMpPerItem = 10, kWpPerItem = 1;
    static constexpr int64_t kMostAtOnce = 100000;

    // The answer to the potion `act` for the role `state`; nothing for another act or a
    // state without a role record (left to the world's reply).
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state);
    static void registerActs(ActTable& table);
};

}  // namespace devserver
