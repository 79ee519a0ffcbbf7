#pragma once
// The mine base's acts of the local world, over the role's stored mine state
// (`mineBaseDB`): its own sites `MineDB` (site id -> record; a digging keeps `digStart`,
// the world's clock when it began, and answers `achieveTime` from it), `allScore`,
// `weekScore`, `freePet`, `petArray` (pet id -> {state}), the friends' bases `friends`
// (each {roleID, face, vip, name, level, freeNum, selfPetNum, idle seconds since its
// heartbeat `idle`, MineDB}) and the boards `ranks` ("1" weekly, "0" total).
//
//   "Mine.mineGetData"        -> {MineDB, allScore, weekScore, freePet, petArray}
//   "Mine.mineUpgrade"        {mineID}: an open own site below the level limit, paying the
//       next tech row's `costDiamond` -> {MineDB, diamondExpend}
//   "Mine.mineGetFriendMine"  -> {friendInfo} with `Heartbeat` = now - idle
//   "Mine.mineDigMine"        {opponetID, mineID, petID}: an idle own private site or a
//       friend's idle public one; a free pet of the role, a slot left at its score, the
//       MP -> {MineDB of that base, mp, the four values}
//   "Mine.mineFixMine"        {mineID, opponetID}: a collapsed public site; free on the
//       own base, Control minebase_repair_diamond on a friend's -> {MineDB, diamondExpend}
//   "Mine.mineTax"            {mineID}: an own public site whose digging has run past the
//       protection time: half of each gathered count above 1 (crystals left out) ->
//       {MineDB, dropData, the four values}
//   "Mine.mineGetReward"      {roleID, mineID}: a digging of the role past the protection
//       time on its own private site or a friend's public one: the gathered items, the
//       pet free again, the scores raised -> {MineDB, dropData, the four values}
//   "Mine.mineGetRank"        {ranktype} -> the stored board, or an empty one
//
// Refused: "Mine_not" (no such site or base, a site in the wrong state or kind),
// "Mine_mp", "Mine_oum_out" (no free pet or slot), "Mine_max_level",
// "role_diamond_not_enough", "common_game_praram" (a pet the role lacks); a reward or tax
// not ready or not the role's: "Mine_reward_error" carrying the base's `MineDB` and the
// four values (no message). The tables are read once.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class MineAnswers {
public:
    static constexpr const char* BLOCK = "mineBaseDB";

    explicit MineAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;
    // `now`: the world's clock.
    // A role stored before it had a mine base (an older save: no base, or one without any
    // site) gets the base of the world's starting role, as every player has one; a role
    // with sites keeps its own.
    static void giveStartingBase(platform::Json& state, const platform::Json& startingRole);
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now) const;

private:
    // What every mine act works on: the request's arguments, the role, its mine record.
    struct Base {
        const platform::Json& params;
        platform::Json& state;
        platform::Json& db;
        int64_t self;
        int64_t now;
    };
    using Act = Reply (MineAnswers::*)(Base& base) const;
    // The base a request names under `field` (none: the role's own), and whether it is the role's.
    struct Asked {
        std::optional<int64_t> owner;
        bool own;
    };
    static Asked baseAsked(const Base& base, const char* field);
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // `act`'s answer; null is an act of none of these.
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state, int64_t now) const;
    // A success with the four counters of the record beside `data`; a reward refused with them.
    static Reply withFour(const platform::Json& db, platform::Json data);
    static Reply refusedReward(const platform::Json& db, const platform::Json& sites, int64_t now);
    Reply getData(Base& base) const;
    Reply rank(Base& base) const;
    Reply friendMines(Base& base) const;
    Reply upgrade(Base& base) const;
    Reply fix(Base& base) const;
    Reply dig(Base& base) const;
    Reply tax(Base& base) const;
    Reply takeReward(Base& base) const;
    Reply collect(Base& base, bool tax) const;

    int64_t _protectTime = 0;
    int64_t _mpCost = 0;
    int64_t _repairDiamond = 0;
    int64_t _maxLevel = 0;
    std::map<int64_t, platform::Json> _tech;             // `minebaseTech` rows by id
    std::vector<std::pair<int64_t, int64_t>> _levels;    // `minebaseLevel` (exp, maxPet)
};

}  // namespace devserver
