#pragma once
// The local world's arena, on the role's stored arena record (its `arenaDB` block:
// `rank`, `topRank`). Every other place of the ladder is held by a robot whose user id is
// its rank; a role that has never entered stands just below the ladder.
//
//   "Arena.getArenaData" -> {rank, topRank, topN, frontN, backN, hots}: the first ten
//       places, the ten just above the player, the three just below, and the detail of
//       each (the player's own under his role id as text)
//   "Arena.arenaGetRank" -> {topn}: the first twenty places in order, the player in his
//       own place when he holds one of them
//
// Refused, changing nothing: a role below the control value `arena_open_level`:
// "common_system_not_open".
#include <cstdint>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class ArenaAnswers {
public:
    static constexpr const char* BLOCK = "arenaDB";
    static constexpr int64_t kLadder = 2000;  // robots hold places 1..kLadder

    explicit ArenaAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, platform::Json& state) const;

private:
    int64_t _openLevel = 0;  // the control value `arena_open_level`
};

}  // namespace devserver
