#pragma once
// An entry of the level hub's dungeon tab: a biography map (its pet in the round frame and
// its name; grey and locked above the map being fought, the map being fought with its
// effect and bobbing sign) or the epic standing after a map (its own background, grey until
// it opens). A tap on an open map opens its level screen, on an open epic the epic tip; a
// closed one names the map being fought. A press the page view carried more than 5 px is a
// drag, not a tap. Registered with the hub's cell makers under "DungeonCell".
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "app/views/ChapterFrameCell.h"

class DungeonCell : public ChapterFrameCell {
public:
    // Both wear the chapter cell's frame; an epic shows no pet and its cell opens apart.
    static constexpr const char* kMapBackground = "ui/mission/mission_02.png";
    static constexpr const char* kEpicBackground = "ui/mission/mission_02.png";
    static constexpr int kTextClosed = 117076;

    // `entry`: a row of the dungeon model's map list ({biographyType 1 or 2, ID, name, ...}).
    explicit DungeonCell(const platform::Json& entry);
    ~DungeonCell() override;
    const char* kind() const override { return "DungeonCell"; }

    bool isEpic() const { return _epic; }
    int64_t entryID() const { return _id; }
    // A map not above the one being fought; an epic once its cell opens.
    bool isOpen() const { return _open; }
    // The map being fought.
    bool isCurrent() const { return _current; }
    // What a tap does: the level screen of an open map, the epic tip of an open epic, the
    // floating name of the map being fought for a closed entry.
    void onClick();
    // What a tap on a closed map or epic says: the name of the map being fought.
    static void flyMapBeingFought();
    // The tip of the epic of that id.
    static void openEpicTip(int64_t epicID);

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    int64_t _id = 0;
    bool _epic = false;
    bool _open = false;
    bool _current = false;
};
