#include "app/scene/s_BattleUi.h"

namespace {
// The scene views are linked whole, so the class registers itself.
const bool registered = [] {
    c_Base::ccsClass<s_BattleUi>(s_BattleUi::NAME);
    return true;
}();
}  // namespace
