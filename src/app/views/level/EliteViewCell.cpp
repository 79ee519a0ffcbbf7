/*
 * Asks the elite progress which barrier is next, and takes a nearly still touch released inside
 * the row as a tap.
 */
#include "app/views/level/EliteViewCell.h"

#include <cmath>

#include "managers/EliteManager.h"

bool EliteViewCell::isNextBarrier(int64_t id) const { return g_eliteManager && id == g_eliteManager->nextBarrierID(); }

void EliteViewCell::showEliteTip(platform::Vec2 began, platform::Vec2 ended) {
    if (!isTouchInRect(ended) || std::fabs(ended.y - began.y) >= kTapMoveLimit) return;
    showLevelTip();
}
