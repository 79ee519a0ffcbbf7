#pragma once
// The local world's answers about awake items and awakening, on the role's stored state
// (`roleDB`, `petDB`, `itemDB`, `awakeItemDB`, `marks`):
//
//   "marks"              {type 0|1, itemID} -> {marks}: marks (0) or unmarks (1) the item;
//                        the reply carries the whole new list
//   "composeAwakeItem"   {itemID} -> {itemID, itemExpend}: one more of the item, its row's
//                        materials ("composeNeedId" x "composeNeedNum") and
//                        "composeNeedGold" gold (43001) taken
//   "decomposeAwakeItem" {itemID, itemCount} -> {itemExpend, itemDrop}: the items go, and
//                        "decomStarCoin" star coins (44001) for each come in
//   "wearAwakeEquip"     {petID, equipID} -> {petID, petData, itemExpend}: the item goes
//                        into the first empty slot of the pet's next awakening level that
//                        needs it
//   "petAwake"           {petID} -> {petID, petData, goldExpend, itemExpend, petExpend}:
//                        with every slot of the next level filled, the pet at its
//                        "needLevel", "needGold" gold, "needItemNum" awake pills (40551)
//                        and "needPetNum" free untouched copies of its kind (those with the
//                        lowest ids are taken), the pet rises one level and its slots empty
//
// Refused, the role left as it was: a missing or malformed id or count, a type other than
// 0 or 1, an item without a "wakeItem" row, a pet the role lacks: "common_game_praram";
// marking an item of quality 1: "awake_mark_quality"; a mark already made or an unmark of
// an item not marked: "awake_mark_none"; marking at the limit "store_wake_flag_number":
// "awake_mark_max"; composing an item without materials: "awake_compose_none"; too few
// materials or items to decompose or wear: "awake_item_not_enough"; too little gold:
// "role_gold_not_enough"; a pet at its top level: "awake_max"; an item the next level does
// not need in an empty slot: "awake_wear_none"; an awakening with a slot empty:
// "awake_not_ready"; a pet below the level: "awake_pet_level"; too few pills:
// "item_not_enough"; too few copies: "awake_pet_copies".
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

class AwakeAnswers {
public:
    static constexpr int64_t kGold = 43001, kStarCoin = 44001, kAwakePill = 40551;

    explicit AwakeAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to one of the five own acts, changing `state`;
    // nothing for another act.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = Reply (AwakeAnswers::*)(const platform::Json& params, platform::Json& role) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    Reply mark(const platform::Json& params, platform::Json& state) const;
    Reply compose(const platform::Json& params, platform::Json& state) const;
    Reply decompose(const platform::Json& params, platform::Json& state) const;
    Reply wear(const platform::Json& params, platform::Json& state) const;
    Reply awake(const platform::Json& params, platform::Json& state) const;
    // The pet's next "petwake" row, or null at its top level.
    const platform::Json* nextLevel(const platform::Json& pet) const;

    std::map<int64_t, platform::Json> _items;  // "wakeItem" rows by ID
    std::map<int64_t, platform::Json> _wake;   // "petWake" rows by index
    int64_t _markLimit = 0;
};

}  // namespace devserver
