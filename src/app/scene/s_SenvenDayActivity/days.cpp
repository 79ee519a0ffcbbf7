/*
 * Registers the days class under its NAME during static initialisation.
 */
#include "app/scene/s_SenvenDayActivity/days.h"

namespace {

const bool registered = [] {
    c_Base::ccsClass<s_SenvenDayActivity::days>(s_SenvenDayActivity::days::NAME);
    return true;
}();

}  // namespace
