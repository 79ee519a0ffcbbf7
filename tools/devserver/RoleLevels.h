#pragma once
// The role's team level, raised by its experience as the world's level table (`exp`) says:
// leaving level L takes the `Exp` of the row L + 1, the experience left over stays in the
// role record, and reaching a level grants that row's `awardPhysical` (stamina, `hp`) and
// `awardSpirit` (energy, `mp`). The role stops at the table's highest `LV`, where its
// experience keeps growing. Every act that pays experience settles the level through here,
// so a battle, a sweep and the idle battle raise it the same way.
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Json.h"

namespace devserver {

class RoleLevels {
public:
    explicit RoleLevels(const std::string& configFolder);

    // Adds `exp` (none below 0) to the role and settles its level; the level-up records
    // ({level, hp, mp} a level gained, in order) that the reply's `levelEvent` carries.
    platform::Json gainExp(platform::Json& state, int64_t exp) const;
    // Raises the level while the stored experience reaches the next one.
    platform::Json settle(platform::Json& state) const;
    // Puts `events` under the reply's `levelEvent` when there is one.
    static void report(platform::Json& data, const platform::Json& events);
    int64_t maxLevel() const { return _maxLevel; }

private:
    std::map<int64_t, platform::Json> _rows;  // exp rows by LV
    int64_t _maxLevel = 0;
};

}  // namespace devserver
