#pragma once
// What the information tips' panels share: their labels written with the tip's outline,
// the tip's bottom buttons and the list the panels stand in.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform::ui {
class Button;
class ScrollView;
class Text;
}  // namespace platform::ui

class EquipInfoPanel {
public:
    // Writes the label, outlined; nothing without one.
    static void setText(const std::shared_ptr<platform::ui::Text>& label, const std::string& value);
    // The bottom buttons of an information tip's layout: the replace button with its
    // caption image, its effect and `replaceText`, the unequip button with its effect and
    // `unEquipText`. The replace button, or null without one.
    static std::shared_ptr<platform::ui::Button> dressBottomButtons(const std::shared_ptr<platform::ui::Button>& replace,
                                                                    const std::shared_ptr<platform::ui::Button>& unEquip,
                                                                    const std::string& replaceCaption,
                                                                    const std::string& replaceText,
                                                                    const std::string& unEquipText);
    // The information tips' list "listView": the panels stacked top to bottom, centred in
    // a vertical scroll `width` wide and `height` high that hangs from `top` in `frame`
    // (when there is one), scrolled to its top.
    static std::shared_ptr<platform::ui::ScrollView> stack(const std::vector<std::shared_ptr<platform::Node>>& panels,
                                                           float width, float height, const platform::NodePtr& frame,
                                                           float top);
};
