#pragma once
// "c_Border.Tiny": the small frame of the small confirmation and the one-button notice; the common frame operations only.
#include "app/common/BorderFrame.h"

namespace c_Border {

class Tiny : public BorderFrame {
public:
    Tiny();
};

}  // namespace c_Border
