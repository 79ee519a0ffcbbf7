#pragma once
// One player of the arena lists: who they are, their rank and what the player may do with
// them (the challenge type).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Json.h"

class ArenaPlayer {
public:
    static constexpr int ArenaSelf = 0;       // the player's own row
    static constexpr int ArenaTop = 1;        // a row of the top list
    static constexpr int ArenaChallenge = 2;  // an opponent the player may challenge
    static constexpr int ArenaLoser = 3;      // ranked below: shown, not challengeable

    ArenaPlayer(int64_t userid, int64_t rank, int type);

    // Takes a server player summary: `name`, `lvl`, `face` (a face id, kept as its
    // picture), `power` and `ytdRank`; a field the summary lacks keeps its value.
    void setData(const platform::Json& summary);

    int64_t userid;
    int64_t rank;
    int type;
    std::string name;
    int64_t level = 0;
    std::string face;
    int64_t power = 0;
    std::optional<int64_t> ytdRank;
};
