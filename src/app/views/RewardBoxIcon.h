#pragma once
// What the box icons of the chapter maps and of the biography levels share: the box icon
// layout, its three looks (open once taken, glowing while it can be taken, shut and grey
// while not earned). Each icon says where its box state comes from and what a tap does.
#include "app/views/MapIcon.h"

class RewardBoxIcon : public MapIcon {
public:
    static constexpr const char* kLayout = "ccs/common/c_LevelRewardIcon.json";
    static constexpr const char* kTaken = "ui/mission/mission_05.png";
    static constexpr const char* kNotYet = "ui/mission/mission_06.png";
    static constexpr const char* kGlow = "eft_ui_202";
    static constexpr const char* kBox = "eft_ui_211";

    // The state drawn: 1 taken, 2 can be taken, 3 not yet.
    int shownStatus() const { return _shown; }

protected:
    // How an icon shows a box it can take: the glow and the box over the shut picture, or
    // in its place (the shut picture then stays only when the effects are missing).
    enum class Glowing { OverPicture, InPlaceOfPicture };
    // Draws the box in state `status`, dropping the effects of the last drawing.
    void drawStatus(int status, Glowing glowing);

private:
    int _shown = 0;
};
