#pragma once
// The base of the icons on a chapter map and a biography map (a barrier or a level, a
// box): the map hands each icon every tap, and the icon answers the ones inside its icon
// panel ("Panel_Icon"). A barrier's or level's icon wears the next-barrier effect on the
// one to fight next and opens its tip on a tap.
#include <functional>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MapIcon : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kNextEffect = "eft_ui_42";

    bool isTouchInRect(platform::Vec2 world) const;

protected:
    // The next-barrier effect, centred on the icon panel.
    void markNext();
    // A tap inside the panel: the click sound, `open` (the tip), and the tutorial's step
    // once the touch guard lets the tap through. True when the tap was inside.
    bool openOnTouch(platform::Vec2 world, const std::function<void()>& open);
};
