/*
 * Draws a pet's large card from layered sprites and labels and turns sideways drags on its frame
 * into a direction for the owner. `build` makes the fixed parts once; `setCard` fills them and
 * replaces the parts that depend on the pet, so it can be called again for another pet. The touch
 * handlers work together through `_pressX` and `_direction`, and the frame sprite serves both as
 * touch area and as the node the listener hangs on.
 */
#include "app/views/ComHead.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/SpriteEffects.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/TextFormat.h"
#include "managers/GAudioManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"

namespace {


std::shared_ptr<platform::Label> arial(const std::string& value, float size) {
    return platform::Label::createWithSystemFont(value, "Arial", size);
}

}  // namespace

std::shared_ptr<ComHead> ComHead::create(const std::shared_ptr<Pet>& pet, float scale, bool noTouch, bool grey) {
    auto card = std::make_shared<ComHead>();
    // The order matters: `setCard` writes into labels made by `build`, and `listenForSwipes`
    // attaches to the frame made there.
    card->build();
    card->setCard(pet, grey);
    card->setScale(scale);
    if (!noTouch) card->listenForSwipes();
    return card;
}

void ComHead::build() {
    _pre = platform::Sprite::create(kFrame);
    addChild(_pre, 3);
    const float x[] = {-100, -35, 35, 100};
    // Pointers to the members let one loop create all four labels; their order matches `x`, so
    // attack stands at -100 and the fourth value at 100.
    std::shared_ptr<platform::Label>* values[] = {&_atk, &_hp, &_def, &_mag};
    for (int i = 0; i < 4; ++i) {
        *values[i] = arial("", 20);
        (*values[i])->setPosition(x[i], -223);
        addChild(*values[i], 4);
    }
    _name = arial(texts::get(kTextNoCard), 25);
    _name->setPosition(0, 227);
    addChild(_name, 4);
    _quality = platform::Sprite::create("ui/public/public_043.png");
    _quality->setPosition(-125, 227);
    addChild(_quality, 10);
}

void ComHead::setCard(const std::shared_ptr<Pet>& pet, bool grey) {
    _vo = pet;
    const platform::Json* row = pet ? pet->getBase() : nullptr;
    // Without a base row nothing is redrawn, so a new card keeps its placeholder name and empty
    // numbers.
    if (!row) return;
    // The parent holds its own reference to a child, so clearing the member alone would leave the
    // old sprite on the card. The reset also leaves `_icon` null for a pet without art, which
    // `grayCard` relies on.
    for (auto* old : {&_bg, &_icon}) {
        if (*old) (*old)->removeFromParent();
        old->reset();
    }
    const auto quality = UIHelper::Quality::fromJson(row->value("quality", platform::Json()));
    _bg = platform::Sprite::create("pet/comCard/Card_qu_" + std::to_string(quality.clamped()) + ".png");
    // Layers from the back: background 0, art 2, frame 3, labels 4, badge and power 10.
    addChild(_bg, 0);
    const std::string code = platform::JsonField::textOr(*row, "code1", "");
    if (code.empty()) {
        platform::Log::info("comHead: pet {} has no card art", platform::JsonField::wholeOr(*row, "ID", 0));
    } else {
        _icon = platform::Sprite::create(UIHelper::getIconResByCode(code, 1).value_or(""));
        addChild(_icon, 2);
    }
    if (g_uiHelper) g_uiHelper->showQuality(_quality, quality);

    if (_fv) _fv->removeFromParent();
    // The glyph sheet is cut into cells of 24 by 28, the first being '0'.
    _fv = platform::LabelAtlas::create(std::to_string(pet->getPower()), kDigits, 24, 28, '0');
    _fv->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _fv->setPosition(0, 160);
    addChild(_fv, 10);

    _atk->setString(formatNum(static_cast<double>(pet->getAtk())));
    _hp->setString(formatNum(static_cast<double>(pet->getHp())));
    _def->setString(formatNum(static_cast<double>(pet->getDef())));
    _mag->setString(texts::get(kTextNoMag));
    std::string shown = platform::JsonField::textOr(*row, "name", "");
    // Grade 0 adds no suffix; grade 3 turns the name into "name+3".
    if (pet->getGrade() != 0) shown += "+" + std::to_string(pet->getGrade());
    _name->setString(shown);
    // Done last, because background, art and power are new sprites after each call and would
    // otherwise stay coloured.
    if (grey) grayCard();
}

void ComHead::grayCard() {
    for (const std::shared_ptr<platform::Node>& part :
         {std::static_pointer_cast<platform::Node>(_pre), std::static_pointer_cast<platform::Node>(_icon),
          std::static_pointer_cast<platform::Node>(_bg), std::static_pointer_cast<platform::Node>(_quality),
          std::static_pointer_cast<platform::Node>(_fv)})
        if (part) graySprite(part);
}

// Both limits are exclusive: 123456 gives "12w", 100000 gives "100k", 45678 gives "45k", and 10000
// is written out.
std::string ComHead::formatNum(std::optional<double> value) {
    const double v = value.value_or(0);
    if (v > 100000) return std::to_string(static_cast<int64_t>(std::floor(v / 10000))) + "w";
    if (v > 10000) return std::to_string(static_cast<int64_t>(std::floor(v / 1000))) + "k";
    return TextFormat::numberText(v);
}

std::shared_ptr<platform::Label> ComHead::addLabel(const std::string& value, float x, float y, float size) {
    auto label = arial(value, size);
    label->setPosition(x, y);
    addChild(label, 4);
    return label;
}

void ComHead::listenForSwipes() {
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // The card's own listener, for its life: a card a list takes off and puts back still
    // answers.
    listener->onTouchBegan = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        auto* card = this;
        if (!card->_pre) return false;
        // The hit test runs in the frame's own space, so it holds for a scaled card. `_pressX`
        // stays in screen coordinates, so the swipe distance does not change with the card's
        // scale.
        const platform::Vec2 local = card->_pre->convertToNodeSpace(touch.getLocation());
        const platform::Size size = card->_pre->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        card->_pressX = touch.getLocation().x;
        return true;
    });
    listener->onTouchMoved = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        // The direction stays once the limit is passed: from a press at 200, moving to 235 sets 1,
        // going back to 210 keeps it, and 165 turns it to -1.
        const float moved = touch.getLocation().x - _pressX;
        if (moved > kSwipeLimit) _direction = 1;
        if (moved < -kSwipeLimit) _direction = -1;
    });
    auto finish = whileAliveForLife([this](const platform::Touch&, platform::Event&) {
        const int direction = _direction;
        _direction = 0;
        // The direction is cleared and the callback copied before the call, so the owner may
        // replace the listener or drop the card from inside it.
        auto listenerCopy = _listener;
        if (!listenerCopy) return;
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(nullptr);
        listenerCopy(direction);
    });
    listener->onTouchEnded = finish;
    // A cancelled touch reports like a finished one, which also clears the direction for the next
    // press.
    listener->onTouchCancelled = finish;
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, _pre.get());
}
