#pragma once
// A screen that shows the drops of a draw: the single result and the ten-draw result.
// The summoning tab gives it the drops (one drop record, or the list of a ten-draw), the
// draw kind, and the popup whose "again" and "close" it acts on.
#include <memory>

#include "platform/core/Json.h"

namespace platform {
class Node;
}

class DrawResult {
public:
    virtual ~DrawResult() = default;
    virtual void setData(const platform::Json& drops, int mode) = 0;
    virtual void setDelegate(std::weak_ptr<platform::Node> popup) = 0;
};
