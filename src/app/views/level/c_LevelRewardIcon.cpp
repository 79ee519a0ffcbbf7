/*
 * Shows a barrier's reward box and carries a tap through to the server and back. The map tag picks
 * the manager that holds the box's state, and status() asks it anew each time, so no copy of the
 * state is kept here. A tap either sends a take request or opens the dialog. The dialog's reply
 * and the scene box reply meet in success_takeBox, while a dungeon reply only redraws.
 */
#include "app/views/level/c_LevelRewardIcon.h"

#include <nlohmann/json.hpp>

#include "app/views/level/LevelBoxAction.h"
#include "config/GlobalConstants.h"
#include "data/LevelData.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

c_LevelRewardIcon::c_LevelRewardIcon() { setName("c_LevelRewardIcon"); }
c_LevelRewardIcon::~c_LevelRewardIcon() = default;

void c_LevelRewardIcon::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
}

void c_LevelRewardIcon::setData(std::shared_ptr<LevelData> record, int64_t chapter, const std::string& mapTag) {
    _record = std::move(record);
    _chapter = chapter;
    _tag = mapTag;
    if (!_record) return;
    _id = _record->getId();
    setName("c_LevelRewardIcon" + std::to_string(_id));
    updGetState();
}

int c_LevelRewardIcon::status() const {
    // A missing manager counts as 3, not yet earned.
    if (_tag == LevelMainMapName::Elite) return g_eliteManager ? g_eliteManager->eliteBoxStatus(_id) : 3;
    if (_tag == LevelMainMapName::Dungeon) return g_dungeonManager ? g_dungeonManager->getIsGetDungeonBox(_id) : 3;
    return g_levelManager ? g_levelManager->levelBoxStatus(_id) : 3;
}

void c_LevelRewardIcon::updGetState() { drawStatus(status(), Glowing::InPlaceOfPicture); }

bool c_LevelRewardIcon::onTouch(platform::Vec2 world) {
    if (!isTouchInRect(world)) return false;
    // When the swallow layer is refused the tap still counts as handled, but no tutorial step,
    // request or dialog follows.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return true;
    if (g_guideManager) g_guideManager->nextStep();
    const LevelBoxAction::Action action = LevelBoxAction::forStatus(_tag, status());
    if (action.kind == LevelBoxAction::Kind::Take) {
        take();
    } else if (g_tipManager && _record && _record->getBase()) {
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"a", *_record->getBase()}, {"b", action.tipKind}, {"c", _chapter}});
        // The dialog closes before the reply: the reply comes back here while the icon lasts.
        args.reply = whileAlive([this](const Json& got) {
            // A reply without an id stands for this icon's barrier; one without drops passes null,
            // which the tutorial is not told of.
            success_takeBox(JsonField::wholeOr(got, "id", _id), JsonField::find(got, "drops") ? got["drops"] : Json());
        });
        g_tipManager->showTipLayer("BattleBoxReward", args);
    }
    return true;
}

void c_LevelRewardIcon::take() {
    if (!g_svrManager) return;
    if (_tag == LevelMainMapName::Dungeon) {
        g_svrManager->s_httpRequest("BioGetReward", whileAlive([this](const Json&, const std::string&) { updGetState(); }),
                                    Json{{"bioID", _id}});
        return;
    }
    // The id packs map and scene: 1203 gives mapID 12 and sceneID 3.
    Json params{{"mapID", _id / 100}, {"sceneID", _id % 100}};
    if (_tag == LevelMainMapName::Elite) params["mapType"] = 2;
    g_svrManager->s_httpRequest("TakeSceneBox", whileAlive([this](const Json& got, const std::string&) {
        // The reply is read as an array, id first and rewards second. In any other shape the id
        // falls back to _id and the rewards to null.
        const int64_t id = got.is_array() && !got.empty() ? JsonField::whole(got[0]).value_or(_id) : _id;
        success_takeBox(id, got.is_array() && got.size() > 1 ? got[1] : Json());
    }), params);
}

void c_LevelRewardIcon::success_takeBox(int64_t barrierID, const Json& rewards) {
    if (_tag == LevelMainMapName::Elite) {
        if (g_eliteManager) g_eliteManager->updateBarrierBoxReward(barrierID);
    } else {
        if (g_levelManager) g_levelManager->updateBarrierBoxReward(barrierID);
        if (g_guideManager && !rewards.is_null()) g_guideManager->onDropDataHandler(rewards);
    }
    // This has to follow the manager's update, because the redraw reads the state back through
    // status().
    updGetState();
}

void c_LevelRewardIcon::onEnter() {
    Node::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideName, part("Panel_Icon"));
}

void c_LevelRewardIcon::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    Screen::onExit();
}
