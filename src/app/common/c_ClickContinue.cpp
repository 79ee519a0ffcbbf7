/*
 * Passes the "bg" part to the shared endless fade helper.
 */
#include "app/common/c_ClickContinue.h"

#include "app/utility/lazy.h"

void c_ClickContinue::fadeEver() { lazy::fadeEver(getUI("bg")); }
