#pragma once
// The diamonds of a dungeon level's first win, shown when the city comes back from the
// fight: the first-win words, the item with its count, and a "continue" prompt that fades
// out and in; a touch ending anywhere closes it. Opened by name with [item type, count].
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"

class DungeonFirstWinTip : public TipBase {
public:
    static constexpr const char* NAME = "app.views.dungeon.DungeonFirstWinTip";
    static constexpr const char* kLayout = "ccs/scene/s_Dungeon/DungeonFirstWinTip.json";
    static constexpr int kTextFirstWin = 117077;

    DungeonFirstWinTip(int64_t itemType, int64_t count);
    const char* kind() const override { return "DungeonFirstWinTip"; }
    bool onTouch_(TouchType type) override;

    int64_t itemType() const { return _item; }
    int64_t count() const { return _count; }

private:
    int64_t _item, _count;
    bool _closing = false;
};
