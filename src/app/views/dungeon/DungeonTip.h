#pragma once
// The tip of an epic fight, opened by name with the epic's id: its name, picture and
// description, its rewards in a row, and by the epic's state either the passed words,
// the fight button, or the locked words naming the map being fought. The fight checks
// that the bags can take the rewards, keeps the fight record ({id, bg}) and starts the
// epic battle; an epic asks for no attempt and no stamina.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class DungeonTip : public TipBase {
public:
    static constexpr const char* NAME = "DungeonTip";
    static constexpr const char* kLayout = "ccs/scene/s_Dungeon/DungeonTip.json";
    static constexpr int kTextRewards = 117078, kTextPassed = 117045, kTextFight = 117065, kTextLocked = 117076;

    explicit DungeonTip(int64_t epicId);
    ~DungeonTip() override;
    const char* kind() const override { return "DungeonTip"; }

    int64_t epicId() const { return _id; }
    // The epic's state when the tip was made: 0 passed, 1 can be fought, 2 locked.
    int status() const { return _status; }
    // The fight button's press: false when a bag stopped it.
    bool onFight();

private:
    int64_t _id;
    int _status = 2;
    std::unique_ptr<platform::Json> _epic;
    bool _fighting = false;
};
