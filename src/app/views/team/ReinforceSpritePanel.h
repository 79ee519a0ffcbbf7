#pragma once
// "s_Reinforce.spritepanel": the ally page's strip of the team pets in team slots 1 to 5;
// a slot without a pet shows no sprite.
#include <cstdint>

#include "app/common/c_Base.h"

class ReinforceSpritePanel : public c_Base {
public:
    static constexpr const char* CLASS = "s_Reinforce.spritepanel";
    static constexpr const char* SPRITE_LAYOUT = "ccs/scene/s_Reinforce/sprite.json";
    static constexpr int kSlots = 5;

    // The total of active fates of the pets shown.
    int64_t setPetInfo();
};
