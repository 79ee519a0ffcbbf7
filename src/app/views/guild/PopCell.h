#pragma once
// "l_Guild.PopCell": one guild of the guild ranking. Its place (a medal for the first
// three, else the number), name, emblem, level, leader and members over the cap of its
// level (30 when the level's row has none); on the copy tab also the furthest copy map's
// name. Absent fields read as the first place, emblem, level and one member, and an absent
// name or leader as text 116226. On the level tab the map line is hidden and the leader and
// member lines move down into its room.
#include <cstdint>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class c_GuildIcon;

class PopCell : public c_Base {
public:
    static constexpr const char* NAME = "l_Guild.PopCell";
    static constexpr int kTextLeader = 116223, kTextMembers = 116224, kTextChapter = 116225, kTextNone = 116226;
    static constexpr int64_t kDefaultMemberCap = 30;
    static constexpr int kLevelTab = 1, kChapterTab = 2;

    void init() override;
    // `place` counts from 1 (0 or less reads as 1).
    void setData(int tab, int64_t place, const platform::Json& row);

private:
    c_GuildIcon* _emblem = nullptr;  // owned by its node, a child of the row
};
