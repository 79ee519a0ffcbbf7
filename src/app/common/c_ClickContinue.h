#pragma once
// "c_ClickContinue": the blinking tap-to-continue mark of reward and result dialogs; its
// picture "bg" fades out and in for ever.
#include "app/common/c_Base.h"

class c_ClickContinue : public c_Base {
public:
    // The mark's "bg" fades out and in, 1 s each way, for ever (the blink of lazy).
    void fadeEver();
};
