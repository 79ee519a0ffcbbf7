#include "managers/HandUpManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/Context.h"
#include "data/LevelData.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/WholeNumber.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<HandUpManager> g_handUpManager;

namespace {
constexpr int kBattleViewID = 5500;
constexpr const char* kOfflineRewardTip = "OfflineRewardTip";

bool onBattleTab() { return g_sceneManager && g_sceneManager->getCurrentViewID() == kBattleViewID; }
}  // namespace

HandUpManager::HandUpManager()
    : _handupBarrierStatus(Handup_BarrierStatus::Finding), _offlineReward(std::make_unique<platform::Json>()) {}
HandUpManager::~HandUpManager() = default;

void HandUpManager::requestOfflineReward() {
    // One request a login: a second city entry while the first waits sends none.
    if (_gotOfflineReward || _offlineRequested || !g_svrManager) return;
    _offlineRequested = true;
    SvrManager::SendOptions options;
    options.showMask = onBattleTab();
    options.onFailure = [] {
        if (g_handUpManager) g_handUpManager->_offlineRequested = false;
    };
    g_svrManager->s_httpRequest(
        "OfflineAward",
        [](const platform::Json& reply, const std::string&) {
            if (!g_handUpManager) return;
            g_handUpManager->_gotOfflineReward = true;
            if (platform::JsonField::wholeOr(reply, "rewardGold", 0) <= 0) return;
            *g_handUpManager->_offlineReward = reply;
            if (onBattleTab()) g_handUpManager->checkShowOfflineRewardTip();
        },
        platform::Json::object(), options);
}

void HandUpManager::checkShowOfflineRewardTip() {
    if (_offlineReward->is_null() || !g_tipManager) return;
    if (g_guideManager && !g_guideManager->isFinished()) return;
    // The dialog arrives with the idle reward dialogs; until it is registered the reply
    // waits rather than being lost unseen.
    if (!TipManager::hasOpener(kOfflineRewardTip)) return;
    const platform::Json reply = *_offlineReward;
    if (g_tipManager->showTipLayerWithParam(kOfflineRewardTip, reply)) *_offlineReward = platform::Json();
}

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

HandUpManager::OnlineReward HandUpManager::onSycnCacheOnlineReward() {
    const OnlineReward cached{_cacheGold, _cacheExp};
    if (cached.gold <= 0 || cached.exp <= 0) return cached;
    _cacheGold = 0;
    _cacheExp = 0;
    if (g_selfModel) {
        g_selfModel->addExp(cached.exp, true);
        g_selfModel->addGold(cached.gold, SelfModel::DEFAULT_REASON, true);
    }
    return cached;
}

bool HandUpManager::isBattleViewShowing() { return onBattleTab(); }

namespace {
HandUpManager::BarrierFightStarter& barrierFightStarter() {
    static HandUpManager::BarrierFightStarter starter;
    return starter;
}
}  // namespace

void HandUpManager::setBarrierFightStarter(BarrierFightStarter starter) { barrierFightStarter() = std::move(starter); }

void HandUpManager::onNextBarrierFight() {
    if (!g_levelManager) return;
    const int64_t id = g_levelManager->getLastSceneID();
    Json barrier = Json::object();
    if (auto record = g_levelManager->getBarrierData(id)) {
        if (record->getData().is_object()) barrier = record->getData();
        if (record->getBase()) barrier["base"] = *record->getBase();
    }
    g_levelManager->setLevelDataBeforeFight(Json{{"mapid", id / 100}, {"levelid", id % 100}});
    if (g_guideManager) g_guideManager->nextStep();
    if (auto starter = barrierFightStarter()) starter(barrier);
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT}});
}

void HandUpManager::holdAutoBarrier(const platform::Json& barrier) {
    _autoBarrier = std::make_unique<platform::Json>(barrier);
}

platform::Json HandUpManager::getMapData() const {
    int64_t barrier = g_levelManager ? g_levelManager->getCurBarrierID() : 1;
    if (barrier <= 1) barrier = LevelManager::FIRST_SCENE_ID;
    auto row = g_clientDB ? g_clientDB->getBaseVoById("mapdata", barrier) : std::nullopt;
    return row ? *row : platform::Json(nullptr);
}
