#pragma once
// The battle pet's picture on a growth tab, which leads back to the battle pet screen: it
// stands in the middle of its holder, grows while pressed and, released on the holder,
// plays the click sound and closes the growth host around the tab.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace platform::ui {
class Widget;
}

class BattlePetPicture {
public:
    static constexpr float kPressedGrowth = 1.2f;

    // Shows the picture `code` at `scale` in `holder`; `onTap` runs on a tap (the caller
    // hands it in bound to its own lifetime). Null when the picture is missing.
    static platform::NodePtr show(const std::shared_ptr<platform::ui::Widget>& holder, const std::string& code,
                                  float scale, std::function<void()> onTap);
    // Closes the growth host that holds `tab`, if any.
    static void closeHost(const platform::Node& tab);
};
