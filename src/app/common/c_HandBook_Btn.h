#pragma once
// "c_HandBook_Btn": the handbook's three camp tabs; a tab reacts as the finger lands.
#include <functional>

#include "app/common/c_Base.h"

class c_HandBook_Btn : public c_Base {
public:
    static constexpr int kTabs = 3;
    static constexpr float kChosenScale = 0.9f, kOtherScale = 0.8f;
    static constexpr platform::Color3B kOtherColour{153, 153, 153};

    // Makes the tabs take touches and highlights tab 1.
    void setHandBookBtn();
    void setDelegate(std::function<void(int)> btClicked) { _delegate = std::move(btClicked); }
    void selectBtn(int index);
    void onTouch(platform::ui::Widget::TouchEventType event, int index);

private:
    std::function<void(int)> _delegate;
};
