#pragma once
// "c_Border.Small": a small frame whose close button can be hidden and, once it has a
// listener, stands above the frame's other children.
#include "app/common/BorderFrame.h"

namespace c_Border {

class Small : public BorderFrame {
public:
    static constexpr int kCloseZ = 99;
    Small();
    using BorderFrame::setCloseVisible;
    void setCloseListener(std::function<void()> callback = {}) override;
};

}  // namespace c_Border
