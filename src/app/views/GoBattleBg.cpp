/*
 * Draws one slot head as stacked sprites and turns a short touch into a tap. setPet() chooses
 * among three looks, pet, open and empty, or locked, by swapping the icon and quality sprites
 * through showPicture(). onTap() uses the same open-slot test, so a locked slot answers with its
 * level message and the other slots reach the handler given at construction.
 */
#include "app/views/GoBattleBg.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "engine/TextFormat.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

using platform::Vec2;
using platform::ui::Widget;

namespace {

// A sprite of the picture in place of the one shown: a picture the sample lacks still
// shows as itself, where a texture swap would keep the old one.
void showPicture(platform::Node& parent, std::shared_ptr<platform::Sprite>& sprite, const std::string& picture,
                 int z) {
    // An empty name, or a sprite that cannot be made, leaves the current picture in place.
    if (picture.empty()) return;
    // A leading '#' marks a sprite frame: "#a.png" looks up the frame "a.png", while "a.png" is
    // loaded as a file.
    auto fresh = picture[0] == '#' ? platform::Sprite::createWithSpriteFrameName(picture.substr(1))
                                   : platform::Sprite::create(picture);
    if (!fresh) return;
    if (sprite) {
        // Only the position is carried over. Scale and running actions belong to the old sprite
        // and go with it, so callers set them again after the swap.
        fresh->setPosition(sprite->getPosition());
        sprite->removeFromParent();
    }
    parent.addChild(fresh, z);
    sprite = fresh;
}

}  // namespace

void GoBattleBg::init() {
    _frame = platform::Sprite::create(kFrame);
    const platform::Size size = _frame->getContentSize();
    // The head takes the frame's size; setPet() centres its pictures by it and the strip uses it
    // to place the head.
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    _frame->setPosition(centre);
    addChild(_frame);
    _icon = platform::Sprite::create(kIcon);
    _icon->setPosition(centre);
    addChild(_icon, 1);
    _quality = platform::Sprite::create(kQuality);
    _quality->setPosition(centre);
    addChild(_quality, 2);
    _level = lazy::newLabel("", 20);
    _level->setTextColor({255, 70, 6, 255});
    _level->setAnchorPoint(Vec2(0.5f, 0));
    _level->setPosition(Vec2(size.width / 2, 12));
    addChild(_level, 3);

    setTouchEnabled(true);
    setSwallowTouches(true);
    // The head's own listener, for its life.
    addTouchEventListener(whileAliveForLife([this](Widget* widget, TouchEventType type) {
        // A cancelled touch is judged by distance just like an ended one.
        if (type != TouchEventType::ENDED && type != TouchEventType::CANCELED) return;
        const Vec2 start = widget->getTouchBeganPosition();
        const Vec2 end = widget->getTouchEndPosition();
        const float dx = end.x - start.x, dy = end.y - start.y;
        // Squared lengths are compared, so no root is needed: a move of (12, 15) gives 369, under
        // 400, and is a tap; (12, 16) gives exactly 400 and is not.
        if (dx * dx + dy * dy < kTapRange * kTapRange) onTap();
    }));
}

// The opening list holds one level per slot as text; an unreadable entry, a slot outside the list
// or a missing helper gives 0.
int64_t GoBattleBg::openLevel() const {
    if (!g_uiHelper) return 0;
    const auto& levels = g_uiHelper->getTeamPosOpenList();
    if (_slot < 1 || static_cast<size_t>(_slot) > levels.size()) return 0;
    return static_cast<int64_t>(TextFormat::readNumber(levels[static_cast<size_t>(_slot - 1)]).value_or(0));
}

// Without the helper each slot counts as locked.
bool GoBattleBg::isOpenSlot() const { return g_uiHelper && _slot <= g_uiHelper->getMaxTeamPosCount(); }

void GoBattleBg::setPet(const std::shared_ptr<Pet>& pet) {
    const platform::Size size = getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    // The fade is stopped first because showPicture() may keep the old icon, which would otherwise
    // go on breathing under a pet or a lock.
    _icon->stopActionByTag(lazy::kFadeEverTag);
    // A new icon inherits the old one's position, so the 5-unit drop of the plus sign has to be
    // undone before the swap.
    _icon->setPosition(centre);
    if (pet) {
        if (g_uiHelper) showPicture(*this, _icon, g_uiHelper->getIconResByID(pet->getConfigID()).value_or(""), 1);
        showPicture(*this, _quality, UIHelper::getIconBgResByQuality(pet->getQuality()), 2);
        _level->setVisible(false);
        return;
    }
    showPicture(*this, _quality, kEmptyQuality, 2);
    if (isOpenSlot()) {
        // An open slot waits for a pet: its plus sign breathes.
        showPicture(*this, _icon, kEmptyIcon, 1);
        // Position, scale and fade follow the swap, since they must act on the new sprite.
        _icon->setPosition(Vec2(centre.x, centre.y - 5));
        _icon->setScale(0.8f);
        lazy::fadeEver(_icon, 0.8f);
        _level->setVisible(false);
        return;
    }
    showPicture(*this, _icon, kLockedIcon, 1);
    _level->setString("Lv" + std::to_string(openLevel()));
    _level->setVisible(true);
}

void GoBattleBg::onTap() {
    if (!isOpenSlot()) {
        if (g_tipManager && g_clientDB) g_tipManager->flyMsg(g_clientDB->getTextByID(kTextLocked, openLevel()));
        return;
    }
    if (_onTap) _onTap(_slot);
}
