#pragma once
// An elite barrier box as a list row: the barrier box row of the campaign on the elite
// model. A box that can be taken reads "Get" with its glow and is taken with the elite
// fields; one taken shows the note, one not yet earned reads "Take"; both open the box
// dialog of the elite kind. The button and a tap on the row (released on it, moved less
// than 10 px up or down) act alike. No screen places this row.
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/level/RewardCell.h"
#include "platform/core/Geometry.h"

class EliteRewardCell : public RewardCell {
public:
    static constexpr float kTapMoveLimit = 10;
    static constexpr int kEliteKind = 3;
    static constexpr int kTextGet = 117033;

    EliteRewardCell() : RewardCell(0) { setName("EliteRewardCell"); }
    const char* kind() const override { return "EliteRewardCell"; }

    void setData(std::shared_ptr<LevelData> record) { RewardCell::setData(std::move(record), Campaign); }
    int status() const override;
    void updGetState() { showStatus(); }
    void btnClick() { onTap(); }
    // A touch of the row that began and ended at these world points.
    void onCellTouch(platform::Vec2 began, platform::Vec2 ended);
    // The take's answer for barrier `id`: the box is marked taken and the row redrawn.
    void success_takeBox(int64_t id);

protected:
    std::string buttonText(int status) const override;
    platform::Json takeFields(int64_t id) const override;
    int tipKind() const override { return kEliteKind; }
    void markTaken(int64_t id) const override;
    const char* guideName() const override { return nullptr; }
};
