#pragma once
// What the information tips' panels share: their layout loaded into the panel (anchored at
// its corner, the panel taking its size) and their labels written with the tip's outline.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform::ui {
class Button;
class ScrollView;
}  // namespace platform::ui

class EquipInfoPanel {
public:
    // The layout's root, added to `panel`; null when the layout is missing.
    static platform::NodePtr load(platform::Node& panel, const char* layout);
    // Writes the label of that name under `root`, outlined; nothing when there is none.
    static void setText(const platform::NodePtr& root, const std::string& name, const std::string& value);
    // The bottom buttons of an information tip's layout under `root`: "Button_replace"
    // with its caption image, its effect and `replaceText`, "Button_unEquip" with its
    // effect and `unEquipText`. The replace button, or null without one.
    static std::shared_ptr<platform::ui::Button> dressBottomButtons(const platform::NodePtr& root,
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
