#pragma once
// "s_BattleUi": the class bound to the battle interface's layout. The interface node
// (BattleUI) looks its widgets up itself, so the bound class sets nothing up.
#include "app/common/c_Base.h"

class s_BattleUi : public c_Base {
public:
    static constexpr const char* NAME = "s_BattleUi";
    void init() override {}
};
