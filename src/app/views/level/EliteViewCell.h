#pragma once
// An elite barrier as a list row: the barrier row of the campaign on the elite model. The
// elite model's next barrier wears the marker and the fight glow, a barrier not reached
// yet is grey, it registers no tutorial name, and the attack button or a tap on the row
// (released on it, moved less than 10 px up or down) opens the elite barrier dialog. No
// screen places this row: the elite chapter view shows its barriers on the map.
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/level/LevelCell.h"
#include "platform/core/Geometry.h"

class EliteViewCell : public LevelCell {
public:
    static constexpr float kTapMoveLimit = 10;

    explicit EliteViewCell(int64_t chapter) : LevelCell(chapter) { setName("EliteViewCell"); }
    const char* kind() const override { return "EliteViewCell"; }

    // A touch of the row that began and ended at these world points.
    void showEliteTip(platform::Vec2 began, platform::Vec2 ended);

protected:
    bool isNextBarrier(int64_t id) const override;
    bool showsFightGlow(int64_t) const override { return true; }
    std::string guideName(int64_t) const override { return ""; }
    const char* tipName() const override { return "EliteTip"; }
};
