/*
 * Sets up the panel's texts and its button, whose tap asks the tip manager for the recommendation
 * dialog and does nothing without one.
 */
#include "app/views/friend/FriendEmpty.h"

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/TipManager.h"

FriendEmpty::FriendEmpty() { setName("FriendEmpty"); }
FriendEmpty::~FriendEmpty() = default;

void FriendEmpty::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblClick", texts::get(kTextClick));
    setText("Text_21", texts::get(kTextNoFriend));
    if (auto button = part<platform::ui::Widget>("btnAdd")) {
        // The caption over the button grows with it while it is held.
        button->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            auto caption = part("lblClick");
            if (!caption) return;
            // BEGAN and MOVED count as held. Every other type, a release as well as a cancelled
            // touch, puts the caption back to 1.0, so it can't stay enlarged.
            const bool held = type == platform::ui::Widget::TouchEventType::BEGAN ||
                              type == platform::ui::Widget::TouchEventType::MOVED;
            caption->setScale(held ? kPressedScale : 1.0f);
        }));
        lazy::scaleBtn(button, kPressedScale);
    }
    onClick("btnAdd", [] {
        if (g_tipManager) g_tipManager->showRecommendFriend();
    });
}
