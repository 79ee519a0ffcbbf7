#pragma once
// "c_Border.Middle": the frame of a few panels; the common frame operations only.
#include "app/common/BorderFrame.h"

namespace c_Border {

class Middle : public BorderFrame {
public:
    Middle();
};

}  // namespace c_Border
