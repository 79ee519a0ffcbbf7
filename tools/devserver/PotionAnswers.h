#pragma once
// The energy potions, on the role's stored state: each act uses a bag item of its own kind,
// as many as asked, and raises its energy in the role record by the item row's `effect`
// for each one.
//
//   "useHP" {itemID, itemCount n (1 without it)}: stamina (`hp`); the items of item type 4
//   "useMP" {itemID, itemCount n}: energy (`mp`); item type 5
//   "useWP" {itemID, itemCount n}: wanted orders (`wp`); item type 13
//       -> {roleDB (with the energy risen), itemID, itemCount}, from which the client takes
//          the gain and lowers its bag.
//
// Refused: an item of another kind or one whose `effect` restores nothing, a count below 1
// or above kMostAtOnce, or a malformed field with "common_game_praram"; fewer items than
// asked with "item_not_enough". A potion that is used up leaves the bag, as it leaves the
// client's. The item table is read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class PotionAnswers {
public:
    static constexpr int64_t kMostAtOnce = 100000;

    // Reads the item table from the client's configuration folder.
    explicit PotionAnswers(const std::string& configFolder);

    // The answer to the potion `act` for the role `state`; nothing for another act or a
    // state without a role record (left to the world's reply).
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    void registerActs(ActTable& table) const;

private:
    struct Kind {
        int64_t itemType = 0;
        int64_t effect = 0;
    };
    std::map<int64_t, Kind> _items;  // by item ID
};

}  // namespace devserver
