#pragma once
// The battle field's constant tables.
#include <array>

#include "platform/core/Geometry.h"

// The screen point of each place of the battle grid on the 640 x 960 design screen: the
// own side's list first, the enemy's second, each indexed by place 1 to 20 (index 0 is
// place 1). Callers raise y by half of ADPAT_SUB_HEIGHT for tall screens.
extern const std::array<std::array<platform::Vec2, 20>, 2> G_BATTLE_POINT_TAB;
