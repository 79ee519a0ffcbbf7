#pragma once
// "c_ClickContinue": the blinking tap-to-continue mark of reward and result dialogs; its
// picture "bg" fades out and in for ever.
#include <memory>

#include "app/common/c_Base.h"

class c_ClickContinue : public c_Base {
public:
    static constexpr int kFadeActionTag = 108886;

    // The mark's "bg" fades out and in, 1 s each way, for ever.
    void fadeEver();
    // The same blink on any node: a fade-out over `seconds`, a fade-in over as long.
    static void fadeForever(const std::shared_ptr<platform::Node>& node, float seconds = 1);
};
