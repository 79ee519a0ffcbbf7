#pragma once
// The local world's answers to opening boxes and packages, on the role's stored bag
// (`itemDB`) and its stores (`petDB`, `equipDB`, `holyDB`):
//
//   "openBox" {itemID, choose, useNum (1 without it), notShow}
//       -> {boxID, useNum, dropData}
//   "openPkg" {itemID, useNum (1 without it)} -> {packageID, useNum, dropData}
//
// The item's row names its rewards (`reward`, ids of the `reward` table): every one is
// given, or, with `rewardChoosable` 1, the one `choose` names. The world draws nothing: a
// reward row pays the first object of each of its lists (`objID`/`objNum` for items and
// currencies, `pet`/`petNum`, `equip`/`equipNum`, `holy`/`holyNum`), once per item opened.
// Each pet, piece and relic is a drop of its own carrying its new server id (`petID`,
// `equipID`, `holyID`); items and currencies are one drop per reward and item opened.
// `notShow` is the client's own (whether it shows the reward dialog).
//
// Refused, the role left as it was: a missing or malformed id or count, a count below 1
// or above kMostAtOnce, an item whose row names no reward, a `choose` that is not one of
// the item's rewards (or any choice on a box that offers none, or none on one that does):
// "common_game_praram"; a role below the row's `needLevel`: "item_box_level"; fewer items
// than asked: "item_not_enough". A role without its record gets the world folder's reply.
//
// The tables are read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class ItemAnswers {
public:
    // The most boxes one request may open, as the client's one-key open asks at most.
    static constexpr int64_t kMostAtOnce = 50;

    // Reads the item and reward tables from the client's configuration folder.
    explicit ItemAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    // The answer to "openBox" or "openPkg" for the role `state`; nothing for another act
    // or a state without a role record.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    // Opens the item for the role; `idField` names the item in the reply.
    Reply open(const platform::Json& params, platform::Json& state, const char* idField, bool mayChoose) const;
    // The drops one reward row pays, paid into the role.
    void pay(const platform::Json& reward, platform::Json& state, platform::Json& drops) const;

    std::map<int64_t, platform::Json> _items;    // item rows by ID
    std::map<int64_t, platform::Json> _rewards;  // reward rows by id
};

}  // namespace devserver
