/*
 * Prefers the battle manager's show result and builds a small record of zeros plus the player's
 * level when that is empty or no object.
 */
#include "app/views/battle/ResultRecord.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

Json ResultRecord::fromBattle() {
    const Json shown = g_battleManager ? g_battleManager->getBattleShowResult() : Json::object();
    if (shown.is_object() && !shown.empty()) return shown;
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    return Json{{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 0}}}, {"curAttr", {{"level", level}}}};
}
