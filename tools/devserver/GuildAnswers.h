#pragma once
// The local world's guild, on the role's stored guild block (its `guildDB`: `allianceDB`
// the guild record, `memberDB` the membership, `applyNum` the waiting applications,
// `signal` the hall's flags, `cityDB` the territory, `chargeDB` the donation state). A role
// without the block, or whose `allianceDB` has no `alliance_id` above 0, is in no guild.
//
//   "allianceInfo" -> {allianceDB, memberDB}: both empty without a guild
//   "allianceChargeInfo" -> the donation state: `allianceLvl` the guild's level, `point`,
//       `chargeList`, `chargeAward` (0 and empty lists until the role donates)
//   "allianceRegisterBattle" -> {status 3}: the guild is signed for the war
//   "allianceFight" -> {status, petDB, cityDB}: the war phase, no garrison, the territory,
//       and the war world of GuildWarAnswers::warInformation
//   "allianceCity" -> {cityDB, role_score}
//   counters(state): the heartbeat's `isMember`, `allianceApplyNum` and `allianceSignal`
//       (the award centre adds them to its answer)
//
// Refused, changing nothing: a role below team level 20: "common_system_not_open"; every
// act but the information without a guild: "alliance_not_member"; a sign-up by a plain
// member: "alliance_no_power"; outside the sign-up phase: "alliance_battle_not_sign_time".
#include <cstdint>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GuildAnswers {
public:
    static constexpr const char* BLOCK = "guildDB";
    static constexpr int64_t kOpenLevel = 20;
    static constexpr int64_t kCanSign = 2, kSigned = 3;

    static void registerActs(ActTable& table);
    // The answer to `act` for the role `state`.
    static Reply answer(const std::string& act, const platform::Json& params, platform::Json& state);
    // What the heartbeat tells of the guild: {isMember, allianceApplyNum, allianceSignal}.
    static platform::Json counters(const platform::Json& state);
};

}  // namespace devserver
