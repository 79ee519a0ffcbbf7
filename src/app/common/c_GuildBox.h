#pragma once
// "c_GuildBox": one box of a guild copy group's treasure, numbered from 1. An opened box
// (the group's list has an entry for its number) shows the item, the amount and the
// opener's name, and its item answers a tap with the item's information; a closed one
// shows its number and is touchable. A tap on a closed box (lifted inside, less than 10
// points of vertical movement) refuses a second box of the group (116008) and a box of a
// group still standing (116009); otherwise it saves the box in the guild store and asks
// for it. On the reply, also a refused one, it tells the treasure screen with
// GUILD_MSG.ALLIANCEDB_GETBAOZANG {param: {utype: group}}.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"

class c_Icon;

class c_GuildBox : public c_Base {
public:
    static constexpr const char* NAME = "c_GuildBox";
    static constexpr const char* kOpened = "ui/mission/dungeon_034.png";
    static constexpr const char* kClosed = "ui/mission/dungeon_035.png";
    static constexpr float kGrow = 1.1f, kDragLimit = 10;
    static constexpr int kTextOpenedOne = 116008, kTextStanding = 116009;

    // The widget of a box, made by its layout name and shown.
    static platform::ui::WidgetPtr make(int64_t mapID, int64_t group, int64_t slot);
    void setData(int64_t mapID, int64_t group, int64_t slot);

    void onTap();
    bool isOpened() const { return _opened; }
    int64_t slot() const { return _slot; }
    // The item shown by an opened box, else null.
    c_Icon* item() const;

private:
    int64_t _mapID = 0, _group = 0, _slot = 0;
    bool _opened = false;
};
