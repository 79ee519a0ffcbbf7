#pragma once
// The local world's answers to the equipment and relic screens, on the role's stored state
// (`roleDB`, `equipDB`, `fragmentDB`, `holyDB`, `holyFragmentDB`, `itemDB`), so each request
// sees what the one before left. The world's own rules, kept simple and deterministic:
//
//   "summonEquip" {fragmentID}: spends the piece's fragmentNum fragments for a new piece
//       -> {fragmentID, fragmentNum, dropData [{objectID, objectCount 1, equipID}]}
//   "equipEnhance" {equipID, enhanceNum 1 or 5}: up to enhanceNum levels, never past the role level,
//       each for the `equipLevel` price of the level it reaches while the gold lasts
//       -> {equipID, equipData {enhance, feeds}, goldArr, levelArr (1 per step: no criticals)}
//   "equipStar" {equipID, type 1 gold / 2 diamonds / 3 a fragment of the piece}: pays the
//       next star row's pair for the type (goldCostID/goldCost, diamondCostID/diamondCost,
//       fragmentCostID/fragmentCost; a row without pairs: 1000 gold, 20 diamonds or one
//       fragment), adds its effectExp as star exp and 10 luck; a star level once its
//       needExp is reached, which sets the luck back to 0
//       -> {equipID, equipData, itemID, itemCnt, critical 0}
//   "equipPurify" {equipID, itemID, itemCnt} (numbers, lists or "a,b"; the one-key form
//       names the four stones with zero counts included): the stones' `effect` as exp, a
//       refine level per `equipRefineLevel` row reached, up to the piece's
//       `refineLevelLimit` (the table's size without one), where leftover exp is spent
//       -> {equipID, equipData, itemID [..], itemCnt [..]}
//   "holyEnhance" {holyID, material}: the fed relics' offer exp (expSupport and all the exp
//       fed into them) as exp, one gold per exp up to level 20 and two above, levels by
//       `holyLevel` up to the row's UpgradeLimit (the role level for a row without one)
//       -> {goldExpend, material, holyData}
//   "holyRefine" {holyID}: the `holyRefineLevel` row of the next refine, below the row's
//       refineLevelLimit: its gold and the needObj/needNum costs, items (kind 4) from the
//       bag and relics (kind 6) as unworn, unrefined copies other than the relic itself (a
//       row without needObj: needItemNum copies of the relic)
//       -> {goldExpend, itemExpend {type id: count}, holyExpend [ids], holyData}
//   "holySummon" {protoID}: one of each of the relic's fragments for a new relic
//       -> {holyData, holyID, holyFragment [ids]}
//   "robHolyOppo" {protoID, fragmentID} -> {guides {}, onlines {}, robots {row id: {}}}
//   "robHoly" without `checkList` (the sweep and one-key forms) {num (1 without it),
//       fragmentID [ids], opponentID}: num fights at `holy_rob_mp` energy each; the world
//       decides each one (the request's `win` is only the client's claim): every fight is
//       won, gives 100 gold and a card of 50 gold, and drops the first fragment of the list
//       the role holds none of (nothing once it holds them all)
//       -> {dropArr [{fragmentID, exp, gold, cardDrop [[{objectID, objectCount}]]}], roleDB}
//       The battle form (with `checkList`) is BattleResults' to answer, at the same
//       energy a fight, won or lost.
//
// Refused: a missing or malformed field, an item the role does not hold, or a star cost the
// next row does not offer, with "common_game_praram"; "equip_max_equip" and "holy_box_holy"
// when the new piece or relic would not fit the bag (`equipCountLimit`, `holyCountLimit` of
// the role level's exp row); "equip_fragment_not_enough" (composing, or a star rise's
// fragment cost), "holy_fragment_not_enough", "item_not_enough", "role_gold_not_enough",
// "role_diamond_not_enough", "role_mp_not_enough"; "equip_level_max", "equip_star_max",
// "equip_refine_max", "holy_level_max", "holy_refine_max" at a cap.
//
// The tables are read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "devserver/RoleLevels.h"
#include "platform/core/Json.h"

namespace devserver {

class GearAnswers {
public:
    explicit GearAnswers(const std::string& configFolder);

    // The answer to `act`, changing the role's blocks `state` only when it succeeds; nothing
    // when `act` is none of these, is robHoly's battle form, or the role has no roleDB.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state) const;
    // Registers each act to its own answer; robHoly's battle form is answered as a battle result.
    void registerActs(ActTable& table) const;

private:
    struct Act {
        Reply (GearAnswers::*answer)(const platform::Json& params, platform::Json& role) const;
        bool hasBattle = false;  // its battle form (with `checkList`) is a fight's result
    };
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // The answer `act` gives on `state`; nothing when the role has no roleDB.
    std::optional<Reply> answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    // Whether a robbery's request is its battle form (it names a `checkList`).
    static bool isBattle(const platform::Json& params);
    Reply summonEquip(const platform::Json& params, platform::Json& role) const;
    Reply equipEnhance(const platform::Json& params, platform::Json& role) const;
    Reply equipStar(const platform::Json& params, platform::Json& role) const;
    Reply equipPurify(const platform::Json& params, platform::Json& role) const;
    Reply holyEnhance(const platform::Json& params, platform::Json& role) const;
    Reply holyRefine(const platform::Json& params, platform::Json& role) const;
    Reply holySummon(const platform::Json& params, platform::Json& role) const;
    // need(level) of a relic of that quality: `needExp<quality>` of the holyLevel row
    // level + 1 (0 without one).
    int64_t holyNeed(int64_t level, int64_t quality) const;
    int64_t holyOfferExp(const platform::Json& relic) const;
    static constexpr int64_t kHolyCheapLevel = 20;
    Reply robHolyOppo(const platform::Json& params, platform::Json& role) const;
    Reply robHoly(const platform::Json& params, platform::Json& role) const;
    // The bag limit `column` of the exp row of the role's level (the nearest lower row).
    int64_t limitOf(const platform::Json& role, const char* column) const;

    std::map<int64_t, platform::Json> _equips;      // by configuration id
    std::map<int64_t, platform::Json> _holies;
    std::map<int64_t, platform::Json> _holyFragments;
    std::map<int64_t, platform::Json> _items;
    std::map<int64_t, platform::Json> _enhancePrices;  // `equipLevel` rows by level
    RoleLevels _levels;
    std::map<int64_t, platform::Json> _refineLevels;   // `equipRefineLevel` rows by level
    std::map<int64_t, platform::Json> _holyLevels;     // `holyLevel` rows by level
    std::vector<platform::Json> _holyRefines;
    std::vector<platform::Json> _stars;
    std::map<int64_t, platform::Json> _expRows;  // by role level
    std::vector<int64_t> _robots;
    int64_t _robEnergy = 0;
};

}  // namespace devserver
