// The battle manager's results: the check record, the result request of each battle type,
// the reply's way to the win or failure view and the show result the views read.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleConstants.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "app/network/Http.h"
#include "managers/GuildManager.h"
#include "managers/LevelManager.h"
#include "managers/PirateBossManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {

// Compared with the objectID of a card drop in DealWinCbkData, to decide whether its count goes to
// the gold or the diamond change.
constexpr int64_t kItemGold = 43001;
constexpr int64_t kItemDiamond = 43002;

double num(const Json& object, std::string_view key) { return JsonField::numberOr(object, key, 0); }

}  // namespace

// Updates one soldier position's seven-slot record, made with zeros on first use. Kinds 1 and 2
// count calls and ignore value, kind 7 overwrites its slot, and kinds 3 and 4 keep a peak in their
// own slot and a running sum two slots later. Kind 3 with 120.7 and then 80.2 leaves 120 in slot 3
// and 200 in slot 5.
void BattleManager::setCheckInfo(int battlePos, int kind, double value) {
    Json& record = (*_checkList)[std::to_string(battlePos)];
    if (!record.is_array()) record = Json::array({0, 0, 0, 0, 0, 0, 0});
    // Slots are numbered from 1 to match kind, while the JSON array starts at 0.
    auto at = [&record](int slot) { return record[slot - 1].get<int64_t>(); };
    if (kind == 1 || kind == 2) {
        record[kind - 1] = at(kind) + 1;
    } else if (kind == 7) {
        record[6] = static_cast<int64_t>(std::floor(value));
    } else if (kind == 3 || kind == 4) {
        const auto floored = static_cast<int64_t>(std::floor(value));
        // The peak is judged by size without sign but stored with it, so -50 replaces 30.
        if (std::llabs(floored) > std::llabs(at(kind))) record[kind - 1] = floored;
        // Index kind + 1 is slot kind + 2, so the sums of kinds 3 and 4 land in slots 5 and 6 and
        // never touch slot 7.
        record[kind + 1] = at(kind + 2) + floored;
    }
}

// Returns 20 numbers, one per place, for positions 101 to 120. A place with no soldier on the
// field stays 0, and without a battle layer the whole list is zeros.
platform::Json BattleManager::damageList(bool boss) const {
    Json values = Json::array();
    for (int i = 0; i < 20; ++i) values.push_back(0);
    auto layer = getBattleLayer();
    if (!layer) return values;
    const Json bossHp = boss ? getSvrBossMonsterHp() : Json(nullptr);
    for (const auto& s : layer->fieldSoldiers()) {
        if (!s || s->getBattlePos() <= 100) continue;
        const int place = s->getBattlePos() - 100;
        if (place < 1 || place > 20) continue;
        double start = 0;
        if (boss) {
            // A boss's starting life comes from the server's list, other monsters' from
            // _guildMonsterhp. A place with no starting life counts as 0 and so yields no damage.
            start = BattleTypes::lifeAt(bossHp, place).value_or(0);
        } else if (place <= static_cast<int>(_guildMonsterhp.size())) {
            start = _guildMonsterhp[place - 1];
        }
        // Life below zero counts as zero, so a killing blow adds no more than the life that was
        // left. A start of 1000 with 250.5 remaining gives 749.5, stored as 749; a soldier above
        // its starting life gives 0.
        const double done = start - std::max(0.0, s->getCurHp());
        values[place - 1] = static_cast<int64_t>(std::max(0.0, std::floor(done)));
    }
    return values;
}

// Sends the result request that the battle type's row builds. The reply goes to battleResultCbk
// and a failure to onResultRefused.
void BattleManager::applyResultRequest(bool win) {
    // A type without a result request (or without a row) sends nothing.
    const auto& request = BattleTypes::of(_battleType).resultRequest;
    auto asked = request ? request(*this, win) : std::nullopt;
    if (!asked || asked->key.empty() || asked->params.is_null()) return;
    const std::string key = asked->key;
    Json params = std::move(asked->params);
    // Added after the row has built its parameters, so these two values replace any the row put
    // under the same names.
    params["checkList"] = *_checkList;
    params["checkFP"] = _checkFightPoint;
    if (!g_svrManager) return;
    SvrManager::SendOptions options;
    options.onFailure = [] {
        // The callbacks capture nothing and look the manager up again, so a late answer is dropped
        // if the global is null by then.
        if (g_battleManager) g_battleManager->onResultRefused();
    };
    g_svrManager->s_httpRequest(
        key,
        [](const Json& data, const std::string&) {
            if (g_battleManager) g_battleManager->battleResultCbk(data);
        },
        params, options);
}

void BattleManager::onWin() {
    _battleResult = G_BATTLE_RESULT_TAB::Win;
    _isStart = false;
    // The tutorial step this battle belongs to is reported with the next request.
    if (_guideId > 0 && g_http) g_http->setGudieID(_guideId);
    _guideId = 0;
    // The type must change before the row lookups below, because both ownResult and the result
    // request are chosen by it.
    if (_index == 2 || _index == 3) _battleType = BT::BattleLevel;
    if (g_sdkManager && g_sdkManager->missionId > 0)
        g_sdkManager->onLog("onMissionSuccess", std::to_string(g_sdkManager->missionId), g_sdkManager->missionName, "");
    // A row's ownResult that returns true takes over the ending: no request is sent from here and
    // setNewFightWin is not called. If it returns false, the common path goes on.
    if (const BattleTypes::Row* row = BattleTypes::find(_battleType); row && row->ownResult && row->ownResult(*this, true))
        return;
    applyResultRequest(true);
    setNewFightWin();
}

void BattleManager::onFailed() {
    // Done before the row's ownResult gets its turn, so a loss ends the auto barrier even for
    // types that handle their own result.
    clearStoredAutoBarrier();
    setAutoBarrier(false);
    _battleResult = G_BATTLE_RESULT_TAB::Failed;
    _guideId = 0;
    _isStart = false;
    *_showResult = Json::object();
    if (g_sdkManager && g_sdkManager->missionId > 0)
        g_sdkManager->onLog("onMissionFail", std::to_string(g_sdkManager->missionId), g_sdkManager->missionName, "");
    if (const BattleTypes::Row* row = BattleTypes::find(_battleType); row && row->ownResult && row->ownResult(*this, false))
        return;
    switch (BattleTypes::of(_battleType).loss) {
        case BattleTypes::Loss::Quiet:
            return;  // the idle battle moves on by itself
        // This view opens without asking the server, so it gets zero gains and the player's
        // current level.
        case BattleTypes::Loss::PlainFailedView: {
            const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
            openResultView("s_Battle.FailedView", Json{{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 0}}},
                                                       {"curAttr", {{"level", level}}}});
            return;
        }
        case BattleTypes::Loss::Request:
            applyResultRequest(false);
            return;
    }
}

void BattleManager::onResultRefused() {
    // The flag swallows exactly one refusal and is cleared here, so the next one is handled
    // normally.
    if (_refusalTaken) {
        _refusalTaken = false;
        return;
    }
    // In the guild war's chain the battle just reported was won; only the next one's
    // request failed, so the player sees the win of the reply already handled.
    if (!_showResult->empty() && _battleResult == G_BATTLE_RESULT_TAB::Win &&
        BattleTypes::of(_battleType).refusedNextShowsWin) {
        openResultView("s_Battle.WinView", *_showResult);
        return;
    }
    // With no reply to show, an empty object still gives the view a complete show result built
    // from the player's current attributes.
    _battleResult = G_BATTLE_RESULT_TAB::Failed;
    openResultView("s_Battle.FailedView", DealWinCbkData(Json::object()));
}

void BattleManager::openResultView(const std::string& name, const Json& data) {
    // Name and data are stored before the scene checks, so they are kept even when no view can be
    // opened.
    _resultViewName = name;
    *_resultViewData = data;
    if (!g_sceneManager) return;
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) return;
    if (auto view = g_sceneManager->showCCSView(name, scene, true, std::nullopt, true)) view->setLocalZOrder(1000);
}

// Takes the server's reply to a result request, settles win or loss, and then opens a view or
// moves on to the next battle of the chain.
void BattleManager::battleResultCbk(const Json& reply) {
    *_showResult = Json::object();
    if (const Json* r = JsonField::find(reply, "battleResult")) {
        // The server's verdict overrides the local one: 0 is a loss, and any other or unreadable
        // value a win. Without the field, the result set by onWin or onFailed stands.
        const int64_t v = JsonField::whole(*r).value_or(1);
        _battleResult = v == 0 ? G_BATTLE_RESULT_TAB::Failed : G_BATTLE_RESULT_TAB::Win;
    }
    const BattleTypes::Row& row = BattleTypes::of(_battleType);
    if (_battleResult == G_BATTLE_RESULT_TAB::Win && !row.afterWinRequest.empty() && g_svrManager)
        g_svrManager->s_httpRequest(row.afterWinRequest);
    if (JsonField::find(reply, "battleType")) {
        setGuildScore(JsonField::wholeOr(reply, "battle_score", 0));
        setGuildDamage(JsonField::wholeOr(reply, "damage", 0));
    }
    // For such a row a lost battle skips the failure branch and is handled like a win below.
    const bool alwaysWinView = row.lossShowsWin;
    if (_battleResult == G_BATTLE_RESULT_TAB::Failed && !alwaysWinView) {
        if (row.reportsStage && g_sdkManager)
            g_sdkManager->SDK_DataEye_setStageFail(std::to_string(barrierRowID()), "团灭");
        openResultView("s_Battle.FailedView", DealWinCbkData(reply));
    } else if (JsonField::wholeOr(reply, "battleType", 0) == 1 && JsonField::wholeOr(reply, "position", 0) != 4) {
        // The show result of this battle stays for a refused next battle.
        *_showResult = DealWinCbkData(reply);
        onContinueFight();
    } else {
        if (row.reportsStage && g_sdkManager)
            g_sdkManager->SDK_DataEye_setStageWin(std::to_string(barrierRowID()));
        openResultView("s_Battle.WinView", DealWinCbkData(reply));
    }
}

void BattleManager::onContinueFight() {
    if (!g_svrManager) return;
    const Json city = g_guildManager ? g_guildManager->readSelBuildData("cityData") : Json(nullptr);
    SvrManager::SendOptions options;
    // A refusal here reaches onResultRefused while _showResult still holds the battle just won,
    // which is what lets it show that win.
    options.onFailure = [] {
        if (g_battleManager) g_battleManager->onResultRefused();
    };
    g_svrManager->s_httpRequest(
        "AllianceBattle",
        [](const Json& data, const std::string&) {
            if (g_battleManager) g_battleManager->onFightCallFunc(data);
        },
        Json{{"cityID", JsonField::wholeOr(city, "cityID", 0)}}, options);
}

void BattleManager::onFightCallFunc(const Json& reply) {
    // Works on a copy that is surely an object, since a key is written into it next.
    Json msg = reply.is_object() ? reply : Json::object();
    const Json city = g_guildManager ? g_guildManager->readSelBuildData("cityData") : Json(nullptr);
    msg["cityID"] = JsonField::wholeOr(city, "cityID", 0);
    if (g_guildManager) g_guildManager->writeSelBuildData("battleMsg", msg);
    // The flag is true only while battleStart runs, which marks this start as a continuation
    // rather than a fresh one.
    _continuingChain = true;
    battleStart(BT::BattleGuildFight, msg);
    _continuingChain = false;
}

// Builds what the result views read: current attributes, changes, and the values before the
// battle. It also stores the reply in _svrResult and the outcome in _showResult, replacing what
// was there.
platform::Json BattleManager::DealWinCbkData(const Json& reply) {
    *_svrResult = reply;
    Json show = Json::object();
    show["star"] = JsonField::wholeOr(*_cliResult, "star", 2);
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    const int64_t hp = g_selfModel ? g_selfModel->getHp() : 0;
    const int64_t mp = g_selfModel ? g_selfModel->getMp() : 0;
    show["curAttr"] = {{"level", level},
                       {"hp", hp},
                       {"mp", mp},
                       {"diamond", g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "diamond", 0) : 0},
                       {"honor", g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "honor", 0) : 0}};
    Json change{{"level", 0}, {"mp", 0}, {"hp", 0}};
    Json pre = Json::object();
    const Json* levelEvent = JsonField::find(reply, "levelEvent");
    const bool hasLevelEvent = levelEvent && (levelEvent->is_object() || levelEvent->is_array());
    if (hasLevelEvent) {
        // Any object or array counts as one level gained, even an empty one.
        change["level"] = 1;
        if (g_sdkManager) g_sdkManager->onLog("onRoleLevelup");
    }
    BattleTypes::ShowParts parts{show, change, pre, level, hp, mp, change["level"].get<int64_t>()};
    // The row fills in its own parts before the earlier values are worked out, because those
    // subtract the changes.
    if (const auto& fill = BattleTypes::of(_battleType).showResult) fill(*this, reply, parts);
    if (!isNotLevelUpBattleType(_battleType)) {
        if (hasLevelEvent) show["levelEvent"] = *levelEvent;
        const Json* firstEvent = nullptr;
        // An array of level events gives its first entry for the hp and mp sums; a plain object is
        // used as it is.
        if (hasLevelEvent && levelEvent->is_array() && !levelEvent->empty()) firstEvent = &(*levelEvent)[0];
        if (hasLevelEvent && levelEvent->is_object()) firstEvent = levelEvent;
        const double eventHp = firstEvent ? JsonField::numberOr(*firstEvent, "hp", 0) : 0;
        const double eventMp = firstEvent ? JsonField::numberOr(*firstEvent, "mp", 0) : 0;
        // Works back from the current value. With hp 100, an event hp of 5 and a change of -10,
        // the value before the battle is 100 - 5 + 10 = 105.
        pre["hp"] = static_cast<double>(hp) - eventHp - num(change, "hp");
        pre["mp"] = static_cast<double>(mp) - eventMp - num(change, "mp");
    }
    pre["level"] = level - JsonField::wholeOr(change, "level", 0);
    // The gold or diamonds of a card drop count once, here, where the show result is made.
    if (const Json* card = JsonField::find(show, "cardDrop"); card && card->is_array() && !card->empty()) {
        const Json& entry = (*card)[0];
        // A drop entry may be the item itself or a list whose first element is the item; only the
        // first drop is looked at.
        const Json* item = entry.is_array() && !entry.empty() ? &entry[0] : (entry.is_object() ? &entry : nullptr);
        if (item && item->is_object()) {
            const int64_t id = JsonField::wholeOr(*item, "objectID", 0);
            const int64_t count = JsonField::wholeOr(*item, "objectCount", 0);
            if (id == kItemGold) change["gold"] = JsonField::wholeOr(change, "gold", 0) + count;
            if (id == kItemDiamond) change["diamond"] = JsonField::wholeOr(change, "diamond", 0) + count;
        }
    }
    // Copied in last, so the card drop's gold or diamonds are part of the changes shown.
    show["changeAttr"] = change;
    show["preAttr"] = pre;
    *_showResult = show;
    return show;
}
