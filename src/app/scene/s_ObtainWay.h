#pragma once
// "s_ObtainWay": the sample of a layout-bound view, an item's icon with its description
// inside the settings frame, closed by the frame's close button.
#include "app/common/c_Base.h"

class s_ObtainWay : public c_Base {
public:
    static constexpr const char* NAME = "s_ObtainWay";
    static constexpr int kItemId = 45001;

    // Shows the item in "node_Icon" and lets the frame "settingBorder" close the view.
    void init() override;
    // Removes the view.
    void onBtn_CloseClick();
};
