#pragma once
// The local world's guild donation, on the role's guild block (`guildDB`, see GuildAnswers)
// under `chargeDB`: the guild's donation progress `point`, the day's donors `chargeList`,
// the chests taken `chargeAward` (numbers 1 to 4), the level this member gave today
// `chargeLvl` (0 for none) and the world day `day` those belong to. A new day starts them
// again: no progress, no donors, no chest taken, the member free to give (the hall's
// `charge_times` signal on again). Levels and their costs are the `guildCharge` rows; the
// chest thresholds and rewards the `guildLevel` row of the guild's level.
//
//   "allianceChargeInfo" (answered by GuildAnswers) -> the day's state: allianceLvl, point,
//       chargeList, chargeAward, chargeLvl
//   "allianceCharge" {level 1 to 3} -> {allianceDB, memberDB, point, chargeList,
//       chargeAward, chargeReward [progress, experience, honour], gold | diamond (spent)}:
//       the cost taken from the role, the progress and the guild's experience raised (the
//       guild rising a level when it reaches the next row's `exp`), the honour paid
//   "allianceChargeAward" {box 1 to 4} -> {dropData, allianceDB, memberDB, chargeList,
//       chargeAward}: the chest's rewards credited, the chest taken
//
// Refused, changing nothing: a role below team level 20: "common_system_not_open"; without
// a guild: "alliance_not_member"; a level or chest outside its range, or a cost the world
// does not keep: "common_game_praram"; a second donation on one day:
// "alliance_charge_times"; a level above the role's VIP: "alliance_charge_vip"; too little
// gold or diamonds: "role_gold_not_enough" or "role_diamond_not_enough"; a chest whose
// threshold the progress has not reached: "alliance_charge_award_not_reach"; one already
// taken: "alliance_charge_award_taken".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class GuildDonateAnswers {
public:
    static constexpr const char* BLOCK = "chargeDB";
    static constexpr int64_t kChests = 4, kDaySeconds = 86400;
    static constexpr int64_t kGold = 43001, kDiamond = 43501;

    explicit GuildDonateAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // The answer to `act` at `now`, changing `state` only when it succeeds.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now) const;

    // The guild block's donation state of the day of `now`, begun again on a new day; a
    // state stored without its day is taken as today's.
    static platform::Json& chargeOf(platform::Json& guild, int64_t now);
    // What "allianceChargeInfo" answers.
    static platform::Json info(platform::Json& guild, int64_t now);

private:
    using Act = Reply (GuildDonateAnswers::*)(const platform::Json& params, platform::Json& state,
                                              platform::Json& guild, int64_t now) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state, int64_t now) const;
    Reply donate(const platform::Json& params, platform::Json& state, platform::Json& guild, int64_t now) const;
    Reply takeChest(const platform::Json& params, platform::Json& state, platform::Json& guild, int64_t now) const;
    // Whether a reached chest is still untaken, for the hall's `charge_award` signal.
    bool chestWaits(const platform::Json& guild, const platform::Json& charge) const;

    std::map<int64_t, platform::Json> _levels;  // guildCharge rows by level
    std::map<int64_t, platform::Json> _guild;   // guildLevel rows by guild level
};

}  // namespace devserver
