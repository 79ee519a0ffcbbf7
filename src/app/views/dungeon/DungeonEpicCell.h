#pragma once
// A second form of an epic's cell, built with a mirror flag and the epic row (nothing in
// the game places it): the epic's name and picture (mirrored with the flag, the pass mark
// moving with it), grey until the epic's cell opens, the pass mark once the epic is won. A
// press the page carried more than 5 px is a drag; a tap names the map being fought while
// the epic is closed, and opens the epic tip once it is open.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class DungeonEpicCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/scene/s_Dungeon/DungeonEpicCell.json";
    // A closed epic names the map being fought (DungeonCell::flyMapBeingFought).
    static constexpr int kTextClosed = 117076;

    DungeonEpicCell(bool mirrored, const platform::Json& epic);
    ~DungeonEpicCell() override;
    const char* kind() const override { return "DungeonEpicCell"; }

    bool isOpen() const { return _open; }
    void onClick();

private:
    void init() override;

    bool _mirrored;
    platform::Json _epic;
    int64_t _id = 0;
    bool _open = false;
};
