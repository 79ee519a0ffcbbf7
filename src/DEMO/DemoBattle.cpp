/*
 * Reads the demo's fighters and round limit from the global player model, and records the first
 * outcome only.
 */
#include "DEMO/DemoBattle.h"

#include <nlohmann/json.hpp>

#include "config/GlobalConstants.h"
#include "serviceModel/SelfModel.h"

namespace demo {

int DemoBattle::getBattleType() const { return G_BATTLE_TYPE_TAB::BattleGuide; }

platform::Json DemoBattle::getFightList(int side, int wave) const {
    if (!g_selfModel || wave != 1) return platform::Json::array();
    return side == 1 ? g_selfModel->getMyList(1, 1) : g_selfModel->getEnemyList(1, 1);
}

int DemoBattle::totalRound() const { return g_selfModel ? g_selfModel->getMaxRound() : 0; }

void DemoBattle::finish(bool win) {
    if (_outcome) return;
    _outcome = win;
    // The copy stays alive even if the callback replaces `_endCb` while it runs.
    auto fn = _endCb;
    if (fn) fn(win);
}

}  // namespace demo
