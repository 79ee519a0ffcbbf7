#pragma once
// One row of the monthly fund's preview (layout ccs/activity/MFundPreCell.json): up to
// four rewards in ProjectNode_1 to ProjectNode_4, each its day (154009) and its icon with
// the count; a touch on an icon opens the reward's information. A place without a row
// stays hidden.
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class MFundPreCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/activity/MFundPreCell.json";
    // One preview reward: its day `Text_4` and its icon's place `ProjectNode_1`.
    static constexpr const char* kRewardLayout = "ccs/activity/MFundPreCellNode.json";
    static constexpr int kPlaces = 4;
    static constexpr int kTextDay = 154009;

    MFundPreCell();
    const char* kind() const override { return "MFundPreCell"; }

    void setData(const std::vector<platform::Json>& rows);
};
