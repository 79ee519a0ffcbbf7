/*
 * Shows one robber from a JSON record and hands that same record back on a click. init sets the
 * title and wires the button, updateView copies the record and redraws from it, and onClick passes
 * the stored copy on.
 */
#include "app/views/energy/c_OpponentRevenge.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

c_OpponentRevenge::c_OpponentRevenge() : _target(std::make_unique<Json>()) { setName("c_OpponentRevenge"); }
c_OpponentRevenge::~c_OpponentRevenge() = default;

// For a code1 of "pet10013" the path is "pet/comCard/pet10013_c.png". No database, no row, an
// empty code and a picture missing on disk all end at the default card.
std::string c_OpponentRevenge::cardOf(const Json& petID) {
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("pet", petID) : std::nullopt;
    const std::string code = row ? JsonField::textOr(*row, "code1", "") : std::string();
    const std::string path = "pet/comCard/" + code + "_c.png";
    if (!code.empty() && platform::FileUtils::getInstance().isFileExist(path)) return path;
    return kDefaultCard;
}

void c_OpponentRevenge::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblTitle", texts::get(kTextTitle));
    if (auto card = part("imgCard")) card->setScale(kCardScale);
    if (auto button = part<platform::ui::Widget>("btnRevenge"))
        button->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, TouchEventType type) {
            auto card = part("imgCard");
            // MOVED counts as pressed only while the button is still highlighted, so sliding off
            // it shrinks the card again. ENDED and CANCELED also return it to kCardScale.
            const bool pressed = type == TouchEventType::BEGAN || (type == TouchEventType::MOVED && sender->isHighlighted());
            if (card) card->setScale(pressed ? kPressedScale : kCardScale);
            if (type == TouchEventType::ENDED) onClick();
        }));
}

void c_OpponentRevenge::updateView(const Json& target) {
    if (!target.is_object()) return;
    *_target = target;
    _card = cardOf(target.value("position1", Json()));
    if (auto card = part<platform::ui::ImageView>("imgCard")) card->loadTexture(_card);
    setText("lblName", JsonField::textOr(target, "name", ""));
    setText("lblPowerTitle", "");
    setText("lblPower", lazy::intToString(JsonField::numberOr(target, "power", 0)));
    setText("lblDesc", texts::get(kTextTook) + std::to_string(JsonField::wholeOr(target, "robEnergy", 0)));
}

void c_OpponentRevenge::onClick() {
    // The stored record is null until the first updateView, so a click before that does nothing.
    if (_callback && _target->is_object()) _callback(*_target);
}
