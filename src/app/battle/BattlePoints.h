#pragma once
// Where a battle-grid place stands on the screen.
#include "platform/core/Geometry.h"

// The screen point of `position` for `side`: side 1 reads the own side's points, any
// other side the enemy's; for side -1 the position is first taken modulo 100 (enemy
// positions may carry 100 added). y is raised by half of ADPAT_SUB_HEIGHT. A place
// outside 1 to 20 has no point: the origin, with the same raise.
platform::Vec2 getDestPos(int position, int side);
