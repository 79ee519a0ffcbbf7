// The battle manager around a running battle: the way back to the feature's view, the skip
// reveal, the sound scale, the auto-next-barrier flag and the background of each wave.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/GuildManager.h"
#include "managers/HandUpManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/PirateManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void BattleManager::exitBattleScene() {
    if (!_inBattleScene) return;
    _inBattleScene = false;
    Json params;
    switch (_battleType) {
        case BT::BattleElite:
            params = {{"folder", "elite"}, {"view", "EliteView"}};
            break;
        case BT::BattleArena:
            params = {{"folder", "arena"}, {"view", "ArenaView"}};
            break;
        case BT::BattleRobHoly:
            if (JsonField::wholeOr(*_showResult, "fragmentID", 0) > 0) {
                if (g_sceneManager) g_sceneManager->recordLastLayerInfo(nullptr);
                params = {{"folder", "holy"}, {"view", "RobHolyView"}};
            } else {
                // Nothing robbed: back to the opponents of the fragment the fight was for.
                const Json fight = g_holyManager ? g_holyManager->getHolyRobFightData() : Json(nullptr);
                const int64_t fragment = JsonField::wholeOr(fight, "fragmentID", 0);
                const auto row = g_clientDB && fragment ? g_clientDB->getBaseVoById("holyFragment", fragment)
                                                        : std::nullopt;
                params = {{"folder", "holy"},
                          {"view", "RobHolyListView"},
                          {"protoID", row ? JsonField::wholeOr(*row, "holyId", 0) : 0},
                          {"fragmentID", fragment}};
            }
            break;
        case BT::BattleExpedition:
            params = {{"folder", "expedition"}, {"view", "ExpeditionView"}};
            break;
        case BT::BattleCorsair:
            if (g_pirateManager) g_pirateManager->setFightBack(true);
            params = {{"folder", "corsair"}, {"view", "CorsairView"}};
            break;
        case BT::BattlePlayer:
            params = {{"folder", "friend"}, {"view", "FriendView"}};
            break;
        case BT::BattleDungeon:
        case BT::BattleEpic:
            params = {{"folder", "dungeon"}, {"view", "DungeonGuanKaView"}};
            break;
        case BT::BattleDailyCopy:
            params = {{"folder", "level"}, {"view", "LevelMainView"}, {"selViewIndex", "daily"}};
            break;
        case BT::BattleGuild:
            params = {{"folder", "guild"},
                      {"view", "GuildCopyType"},
                      {"index", g_guildManager ? JsonField::wholeOr(g_guildManager->getFightData(), "fightId", 0) : 0}};
            break;
        case BT::BattleGuildFight:
            params = {{"folder", "guild"}, {"view", "GuildBattleInfoView"}};
            break;
        case BT::BattleCorsairBoss:
            params = {{"folder", "corsair"}, {"view", "CorsairBossView"}};
            break;
        case BT::BattleEngergy:
            params = {{"folder", "energy"}, {"view", "EnergyView"}};
            break;
        case BT::BattleScore:
            params = {{"folder", "league"}, {"view", "LeaguePointRaceView"}};
            break;
        case BT::BattleMiJing:
            params = {{"folder", "mijing"}, {"view", "MiJingMainView"}};
            break;
        default:
            // No type yet, the campaign, the idle battle, and a lost tutorial battle: its
            // barriers are campaign barriers, so it goes back to the campaign map.
            params = {{"folder", "level"}, {"view", "LevelView"}};
            break;
    }
    if (g_sceneManager) g_sceneManager->changeScene("CityScene", params);
}

void BattleManager::addAtkCount() {
    ++_atkCount;
    if (_atkCount == 3 && _battleType != BT::BattleGuide) revealSkipButton();
}

void BattleManager::revealSkipButton() {
    auto holder = _skipMask.lock();
    if (!holder || !holder->isRunning()) {
        _skipMask.reset();
        return;
    }
    auto button = holder->getChildByName("skipButton");
    if (!button) return;
    button->setVisible(true);
    if (!_skipRest) _skipRest = std::make_pair(button->getPosition().x, button->getPosition().y);
    button->stopAllActions();
    button->setPosition(_skipRest->first + 150, _skipRest->second);
    using platform::DelayTime;
    using platform::MoveBy;
    using platform::RepeatForever;
    using platform::Sequence;
    std::vector<platform::FiniteTimeActionPtr> shake;
    for (int i = 0; i < 4; ++i) {
        shake.push_back(MoveBy::create(0.1f, {-6, 0}));
        shake.push_back(MoveBy::create(0.1f, {6, 0}));
    }
    shake.push_back(DelayTime::create(3));
    auto slide = MoveBy::create(0.3f, {-150, 0});
    auto forever = RepeatForever::create(Sequence::create(shake));
    button->runAction(Sequence::create({slide, platform::CallFunc::create([weak = std::weak_ptr(button), forever] {
        if (auto b = weak.lock()) b->runAction(forever);
    })}));
}

double BattleManager::getSoundScale() const {
    if (g_localShare) {
        const Json sound = g_localShare->get("sound");
        if (sound.is_boolean() && !sound.get<bool>()) return 0;
    }
    if (_battleType == BT::BattleAuto && g_sceneManager) {
        const auto& page = g_sceneManager->trackedPage();
        if (page && *page != "BattleView") return 0;
    }
    return soundScale;
}

void BattleManager::setAutoBarrier(bool flag, bool store) {
    _isAutoBarrier = flag;
    if (store && g_localShare) g_localShare->update(roleKey("isAutoBarrier"), flag);
    if (g_gameContext) {
        Json event{{"name", BATTLE_MSG::CHANGE_AUTO_BARRIER}, {"isAutoBarrier", flag}};
        g_gameContext->dispatchEvt(event);
    }
}

platform::Json BattleManager::getBattleBGData(int wave) const {
    auto pick = [wave](const Json* list) -> int64_t {
        if (!list || !list->is_array() || list->empty()) return 0;
        const size_t at = wave >= 1 && static_cast<size_t>(wave) <= list->size() ? static_cast<size_t>(wave) - 1 : 0;
        return JsonField::whole((*list)[at]).value_or(0);
    };
    auto background = [](int64_t id) -> Json {
        if (!g_clientDB || id == 0) return nullptr;
        auto row = g_clientDB->getBaseVoById("background", id);
        return row ? *row : Json(nullptr);
    };
    switch (_battleType) {
        case 0:
        case BT::BattleLevel: {
            const int64_t barrier = g_levelManager ? g_levelManager->getBarrierIDBeforeFight() : 0;
            const auto map = g_clientDB && barrier ? g_clientDB->getBaseVoById("mapdata", barrier) : std::nullopt;
            return map ? background(pick(JsonField::find(*map, "background"))) : Json(nullptr);
        }
        case BT::BattleElite: {
            const Json saved = g_eliteManager ? g_eliteManager->getLevelDataBeforeFight() : Json(nullptr);
            const int64_t barrier = JsonField::wholeOr(saved, "mapid", 0) * 100 + JsonField::wholeOr(saved, "levelid", 0);
            const auto map = g_clientDB && barrier ? g_clientDB->getBaseVoById("mapelitedata", barrier) : std::nullopt;
            return map ? background(pick(JsonField::find(*map, "background"))) : Json(nullptr);
        }
        case BT::BattleAuto: {
            const Json map = g_handUpManager ? g_handUpManager->getMapData() : Json(nullptr);
            return background(pick(JsonField::find(map, "background")));
        }
        case BT::BattleArena:
        case BT::BattleEngergy:
        case BT::BattleScore:
            return Json{{"code", "battle_map_001"}, {"music", "zuzoulindi"}};
        case BT::BattleDungeon:
        case BT::BattleEpic:
            return g_dungeonManager ? background(pick(JsonField::find(g_dungeonManager->getFightData(), "bg"))) : nullptr;
        default:
            return nullptr;
    }
}
