#pragma once
// A full-window container. Its position is its bottom-left corner (the anchor does not
// move it) and its size is the window's.
#include <memory>

#include "platform/scene/Node.h"

namespace platform {

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
    const char* kind() const override { return "Layer"; }
};

}  // namespace platform
