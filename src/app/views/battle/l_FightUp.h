#pragma once
// "s_Battle.l_FightUp": the growth panel of the failure view, three shortcuts into the
// systems that make the player's pets stronger. A shortcut leaves the battle scene for the
// city with that system's view.
#include "app/common/c_Base.h"

class l_FightUp : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_FightUp";

    void init() override;
    // The system id of shortcut i (1 to 3) after a battle of `battleType`; 0 for another i.
    static int systemOf(int i, int battleType);
    // The text id of the caption under the shortcut that opens `systemID`; 0 for another system.
    static int captionOf(int systemID);
    // Changes to the city with the view of shortcut i.
    void onSystemIcon(int i);
};
