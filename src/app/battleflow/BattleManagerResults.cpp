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
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "app/network/Http.h"
#include "managers/ArenaManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EnergyManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/MiJingManager.h"
#include "managers/PirateBossManager.h"
#include "managers/PirateManager.h"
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

constexpr int64_t kItemGold = 43001;
constexpr int64_t kItemDiamond = 43002;

double ctrlValue(const char* name) {
    const Json* r = g_clientDB ? g_clientDB->getCtrlCfgBtName(name) : nullptr;
    if (!r) return 0;
    if (const Json* v = JsonField::find(*r, "value")) {
        if (auto n = JsonField::number(*v)) return *n;
        if (auto t = JsonField::text(*v)) return JsonField::numberFromText(*t).value_or(0);
    }
    return 0;
}

double num(const Json& object, std::string_view key) { return JsonField::numberOr(object, key, 0); }

const Json& first(const Json& reply, std::string_view key) {
    static const Json kEmpty = Json::object();
    const Json* list = JsonField::find(reply, key);
    if (!list || !list->is_array() || list->empty() || !(*list)[0].is_object()) return kEmpty;
    return (*list)[0];
}

}  // namespace

void BattleManager::setCheckInfo(int battlePos, int kind, double value) {
    Json& record = (*_checkList)[std::to_string(battlePos)];
    if (!record.is_array()) record = Json::array({0, 0, 0, 0, 0, 0, 0});
    auto at = [&record](int slot) { return record[slot - 1].get<int64_t>(); };
    if (kind == 1 || kind == 2) {
        record[kind - 1] = at(kind) + 1;
    } else if (kind == 7) {
        record[6] = static_cast<int64_t>(std::floor(value));
    } else if (kind == 3 || kind == 4) {
        const auto floored = static_cast<int64_t>(std::floor(value));
        if (std::llabs(floored) > std::llabs(at(kind))) record[kind - 1] = floored;
        record[kind + 1] = at(kind + 2) + floored;
    }
}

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
            start = lifeAt(bossHp, place).value_or(0);
        } else if (place <= static_cast<int>(_guildMonsterhp.size())) {
            start = _guildMonsterhp[place - 1];
        }
        const double done = start - std::max(0.0, s->getCurHp());
        values[place - 1] = static_cast<int64_t>(std::max(0.0, std::floor(done)));
    }
    return values;
}

platform::Json BattleManager::resultRequest(bool win, std::string& key) {
    const Json& data = *_enemyData;
    const int64_t opponent = JsonField::wholeOr(*_enemy, "roleID", 0);
    const int w = win ? 1 : 0;
    const int star = g_levelManager ? g_levelManager->getStar() : 0;
    switch (_battleType) {
        case BT::BattleArena:
            key = "ArenaChallenge";
            (*_cliResult)["star"] = win ? 2 : 0;
            return {{"battleReport", "ArenaChallenge"}, {"battleResult", w}, {"opponentID", opponent}};
        case BT::BattleRobHoly: {
            key = "RobHoly";
            // The opponent list keeps the fight it started, the fragment sought and whether
            // it was a sweep, in the relic manager; the opponent's team says neither.
            const Json fight = g_holyManager ? g_holyManager->getHolyRobFightData() : Json(nullptr);
            const Json fragment = Json::array({JsonField::wholeOr(fight, "fragmentID", 0)});
            if (win) {
                (*_cliResult)["star"] = 2;
                return {{"num", 1},
                        {"win", 1},
                        {"opponentID", opponent},
                        {"fragmentID", fragment},
                        {"mopup", JsonField::wholeOr(fight, "mopup", 0)}};
            }
            return {{"mopup", 1}, {"num", 1}, {"win", 0}, {"opponentID", opponent}, {"fragmentID", fragment}};
        }
        case BT::BattleExpedition:
            key = "ExpeditionChallenge";
            return {{"win", w},
                    {"barrierID", g_expeditionManager ? g_expeditionManager->getCurrentBarrierID() : 0},
                    {"star", g_expeditionManager ? g_expeditionManager->getCurrentBarrierStar() : 0}};
        case BT::BattleCorsair: {
            key = "CorsairAttackPirate";
            Json values = Json::array();
            int64_t pirateID = 0;
            int fightType = 0;
            if (g_pirateManager) {
                pirateID = g_pirateManager->getFightPirateID();
                fightType = g_pirateManager->getFightType();
                const auto pr = g_clientDB ? g_clientDB->getBaseVoById("pirateData", pirateID) : std::nullopt;
                const auto& hurts = g_pirateManager->getMonsterHurts();
                for (int i = 1; pr && i <= 20; ++i) {
                    if (JsonField::wholeOr(*pr, "monsterStation" + std::to_string(i), 0) == 0) continue;
                    auto it = hurts.find(i + 100);
                    values.push_back(static_cast<int64_t>(std::ceil(it == hurts.end() ? 0 : it->second)));
                }
            }
            return {{"pirateID", pirateID}, {"atkType", fightType}, {"atkValue", values}};
        }
        case BT::BattleDungeon:
        case BT::BattleEpic: {
            const bool epic = _battleType == BT::BattleEpic;
            key = epic ? "EpicChallenge" : "BioChallenge";
            const Json* fought = g_dungeonManager ? &g_dungeonManager->getFightData() : nullptr;
            if (g_dungeonManager) g_dungeonManager->setFightRes(w);
            return {{"battleReport", "battle"}, {"win", w}, {epic ? "epicID" : "bioID", JsonField::wholeOr(fought, "id", 0)}};
        }
        case BT::BattleDailyCopy:
            if (!win) return nullptr;
            key = "DailyCopyChallenge";
            return {{"battleReport", "battle"}, {"win", 1}, {"mapID", JsonField::wholeOr(data, "id", 0)}};
        case BT::BattleGuild: {
            key = "GuildCopyFight";
            // The copy's map and monster group are the fight the attack dialog saved; the
            // total is the guild manager's damage, counted from the life the enemy had when
            // the fighters were laid out.
            const Json fight = g_guildManager ? g_guildManager->getFightData() : Json(nullptr);
            return {{"atkType", 1},
                    {"mapID", JsonField::wholeOr(fight, "fightId", 0)},
                    {"sceneID", JsonField::wholeOr(fight, "fighttype", 0)},
                    {"atkValue", damageList(false)},
                    {"atkSum", g_guildManager ? g_guildManager->getFightHurt() : 0}};
        }
        case BT::BattleGuildFight: {
            key = "AllianceAttackCity";
            const Json msg = g_guildManager ? g_guildManager->getGuildValue("battleMsg") : Json(nullptr);
            return {{"win", w},
                    {"position", JsonField::wholeOr(msg, "position", 0)},
                    {"cityID", JsonField::wholeOr(msg, "cityID", 0)},
                    {"atkValue", damageList(false)}};
        }
        case BT::BattleElite: {
            if (!win) return nullptr;
            key = "ChallengeBarrier";
            const Json saved = g_eliteManager ? g_eliteManager->getLevelDataBeforeFight() : Json(nullptr);
            const int elite = g_eliteManager ? g_eliteManager->getStar() : 0;
            (*_cliResult)["star"] = elite;
            return {{"battleReport", "battle"},
                    {"mapType", 2},
                    {"mapID", JsonField::wholeOr(saved, "mapid", 0)},
                    {"sceneID", JsonField::wholeOr(saved, "levelid", 0)},
                    {"star", elite}};
        }
        case BT::BattleCorsairBoss:
            key = "attackBoss";
            return {{"bossLevel", g_pirateBossManager ? g_pirateBossManager->getSvrBossLevel() : 1},
                    {"atkValue", damageList(true)}};
        case BT::BattleEngergy: {
            key = "EnergyAttackOpponent";
            // Attack or revenge is what the plunder view saved before it asked for the
            // opponent's team; the team itself does not say.
            Json params{{"win", w}, {"opponentID", opponent}};
            const Json info = g_energyManager ? g_energyManager->getOpponentInfo() : Json::object();
            if (auto type = JsonField::wholeAt(info, "atkType")) params["type"] = *type;
            return params;
        }
        case BT::BattleScore:
            key = "LeagueChallenge";
            if (win) return {{"win", 1}, {"OpponetID", opponent}, {"start", star}};
            return {{"start", 0}, {"win", 0}, {"OpponetID", opponent}};
        case BT::BattleMiJing: {
            key = "TheFameChallenge";
            const int64_t node = g_miJingManager ? g_miJingManager->getMapIndex() : 0;
            const int64_t slot = node % 3 == 0 ? 3 : node % 3;
            // Each enemy soldier, fighting and standby, in the layer's order: its pet type
            // and the life it has left, which the realm carries into the next fight. A
            // win reports as many as the node has defenders.
            Json values = Json::array();
            const int64_t keep = win && g_miJingManager ? g_miJingManager->getMonsterNum() : -1;
            if (auto layer = getBattleLayer())
                for (const auto& s : layer->getAllSoldiers()) {
                    if (!s || s->getSide() != -1) continue;
                    if (keep >= 0 && static_cast<int64_t>(values.size()) >= keep) break;
                    values.push_back(std::to_string(s->getPetData().getId()) + ":" +
                                     std::to_string(static_cast<int64_t>(std::max(0.0, s->getCurHp()))));
                }
            return {{"floor", (node + 2) / 3}, {"slot", slot}, {"atkValue", values}};
        }
        case BT::BattleLevel: {
            if (!win) return nullptr;
            key = "ChallengeBarrier";
            const Json saved = g_levelManager ? g_levelManager->getLevelDataBeforeFight() : Json(nullptr);
            (*_cliResult)["star"] = star;
            // The last barrier of a chapter won on the way through the chapter completes it.
            if (g_levelManager && g_levelManager->isLastLevel() && !g_levelManager->getIsAttackedBefEnter())
                g_levelManager->setLastPassChapterID(JsonField::wholeOr(saved, "mapid", 0));
            return {{"battleReport", "battle"},
                    {"mapID", JsonField::wholeOr(saved, "mapid", 0)},
                    {"sceneID", JsonField::wholeOr(saved, "levelid", 0)},
                    {"star", star}};
        }
        default:
            return nullptr;
    }
}

void BattleManager::applyResultRequest(bool win) {
    std::string key;
    Json params = resultRequest(win, key);
    if (params.is_null() || key.empty()) return;
    params["checkList"] = *_checkList;
    params["checkFP"] = _checkFightPoint;
    if (!g_svrManager) return;
    SvrManager::SendOptions options;
    options.onFailure = [] {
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
    if (_index == 2 || _index == 3) _battleType = BT::BattleLevel;
    if (g_sdkManager && g_sdkManager->missionId > 0)
        g_sdkManager->onLog("onMissionSuccess", std::to_string(g_sdkManager->missionId), g_sdkManager->missionName, "");
    if (_battleType == BT::BattlePlayer) {
        battleResultCbk(Json{{"starNum", g_levelManager ? g_levelManager->getStar() : 0}});
        return;
    }
    if (_battleType == BT::BattleGuide && _index == 1) {
        if (g_sdkManager) g_sdkManager->track("guide6", Json::object());
        if (g_sceneManager) g_sceneManager->changeScene("RoleScene");
        return;
    }
    applyResultRequest(true);
    setNewFightWin();
}

void BattleManager::onFailed() {
    if (g_localShare) {
        g_localShare->update(roleKey("isAutoBarrier"), false);
        g_localShare->update(roleKey("isNeverAutoBarrierTip"), false);
    }
    setAutoBarrier(false);
    _battleResult = G_BATTLE_RESULT_TAB::Failed;
    _guideId = 0;
    _isStart = false;
    *_showResult = Json::object();
    if (g_sdkManager && g_sdkManager->missionId > 0)
        g_sdkManager->onLog("onMissionFail", std::to_string(g_sdkManager->missionId), g_sdkManager->missionName, "");
    if (_battleType == BT::BattlePlayer) {
        battleResultCbk(Json{{"starNum", g_levelManager ? g_levelManager->getStar() : 0}});
        return;
    }
    switch (_battleType) {
        case BT::BattleLevel:
        case BT::BattleElite:
        case BT::BattleDailyCopy:
        case BT::BattleGuide:
        case BT::BattleAuto: {
            if (_battleType == BT::BattleAuto) return;  // the idle battle moves on by itself
            const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
            openResultView("s_Battle.FailedView", Json{{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 0}}},
                                                       {"curAttr", {{"level", level}}}});
            return;
        }
        default:
            applyResultRequest(false);
    }
}

void BattleManager::onResultRefused() {
    if (_refusalTaken) {
        _refusalTaken = false;
        return;
    }
    // In the guild war's chain the battle just reported was won; only the next one's
    // request failed, so the player sees the win of the reply already handled.
    if (!_showResult->empty() && _battleResult == G_BATTLE_RESULT_TAB::Win && _battleType == BT::BattleGuildFight) {
        openResultView("s_Battle.WinView", *_showResult);
        return;
    }
    _battleResult = G_BATTLE_RESULT_TAB::Failed;
    openResultView("s_Battle.FailedView", DealWinCbkData(Json::object()));
}

void BattleManager::openResultView(const std::string& name, const Json& data) {
    _resultViewName = name;
    *_resultViewData = data;
    if (!g_sceneManager) return;
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) return;
    if (auto view = g_sceneManager->showCCSView(name, scene, true, std::nullopt, true)) view->setLocalZOrder(1000);
}

void BattleManager::battleResultCbk(const Json& reply) {
    *_showResult = Json::object();
    if (const Json* r = JsonField::find(reply, "battleResult")) {
        const int64_t v = JsonField::whole(*r).value_or(1);
        _battleResult = v == 0 ? G_BATTLE_RESULT_TAB::Failed : G_BATTLE_RESULT_TAB::Win;
    }
    if (_battleResult == G_BATTLE_RESULT_TAB::Win && _battleType == BT::BattleGuild && g_svrManager)
        g_svrManager->s_httpRequest("QureyGuildCopyData");
    if (JsonField::find(reply, "battleType")) {
        setGuildScore(JsonField::wholeOr(reply, "battle_score", 0));
        setGuildDamage(JsonField::wholeOr(reply, "damage", 0));
    }
    const bool alwaysWinView =
        _battleType == BT::BattleCorsair || _battleType == BT::BattleGuild || _battleType == BT::BattleCorsairBoss;
    if (_battleResult == G_BATTLE_RESULT_TAB::Failed && !alwaysWinView) {
        if (_battleType == BT::BattleLevel && g_sdkManager)
            g_sdkManager->SDK_DataEye_setStageFail(std::to_string(barrierRowID()), "团灭");
        openResultView("s_Battle.FailedView", DealWinCbkData(reply));
    } else if (JsonField::wholeOr(reply, "battleType", 0) == 1 && JsonField::wholeOr(reply, "position", 0) != 4) {
        // The show result of this battle stays for a refused next battle.
        *_showResult = DealWinCbkData(reply);
        onContinueFight();
    } else {
        if (_battleType == BT::BattleLevel && g_sdkManager)
            g_sdkManager->SDK_DataEye_setStageWin(std::to_string(barrierRowID()));
        openResultView("s_Battle.WinView", DealWinCbkData(reply));
    }
}

void BattleManager::onContinueFight() {
    if (!g_svrManager) return;
    const Json city = g_guildManager ? g_guildManager->getGuildValue("cityData") : Json(nullptr);
    SvrManager::SendOptions options;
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
    Json msg = reply.is_object() ? reply : Json::object();
    const Json city = g_guildManager ? g_guildManager->getGuildValue("cityData") : Json(nullptr);
    msg["cityID"] = JsonField::wholeOr(city, "cityID", 0);
    if (g_guildManager) g_guildManager->setGuildValue("battleMsg", msg);
    _continuingChain = true;
    battleStart(BT::BattleGuildFight, msg);
    _continuingChain = false;
}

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
        change["level"] = 1;
        if (g_sdkManager) g_sdkManager->onLog("onRoleLevelup");
    }
    auto copy = [&](Json& to, const char* field, const Json& from) {
        if (const Json* v = JsonField::find(from, field)) to[field] = *v;
    };
    switch (_battleType) {
        case BT::BattleArena:
            show["star"] = 2;
            for (const char* f : {"exp", "gold", "honor", "diamond"}) copy(change, f, reply);
            change["mp"] = -ctrlValue("arena_challenge_mp");
            copy(show, "cardDrop", reply);
            if (g_arenaManager) g_arenaManager->setWinDiamond(JsonField::wholeOr(reply, "diamond", 0));
            break;
        case BT::BattleEngergy:
            show = reply.is_object() ? reply : Json::object();
            copy(change, "honor", reply);
            break;
        case BT::BattleScore:
            show = reply.is_object() ? reply : Json::object();
            copy(change, "medal", reply);
            copy(change, "Score", reply);
            if (g_selfModel) g_selfModel->addMedal(JsonField::wholeOr(reply, "medal", 0), g_clientDB->getTextByID(201071));
            break;
        case BT::BattleRobHoly: {
            const Json& drop = first(reply, "dropArr");
            copy(change, "exp", drop);
            copy(change, "gold", drop);
            change["mp"] = -ctrlValue("holy_rob_mp");
            pre["mp"] = static_cast<double>(mp) - num(change, "mp");
            copy(show, "fragmentID", drop);
            copy(show, "cardDrop", drop);
            if (g_holyManager) {
                const int64_t fragment = JsonField::wholeOr(drop, "fragmentID", 0);
                g_holyManager->setRobHolyFragmentID(fragment > 0 ? std::optional<int64_t>(fragment) : std::nullopt);
            }
            break;
        }
        case BT::BattleLevel:
        case BT::BattleElite: {
            const Json& drop = first(reply, "allDrop");
            copy(change, "gold", drop);
            copy(change, "exp", drop);
            change["hp"] = -JsonField::numberOr(reply, "hpExpend", 0);
            show["preLevel"] = level - change["level"].get<int64_t>();
            show["level"] = level;
            if (const Json* d = JsonField::find(drop, "dropData")) show["dropData"] = *d;
            break;
        }
        case BT::BattleExpedition:
            for (const char* f : {"gold", "goldCrit", "titan", "titanCrit"}) copy(change, f, reply);
            copy(show, "dropData", reply);
            break;
        case BT::BattleCorsair: {
            const double hurt = std::ceil(g_pirateManager ? g_pirateManager->getFightHurt() : 0);
            int64_t grace = static_cast<int64_t>(std::floor(hurt / 1000));
            if (g_pirateManager && g_pirateManager->isDoubleReward()) grace *= 2;
            change["hurt"] = hurt;
            change["grace"] = grace;
            change["level"] = 0;
            const int64_t prestige = JsonField::wholeOr(reply, "prestige", 0);
            change["prestige"] = prestige;
            if (g_selfModel) {
                g_selfModel->addPrestige(prestige);
                if (auto wp = JsonField::wholeAt(reply, "wpExpend")) g_selfModel->addWp(-*wp);
            }
            if (g_pirateManager) g_pirateManager->addFeatValue(grace);
            break;
        }
        case BT::BattleCorsairBoss:
            change["level"] = 0;
            copy(change, "honor", reply);
            copy(change, "prestige", reply);
            copy(change, "prestigeCrit", reply);
            if (const Json* d = JsonField::find(reply, "damage")) change["hurt"] = *d;
            if (const Json* e = JsonField::find(reply, "events")) change["bossEvents"] = *e;
            if (g_selfModel) {
                g_selfModel->addPrestige(JsonField::wholeOr(reply, "prestige", 0));
                g_selfModel->addHonor(JsonField::wholeOr(reply, "honor", 0), g_clientDB->getTextByID(201069));
            }
            break;
        case BT::BattleDungeon:
            for (const char* f : {"gold", "exp", "diamond"}) copy(change, f, reply);
            change["hp"] = -JsonField::numberOr(reply, "hpExpend", 0);
            copy(show, "dropData", reply);
            pre["hp"] = static_cast<double>(hp) - num(change, "hp");
            show["preLevel"] = level - change["level"].get<int64_t>();
            show["level"] = level;
            break;
        case BT::BattleEpic:
            change["gold"] = 0;
            change["exp"] = 0;
            copy(show, "dropData", reply);
            show["preLevel"] = level - change["level"].get<int64_t>();
            show["level"] = level;
            break;
        case BT::BattleDailyCopy: {
            change["hp"] = -JsonField::numberOr(reply, "hpExpend", 0);
            const Json& drop = first(reply, "dropData");
            if (JsonField::wholeOr(drop, "objectID", 0) == kItemGold) change["gold"] = JsonField::wholeOr(drop, "objectCount", 0);
            copy(show, "dropData", reply);
            pre["hp"] = static_cast<double>(hp) - num(change, "hp");
            break;
        }
        case BT::BattleGuild:
            copy(show, "alliance_honor", reply);
            copy(show, "alliance_exp", reply);
            change["hurt"] = g_guildManager ? g_guildManager->getFightHurt() : 0;
            break;
        case BT::BattleMiJing:
            copy(show, "dropData", reply);
            break;
        default:
            break;
    }
    if (!isNotLevelUpBattleType(_battleType)) {
        if (hasLevelEvent) show["levelEvent"] = *levelEvent;
        const Json* firstEvent = nullptr;
        if (hasLevelEvent && levelEvent->is_array() && !levelEvent->empty()) firstEvent = &(*levelEvent)[0];
        if (hasLevelEvent && levelEvent->is_object()) firstEvent = levelEvent;
        const double eventHp = firstEvent ? JsonField::numberOr(*firstEvent, "hp", 0) : 0;
        const double eventMp = firstEvent ? JsonField::numberOr(*firstEvent, "mp", 0) : 0;
        pre["hp"] = static_cast<double>(hp) - eventHp - num(change, "hp");
        pre["mp"] = static_cast<double>(mp) - eventMp - num(change, "mp");
    }
    pre["level"] = level - JsonField::wholeOr(change, "level", 0);
    // The gold or diamonds of a card drop count once, here, where the show result is made.
    if (const Json* card = JsonField::find(show, "cardDrop"); card && card->is_array() && !card->empty()) {
        const Json& entry = (*card)[0];
        const Json* item = entry.is_array() && !entry.empty() ? &entry[0] : (entry.is_object() ? &entry : nullptr);
        if (item && item->is_object()) {
            const int64_t id = JsonField::wholeOr(*item, "objectID", 0);
            const int64_t count = JsonField::wholeOr(*item, "objectCount", 0);
            if (id == kItemGold) change["gold"] = JsonField::wholeOr(change, "gold", 0) + count;
            if (id == kItemDiamond) change["diamond"] = JsonField::wholeOr(change, "diamond", 0) + count;
        }
    }
    show["changeAttr"] = change;
    show["preAttr"] = pre;
    *_showResult = show;
    return show;
}
