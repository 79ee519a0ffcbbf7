#pragma once
// The drawer a list cell unfolds under its card (the pet list's and the equipment list's):
// its layout loaded under the card, slid in or set in place, the cell grown by its height
// and the card's arrow turned; its buttons captioned with the system's entry names and
// pressed as the lists press them; the reason labels wrapped under their buttons. What a
// button does, and what the guide knows of it, the cell says through `wire`.
#include <functional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform::ui {
class Button;
}

class CellDrawer {
public:
    static constexpr float kWidth = 640, kHeight = 176, kInfoHeight = 130;
    static constexpr float kSlide = 100, kSlideSeconds = 0.2f;

    struct Look {
        const char* layout;
        std::string system;   // whose entry names caption the buttons
        int buttons;          // "btn1" ... "btnN", with labels "lbl1" ... "lblN"
        platform::Size label; // where a reason label wraps
    };
    // Loads the drawer into `cell` under `card`; null when its layout is missing. `wire`
    // gets each button with its number.
    static platform::NodePtr open(platform::Node& cell, const platform::NodePtr& card, const Look& look, bool animate,
                                  const std::function<void(int, platform::ui::Button&)>& wire);
    // The cell's size and the card's place and arrow, with the drawer open or not.
    static void layOut(platform::Node& cell, const platform::NodePtr& card, bool open);
};
