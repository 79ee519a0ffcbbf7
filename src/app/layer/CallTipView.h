#pragma once
// What the summoning tab asks of its open draw popup: to show the state after a draw
// (kind and the seconds until the kind's next free draw), to close with its closing
// animation, and whether it is still shown.
#include "platform/core/Json.h"

class CallTipView {
public:
    virtual ~CallTipView() = default;
    virtual void setType(int kind, const platform::Json& time) = 0;
};
