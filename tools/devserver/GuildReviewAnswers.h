#pragma once
// The local world's applicant review and guild ranking, on the role's guild block (`guildDB`,
// see GuildAnswers): `applicantDB` holds the players waiting to join the role's guild, each
// {apply_id, roleID, name, face, lvl, vip, power}, and `alliance_id` above 0 when the player
// has joined another guild meanwhile; `applyNum` follows the list, so the heartbeat counts
// what is left.
//
//   "allianceApplyList" -> the applicant rows (an array), in the order they applied
//   "allianceJoin" {applyID} -> {allianceDB}: the applicant is a member of the role's guild,
//       whose `member_num` grows by one (in the world's guild list as well)
//   "allianceReject" {applyID} -> nothing: the application is gone
//   "allianceRank" {type 1|2} -> {list, myrank}: the world's guilds (the role's own as its
//       block has it), type 1 by level and experience, type 2 by the furthest copy map
//       (`chapter_max`; the role's own the copy's `maxMap`), ties by id; `myrank` the role's
//       guild's place, 0 when it is in none
//
// Refused, changing nothing: a role below team level 20: "common_system_not_open"; without a
// guild: "alliance_not_member"; the list, an approval or a refusal by a plain member:
// "alliance_no_power"; an application the guild does not have: "alliance_apply_not_exists";
// an applicant who has joined another guild: "alliance_joined_alliance"; an approval into a
// guild at its level's member cap: "alliance_member_full"; a ranking type other than 1 or 2:
// "common_game_praram".
#include <cstdint>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GuildReviewAnswers {
public:
    static constexpr const char* APPLICANTS = "applicantDB";

    static void registerActs(ActTable& table);
    // The answer to `act` for the role `state`.
    // An accepted applicant joins the member list as a plain member at `now`.
    static Reply answer(const std::string& act, const platform::Json& params, platform::Json& state,
                        int64_t now = 0);
};

}  // namespace devserver
