#pragma once
// The other players of the local world that any role meets: four players with fixed ids,
// names, levels, fight power and guilds, each last seen a fixed time before the world's
// clock. They stand on the ranking boards, are recommended as friends, take friend
// requests, send and receive MP gifts, and answer the player card's detail and duel.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace devserver {

class WorldPlayers {
public:
    // The players' ids, in the directory's order.
    static std::vector<int64_t> ids();
    // The player's record as another player sees it at `now` (the world's clock): `name`,
    // `lvl`, `face`, `vip`, `power`, `alliance_name`, `title`, `heartbeat`; nothing for an
    // id the world does not hold.
    static std::optional<platform::Json> record(int64_t id, int64_t now);
    // The id of the player of exactly that name; nothing when none has it.
    static std::optional<int64_t> byName(const std::string& name);
    // The player's full detail (`baseInfo` with the record's fields, its pets, gear,
    // relics and battle pets), as the detail of another player is asked; nothing for an
    // id the world does not hold.
    static std::optional<platform::Json> detail(int64_t id);
};

}  // namespace devserver
