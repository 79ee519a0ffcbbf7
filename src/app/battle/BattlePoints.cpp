/*
 * Looks up a screen point by side and by a place number that counts from 1, then applies the
 * configured height shift.
 */
#include "app/battle/BattlePoints.h"

#include "app/battle/BattleConstants.h"
#include "launcher/LauncherConfig.h"
#include "platform/core/Log.h"

platform::Vec2 getDestPos(int position, int side) {
    // Place 105 of side -1 becomes 5 and reads element 4 of the second table.
    if (side == -1) position %= 100;
    const auto& points = G_BATTLE_POINT_TAB[side == 1 ? 0 : 1];
    platform::Vec2 point;
    if (position >= 1 && position <= static_cast<int>(points.size())) {
        const BattlePoint& at = points[static_cast<size_t>(position - 1)];
        point = platform::Vec2(static_cast<float>(at.x), static_cast<float>(at.y));
    } else {
        platform::Log::warning("battle: no screen point for place {} of side {}", position, side);
    }
    point.y += static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT / 2);
    return point;
}
