#pragma once
// One row of a treasure's boxes, 640 by 150: boxes 3 (row - 1) + 1 to + 3, each placed at
// its column, and only those up to the group's box count (the last row may hold one or
// two), so that no box asks for a number the treasure does not have.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_GuildBox;

class GuildBaoZangCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr float kWidth = 640, kHeight = 150, kBoxY = 80.9f;
    static constexpr float kBoxX[] = {165, 331.2f, 497.4f};

    GuildBaoZangCell(int64_t mapID, int64_t group, int64_t row, int64_t boxes);
    const char* kind() const override { return "GuildBaoZangCell"; }
    // The boxes of the row, left to right (their widgets are the row's children).
    const std::vector<c_GuildBox*>& boxes() const { return _boxes; }

private:
    std::vector<c_GuildBox*> _boxes;
};
