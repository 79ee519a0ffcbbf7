/*
 * Wraps the tutorial's spotlight in a node of its own and adds the demo's hint bubble beside it.
 * create strips the hint options before building the inner spotlight, then reads them itself to
 * place the bubble; touches, hole and arrow are passed straight to the inner one.
 */
#include "DEMO/GuideCast.h"

#include <nlohmann/json.hpp>

#include "app/scene/GuideCast.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

namespace demo {

GuideCast::GuideCast() = default;
GuideCast::~GuideCast() = default;

std::string GuideCast::getTips(const std::string& key) {
    static const std::pair<const char*, int> kTips[] = {
        {"1", 200166}, {"2", 200167}, {"3", 200168}, {"4", 200169}, {"5", 200170}};
    for (const auto& [k, id] : kTips) {
        if (key == k) return texts::get(id);
    }
    // An unknown key gives empty text, and create still adds a bubble for it.
    return {};
}

std::shared_ptr<GuideCast> GuideCast::create(const Json& options) {
    auto cast = std::make_shared<GuideCast>();
    cast->setName("demoGuideCast");
    // The tutorial's spotlight makes the mask, hole and arrow; the bubble is the demo's.
    Json plain = options.is_object() ? options : Json::object();
    plain.erase("showTip");
    plain.erase("forceXY");
    cast->_cast = ::GuideCast::create(plain);
    cast->addChild(cast->_cast);

    const float x = static_cast<float>(JsonField::numberOr(options, "x", 0));
    const float y = static_cast<float>(JsonField::numberOr(options, "y", 0));
    const Json* key = JsonField::find(options, "showTip");
    if (!key || key->is_null()) return cast;
    // A hint given as the number 3 becomes "3" and matches the same key as the string.
    const std::string tip = key->is_string() ? key->get<std::string>() : key->dump();
    const Json* force = JsonField::find(options, "forceXY");
    const bool forced = force && ((force->is_boolean() && force->get<bool>()) || (force->is_number() && force->get<double>() != 0));

    std::optional<platform::Vec2> at;
    // The inner spotlight must exist by now, as its hole gives the height: y 200 with a picture 80
    // high puts the bubble at 280.
    if (forced) at = platform::Vec2{x, y + cast->hole()->getContentSize().height};
    auto [bubble, pointer] = ::GuideCast::addBubble(*cast, getTips(tip), x, y, at);
    cast->_bubble = bubble;
    cast->_pointer = pointer;
    return cast;
}

const std::shared_ptr<platform::Sprite>& GuideCast::hole() const { return _cast->hole(); }

const std::shared_ptr<platform::Sprite>& GuideCast::arrow() const { return _cast->arrow(); }

void GuideCast::setClickCb(std::function<void()> fn) {
    // An empty function is passed on as null; wrapped in the lambda below it would look set and
    // throw bad_function_call at the tap.
    if (!fn) {
        _cast->setClickCb(nullptr);
        return;
    }
    // The tutorial's spotlight removes itself after the callback; the demo's goes with it,
    // if it is still there.
    _cast->setClickCb([fn = std::move(fn), leave = whileAliveForLife([this] { removeFromParent(); })]() mutable {
        fn();
        leave();
    });
}

void GuideCast::setTouch(bool enabled) { _cast->setTouch(enabled); }

bool GuideCast::onTouch(platform::Vec2 worldPoint) { return _cast->onTouch(worldPoint); }

}  // namespace demo
