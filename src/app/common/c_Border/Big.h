#pragma once
// The usual window of dialogs and panels ("c_Border.Big"): besides the title and the
// close button it holds "Panel", "imgFrame", "imgBg" and "imgTitleBg", which
// setCustomContentSize lays out for another size.
#include "app/common/BorderFrame.h"

namespace c_Border {

class Big : public BorderFrame {
public:
    Big();
    using BorderFrame::setCloseEnabled;
    using BorderFrame::setTitleColor;
    void setCustomContentSize(float width, float height);
};

}  // namespace c_Border
