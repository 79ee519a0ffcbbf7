/*
 * Shows one star box and lets the player take its reward. The opener turns loose arguments into a
 * record and a box number from 1 to 3; that number picks the picture, the place on screen and the
 * `quality` sent with the request. Whether the box is taken is asked of the elite or level manager
 * on each refresh rather than stored here, so the refresh after the reply shows what the manager
 * then holds. Opening and closing replace the base's animation with a move joined to the scaling.
 */
#include "app/tips/TipBattleBoxReward.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/tips/BattleBoxReward.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/EliteManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

void TipBattleBoxReward::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const Json& info = args.arg("a");
        if (!info.is_object()) return nullptr;
        // The argument `b` wins, then the record's `quality`, then 1. The clamp turns 0 into 1 and
        // 5 into 3.
        const int box = static_cast<int>(JsonField::whole(args.arg("b")).value_or(JsonField::wholeOr(info, "quality", 1)));
        return std::make_shared<TipBattleBoxReward>(info, std::clamp(box, 1, 3));
    });
}

// `box` must be from 1 to 3, as it indexes the picture table less one; the opener guarantees this,
// and a direct caller must do the same. The record is copied, so the caller's may go.
TipBattleBoxReward::TipBattleBoxReward(const Json& info, int box) : _info(std::make_unique<Json>(info)), _box(box) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto picture = part<platform::ui::ImageView>("Image_54")) {
        picture->loadTexture(kBoxPictures[_box - 1]);
        picture->setVisible(true);
    }
    show("Image_2", false);
    if (auto take = part<platform::ui::Button>("Button_1")) {
        take->setTitleText(texts::get(kTextTake));
        take->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTake(); }));
    }
    onClick("Button_2", [this] { hide(); });
    // An absent `cotents` or `nums` is passed on as a null value. The keys must stay spelled as
    // the record has them, or the rewards are not found.
    _counts = BattleBoxReward::placeRewards(part("itemNodeBg"), JsonField::find((*_info), "cotents") ? (*_info)["cotents"] : Json(),
                                            JsonField::find((*_info), "nums") ? (*_info)["nums"] : Json(), true);
    refresh();
}

bool TipBattleBoxReward::isElite() const { return JsonField::textOr((*_info), "opensrc", "") == "elite"; }

// Elite and ordinary chapters keep their boxes in different managers, so `opensrc` decides which
// one is asked. A missing manager counts as not taken.
bool TipBattleBoxReward::isTaken() const {
    const int64_t chapter = JsonField::wholeOr((*_info), "mapID", 0);
    if (isElite()) return g_eliteManager && g_eliteManager->isGetBoxReward(chapter, _box);
    return g_levelManager && g_levelManager->isGetBoxReward(chapter, _box);
}

// Runs once while the dialog is built and again on the reply. A taken box shows both notes and no
// button; otherwise the second note gives the stars needed.
void TipBattleBoxReward::refresh() {
    const bool taken = isTaken();
    if (auto note = part<platform::ui::Text>("Text_33")) {
        note->setString(texts::get(kTextTaken));
        note->setVisible(taken);
    }
    if (auto need = part<platform::ui::Text>("Text_34")) {
        need->setString(taken ? texts::get(kTextTakenNote) : texts::get(kTextNeed, JsonField::wholeOr((*_info), "ndStars", 0)));
        need->setVisible(true);
    }
    if (auto take = part<platform::ui::Button>("Button_1")) {
        const Json* enough = JsonField::find((*_info), "enoughStars");
        // Only a boolean true enables the button; an absent `enoughStars` or a number 1 leaves it
        // disabled.
        const bool can = enough && enough->is_boolean() && enough->get<bool>();
        take->setVisible(!taken);
        take->setEnabled(can);
        take->setBright(can);
    }
}

void TipBattleBoxReward::onTake() {
    // When the swallow layer is refused, the tap ends here, before the guide advances or a request
    // is sent.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (!g_svrManager) return;
    Json params{{"mapID", JsonField::wholeOr((*_info), "mapID", 0)}, {"quality", _box}};
    // Only elite boxes send `mapType`; for an ordinary chapter the key is left out.
    if (isElite()) params["mapType"] = 2;
    const bool elite = isElite();
    // The rewards are shown only for a non-empty array, but the event, the refresh and the close
    // follow in any case. The event name depends on the chapter kind, so that the matching view
    // hears it.
    g_svrManager->s_httpRequest("TakeMapBox", whileAlive([this, elite](const Json& drops, const std::string&) {
        if (g_tipManager && drops.is_array() && !drops.empty()) g_tipManager->showGetReward(drops);
        if (g_gameContext)
            g_gameContext->dispatchEvt(Json{{"name", elite ? ELITE_MSG::UPDATE_ELITE_STAR_BOX : LEVEL_MSG::UPDATESTARBOX}});
        refresh();
        hide();
    }), params);
}

// The foot of the screen at x 0, 240 or 420 for boxes 1, 2 and 3; the dialog grows from here and
// shrinks back to it.
platform::Vec2 TipBattleBoxReward::startPlace() const {
    const float x = _box == 1 ? 0.f : _box == 2 ? 240.f : 420.f;
    return platform::Vec2(x, 0);
}

// The content is anchored at its centre, so half its size is added to keep its edges inside. With
// a screen 960 wide, content 400 wide and no offset, the centres are at x 200, 480 and 760.
platform::Vec2 TipBattleBoxReward::endPlace() const {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const platform::Size size = _node ? _node->getContentSize() : platform::Size();
    const float offset = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    const float y = kRaise + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2 + size.height / 2;
    if (_box == 1) return platform::Vec2(offset + size.width / 2, y);
    if (_box == 3) return platform::Vec2(screen.width - offset - size.width / 2, y);
    return platform::Vec2(screen.width / 2, y);
}

// Moves and scales together over 0.25 s, without the base's overshoot to 1.1. This path does not
// call showOver, so work placed there would not run.
void TipBattleBoxReward::show() {
    if (!_node || !isAnimated()) return TipBase::show();
    if (g_audioManager) g_audioManager->playViewOpenEffect();
    _node->setPosition(startPlace());
    _node->setScale(0.1f);
    _node->runAction(platform::Spawn::create(
        {platform::MoveTo::create(kMoveSeconds, endPlace()), platform::ScaleTo::create(kMoveSeconds, 1.f)}));
}

void TipBattleBoxReward::hide() {
    if (!_node || !isAnimated()) return TipBase::hide();
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    // An opening still under way would go on pulling the content to its end place, so it is
    // stopped first.
    _node->stopAllActions();
    _node->runAction(platform::Sequence::create(
        {platform::Spawn::create({platform::MoveTo::create(kCloseSeconds, startPlace()), platform::ScaleTo::create(kCloseSeconds, 0.1f)}),
         platform::CallFunc::create(whileAlive([this] { removeFromParent(); }))}));
}

// The guide finds the take button under a fixed name. It is registered on entering and
// unregistered on leaving, so the guide does not keep the name for a dialog that is off the stage.
void TipBattleBoxReward::onEnter() {
    TipBase::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideName, part("Button_1"));
}

void TipBattleBoxReward::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    TipBase::onExit();
}
