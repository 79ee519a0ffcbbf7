/*
 * Runs the campaign's chapter map on top of ChapterMapView, which calls back into the overrides
 * here. The map is built when the "GetMapData" reply arrives; entering the view registers the
 * tutorial's names and subscribes to the star and attack events, and leaving it unregisters the
 * names. A fight arrives as an event with the barrier's row, asks the server for the box draw, and
 * in the reply checks stamina, saves where the player was and starts the battle. Barrier ids are
 * chapter * 100 + number throughout.
 */
#include "app/views/level/LevelView.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/starPrizeBtn.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// Nothing reads this constant; it exists so that its initialiser registers the view during static
// initialisation.
const bool registered = CityViewClass::addReceiving<LevelView>();

}  // namespace

LevelView::LevelView() : ChapterMapView(FOLDER, VIEW, LevelMainMapName::Level.data()) {}
LevelView::~LevelView() = default;

void LevelView::init() {
    ChapterMapView::init();
    initAward();
}

void LevelView::initAward() {
    if (auto award = part<Widget>("Image_55")) {
        award->setTouchEnabled(true);
        award->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
            switch (type) {
                case Widget::TouchEventType::BEGAN: sender->setScale(1.1f); break;
                // The button shrinks when the finger slides off it and grows again when it comes
                // back, following the highlight.
                case Widget::TouchEventType::MOVED: sender->setScale(sender->isHighlighted() ? 1.1f : 1.f); break;
                case Widget::TouchEventType::ENDED:
                case Widget::TouchEventType::CANCELED:
                    sender->setScale(1.f);
                    // A cancelled touch restores the size but gives no click sound and no award
                    // tip.
                    if (type == Widget::TouchEventType::CANCELED) break;
                    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                    onAward();
                    break;
            }
        }));
    }
}

BarrierProgress* LevelView::progress() const { return g_levelManager ? &g_levelManager->progress() : nullptr; }

// The build waits for the reply, so without a server manager no map is built from here.
void LevelView::fetchRecord() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("GetMapData", whileAlive([this](const Json&, const std::string&) { build(); }));
}

// The map is registered here and not in onEnter with the other names, because it is there only
// once the build has run; onExit drops this name too.
void LevelView::afterMap() {
    if (g_guideManager) g_guideManager->register_("views.level.LevelView.listView", map());
}

void LevelView::updateAwardBox() {
    auto panel = part("Panel_BigRewardBox");
    if (!panel || !g_levelManager) return;
    // Any value but 0 hides the whole panel, and the glow with it.
    if (g_levelManager->getStarAward() != 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    // This method runs again after each star row and on GETSTARBOX, so the glow is found by name
    // and made only once.
    auto glow = panel->getChildByName("glow");
    if (!glow)
        if (auto made = getAnim("scene", kAwardGlow)) {
            const platform::Size size = panel->getContentSize();
            made->setName("glow");
            made->setPosition(platform::Vec2(size.width / 2, size.height / 2));
            panel->addChild(made, 10);
            glow = made;
        }
    const int64_t chapters = g_clientDB ? g_clientDB->getCtrlWhole("newbie_map_pet_reward_map").value_or(0) : 0;
    // The setting must lie below the last scene: a value of 3 is met once getLastScene returns 4.
    // A missing setting counts as 0.
    if (chapters <= g_levelManager->getLastScene() - 1) {
        if (auto button = part<platform::ui::ImageView>("Image_55")) button->loadTexture(kAwardReady);
        if (glow) glow->setLocalZOrder(2);
    }
}

void LevelView::onStarBox(int index) {
    // A refused swallow layer drops the tap before the tutorial moves on or the tip opens.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    openStarTip(index, "");
}

void LevelView::onAward() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("CollectStarTip", Json::array());
    if (g_guideManager) g_guideManager->nextStep();
}

void LevelView::onReturn() {
    if (g_guideManager) g_guideManager->nextStep();
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "level"}, {"view", "LevelMainView"}, {"bAni", false}});
}

void LevelView::onEnter() {
    Node::onEnter();
    if (g_guideManager) {
        g_guideManager->register_("views.level.LevelView", root());
        g_guideManager->register_("views.level.LevelView.btnReturn", part("btnReturn"));
        g_guideManager->register_("views.level.LevelView.collectStarBtn", part("Image_55"));
        // The first box gets a name only if the star row has one, as the list may still be empty
        // on entering.
        if (!starBoxes().empty()) g_guideManager->register_("views.level.LevelView.prize1", starBoxes()[0]);
    }
    if (g_gameContext) {
        // Each subscription is handed to keep, and whileAlive guards the callbacks, since they
        // capture this.
        keep(g_gameContext->addEvt(LEVEL_MSG::UPDATESTARBOX, whileAlive([this](Json&) { updateStarRow(); })));
        keep(g_gameContext->addEvt(LEVEL_MSG::GETSTARBOX, whileAlive([this](Json&) { updateAwardBox(); })));
        keep(g_gameContext->addEvt(LEVEL_MSG::SHOWATTACKINFO, whileAlive([this](Json& event) { onAttackInfo(event); })));
    }
    if (g_levelManager && g_levelManager->getLastPassChapterID() > 1) {
        const int64_t passed = g_levelManager->getLastPassChapterID();
        // Cleared before the page is shown, so it appears once per passed chapter: id 4 shows the
        // page now, and the next entry reads 0. An id of 1 shows no page.
        g_levelManager->setLastPassChapterID(0);
        if (g_tipManager) g_tipManager->showLevelPassChapter(passed);
    }
}

void LevelView::onExit() {
    if (g_guideManager)
        for (const char* name : {"views.level.LevelView", "views.level.LevelView.btnReturn",
                                 "views.level.LevelView.collectStarBtn", "views.level.LevelView.prize1",
                                 "views.level.LevelView.listView"})
            g_guideManager->unregister(name);
    ChapterMapView::onExit();
}

void LevelView::onAttackInfo(const Json& event) {
    const Json* data = JsonField::find(event, "data");
    if (!data || !data->is_object() || !g_svrManager || !g_levelManager) return;
    const Json* base = JsonField::find(*data, "base");
    // The row may sit under "base" or be the data itself. It is copied because the server's reply,
    // which still needs it, can come after the event is gone.
    const Json row = base && base->is_object() ? *base : *data;
    const auto chapter = JsonField::wholeAt(row, "mapNum");
    const auto number = JsonField::wholeAt(row, "sceneNum");
    if (!chapter || !number) return;
    // Chapter 2, number 6 gives 206; dividing by 100 and taking the remainder gets both back
    // below.
    const int64_t barrier = *chapter * 100 + *number;
    g_svrManager->s_httpRequest("RandDropReward", whileAlive([this, row, barrier](const Json&, const std::string&) {
        // Stamina is the role's "hp" field, read when the reply arrives and not when the event
        // did; with no model it counts as 0, so a barrier that costs anything is refused.
        const int64_t stamina = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0) : 0;
        if (JsonField::wholeOr(row, "hpExpend", 0) > stamina) {
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoStamina));
            return;
        }
        // The index counts from 1, and 0 means that the barrier is not among the map's items.
        size_t index = 0;
        for (size_t i = 0; i < _items.size(); ++i)
            if (_items[i].barrier && _items[i].barrier->barrierID() == barrier) index = i + 1;
        const float pos = mapPosition();
        // No stars yet means a first fight, which decides below between the tutorial battle and a
        // normal one.
        const bool firstFight = g_levelManager->getBarrierStar(barrier) == 0;
        g_levelManager->setLevelDataBeforeFight(Json{{"currentScene", _chapter},
                                                     {"taskInfoIndex", index},
                                                     {"remPosX", 0},
                                                     {"remPosY", pos},
                                                     {"mapid", barrier / 100},
                                                     {"levelid", barrier % 100}});
        g_levelManager->setSaveLevelDataBeforeFight(true);
        const int64_t next = g_levelManager->nextBarrierID();
        // True for a barrier that comes before the next one to fight, by chapter and then by
        // number: with next at 206, both 110 and 205 are true and 206 is false.
        g_levelManager->setIsAttackedBefEnter(barrier / 100 < next / 100 ||
                                              (barrier / 100 == next / 100 && barrier % 100 < next % 100));
        if (!g_battleManager) return;
        // The captured row is const inside this lambda, so the tutorial fields go into a copy.
        Json enemy = row;
        int type = G_BATTLE_TYPE_TAB::BattleLevel;
        if (firstFight && (barrier == 105 || barrier == 206)) {
            type = G_BATTLE_TYPE_TAB::BattleGuide;
            // The three talks have consecutive ids: barrier 105 gets 1307, 1308 and 1309, barrier
            // 206 gets 2550, 2551 and 2552.
            const int64_t first = barrier == 105 ? 1307 : 2550;
            enemy["index"] = barrier == 105 ? 2 : 3;
            enemy["talk1"] = first;
            enemy["talk2"] = first + 1;
            enemy["talk3"] = first + 2;
        }
        g_battleManager->battleStart(type, enemy, Json{{"flag", true}, {"pos", pos}});
    }), Json{{"mapID", barrier / 100}, {"sceneID", barrier % 100}});
}
