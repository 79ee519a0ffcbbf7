/*
 * Adapts the campaign's box row to elite barriers by overriding where its status comes from, its
 * button text, the request fields and how a taken box is marked.
 */
#include "app/views/level/EliteRewardCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/EliteManager.h"

using platform::Json;

int EliteRewardCell::status() const {
    // A row without a record or manager counts as status 3 and so reads "Take".
    return record() && g_eliteManager ? g_eliteManager->eliteBoxStatus(record()->getId()) : 3;
}

std::string EliteRewardCell::buttonText(int status) const {
    if (status == 2) return texts::get(kTextGet);
    return status == 3 ? texts::get(kTextTake) : std::string();
}

Json EliteRewardCell::takeFields(int64_t id) const {
    Json fields = RewardCell::takeFields(id);
    fields["mapType"] = 2;
    return fields;
}

void EliteRewardCell::markTaken(int64_t id) const {
    if (g_eliteManager) g_eliteManager->updateBarrierBoxReward(id);
}

void EliteRewardCell::success_takeBox(int64_t id) {
    markTaken(id);
    showStatus();
}

void EliteRewardCell::onCellTouch(platform::Vec2 began, platform::Vec2 ended) {
    const platform::Vec2 local = convertToNodeSpace(ended);
    const platform::Size size = getContentSize();
    const bool inside = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    // Only vertical movement is limited, since that is how a list scrolls: 9 px still counts as a
    // tap, 10 does not. Sideways movement matters only if it leaves the row.
    if (inside && std::fabs(ended.y - began.y) < kTapMoveLimit) btnClick();
}
