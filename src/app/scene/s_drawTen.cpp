/*
 * Walks through the received drops with an index that counts from 1. setData() starts the loop,
 * and nextDrop() either ends it, shows the rest at once or plays an effect that leads to
 * onRevealEffectEnd(). From there an ordinary drop goes on by itself, while a special one waits
 * until s_drawSpecial calls continueNext(). That method advances the index after a short delay and
 * returns to nextDrop(). A tap during the loop only sets a flag, which nextDrop() reads on its
 * next round.
 */
#include "app/scene/s_drawTen.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/common/c_nameTitle.h"
#include "app/scene/s_drawSpecial.h"
#include "app/scene/s_newPetShow.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "data/BaseData.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<s_drawTen>(s_drawTen::NAME);
    return true;
}();
}  // namespace

// The list starts as an empty array, so revealCount() gives 0 before any data arrives.
s_drawTen::s_drawTen() : _dropDataList(std::make_unique<Json>(Json::array())) {}
s_drawTen::~s_drawTen() = default;

void s_drawTen::init() {
    if (auto hint = getUI("clickContinueNode"))
        hint->runAction(platform::RepeatForever::create(
            platform::Sequence::create({platform::FadeOut::create(1), platform::FadeIn::create(1)})));
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        auto slot = getUI("icon_" + std::to_string(i));
        if (slot) {
            if (auto* icon = getUIAs<c_Icon>("icon_" + std::to_string(i), "c_Icon")) icon->runInit();
            slot->setVisible(false);
        }
        // A missing slot is stored as null to keep positions aligned: icon_5 sits at index 4 even
        // if icon_4 is absent from the layout.
        petIconList.push_back(slot);
    }
    if (auto card = getUI("Img_Pet")) card->setVisible(false);
    if (auto* banner = getUIAs<c_nameTitle>("nameTitle", c_nameTitle::NAME)) banner->hideMsgNode();
    if (auto t = part<platform::ui::Text>("Text_1")) t->enableOutline({0, 0, 0, 255}, 1);
    if (auto root = std::dynamic_pointer_cast<platform::ui::Widget>(node())) {
        root->setTouchEnabled(true);
        root->setSwallowTouches(true);
        root->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType e) {
            if (e == platform::ui::Widget::TouchEventType::ENDED) onTap();
        }));
    }
}

size_t s_drawTen::revealCount() const {
    // Mode 2 with 15 drops reveals 12; any other mode with 8 drops reveals 8, since the smaller
    // number wins.
    const size_t wanted = types == 2 ? 12 : 10;
    return std::min(wanted, _dropDataList->size());
}

// Input that is not an array becomes an empty one, and the loop then ends at once with the closing
// hint shown. List, mode and index have to be set before nextDrop(), which reads all three.
void s_drawTen::setData(const Json& drops, int mode) {
    *_dropDataList = drops.is_array() ? drops : Json::array();
    types = mode;
    _currentIndex = 1;
    if (auto hint = getUI("clickContinueNode")) hint->setVisible(false);
    if (auto t = getUI("Text_1")) t->setVisible(true);
    nextDrop();
}

void s_drawTen::onTap() {
    allSee = true;
    // The local reference holds the view while it removes itself from inside its own touch
    // callback.
    if (_isActionOver)
        if (auto keep = self()) keep->removeFromParent();
}

void s_drawTen::nextDrop() {
    // The end is tested before allSee, so showAllRest() can call back here without being entered
    // again. With ten drops this branch is taken at index 11.
    if (_currentIndex > revealCount()) {
        _isActionOver = true;
        if (auto hint = getUI("clickContinueNode")) hint->setVisible(true);
        if (auto t = getUI("Text_1")) t->setVisible(false);
        return;
    }
    if (allSee) {
        showAllRest();
        return;
    }
    revealOne();
}

void s_drawTen::revealOne() {
    auto card = getUI("Img_Pet");
    if (card) card->setVisible(false);
    if (auto* banner = getUIAs<c_nameTitle>("nameTitle", c_nameTitle::NAME)) banner->hideMsgNode();
    auto effect = getAnim("scene", "eft_ui_29", "", true, whileAlive([this] { onRevealEffectEnd(); }));
    auto holder = self();
    // Without an effect or a holder no end callback would arrive, so the drop is shown directly
    // and the sequence keeps moving.
    if (!effect || !holder) {
        onRevealEffectEnd();
        return;
    }
    effect->getAnimation().setSpeedScale(3);
    effect->setScale(0.8f);
    if (card) effect->setPosition(card->getPosition() + platform::Vec2(0, 140));
    holder->addChild(effect, 1000);
}

// The index counts from 1, and callers keep it between 1 and revealCount(). A drop without a slot
// still updates the large card and the banner.
void s_drawTen::showInSlot(size_t index, bool grow) {
    const Json& drop = (*_dropDataList)[index - 1];
    const Json row = s_newPetShow::rowOfDrop(drop);
    auto slot = index <= petIconList.size() ? petIconList[index - 1] : nullptr;
    if (auto card = part<platform::ui::ImageView>("Img_Pet"))
        card->loadTexture("pet/comCard/" + JsonField::textOr(row, "code1", "") + "_c.png");
    if (auto* banner = getUIAs<c_nameTitle>("nameTitle", c_nameTitle::NAME)) {
        banner->setTitle(JsonField::textOr(row, "name", ""), static_cast<int>(JsonField::wholeOr(row, "quality", 4)),
                         std::nullopt, true, std::to_string(JsonField::wholeOr(row, "deviation", 1)));
        banner->showMsgNode();
    }
    if (!slot) return;
    if (auto* icon = c_Base::viewOf<c_Icon>(slot.get())) {
        // The slot icon uses the drop's own objectID, while the card uses the row from
        // rowOfDrop(). A soul stone therefore appears as itself in the grid and as its pet on the
        // card.
        auto record = g_clientDB ? g_clientDB->getDataByID(JsonField::wholeOr(drop, "objectID", 0)) : nullptr;
        if (record) icon->setItem(record, c_Icon::ShowOnlyNameBottom);
    }
    slot->setVisible(true);
    if (grow) {
        slot->setScale(0);
        slot->runAction(platform::EaseBackOut::create(platform::ScaleTo::create(0.3f, 1)));
    }
}

void s_drawTen::onRevealEffectEnd() {
    const Json& drop = (*_dropDataList)[_currentIndex - 1];
    auto card = getUI("Img_Pet");
    if (card) {
        // Scale 0 is the starting point for the ordinary pop-up to 0.8 further down.
        card->setScale(0);
        card->setVisible(true);
    }
    // The slot is filled before the special case is decided, so its icon is ready when the special
    // card lands there.
    showInSlot(_currentIndex, true);
    auto slot = _currentIndex <= petIconList.size() ? petIconList[_currentIndex - 1] : nullptr;
    if (s_newPetShow::isSpecial(s_newPetShow::rowOfDrop(drop))) {
        if (g_audioManager) g_audioManager->playEffectByConfig("CALL_SUC_HIGH_SOUND");
        // Hidden again until continueNext() shows it, so the grid does not give the pet away
        // during the special reveal.
        if (slot) slot->setVisible(false);
        auto tips = g_tipManager ? g_tipManager->getTipsLayer() : nullptr;
        auto special = tips && g_sceneManager ? g_sceneManager->showCCSView(s_drawSpecial::NAME, tips, false, std::nullopt, true)
                                              : nullptr;
        auto* reveal = special ? c_Base::viewOf<s_drawSpecial>(special.get()) : nullptr;
        // If the reveal cannot be opened, nobody would tap it away, so the sequence has to
        // continue from here.
        if (!reveal) {
            continueNext();
            return;
        }
        special->setVisible(true);
        const auto screen = platform::Director::getInstance().getVisibleSize();
        const auto at = slot ? slot->convertToWorldSpace({0, 0}) : platform::Vec2(screen.width / 2, screen.height / 2);
        // The slot's world position serves twice: as the target of the card's flight back and,
        // below, as the point the view grows from.
        reveal->setRunToPos(at.x, at.y);
        reveal->setDropData(drop, 2);
        reveal->setTenScene(self());
        const float offsetX = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
        special->setScale(0.1f);
        // The view starts shifted by the slot's distance from the screen centre. On a 640 by 960
        // screen with no offset, a slot at (100, 200) gives (-220, -280), and the move then brings
        // the view to (0, 0).
        special->setPosition({at.x - screen.width / 2 + offsetX, at.y - screen.height / 2});
        special->setOpacity(0);
        special->runAction(platform::Spawn::create({platform::MoveTo::create(0.3f, {offsetX, 0}),
                                                    platform::ScaleTo::create(0.3f, 1), platform::FadeIn::create(0.3f)}));
        return;
    }
    if (g_audioManager) g_audioManager->playEffectByConfig("CALL_SUC_SOUND");
    // The pop-up takes 0.3 s and the pause 0.2 s; with the 0.1 s in continueNext() the next round
    // starts about 0.6 s after the effect ended.
    if (card)
        card->runAction(platform::Sequence::create(
            {platform::EaseBackOut::create(platform::ScaleTo::create(0.3f, 0.8f)), platform::DelayTime::create(0.2f),
             platform::CallFunc::create(whileAlive([this] { continueNext(); }))}));
    else
        continueNext();
}

void s_drawTen::continueNext() {
    if (auto card = getUI("Img_Pet")) card->setVisible(true);
    if (_currentIndex <= petIconList.size() && petIconList[_currentIndex - 1]) petIconList[_currentIndex - 1]->setVisible(true);
    // The index moves only when the delay has passed, so until then it still names the drop just
    // revealed.
    delayCall(0.1f, [this] {
        ++_currentIndex;
        nextDrop();
    });
}

void s_drawTen::showAllRest() {
    // Tapped while drop 3 of 10 is being revealed, this fills slots 4 to 10 without growth or
    // special reveals and leaves the index at 11. nextDrop() then takes its end branch, and the
    // large card keeps the last drop.
    for (; _currentIndex <= revealCount(); ++_currentIndex) showInSlot(_currentIndex, false);
    if (auto card = getUI("Img_Pet")) card->setVisible(true);
    nextDrop();
}
