#pragma once
// The local world's award centre, on the role's stored award list (its `awardCenterDB`
// block, which a new role takes from the world folder's "awardCenter" reply).
// "awardCenter" answers the awards the role has not taken yet; "takeAward" ({`awardID`})
// removes one of them, answering its objects as `dropData` ({objectID, objectCount}
// each) for the caller to credit, and refuses with "common_game_praram" an id the role
// has no award under (one it took already among them).
//
// An award of the world folder's list gives its time as `awardAge`, the seconds before the
// role was made (an `awardTime` of its own, a fixed date, is kept as written): a role made
// today finds awards of minutes and hours ago, stored with their dates, which then age with
// the world's clock like any other.
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class AwardAnswers {
public:
    static constexpr const char* BLOCK = "awardCenterDB";

    // The answer to `act` for the role `state`, shaped as the world's award reply `canned`;
    // nothing for any other request.
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params, platform::Json& state,
                                       const platform::Json& canned);
    // The two acts' own answers.
    static Reply awardCenter(const platform::Json& params, platform::Json& state, const platform::Json& canned);
    static Reply takeAward(const platform::Json& params, platform::Json& state, const platform::Json& canned);
    // Registers both acts, shaped as the world's "AwardCenter" reply; a taken award's
    // objects are credited to the role.
    static void registerActs(ActTable& table);
    // The award list a new role made at `now` (the world's clock) starts with:
    // `data.awardCenterDB` of the canned reply, each `awardAge` turned into the
    // `awardTime` it gives at that moment.
    static platform::Json startingAwards(const platform::Json& canned, int64_t now);

private:
    // The role's award list, an empty one when it holds none.
    static platform::Json& listOf(platform::Json& state);
};

}  // namespace devserver
