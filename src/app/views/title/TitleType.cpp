/*
 * Draws a tab header that shrinks while pressed and reports a tap with its tab number. It keeps no
 * open state of its own: the owner decides which tab is open and calls setOpen() to swap the
 * background.
 */
#include "app/views/title/TitleType.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;

TitleType::TitleType(int tab, std::function<void(int)> onTap, const Json& group)
    : _tab(tab), _onTap(std::move(onTap)), _group(group) {
    setName("tab" + std::to_string(tab));
}

void TitleType::init() {
    if (!hasLayout()) return;
    setText("titleTypeName", texts::name(_group.value("name", Json())));
    if (auto bg = part<platform::ui::Widget>("imgBg")) {
        bg->setTouchEnabled(true);
        bg->setSwallowTouches(false);
        bg->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            using T = platform::ui::Widget::TouchEventType;
            if (type == T::BEGAN) root()->setScale(0.95f);
            // A canceled touch restores the size too, otherwise the header would stay at 0.95.
            if (type == T::ENDED || type == T::CANCELED) root()->setScale(1.0f);
            // Just the vertical move is checked, since that is the way the list scrolls; 29 up or
            // down still taps, 30 does not.
            if (type == T::ENDED && std::fabs(sender->getTouchEndPosition().y - sender->getTouchBeganPosition().y) < 30)
                tap();
        }));
    }
}

void TitleType::setOpen(std::optional<bool> open) {
    // An empty value leaves the current background untouched.
    if (!open) return;
    if (auto bg = part<platform::ui::ImageView>("imgBg"))
        bg->loadTexture(*open ? "ui/title/Title_bt_001_a.png" : "ui/title/Title_bt_001_b.png");
}

void TitleType::tap() {
    if (_onTap) _onTap(_tab);
}
