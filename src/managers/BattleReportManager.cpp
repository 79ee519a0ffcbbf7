#include "managers/BattleReportManager.h"

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "serviceModel/EventNames.h"

std::unique_ptr<BattleReportManager> g_battleReportManager;

BattleReportManager::BattleReportManager() = default;
BattleReportManager::~BattleReportManager() = default;

void BattleReportManager::reportNormalMsg(const std::string& text) {
    if (!g_gameContext) return;
    g_gameContext->dispatchEvt(platform::Json{{"name", BATTLE_MSG::INSERT_REPORT_EVT}, {"side", 0}, {"msg", text}});
}
