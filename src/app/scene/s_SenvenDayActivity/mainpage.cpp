/*
 * Registers the mainpage class under its NAME during static initialisation.
 */
#include "app/scene/s_SenvenDayActivity/mainpage.h"

namespace {

const bool registered = [] {
    c_Base::ccsClass<s_SenvenDayActivity::mainpage>(s_SenvenDayActivity::mainpage::NAME);
    return true;
}();

}  // namespace
