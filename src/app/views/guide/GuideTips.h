#pragma once
// The tutorial's hint bubble: the guide figure with one line of text, placed beside the
// finger and by the battle guide layer. A plain node holding the layout
// "ccs/guide/GuideTips.json"; the figure goes into "Node_Actor" and the text into "lblDesc".
#include <memory>
#include <string>

#include "platform/scene/Node.h"

class GuideTips : public platform::Node {
public:
    static constexpr const char* LAYOUT = "ccs/guide/GuideTips.json";

    // The bubble with the text; its size is the layout's, anchored at the bottom middle.
    static std::shared_ptr<GuideTips> create(const std::string& text);
    const char* kind() const override { return "GuideTips"; }

    // Gives every direct child of the layout root the global z (the battle guide layer
    // draws it above its own nodes).
    void setGlobalZOrder(float z);
    platform::NodePtr root() const { return _root; }

private:
    platform::NodePtr _root;
};
