#include "app/battleflow/BattleResultHandlers.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "managers/LevelManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"

using platform::Json;

std::vector<std::string> BattleResultHandlers::resultKeys() { return BattleTypes::resultKeys(); }

namespace {

void passOn(const std::string&, const Json& data, const SvrManager::Callback& callback, const Json&, const Json&) {
    if (callback) callback(data, "success");
}

// The box count drawn before a fight goes to the battle; the caller's continuation comes
// back as the result.
void randDropReward(const std::string& code, const Json& data, const SvrManager::Callback& callback, const Json&,
                    const Json& extra) {
    const auto boxNum = platform::JsonField::whole(reply::field(data, "boxNum"));
    if (g_battleManager) g_battleManager->setBoxNumForBattle(int(boxNum.value_or(0)));
    reply::call(callback, extra, code);
}

}  // namespace

void BattleResultHandlers::install() {
    // The campaign replies report a first win by the type of the battle running now.
    LevelManager::setBattleTypeReader([] { return g_battleManager ? g_battleManager->getBattleType() : 0; });
    if (!g_svrManager) return;
    if (!g_svrManager->hasHandler("s_RandDropRewardCbk")) g_svrManager->setHandler("s_RandDropRewardCbk", randDropReward);
    for (const auto& reply : BattleTypes::replies()) {
        const auto entry = g_svrManager->getRequestCmd(reply.key);
        if (!entry || entry->cbk.empty() || g_svrManager->hasHandler(entry->cbk)) continue;
        g_svrManager->setHandler(entry->cbk, reply.handler ? reply.handler : SvrManager::Handler(passOn));
    }
}
