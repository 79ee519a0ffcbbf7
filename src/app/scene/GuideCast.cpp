/*
 * Builds a dimmed screen with one lit picture and decides which touches get past it. create()
 * stacks the clipped dim layer, the picture, the optional hint bubble and the arrow, then turns
 * touch handling on. The listener runs at a fixed priority and swallows what onTouch() claims, so
 * only a touch within the picture's rectangle goes on to the nodes beneath. The registration in
 * _touch decides how long that listener lives.
 */
#include "app/scene/GuideCast.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

GuideCast::GuideCast() = default;
GuideCast::~GuideCast() = default;

std::string GuideCast::getTips(const std::string& key) {
    static const std::pair<const char*, int> kTips[] = {
        {"1", 200144}, {"2", 200145}, {"3", 200146}, {"4", 200147}, {"5", 200148}};
    for (const auto& [k, id] : kTips)
        if (key == k) return texts::get(id);
    return {};
}

GuideCast::Bubble GuideCast::addBubble(platform::Node& host, const std::string& text, float x, float y,
                                       std::optional<platform::Vec2> at) {
    Bubble made;
    made.bubble = platform::Sprite::create(BUBBLE_IMAGE);
    const auto size = made.bubble->getContentSize();
    // With a bubble 300 wide, x = 100 would put its left edge at -50, so the centre moves to 150;
    // x = 600 would put its right edge at 750, so the centre moves to 490. A position given by the
    // caller is not shifted.
    if (!at) {
        at = platform::Vec2{x, y * 2 + 15};
        // Kept whole on the screen: shifted by what would stand over either edge.
        if (x - size.width / 2 < 0) at->x += size.width / 2 - x;
        else if (x + size.width / 2 > kScreenWidth) at->x -= x + size.width / 2 - kScreenWidth;
    }
    made.bubble->setPosition(*at);
    host.addChild(made.bubble, 2);
    auto label = platform::Label::createWithSystemFont(text, "Arial", 23);
    label->setDimensions(260, 0);
    // Anchored at its top edge, the text grows downwards from 17 below the bubble's top, wrapping
    // at a width of 260.
    label->setAnchorPoint({0.5f, 1});
    label->setPosition({size.width / 2, size.height - 17});
    label->setName("tipLabel");
    made.bubble->addChild(label);
    made.pointer = platform::Sprite::create(POINTER_IMAGE);
    const auto pointerSize = made.pointer->getContentSize();
    // Uses x and not at->x, so the pointer stays in line with the hole when the bubble has been
    // shifted.
    made.pointer->setPosition({x, at->y - size.height / 2 - 2 - pointerSize.height / 2});
    host.addChild(made.pointer, 2);
    return made;
}

std::shared_ptr<GuideCast> GuideCast::create(const Json& options) {
    auto cast = std::make_shared<GuideCast>();
    cast->setName("GuideCast");
    const std::string res = JsonField::textOr(options, "res", DEFAULT_RES);
    const float x = static_cast<float>(JsonField::numberOr(options, "x", 0));
    const float y = static_cast<float>(JsonField::numberOr(options, "y", 0));

    // Everything dimmed but the picture's opaque pixels.
    cast->_sprite = platform::Sprite::create(res);
    cast->_sprite->setPosition({x, y});
    // The same picture at the same place as the visible sprite; if the two differ, the hole no
    // longer fits what is drawn in it.
    auto stencil = platform::Sprite::create(res);
    stencil->setPosition({x, y});
    auto clip = platform::ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(kStencilAlpha);
    clip->addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, kMaskAlpha)));
    cast->addChild(clip);
    cast->addChild(cast->_sprite);

    if (const Json* key = JsonField::find(options, "showTip"); key && !key->is_null()) {
        // A numeric key works too, as dump() turns 2 into "2". An unknown key still gets a bubble,
        // with empty text.
        const std::string tip = key->is_string() ? key->get<std::string>() : key->dump();
        auto [bubble, pointer] = addBubble(*cast, getTips(tip), x, y);
        cast->_bubble = bubble;
        cast->_pointer = pointer;
    }

    cast->_arrow = platform::Sprite::create(ARROW_IMAGE);
    cast->_arrow->setPosition({x + 20, y - 10});
    cast->addChild(cast->_arrow, 3);
    // The two moves of +10 and -10 cancel out, so the arrow does not drift however long it
    // repeats.
    cast->_arrow->runAction(platform::RepeatForever::create(platform::Sequence::create({
        platform::Spawn::create({platform::ScaleTo::create(0.8f, 1.1f), platform::MoveBy::create(0.8f, {0, 10})}),
        platform::Spawn::create({platform::ScaleTo::create(0.8f, 1), platform::MoveBy::create(0.8f, {0, -10})}),
    })));
    cast->setTouch(true);
    return cast;
}

// Leaving the stage drops the listener, so a spotlight that is put back needs setTouch(true)
// again.
void GuideCast::onExit() {
    _touch = {};
    Screen::onExit();
}

void GuideCast::setTouch(bool enabled) {
    // Releasing the old registration first means that enabling twice still leaves one listener.
    _touch = {};
    if (!enabled) return;
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = whileAlive([this](const platform::Touch& touch, platform::Event&) {
        return isRunning() && onTouch(touch.getLocation());
    });
    _touch = platform::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(
        listener, kTouchPriority);
}

bool GuideCast::onTouch(platform::Vec2 worldPoint) {
    if (!_sprite) return true;
    // The test uses the full rectangle, transparent corners included. For an unscaled 100 by 80
    // picture centred at (320, 500), a touch at (360, 530) becomes (90, 70) and hits, while (380,
    // 530) becomes (110, 70) and is claimed.
    const auto local = _sprite->convertToNodeSpace(worldPoint);
    const auto size = _sprite->getContentSize();
    if (!platform::Rect(0, 0, size.width, size.height).containsPoint(local)) return true;
    if (_func) {
        auto fn = _func;  // a copy: removing the spotlight lets go of the callback
        // Keeps the object alive to the end of this block, since the callback or
        // removeFromParent() may drop the last other reference.
        auto hold = shared_from_this();
        fn();
        _touch = {};
        removeFromParent();
    }
    return false;
}
