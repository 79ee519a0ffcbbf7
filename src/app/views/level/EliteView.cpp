/*
 * Runs the shared chapter map on the elite model and starts elite fights from it. A fight arrives
 * as an event: elitefight() finds the barrier's row, saveDataBeforSendMsg() stores where the
 * player stood, and the battle starts in the reply to the drop request. The event handlers are
 * added in onEnter(), so they depend on the view having entered the scene.
 */
#include "app/views/level/EliteView.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/tips/PirateNotice.h"
#include "app/views/CityViewClass.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/EliteManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<EliteView>();

}  // namespace

void EliteView::init() {
    // The base loads the layout, so the panel can be hidden only afterwards.
    ChapterMapView::init();
    // Elite chapters have no big star award.
    if (hasLayout()) show("Panel_BigRewardBox", false);
}

EliteView::EliteView() : ChapterMapView(FOLDER, VIEW, LevelMainMapName::Elite.data()) {}
EliteView::~EliteView() = default;

BarrierProgress* EliteView::progress() const { return g_eliteManager ? &g_eliteManager->progress() : nullptr; }

void EliteView::fetchRecord() {
    // The view stays unbuilt until the reply arrives, since receive() returns right after this
    // call.
    if (g_svrManager)
        g_svrManager->s_httpRequest("GetEliteMapData", whileAlive([this](const Json&, const std::string&) { build(); }),
                                    Json{{"mapType", 2}});
}

// Unlike the campaign's, the elite star boxes neither ask the touch guard nor move the
// tutorial on.
void EliteView::onStarBox(int index) { openStarTip(index, "elite"); }

void EliteView::checkPirateFound() {
    PirateNotice::show({kTextPirate, kTextPirateLater, kTextPirateGo});
}

void EliteView::onReturn() {
    leaveByReturn();
    // With no view recorded the hub opens on its elite tab.
    if (g_sceneManager)
        g_sceneManager->returnToView(
            Json{{"folder", "level"}, {"view", "LevelMainView"}, {"bAni", false}, {"tag", "level"}, {"selViewIndex", "elite"}});
}

// Stores the map's position and the barrier about to be fought, while this view still exists to be
// asked for them.
void EliteView::saveDataBeforSendMsg(const Json& row) {
    const int64_t chapter = JsonField::wholeOr(row, "mapNum", 0);
    const int64_t number = JsonField::wholeOr(row, "sceneNum", 0);
    Json record{{"currentScene", _chapter}, {"remPosX", 0}, {"remPosY", mapPosition()}, {"mapid", chapter}, {"levelid", number}};
    // Present only when an obtain jump opened an item; the number counts from 1.
    if (_jumpIndex) record["taskInfoIndex"] = *_jumpIndex;
    const int64_t lastScene = g_eliteManager->getLastScene();
    // True for a barrier before the furthest one. With last scene 5 and last level 3, any barrier
    // of chapter 4 and barrier 2 of chapter 5 give true, while barrier 3 of chapter 5 gives false.
    const bool attacked = chapter < lastScene || (chapter == lastScene && number < g_eliteManager->getLastLevel());
    g_eliteManager->setIsAttackedBefEnter(attacked);
    // The city chooses the way back from these keys once the battle is left.
    g_eliteManager->setLevelDataBeforeFight(record);
    record["_isattack"] = attacked;
    record["isLastLevel"] = g_eliteManager->isLastLevel();
    g_eliteManager->setLevelDataBeforeFight(record);
}

void EliteView::elitefight(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    // The data may sit under "param" or directly in the event; when "param" exists, only that one
    // is searched.
    const Json* data = param ? JsonField::find(*param, "data") : JsonField::find(event, "data");
    if (!data || !data->is_object() || !g_svrManager || !g_eliteManager) return;
    const Json* base = JsonField::find(*data, "base");
    // Accepts either a wrapper holding the row under "base" or the row itself.
    const Json row = base && base->is_object() ? *base : *data;
    const auto chapter = JsonField::wholeAt(row, "mapNum");
    const auto number = JsonField::wholeAt(row, "sceneNum");
    // Checked before anything is saved, so an incomplete row leaves the stored return data
    // untouched.
    if (!chapter || !number) return;
    saveDataBeforSendMsg(row);
    // The row is captured by value because the event it came from is gone when the reply arrives.
    g_svrManager->s_httpRequest("RandDropReward", whileAlive([row](const Json&, const std::string&) {
        if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleElite, row, Json{{"flag", true}});
    }), Json{{"mapType", 2}, {"mapID", *chapter}, {"sceneID", *number}});
}

void EliteView::onEnter() {
    Node::onEnter();
    if (g_gameContext) {
        keep(g_gameContext->addEvt(ELITE_MSG::ELITE_FIGHT, whileAlive([this](Json& event) { elitefight(event); })));
        keep(g_gameContext->addEvt(ELITE_MSG::UPDATE_ELITE_STAR_BOX, whileAlive([this](Json&) { updatePrizeNode(); })));
    }
}
