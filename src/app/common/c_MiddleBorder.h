#pragma once
// "c_MiddleBorder": a middle-sized frame with a thin title outline.
#include "app/common/BorderFrame.h"

class c_MiddleBorder : public BorderFrame {
public:
    c_MiddleBorder();
};
