#include "app/battleflow/BattleResultHandlers.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleTypes.h"
#include "managers/SvrManager.h"

using platform::Json;

std::vector<std::string> BattleResultHandlers::resultKeys() { return BattleTypes::resultKeys(); }

namespace {

void passOn(const std::string&, const Json& data, const SvrManager::Callback& callback, const Json&, const Json&) {
    if (callback) callback(data, "success");
}

}  // namespace

void BattleResultHandlers::install() {
    if (!g_svrManager) return;
    for (const auto& reply : BattleTypes::replies()) {
        const auto entry = g_svrManager->getRequestCmd(reply.key);
        if (!entry || entry->cbk.empty() || g_svrManager->hasHandler(entry->cbk)) continue;
        g_svrManager->setHandler(entry->cbk, reply.handler ? reply.handler : SvrManager::Handler(passOn));
    }
}
