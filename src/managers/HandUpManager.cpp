/*
 * Earns the idle battle's income and hands it to the player. Two one-second clocks drive it: one
 * adds the current map row's gold and experience to a cache, the other asks the server for booty,
 * and both wait for the offline reward flag. The cache is paid out either by
 * clearCacheOnlineReward, when no fight will collect it, or by onSycnCacheOnlineReward, which goes
 * on to the level-up check. Offline replies and booty drops stay stored until a dialog has opened
 * with them. Server callbacks look the manager up again through the global pointer, and the hooks
 * for fights and the level-up screen are statics that outlive any one manager.
 */
#include "managers/HandUpManager.h"

#include <nlohmann/json.hpp>

#include "config/BattleTypeTraits.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "data/LevelData.h"
#include "managers/BattleReportManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<HandUpManager> g_handUpManager;

namespace {
constexpr int kBattleViewID = 5500;
constexpr const char* kOfflineRewardTip = "OfflineRewardTip";
constexpr const char* kBootyRewardTip = "BootyRewardTip";
constexpr int64_t kGoldReportText = 127204;
constexpr int64_t kExpReportText = 127205;
// At these levels the guild opens: its own screen comes first, the level-up waits.
constexpr int64_t kGuildOpenLevels[] = {22, 30};

bool onBattleTab() { return g_sceneManager && g_sceneManager->getCurrentViewID() == kBattleViewID; }
// The two helpers read a missing manager in opposite ways: without a scene manager the player is
// not on the battle tab, but without a guide manager the tutorial counts as finished.
bool tutorialFinished() { return !g_guideManager || g_guideManager->isFinished(); }

void report(int64_t text, int64_t amount) {
    if (g_battleReportManager) g_battleReportManager->reportNormalMsg(texts::get(text, amount));
}

// The VIP table's row of the player's VIP level (row id level + 1); null without one.
Json vipRow() {
    if (!g_clientDB || !g_selfModel) return Json(nullptr);
    auto row = g_clientDB->getBaseVoById("vip", g_selfModel->getMyVipLevel() + 1);
    return row ? *row : Json(nullptr);
}
}  // namespace

// The offline reward pointer is set from the start and holds a JSON null, so "nothing waiting" is
// tested on the value. The held barrier works the other way round: there the null pointer itself
// means that none is held.
HandUpManager::HandUpManager()
    : _handupBarrierStatus(Handup_BarrierStatus::Finding), _offlineReward(std::make_unique<platform::Json>()) {
    // The clocks belong to this object: a new manager after a restart starts its own pair
    // and the old pair ends with the old manager.
    auto& scheduler = platform::Director::getInstance().getScheduler();
    // Both callbacks capture the raw this pointer, so the schedules must not outlive the object;
    // that is why their handles are members.
    _hangupTick = scheduler.schedule([this](float elapsed) { onOnlineHangupTimer(elapsed); }, 1.0f);
    _bootyTick = scheduler.schedule([this](float elapsed) { onOnlineSepRewardTimer(elapsed); }, 1.0f);
}
HandUpManager::~HandUpManager() = default;

// ---- the reward clock ------------------------------------------------------------------

void HandUpManager::onOnlineHangupTimer(double elapsed) {
    if (!_gotOfflineReward) return;
    // The tick that brings the countdown to 0 does not pay; the following one does. From 60 with
    // ticks of exactly 1 s, sixty ticks count down and the next one adds the reward.
    if (_OnlineHangup_timer > 0) {
        _OnlineHangup_timer -= elapsed;
        return;
    }
    // One interval's amounts however late the tick: missed intervals are not caught up.
    _OnlineHangup_timer = _OnlineHangup_interval;
    const Json map = getMapData();
    addCacheOnlineReward(platform::JsonField::wholeOr(map, "goldRewardPerMin", 0),
                         platform::JsonField::wholeOr(map, "expRewardPerMin", 0));
    // While the idle fight is watched and its state is Fighting, none of the branches below runs:
    // the amounts just added stay in the cache and grow until onSycnCacheOnlineReward collects
    // them.
    const bool idleShown = battleTraitsOf(LevelManager::currentBattleType()).idle && onBattleTab();
    if (!idleShown) {
        // Nobody watches the idle fight: the reward shows at once, unless a fight runs,
        // whose end pays it.
        if (_handupBarrierStatus != Handup_BarrierStatus::Fighting) clearCacheOnlineReward();
    } else if (_handupBarrierStatus == Handup_BarrierStatus::Finding) {
        // The interval that finds the enemy leaves its reward cached for the coming fight. If the
        // state is still Found one interval later, no fight has taken the cache, and it is paid
        // directly.
        _handupBarrierStatus = Handup_BarrierStatus::Found;
        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    } else if (_handupBarrierStatus == Handup_BarrierStatus::Found) {
        clearCacheOnlineReward();
    }
}

void HandUpManager::setHangupSyncTime(int64_t syncTime) {
    _hangupSyncTime = syncTime;
    // A row without a usable tick length keeps the interval there was rather than paying
    // every second.
    const Json map = getMapData();
    const Json* tick = platform::JsonField::find(map, "mapdataRewardTime");
    const auto interval = tick ? platform::JsonField::number(*tick) : std::nullopt;
    if (interval && *interval > 0) _OnlineHangup_interval = *interval;
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : syncTime;
    // Time already gone on the server's clock is taken off the countdown. With an interval of 60,
    // syncTime 1000 and server time 1010, 50 s remain; at server time 1100 the result is -40, so
    // the next tick that passes the offline reward check pays one interval and starts a full one.
    _OnlineHangup_timer = static_cast<double>(syncTime - now) + _OnlineHangup_interval;
}

// ---- the booty clock -------------------------------------------------------------------

void HandUpManager::onOnlineSepRewardTimer(double elapsed) {
    if (!_gotOfflineReward) return;
    if (_OnlineSepReward_timer > 0) {
        _OnlineSepReward_timer -= elapsed;
        return;
    }
    // Restarted at sending: a refused request is tried again a full interval later.
    _OnlineSepReward_timer = kBootyInterval;
    if (!g_svrManager) return;
    SvrManager::SendOptions options;
    options.showMask = false;
    g_svrManager->s_httpRequest(
        "OnlineBootyAward",
        [](const Json& reply, const std::string&) {
            if (g_handUpManager) g_handUpManager->onBootyReply(reply);
        },
        Json::object(), options);
}

void HandUpManager::setSepRewardSyncTime(std::optional<int64_t> syncTime) {
    if (!syncTime) {
        _OnlineSepReward_timer = kBootyInterval;
        return;
    }
    _sepRewardSyncTime = *syncTime;
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : *syncTime;
    // With syncTime 1000 and server time 1200 the countdown is 400. At server time 1700 it would
    // be -100, and the line below starts a full 600 instead, so a long absence does not send a
    // request at once. Exactly 0 is kept and lets the next tick send.
    _OnlineSepReward_timer = static_cast<double>(*syncTime - now) + kBootyInterval;
    if (_OnlineSepReward_timer < 0) _OnlineSepReward_timer = kBootyInterval;
}

void HandUpManager::onBootyReply(const Json& reply) {
    // The drops are stored before any check on the view, so a reply that arrives on another tab or
    // during the tutorial still adds to the list shown later.
    if (const Json* drops = platform::JsonField::find(reply, "dropData"); drops && drops->is_array())
        for (const Json& drop : *drops) _OnlineSepRewardDropDataList.push_back(drop);
    if (!onBattleTab() || !tutorialFinished() || !g_tipManager) return;
    // A booty dialog still open is removed first, so that the new one, which carries the whole
    // pending list, takes its place instead of stacking on top.
    if (g_sceneManager)
        if (auto tips = g_sceneManager->getTipsLayer()) tips->removeChildByName(kBootyRewardTip);
    Json pending = Json::array();
    // The pending array already contains this reply's own drops, since they were appended above;
    // the dialog gets the reply and the full list as two separate parameters.
    for (const Json& drop : _OnlineSepRewardDropDataList) pending.push_back(drop);
    // Without the dialog the drops stay pending for a later reply.
    if (g_tipManager->showTipLayerWithParams(kBootyRewardTip, Json::array({reply, pending})))
        _OnlineSepRewardDropDataList.clear();
}

int64_t HandUpManager::getSpeedRewardMaxTimes() { return platform::JsonField::wholeOr(vipRow(), "mapdataBuyTimes", 0); }
int64_t HandUpManager::getOfflineRewardMaxTimer() { return platform::JsonField::wholeOr(vipRow(), "mapdataOutTime", 0); }

// ---- the level-up check ------------------------------------------------------------------

namespace {
// The hook lives in a function-local static, created at first use, so it can be installed before
// any manager exists and whatever the order of static initialisation. The fight starter and the
// auto-barrier stopper below are kept the same way.
HandUpManager::LevelUpShower& levelUpShower() {
    static HandUpManager::LevelUpShower shower;
    return shower;
}
}  // namespace

void HandUpManager::setLevelUpShower(LevelUpShower shower) { levelUpShower() = std::move(shower); }

Json HandUpManager::checkLevelUp() { return checkLevelUp(Json::array()); }

// Takes the levels locally first, then tells the server, then decides whether the screen may show.
// New records are appended to the list passed in, so a caller can chain calls; the early returns
// give that list back unchanged, or an empty array if it was not one.
Json HandUpManager::checkLevelUp(Json list) {
    if (!list.is_array()) list = Json::array();
    if (!g_selfModel || !g_clientDB) return list;
    const Json& role = g_selfModel->getRoleVo();
    if (!role.is_object() || !role.contains("level")) return list;
    int64_t level = g_selfModel->getLevel();
    int64_t exp = platform::JsonField::wholeOr(role, "exp", 0);
    const int64_t maxLevel = g_selfModel->getMaxRoleLevel();
    bool gained = false;
    // Each pass spends one level's cost and keeps the remainder. At level 5 with 250 experience
    // and costs of 100 and 120, the first pass leaves 150 at level 6 and the second 30 at level 7,
    // giving records for 6 and 7. At the maximum level the loop does not run and the experience
    // stays as it is.
    while (level < maxLevel) {
        // A table without the next level's row has nothing to say about leaving this one.
        if (!g_clientDB->getBaseVoById("exp", std::min(level + 1, maxLevel))) break;
        const int64_t need = g_clientDB->getExpForLvup(level);
        if (exp < need) break;
        exp -= need;
        ++level;
        gained = true;
        // Read after the increment, so the hp and mp belong to the level just reached, not the one
        // left.
        const auto [hp, mp] = g_clientDB->getHpMpRewardForLv(level);
        list.push_back({{"level", level}, {"hp", hp}, {"mp", mp}});
    }
    if (gained) g_selfModel->setExp(exp, false);
    g_selfModel->setLevel(level);
    if (gained && g_svrManager) {
        SvrManager::SendOptions options;
        options.showMask = false;
        g_svrManager->s_httpRequest("OnlineSyncAward", {}, Json::object(), options);
    }
    if (!onBattleTab() || !tutorialFinished() || !g_levelManager) return list;
    // An empty list must not overwrite what is stored: records left waiting by an earlier check
    // are read back on the next line and can still be shown now.
    if (!list.empty()) g_levelManager->setLevelUp(list);
    const Json pending = g_levelManager->getLevelUp();
    if (pending.is_null() || (pending.is_array() && pending.empty())) return list;
    for (int64_t guildLevel : kGuildOpenLevels)
        if (level == guildLevel) {
            // Returning here leaves the stored records in the level manager, so a later check can
            // show them once the level is no longer one of the guild levels.
            g_levelManager->setguildOpen(true);
            return list;
        }
    // The screen gets the local copy, so clearing the stored records afterwards does not touch
    // what it was given.
    if (auto& shower = levelUpShower()) shower(pending);
    g_levelManager->setLevelUp(nullptr);
    return list;
}

void HandUpManager::requestOfflineReward() {
    // One request a login: a second city entry while the first waits sends none.
    if (_gotOfflineReward || _offlineRequested || !g_svrManager) return;
    // Set before sending, so that a failure callback, whenever it runs, is the last to write the
    // flag and a later call can ask again.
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
            // The flag is set for every reply, even one without gold, because both clocks wait for
            // it; the gold check below decides only whether there is something to show.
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
    // The waiting reply is dropped only after the dialog has really opened; otherwise it stays for
    // the next call.
    if (g_tipManager->showTipLayerWithParam(kOfflineRewardTip, reply)) *_offlineReward = platform::Json();
}

void HandUpManager::addCacheOnlineReward(int64_t gold, int64_t exp) {
    _cacheGold = platform::WholeNumber::add(_cacheGold, gold);
    _cacheExp = platform::WholeNumber::add(_cacheExp, exp);
}

void HandUpManager::clearCacheOnlineReward() {
    // The amounts are copied and the cache zeroed before anything outside is called, so an event
    // listener that comes back into this class finds an empty cache and cannot pay the same reward
    // twice.
    const int64_t gold = _cacheGold;
    const int64_t exp = _cacheExp;
    _cacheGold = 0;
    _cacheExp = 0;
    // One positive amount is enough here: gold 0 with experience 50 is paid out.
    // onSycnCacheOnlineReward is stricter and needs both.
    if (gold <= 0 && exp <= 0) return;
    if (g_selfModel) {
        g_selfModel->addExp(exp, false);
        g_selfModel->addGold(gold, SelfModel::DEFAULT_REASON, false);
    }
    if (g_gameContext) g_gameContext->dispatchEvt(platform::Json{{"name", MODIFY_MSG::MODIFY_MSG_}, {"isAnim", false}});
    report(kGoldReportText, gold);
    report(kExpReportText, exp);
}

HandUpManager::OnlineReward HandUpManager::onSycnCacheOnlineReward() {
    const OnlineReward cached{_cacheGold, _cacheExp};
    // With gold 0 and experience 50 nothing is credited and the cache keeps both for later, yet
    // the caller still receives {0, 50}. A returned amount therefore does not prove that a payment
    // took place.
    if (cached.gold <= 0 || cached.exp <= 0) return cached;
    _cacheGold = 0;
    _cacheExp = 0;
    if (g_selfModel) {
        g_selfModel->addExp(cached.exp, true);
        g_selfModel->addGold(cached.gold, SelfModel::DEFAULT_REASON, true);
    }
    // Must follow addExp, since the check works on the experience held by the player model.
    checkLevelUp();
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

namespace {
HandUpManager::AutoBarrierStopper& autoBarrierStopper() {
    static HandUpManager::AutoBarrierStopper stopper;
    return stopper;
}
}  // namespace

void HandUpManager::setAutoBarrierStopper(AutoBarrierStopper stopper) { autoBarrierStopper() = std::move(stopper); }

// Prepares and starts the fight for the level manager's last scene. The order matters: the
// tutorial is told and the level data stored before the starter runs, because the starter may
// leave the current scene.
void HandUpManager::onNextBarrierFight() {
    if (!g_levelManager) return;
    const int64_t id = g_levelManager->getLastSceneID();
    auto record = g_levelManager->getBarrierData(id);
    if (!record || !record->getBase()) {
        // The whole campaign is passed: no barrier to fight, and the switch that would ask
        // again every countdown goes off.
        platform::Log::info("handup: no campaign barrier {} to fight, the campaign is complete", id);
        if (auto& stopper = autoBarrierStopper()) stopper();
        return;
    }
    Json barrier = record->getData().is_object() ? record->getData() : Json::object();
    const Json& base = *record->getBase();
    // The starter and the tutorial receive one object: the record's own data with its table row
    // added under "base". Data that is not an object is replaced by an empty one, so the key can
    // be set.
    barrier["base"] = base;
    if (g_guideManager) {
        g_guideManager->onLevelFightHandler(barrier);
        g_guideManager->nextStep();
    }
    // If the row lacks these fields, the id itself supplies them: 1203 splits into chapter 12
    // (1203 / 100) and number 3 (1203 % 100).
    const int64_t chapter = platform::JsonField::wholeOr(base, "mapNum", id / 100);
    const int64_t number = platform::JsonField::wholeOr(base, "sceneNum", id % 100);
    g_levelManager->setLevelDataBeforeFight(
        Json{{"remPosX", 0}, {"remPosY", 0}, {"currentScene", chapter}, {"mapid", chapter}, {"levelid", number}});
    g_levelManager->setIsAttackedBefEnter(false);
    g_levelManager->setSaveLevelDataBeforeFight(true);
    // Called through a copy of the hook, so installing another starter during the call does not
    // destroy the function being run. The event below is sent even when no starter is installed.
    if (auto starter = barrierFightStarter()) starter(barrier);
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT}});
}

void HandUpManager::holdAutoBarrier(const platform::Json& barrier) {
    // Keeps its own copy and replaces any barrier held before. Nothing in this class resets the
    // pointer, so hasAutoBarrier stays true from the first call on.
    _autoBarrier = std::make_unique<platform::Json>(barrier);
}

platform::Json HandUpManager::getMapData() const {
    int64_t barrier = g_levelManager ? g_levelManager->getCurBarrierID() : 1;
    // Catches both a player who has passed nothing and the stand-by value 1 used without a level
    // manager, so the lookup starts from the first scene's row.
    if (barrier <= 1) barrier = LevelManager::FIRST_SCENE_ID;
    auto row = g_clientDB ? g_clientDB->getBaseVoById("mapdata", barrier) : std::nullopt;
    return row ? *row : platform::Json(nullptr);
}
