/*
 * Registers the helper class under its NAME during static initialisation.
 */
#include "app/scene/s_SenvenDayActivity/helper.h"

namespace {

const bool registered = [] {
    c_Base::ccsClass<s_SenvenDayActivity::helper>(s_SenvenDayActivity::helper::NAME);
    return true;
}();

}  // namespace
