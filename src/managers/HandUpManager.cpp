#include "managers/HandUpManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/LevelManager.h"
#include "platform/core/WholeNumber.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

std::unique_ptr<HandUpManager> g_handUpManager;

void HandUpManager::addCacheOnlineReward(int64_t gold, int64_t exp) {
    _cacheGold = platform::WholeNumber::add(_cacheGold, gold);
    _cacheExp = platform::WholeNumber::add(_cacheExp, exp);
}

void HandUpManager::clearCacheOnlineReward() {
    const int64_t gold = _cacheGold;
    const int64_t exp = _cacheExp;
    _cacheGold = 0;
    _cacheExp = 0;
    if (gold == 0 && exp == 0) return;
    if (g_selfModel) {
        g_selfModel->addGold(gold, SelfModel::DEFAULT_REASON, false);
        g_selfModel->addExp(exp, false);
    }
    if (g_gameContext) g_gameContext->dispatchEvt(platform::Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
}

platform::Json HandUpManager::getMapData() const {
    int64_t barrier = g_levelManager ? g_levelManager->getCurBarrierID() : 1;
    if (barrier <= 1) barrier = LevelManager::FIRST_SCENE_ID;
    auto row = g_clientDB ? g_clientDB->getBaseVoById("mapdata", barrier) : std::nullopt;
    return row ? *row : platform::Json(nullptr);
}
