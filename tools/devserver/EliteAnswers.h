#pragma once
// The local world's barrier sweep, for the campaign (no `mapType`, or 1) and the elite
// levels (`mapType` 2), on the role's stored map records:
//
//   "mopupBarrier" {mapType, mapID, sceneID, num}: a barrier won with three stars is fought
//       again up to `num` times (1 to 10) without a battle, as many times as the role's
//       stamina (`hp`, the row's hpExpend a fight) and the fights left before a reset (the
//       row's timeLimit, none for 0) allow; each fight pays the barrier's experience and gold
//       (a campaign row's winRewardExp and winRewardGold; an elite barrier's the exp table's
//       mapEliteRewardExp and mapEliteRewardGold of the role's level x hpExpend / 5) and
//       counts in the stored record; the experience raises the role's level (RoleLevels)
//       -> {mapID, sceneID, roleDB, allDrop [{exp, gold, dropData []} a fight], pirateEvent [],
//           levelEvent when the role rose}
//
// Refused: a missing or unknown barrier, or `num` outside 1 to 10, with "common_game_praram";
// a barrier not won with three stars with "level_mopup_not_perfect"; its fights used up
// with "level_mopup_no_fights"; stamina for no fight with "role_hp_not_enough". The tables
// are read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "devserver/RoleLevels.h"
#include "platform/core/Json.h"

namespace devserver {

class EliteAnswers {
public:
    static constexpr int64_t kMaxSweeps = 10;

    explicit EliteAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply mopupBarrier(platform::Json& state, const platform::Json& params) const;

private:
    std::map<int64_t, platform::Json> _campaign;  // mapData rows by id
    std::map<int64_t, platform::Json> _elite;     // mapEliteData rows by id
    std::map<int64_t, platform::Json> _exp;       // exp rows by level
    RoleLevels _levels;
};

}  // namespace devserver
