#pragma once
// "c_HandBook_Plan": the shown camp's name, its collected count and a progress bar.
#include <cstdint>

#include "app/common/c_Base.h"

class c_HandBook_Plan : public c_Base {
public:
    static constexpr int kFirstCampText = 101004;

    void setPlanType(int camp, int64_t collected, int64_t total);
};
