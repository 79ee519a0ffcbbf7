#pragma once
// The tutorial's hint bubble: the guide figure with one line of text, placed beside the
// finger and by the battle guide layer. A plain node holding the layout
// "ccs/guide/GuideTips.json"; the figure goes into "Node_Actor" and the text into "lblDesc".
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuideTips : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guide/GuideTips.json";

    // The bubble with the text (made by create); its size is the layout's, anchored at the
    // bottom middle.
    explicit GuideTips(std::string text) : _text(std::move(text)) {}
    const char* kind() const override { return "GuideTips"; }

    // Gives every direct child of the layout root the global z (the battle guide layer
    // draws it above its own nodes).
    void setGlobalZOrder(float z);

private:
    void init() override;

    std::string _text;
};
