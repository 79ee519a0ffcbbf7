#pragma once
// The local world's award centre: the awards of the world folder's "awardCenter" reply,
// kept per account. "awardCenter" answers the awards an account has not taken yet;
// "takeAward" ({`awardID`}) gives one of them, answering its objects as `dropData`
// ({objectID, objectCount} each), and refuses with "common_game_praram" an id the
// account has no award under, or one it took already.
//
// The answers run on the server's threads: what the accounts took is guarded here.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class AwardAnswers {
public:
    static bool answers(const std::string& act);
    // The answer to `act` for the account `uuid`, from the world's award reply `canned`
    // (its `data.awardCenterDB` lists the awards); nothing for any other request.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, const std::string& uuid,
                                const platform::Json& canned);

private:
    std::mutex _mutex;
    std::map<std::string, std::set<int64_t>> _taken;
};

}  // namespace devserver
