/*
 * Assembles the card from stacked sprites and keeps the badge, the animations and the tap listener
 * that go with it. `create` stores the pet and index first, since `build` reads both, and turns
 * the touch on last. The frame sprite is shared state: `build` makes it, `setIconBg` swaps it, and
 * the hit test measures a touch against whichever frame is current. The charge count drives the
 * badge and its animation together, both staying hidden until a second charge is stored.
 */
#include "app/views/HeadCard.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "data/Pet.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "serviceModel/SelfModel.h"

std::shared_ptr<HeadCard> HeadCard::create(const std::shared_ptr<Pet>& pet, int /*kind*/, int index, bool /*show*/) {
    auto card = std::make_shared<HeadCard>();
    card->_petData = pet;
    card->_index = index;
    card->build();
    card->setTouch(true);
    card->_energyCount = 1;
    return card;
}

void HeadCard::build() {
    // This second copy of the frame stays at the bottom for the card's life; `setIconBg` replaces
    // only `_iconBg`. The card's content size also comes from the plain frame and does not follow
    // a later swap.
    auto back = platform::Sprite::create(kFrame);
    _iconBg = platform::Sprite::create(kFrame);
    const platform::Size size = _iconBg->getContentSize();
    setContentSize(size);
    const platform::Vec2 centre(size.width / 2, size.height / 2);
    back->setPosition(centre);
    addChild(back, -1);
    _iconBg->setPosition(centre);
    addChild(_iconBg, 1);
    _icon = platform::Sprite::create();
    _icon->setPosition(centre);
    addChild(_icon, 2);

    const platform::Vec2 corner(size.width - 20, size.height - 20);
    // The animation may be missing, so every later use of `_eftui` tests it first.
    _eftui = getAnim("scene", "eft_ui_53");
    if (_eftui) {
        _eftui->setPosition(corner);
        _eftui->setVisible(false);
        addChild(_eftui, 19);
    }
    _moreLbl = platform::Label::createWithSystemFont("+0", "Arial", 25);
    _moreLbl->setPosition(corner);
    _moreLbl->enableOutline({0, 0, 0, 255}, 1);
    _moreLbl->setVisible(false);
    addChild(_moreLbl, 20);

    // Without a pet or its row the fallback face is set and the function leaves early, so the
    // plain frame stays in place of a quality frame.
    const platform::Json* row = _petData ? _petData->getBase() : nullptr;
    if (!row) {
        platform::Log::info("headCard: no pet row for the card at {}, showing {}", _index, kFallbackCode);
        setIcon(UIHelper::getIconResByCode(kFallbackCode, 2).value_or(""));
        return;
    }
    setIcon(UIHelper::getIconResByCode(platform::JsonField::textOr(*row, "code1", kFallbackCode), 2).value_or(""));
    setIconBg(UIHelper::getIconBgResByQuality(UIHelper::Quality::fromJson(row->value("quality", platform::Json()))));
}

// A new sprite in the old one's place, so that art which is not there still draws as a
// placeholder named after it.
void HeadCard::replace(std::shared_ptr<platform::Sprite>& sprite, const std::string& image, int z) {
    // An empty name keeps the current sprite. Otherwise the new sprite takes over only position
    // and z order, not scale, which is why `setIcon` scales again after each swap.
    if (image.empty()) return;
    auto made = platform::Sprite::create(image);
    if (sprite) {
        made->setPosition(sprite->getPosition());
        sprite->removeFromParent();
    }
    sprite = made;
    addChild(sprite, z);
}

void HeadCard::setIcon(const std::string& image) {
    replace(_icon, image, 2);
    if (_icon) _icon->setScale(0.95f);
}

void HeadCard::setIconBg(const std::string& image) { replace(_iconBg, image, 1); }

bool HeadCard::hits(platform::Vec2 world) const {
    if (!isRunning() || !_iconBg) return false;
    // A hidden ancestor hides the card without changing the card's own flag, so the whole parent
    // chain is checked.
    for (const platform::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    // Converting into the frame's own space lets the comparison with its unscaled size hold
    // wherever the card is moved or scaled. The edges count as inside.
    const platform::Vec2 local = _iconBg->convertToNodeSpace(world);
    const platform::Size size = _iconBg->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

HeadCard& HeadCard::setTouch(bool flag) {
    if (!flag) {
        _touch.reset();
        return *this;
    }
    // A second call keeps the listener that is already registered, so one tap is not reported
    // twice.
    if (_touch.isRegistered()) return *this;
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(false);
    // The card's own listener, for its life: a card a list takes off and puts back still
    // answers.
    listener->onTouchBegan = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        // Returning false drops this touch, so the end callback runs only for presses that began
        // on the card, with `_pressedAt` set.
        if (!hits(touch.getLocation())) return false;
        _pressedAt = touch.getLocation();
        return true;
    });
    listener->onTouchEnded = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        const platform::Vec2 moved = touch.getLocation() - _pressedAt;
        // Each axis is tested alone against the limit of 20: a move of (19, 19) is still a tap,
        // (20, 0) is a drag. The release point is not tested against the card again.
        if (std::fabs(moved.x) >= kTapLimit || std::fabs(moved.y) >= kTapLimit) return;
        // A copy: the handler may remove the card, and with it this listener.
        auto handler = _func;
        if (handler) handler(_index);
    });
    _touch = platform::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(
        listener, kCapturePriority);
    return *this;
}

void HeadCard::updateBadge() {
    if (_moreLbl) _moreLbl->setString("+" + std::to_string(_energyCount - 1));
}

void HeadCard::addEnergyCount() {
    // Going from 1 to 2 shows "+1"; a count that only climbs back to 1 shows nothing.
    ++_energyCount;
    if (_energyCount <= 1) return;
    updateBadge();
    if (_moreLbl) _moreLbl->setVisible(true);
    if (_eftui) _eftui->setVisible(true);
}

void HeadCard::minusEnergyCount() {
    --_energyCount;
    // The text is written before the test, so a drop from 3 to 2 reads "+1", while a drop to 1
    // writes "+0" and then hides it.
    updateBadge();
    if (_energyCount > 1) return;
    if (_moreLbl) _moreLbl->setVisible(false);
    if (_eftui) _eftui->setVisible(false);
}

void HeadCard::showGuide(bool autoFight) {
    if (autoFight || _guideShown) return;
    // Level 29 still sees the guide, level 30 does not. Leaving here does not set `_guideShown`,
    // so a later call can still show it; once set, not even `removeGuide` clears it.
    if (!g_selfModel || g_selfModel->getLevel() >= kGuideLevel) return;
    _guideShown = true;
    auto place = [this](const std::shared_ptr<platform::Armature>& armature, int z) {
        if (!armature) return;
        armature->setPosition(50, 50);
        armature->setScale(1.5f);
        addChild(armature, z);
    };
    eft = getAnim("scene", "eft_ui_56", "guangquan");
    place(eft, 1000);
    eft2 = getAnim("scene", "eft_ui_56", "shou");
    place(eft2, 1001);
}

void HeadCard::removeGuide() {
    // The loop goes over the addresses of the members, so that `reset` empties the members
    // themselves and not copies.
    for (auto* armature : {&eft, &eft2}) {
        if (*armature) (*armature)->removeFromParent();
        armature->reset();
    }
}

void HeadCard::setFireEffect() {
    if (_effectEnBack1) return;
    _effectEnBack1 = getAnim("other", "head_tip02");
    // A failed load leaves the member null, so the next call tries again; after a success further
    // calls do nothing.
    if (!_effectEnBack1) return;
    const platform::Size size = getContentSize();
    _effectEnBack1->setPosition(size.width / 2, size.height / 2 + 15);
    addChild(_effectEnBack1, -1);
}
