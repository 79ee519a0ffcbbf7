#pragma once
// "c_SettingBorder": the frame of the developer settings screen, titled in "f_title".
#include "app/common/BorderFrame.h"

class c_SettingBorder : public BorderFrame {
public:
    c_SettingBorder();
};
