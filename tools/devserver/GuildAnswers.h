#pragma once
// The local world's guild, on the role's stored guild block (its `guildDB`: `allianceDB`
// the guild record, `memberDB` the membership, `applyNum` the waiting applications,
// `signal` the hall's flags, `cityDB` the territory, `chargeDB` the donation state). A role
// without the block, or whose `allianceDB` has no `alliance_id` above 0, is in no guild.
//
//   "allianceInfo" -> {allianceDB, memberDB}: both empty without a guild
//   "allianceChargeInfo" -> the day's donation state: `allianceLvl` the guild's level, `point`,
//       `chargeList`, `chargeAward`, `chargeLvl` (0 and empty lists until the role donates;
//       GuildDonateAnswers keeps it and answers the donation and its chests)
//   "allianceRegisterBattle" -> {status 3}: the guild is signed for the war
//   "allianceFight" -> {status, petDB, cityDB}: the war phase, no garrison, the territory,
//       and the war world of GuildWarAnswers::warInformation
//   "allianceCity" -> {cityDB, role_score}
//   "allianceListing" -> {list}: the world's guilds (the block's `worldDB`, the sample
//       guilds until the role's first request), each with `apply_id` the role's pending
//       application to it (0 for none; the block's `applyDB`, guild id -> application id)
//   "allianceSearch" {name (percent-encoded)} -> the guilds of that exact name (an array)
//   "allianceApply" {alliance_id} -> {apply_id}: a pending application to that guild
//   "allianceCancel" {applyID} -> nothing: the application withdrawn
//   "allianceCreate" {name (percent-encoded), symbol 1 to 3} -> {diamond}: the role leads
//       a new guild of level 1 and frame 1, paying the price in diamonds
//   counters(state): the heartbeat's `isMember`, `allianceApplyNum` and `allianceSignal`
//       (the award centre adds them to its answer)
//
// Refused, changing nothing: a role below team level 20: "common_system_not_open"; every
// act but the information without a guild: "alliance_not_member"; a sign-up by a plain
// member: "alliance_no_power"; outside the sign-up phase: "alliance_battle_not_sign_time".
// Applying or founding while in a guild: "alliance_joined_alliance"; applying within a day
// of leaving one (the block's `leaveTime`): "alliance_self_leave_apply_time_not_enough"
// with the seconds still to wait as its data; applying to a full or unknown guild, or
// twice, an empty search, a name of other than 2 to 6 characters or already taken, a
// symbol outside 1 to 3: "common_game_praram"; withdrawing an application the role does
// not have: "alliance_apply_not_exists"; founding with too few diamonds:
// "role_diamond_not_enough".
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
    static Reply answer(const std::string& act, const platform::Json& params, platform::Json& state,
                        int64_t now = 0);
    // The guilds of a role's world before it asks: three guilds, the last one full.
    static platform::Json sampleGuilds();
    static constexpr int64_t kCreatePrice = 300;  // the client's "guild_create_price_diamond"
    static constexpr int64_t kRejoinWait = 24 * 3600;
    // What the heartbeat tells of the guild: {isMember, allianceApplyNum, allianceSignal}.
    static platform::Json counters(const platform::Json& state);
    // The member cap of a guild level, as the client's level table has it (levels outside
    // the table take the nearest one).
    static int64_t memberCap(int64_t level);
};

}  // namespace devserver
