#pragma once
// The base of the result screens that stand over a dark shade: the shade reaches a screen
// beyond each edge of the layout and takes the touches meant for the battle below it.
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ShadedResult : public platform::ui::Screen<platform::Node> {
protected:
    // Puts the shade behind the layout; the visible size it was made for.
    platform::Size shadeBehind();
};
