/*
 * Fills one list entry from the first star of its page, then tells a tap from a drag by how far
 * the finger has moved sideways. The handler may be set after creation, since it is looked up only
 * when a tap ends.
 */
#include "app/views/constellation/constellationCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

constellationCell::constellationCell(int64_t page) : _page(page) {
    setName("page" + std::to_string(page));
    setAnchorPoint({0, 0});
}

void constellationCell::init() {
    if (!hasLayout()) return;
    auto image = part<platform::ui::ImageView>("imgIcon");
    _img = image;
    _name = part("lblName");
    // Star IDs are the page times ten plus the place, so page 3 takes its icon and name from star
    // 31.
    const auto first = g_clientDB ? g_clientDB->getBaseVoById("starlist", _page * 10 + 1) : std::nullopt;
    if (first) {
        if (image) image->loadTexture("ui/constellation/" + JsonField::textOr(*first, "starIcon", "") + ".png");
        setText("lblName", texts::name(first->value("starListName", Json())));
    }
    if (image) {
        image->setTouchEnabled(true);
        // Touches must also reach the scrolling list beneath, or a drag that starts on an icon
        // would not move it.
        image->setSwallowTouches(false);
        image->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, TouchEventType type) {
            if (type == TouchEventType::BEGAN) {
                _pressX = sender->getTouchBeganPosition().x;
                _img->setScale(0.95f);
            } else if (type == TouchEventType::MOVED) {
                if (std::fabs(sender->getTouchMovePosition().x - _pressX) > 5) _img->setScale(1.0f);
            } else {
                // Pressed at x 100, a release at 104 is a tap and one at 106 a drag. A cancelled
                // touch also comes here, to restore the size without calling the handler.
                const bool dragged = std::fabs(sender->getTouchEndPosition().x - _pressX) > 5;
                _img->setScale(1.0f);
                if (type == TouchEventType::ENDED && !dragged && _handler) _handler(_page);
            }
        }));
    }
}
constellationCell::~constellationCell() = default;
