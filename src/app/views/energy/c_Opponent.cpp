/*
 * Shows one offered opponent and reports a press on it. updateView() stores the opponent and fills
 * the texts and the crystal picture; onClick() hands the stored opponent to the callback set by
 * the owner, which in EnergyView starts the attack.
 */
#include "app/views/energy/c_Opponent.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

c_Opponent::c_Opponent() : _opponent(std::make_unique<Json>()) { setName("c_Opponent"); }
c_Opponent::~c_Opponent() = default;

// The bounds belong to the lower step: 1000 gives the first picture, 1001 and 2500 the second,
// 2501 the third.
const char* c_Opponent::crystalOf(int64_t robEnergy) {
    if (robEnergy > 2500) return kCrystals[2];
    if (robEnergy > 1000) return kCrystals[1];
    return kCrystals[0];
}

void c_Opponent::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblPowerTitle", texts::get(kTextPower));
    setText("lblTitle2", "");
    if (auto button = part<platform::ui::Widget>("btnOpponent"))
        button->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, TouchEventType type) {
            auto picture = part("imgCrystal");
            // Without the picture there is nothing to scale, but the press still counts.
            if (!picture) {
                if (type == TouchEventType::ENDED) onClick();
                return;
            }
            switch (type) {
                case TouchEventType::BEGAN:
                    picture->setScale(kPressedScale);
                    break;
                case TouchEventType::MOVED:
                    // The scale follows the highlight, so it returns to 1 when the button loses it
                    // during a drag.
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
    // Anything but an object leaves the previous opponent stored and displayed.
    if (!opponent.is_object()) return;
    *_opponent = opponent;
    const int64_t rob = JsonField::wholeOr(opponent, "robEnergy", 0);
    _crystal = crystalOf(rob);
    if (auto picture = part<platform::ui::ImageView>("imgCrystal"))
        picture->loadTexture(_crystal);
    setText("lblName", JsonField::textOr(opponent, "name", ""));
    setText("lblPower", std::to_string(JsonField::wholeOr(opponent, "power", 0)));
    setText("lblRob", texts::get(kTextRob, lazy::intToString(static_cast<double>(rob))));
}

void c_Opponent::onClick() {
    // The stored value starts as null, so a press before the first updateView() does nothing.
    if (_callback && _opponent->is_object()) _callback(*_opponent);
}
