/*
 * Shows the expedition manager's text for the battle's result; the outcome is asked of the battle
 * manager, and the record is not read.
 */
#include "app/views/battle/l_Expedition.h"

#include "app/battleflow/BattleManager.h"
#include "app/views/battle/ResultLabels.h"
#include "app/battle/BattleConstants.h"
#include "managers/ExpeditionManager.h"

using platform::Json;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_Expedition>(l_Expedition::NAME);
    return true;
}();
}  // namespace

void l_Expedition::init() { ResultLabels::outline(getUI("lblCondition")); }

void l_Expedition::setData(const Json&) {
    std::string s;
    const int result = g_battleManager ? g_battleManager->getBattleResult() : 0;
    if (g_expeditionManager) {
        // A win and a defeat take their words from different barriers, the last and the current
        // one. With another result or no expedition manager the label is set empty.
        if (result == G_BATTLE_RESULT_TAB::Win) s = g_expeditionManager->getLastBarrierWinDescription();
        if (result == G_BATTLE_RESULT_TAB::Failed) s = g_expeditionManager->getCurrentBarrierLoseDescription();
    }
    ResultLabels::set(getUI("lblCondition"), s);
}

float l_Expedition::getHeight() const {
    auto root = node();
    return root ? root->getContentSize().height : 0;
}
