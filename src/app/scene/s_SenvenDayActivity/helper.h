#pragma once
// "s_SenvenDayActivity.helper": a layout-bound class of the seven-day activity's scene
// layouts that no screen creates; binding it loads its layout and does nothing more.
#include "app/common/c_Base.h"

namespace s_SenvenDayActivity {

class helper : public c_Base {
public:
    static constexpr const char* NAME = "s_SenvenDayActivity.helper";
    void init() override {}
};

}  // namespace s_SenvenDayActivity
