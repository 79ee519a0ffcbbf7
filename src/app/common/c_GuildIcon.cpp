/*
 * Draws a guild emblem from two numbers of a record and can turn it into a button. setData picks
 * the pictures through picturesOf, while enableIconClick stores the callback and routes the
 * touches of "imgBg" to onTouch. There two flags work together: one follows the current press, the
 * other blocks new presses until a click has settled.
 */
#include "app/common/c_GuildIcon.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"

using platform::ui::ImageView;
using platform::ui::Widget;

namespace {

// A value outside 1 to 3 draws the first picture rather than a missing one.
int64_t pictureIndex(const platform::Json& record, const char* key) {
    // A missing value also counts as 1; 3 stays 3, while 0 and 4 both become 1.
    const int64_t value = platform::JsonField::wholeOr(record, key, 1);
    return value >= 1 && value <= 3 ? value : 1;
}

constexpr const char* kFrames[] = {"ui/guild/Guild_icon_001.png", "ui/guild/Guild_icon_002.png",
                                   "ui/guild/Guild_icon_003.png"};
constexpr const char* kSymbols[] = {"ui/guild/Guild_icon_004.png", "ui/guild/Guild_icon_005.png",
                                    "ui/guild/Guild_icon_006.png"};

}  // namespace

std::pair<std::string, std::string> c_GuildIcon::picturesOf(const platform::Json& record) {
    // The result of 1 to 3 less one always fits the three-entry tables, so a new picture needs
    // both a longer table and a wider range check.
    return {kFrames[pictureIndex(record, "frame") - 1], kSymbols[pictureIndex(record, "symbol") - 1]};
}

void c_GuildIcon::setData(const platform::Json& record) {
    if (!record.is_object()) return;
    const auto [frame, symbol] = picturesOf(record);
    if (auto bg = part<ImageView>("imgBg")) bg->loadTexture(frame);
    if (auto icon = part<ImageView>("imgIcon")) icon->loadTexture(symbol);
}

void c_GuildIcon::enableIconClick(Click callback) {
    _click = std::move(callback);
    auto bg = part<Widget>("imgBg");
    if (!bg) return;
    bg->setTouchEnabled(true);
    // Letting touches through keeps whatever lies under the emblem able to react to them.
    bg->setSwallowTouches(false);
    bg->addTouchEventListener(whileAlive([this](Widget* frame, Widget::TouchEventType event) { onTouch(frame, event); }));
}

void c_GuildIcon::onTouch(Widget* frame, Widget::TouchEventType event) {
    if (!frame) return;
    switch (event) {
        case Widget::TouchEventType::BEGAN:
            // A press while the last click is still being handled counts for nothing, its
            // release included.
            if (_handling) return;
            _handling = _pressed = true;
            frame->setScale(1.1f);
            break;
        case Widget::TouchEventType::MOVED:
            // Sliding off the frame ends the press for good: sliding back does not revive it, and
            // its release is ignored. Both flags clear at once, so a new press is accepted without
            // delay.
            if (_pressed && !frame->isTouchInside(frame->getTouchMovePosition())) {
                frame->setScale(1.0f);
                _handling = _pressed = false;
            }
            break;
        case Widget::TouchEventType::ENDED: {
            if (!_pressed) return;
            _pressed = false;
            frame->setScale(1.0f);
            // A release outside may arrive without a move before it, so the position is tested
            // again.
            if (!frame->isTouchInside(frame->getTouchEndPosition())) {
                _handling = false;
                return;
            }
            // The callback runs while _handling is still set, so presses made during it, and for
            // 0.1 s after, are refused.
            if (_click) _click(*this);
            delayCall(0.1f, [this] { _handling = false; });
            break;
        }
        case Widget::TouchEventType::CANCELED:
            // A cancel of a press that was refused must not clear _handling, which still belongs
            // to the earlier click.
            if (!_pressed) return;
            frame->setScale(1.0f);
            _handling = _pressed = false;
            break;
    }
}
