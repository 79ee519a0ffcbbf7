#include "managers/ExpeditionManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

std::unique_ptr<ExpeditionManager> g_expeditionManager;

ExpeditionManager::ExpeditionManager() = default;
ExpeditionManager::~ExpeditionManager() = default;

namespace {
// A barrier id is its group and its scene as "%d%02d".
std::string groupText(int64_t barrierID, const char* field) {
    if (!g_clientDB || barrierID <= 0) return {};
    auto row = g_clientDB->getBaseVoById("expeditiongroup", barrierID / 100);
    return row ? platform::JsonField::textOr(*row, field, "") : std::string();
}
}  // namespace

std::string ExpeditionManager::getLastBarrierWinDescription() const {
    return groupText(_currentBarrierID, "winDesc");
}

std::string ExpeditionManager::getCurrentBarrierLoseDescription() const {
    return groupText(_currentBarrierID, "loseDesc");
}
