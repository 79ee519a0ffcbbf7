#pragma once
// The local world's answers to the map record requests, on the role's stored extras
// (the role-information extras, where the barrier fights store their arrays): "getMapData"
// answers the campaign record (`mapDB`, with `starAward`), or the elite one under `mapDB`
// when sent with `mapType` 2; "getEliteMapData" answers the elite record. A `mapType`
// other than 1 or 2 is refused with "common_game_praram".
#include <map>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class LevelAnswers {
public:
    // The answer to `act`, or nothing when `act` is none of these requests.
    static std::optional<Reply> answer(const std::string& act, const platform::Json& params,
                                       const platform::Json& state);
    static void registerActs(ActTable& table);

private:
    using Act = Reply (*)(const platform::Json& params, const platform::Json& state);
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    static Reply getMapData(const platform::Json& params, const platform::Json& state);
    static Reply getEliteMapData(const platform::Json& params, const platform::Json& state);
};

}  // namespace devserver
