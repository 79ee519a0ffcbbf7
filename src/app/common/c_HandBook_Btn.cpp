/*
 * Turns touches on the numbered tabs into one selection: a touch-down plays the click sound,
 * restyles the tabs and passes the tab's number to the delegate.
 */
#include "app/common/c_HandBook_Btn.h"

#include <string>

#include "managers/GAudioManager.h"

void c_HandBook_Btn::setHandBookBtn() {
    for (int i = 1; i <= kTabs; ++i) {
        auto tab = part<platform::ui::Widget>("Spbtn_" + std::to_string(i));
        if (!tab) continue;
        tab->setTouchEnabled(true);
        tab->setSwallowTouches(true);
        tab->addTouchEventListener(whileAlive([this, i](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            onTouch(type, i);
        }));
    }
    // This also calls the delegate, so the owner hears of tab 1 only if setDelegate ran before.
    selectBtn(1);
}

void c_HandBook_Btn::onTouch(platform::ui::Widget::TouchEventType event, int index) {
    if (event != platform::ui::Widget::TouchEventType::BEGAN) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(getUI("Spbtn_" + std::to_string(index)).get());
    selectBtn(index);
}

// An index outside 1 to kTabs leaves the tabs all in the unchosen look, yet the delegate still
// receives it.
void c_HandBook_Btn::selectBtn(int index) {
    for (int i = 1; i <= kTabs; ++i) {
        auto tab = getUI("Spbtn_" + std::to_string(i));
        if (!tab) continue;
        tab->setScale(i == index ? kChosenScale : kOtherScale);
        tab->setColor(i == index ? platform::Color3B(255, 255, 255) : kOtherColour);
    }
    if (auto delegate = _delegate) delegate(index);
}
