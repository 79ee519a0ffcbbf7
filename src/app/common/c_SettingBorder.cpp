/*
 * Passes the title name to BorderFrame, which does the rest.
 */
#include "app/common/c_SettingBorder.h"

c_SettingBorder::c_SettingBorder() : BorderFrame("f_title", 1) {}
