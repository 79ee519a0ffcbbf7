#include "app/views/energy/c_Opponent.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

}  // namespace

std::shared_ptr<c_Opponent> c_Opponent::create() {
    auto widget = std::make_shared<c_Opponent>();
    widget->init();
    return widget;
}

c_Opponent::c_Opponent() : _opponent(std::make_unique<Json>()) { setName("c_Opponent"); }
c_Opponent::~c_Opponent() = default;

std::shared_ptr<platform::Node> c_Opponent::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

const char* c_Opponent::crystalOf(int64_t robEnergy) {
    if (robEnergy > 2500) return kCrystals[2];
    if (robEnergy > 1000) return kCrystals[1];
    return kCrystals[0];
}

void c_Opponent::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    setText(part("lblPowerTitle"), texts::get(kTextPower));
    setText(part("lblTitle2"), "");
    if (auto button = std::dynamic_pointer_cast<platform::ui::Widget>(part("btnOpponent")))
        button->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, TouchEventType type) {
            auto picture = part("imgCrystal");
            if (!picture) {
                if (type == TouchEventType::ENDED) onClick();
                return;
            }
            switch (type) {
                case TouchEventType::BEGAN:
                    picture->setScale(kPressedScale);
                    break;
                case TouchEventType::MOVED:
                    picture->setScale(sender->isHighlighted() ? kPressedScale : 1);
                    break;
                case TouchEventType::ENDED:
                    picture->setScale(1);
                    onClick();
                    break;
                case TouchEventType::CANCELED:
                    picture->setScale(1);
                    break;
            }
        }));
}

void c_Opponent::updateView(const Json& opponent) {
    if (!opponent.is_object()) return;
    *_opponent = opponent;
    const int64_t rob = JsonField::wholeOr(opponent, "robEnergy", 0);
    _crystal = crystalOf(rob);
    if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgCrystal")))
        picture->loadTexture(_crystal);
    setText(part("lblName"), JsonField::textOr(opponent, "name", ""));
    setText(part("lblPower"), std::to_string(JsonField::wholeOr(opponent, "power", 0)));
    setText(part("lblRob"), texts::get(kTextRob, lazy::intToString(static_cast<double>(rob))));
}

void c_Opponent::onClick() {
    if (_callback && _opponent->is_object()) _callback(*_opponent);
}
