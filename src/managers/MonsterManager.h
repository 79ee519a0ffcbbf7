#pragma once
// The monsters of the battles, `g_monsterManager`: the `monster` table as it stood when
// the manager was made, and the hit points the guild copy and the guild battle sum over a
// monster group.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class ConfigTable;
class monster;

class MonsterManager {
public:
    MonsterManager();
    ~MonsterManager();

    // floor(attr2 x (1 + attr52 / 10000)) of the row with that ID: the hit points raised
    // by their percentage; 0 without such a row.
    int64_t getMonsterHp(int64_t monsterId) const;
    // A monster record of that row, its level taken from `data` when given; null when the
    // row is missing.
    std::shared_ptr<monster> createMonsterByTypeID(int64_t id) const;
    std::shared_ptr<monster> createMonsterByTypeID(int64_t id, const platform::Json& data) const;

private:
    std::unique_ptr<ConfigTable> _monsters;
};

extern std::unique_ptr<MonsterManager> g_monsterManager;
