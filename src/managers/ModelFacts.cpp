/*
 * Forwards the configuration store's questions to the player model, campaign, server link and SDK
 * singletons, checking each for null at every call and caching nothing.
 */
#include "managers/ModelFacts.h"

#include "managers/LevelManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "serviceModel/SelfModel.h"

// Level 0 stands for a missing player model here, and false does in hasBoughtVipGift: unlike the
// optional answers, these two cannot tell the store that nothing is known.
int64_t ModelFacts::level() const { return g_selfModel ? g_selfModel->getLevel() : 0; }

bool ModelFacts::hasBoughtVipGift(int64_t itemId) const {
    return g_selfModel && g_selfModel->isHaveBuyVipGift(itemId);
}

std::optional<int64_t> ModelFacts::maxRoleLevel() const {
    if (!g_selfModel) return std::nullopt;
    return g_selfModel->getMaxRoleLevel();
}

std::optional<int> ModelFacts::levelBoxStatus(int64_t mapDataId) const {
    if (!g_levelManager) return std::nullopt;
    return g_levelManager->levelBoxStatus(mapDataId);
}

std::optional<int64_t> ModelFacts::nowServerTime() const {
    if (!g_svrManager) return std::nullopt;
    return g_svrManager->getNowServerTime();
}

std::optional<std::string> ModelFacts::platformName() const {
    if (!g_sdkManager) return std::nullopt;
    return g_sdkManager->getPlatformName();
}

std::optional<std::string> ModelFacts::channel() const {
    if (!g_sdkManager) return std::nullopt;
    return g_sdkManager->getChannel();
}
