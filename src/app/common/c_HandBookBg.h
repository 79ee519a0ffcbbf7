#pragma once
// "c_HandBookBg": the handbook's frame, its title and its close button.
#include <functional>

#include "app/common/c_Base.h"

class c_HandBookBg : public c_Base {
public:
    static constexpr int kTitleText = 200151;

    void setTitle();
    // The close button calls the listener; without one it hides the view that holds the
    // frame.
    void setBtnListener(std::function<void()> listener);
    void onBtn_CloseClick();

private:
    std::function<void()> _listener;
};
