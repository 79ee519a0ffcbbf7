/*
 * Registers the cell class under its NAME during static initialisation.
 */
#include "app/scene/s_SenvenDayActivity/cell.h"

namespace {

const bool registered = [] {
    c_Base::ccsClass<s_SenvenDayActivity::cell>(s_SenvenDayActivity::cell::NAME);
    return true;
}();

}  // namespace
