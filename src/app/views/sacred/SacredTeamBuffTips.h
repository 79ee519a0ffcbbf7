#pragma once
// The room's reward bonuses: active members, friends and guild members, each in whole per
// cent, and their total, from the room the sacred manager holds ("0%" without a room). A
// touch anywhere or the frame's close control closes it.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

class SacredTeamBuffTips : public TipBase {
public:
    static constexpr const char* NAME = "SacredTeamBuffTips";
    static constexpr const char* kLayout = "ccs/sacred/SacredTeamBuffTips.json";
    static constexpr const char* kCellLayout = "ccs/sacred/SacredTeamBuffTipsCell.json";
    static constexpr int kTextTitle = 125007, kTextTotal = 125101;
    static constexpr int kCellTitles[] = {125102, 125103, 125014};
    static constexpr int kCellBodies[] = {125104, 125105, 125015};
    static constexpr float kValueGap = 5;

    SacredTeamBuffTips();
    ~SacredTeamBuffTips() override;
    const char* kind() const override { return "SacredTeamBuffTips"; }
    bool onTouch_(TouchType type) override;

    // The text of a part of cell 1 to 3 ("lblTitle", "lblValue", "lblDesc"), or of the
    // dialog itself with cell 0.
    std::string textOf(int cell, const char* name) const;
    std::shared_ptr<platform::Node> part(int cell, const char* name) const;

private:
    bool _closing = false;
};
