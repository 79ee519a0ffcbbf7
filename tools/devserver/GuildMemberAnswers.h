#pragma once
// The local world's guild members, on the role's stored guild block (see GuildAnswers): its
// `membersDB` holds the guild's member rows {roleID, name, face, lvl, vip, power, honor,
// charge, heartbeat, join_time, rank} and its `eventDB` the event log (text -> server
// time). The role's own row is kept from its `roleDB` and `memberDB`; a guild without
// rows has the role alone. The guild record's `member_num` follows the rows, in the world
// list too.
//
//   "allianceMembers" -> the member rows (the role's own reporting now)
//   "allianceRecordEvent" -> the event log
//   "allianceKick" {kick_id} -> nothing: the member leaves the rows
//   "alliancePromote" {rank 1 or 0, target_id} -> nothing: the member becomes a vice
//       leader or a plain member again
//   "allianceTransfer" {target_id} -> {allianceDB, memberDB}: the member leads, the role
//       becomes a vice leader
//   "allianceImpeachment" -> {allianceDB, memberDB}: the role leads, the idle leader
//       becomes a plain member, for kImpeachPrice diamonds
//   "allianceLeave", "allianceDisband" -> nothing: the role is in no guild (a disbanded
//       guild also leaves the world list); the leaving time starts the wait before the
//       next application
//   "allianceNotice" {internal_notice or external_notice, percent-encoded} ->
//       {allianceDB}: the notice changed
//   "allianceSymbol" {symbol, frame} -> the guild record with the new emblem
//
// Refused, changing nothing: without a guild "alliance_not_member"; kicking, promoting,
// demoting, transferring, editing a notice or the emblem without the rank for it
// "alliance_no_power" (a vice leader kicks plain members only; the leader does the rest;
// notices and the emblem are the officers'); an unknown member, the role itself, a
// promotion of a vice leader or a demotion of a plain member, a notice over 40 (internal)
// or 20 (external) characters or with neither key, a symbol or frame outside 1 to 3, a
// frame above the guild's level (frame 2 from level 2, frame 3 from level 5), disbanding
// with more than 10 members, a leader leaving instead of disbanding, impeaching before
// the leader was idle 7 days (5 for a vice leader) or as the leader: "common_game_praram";
// impeaching with too few diamonds: "role_diamond_not_enough".
#include <cstdint>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GuildMemberAnswers {
public:
    static constexpr int64_t kImpeachPrice = 2000;
    static constexpr int64_t kMemberIdle = 7 * 24 * 3600, kViceIdle = 5 * 24 * 3600;
    static constexpr int64_t kDisbandMost = 10;
    static constexpr size_t kInternalMost = 40, kExternalMost = 20;

    static void registerActs(ActTable& table);
    static Reply answer(const std::string& act, const platform::Json& params, platform::Json& state,
                        int64_t now = 0);
};

}  // namespace devserver
