#pragma once
// The base of the panels in the equipment and relic information tips: a layout anchored at
// its lower left corner, stacked by the tip; rows of a name and a value written outlined;
// a button into a tab of the development host that opens it only when the step is open.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

class GearInfoPanel : public platform::ui::Screen<platform::Node> {
public:
    // The development step `i` (1 enhance, 2 refine, 3 stars) of an item of the system
    // `system` ("equip", "holy") with its row and enhance level; an empty object when the
    // system says nothing of it.
    static platform::Json stepOf(std::string_view system, const platform::Json* row, int64_t enhance, int i);

    // The button's release; `dragged`: the press was a drag of the list.
    virtual void onPress(bool dragged) = 0;

protected:
    // Anchors the layout's root and dresses `button` with the caption `textId`; a press
    // calls onPress with whether it was a drag of the tip's list. The button, or null.
    std::shared_ptr<platform::ui::Button> dressButton(std::string_view button, int textId);
    // Writes row `n`: its "name_n" and "value_n" labels.
    void setRow(int n, const std::string& name, const std::string& value) const;
    // The step is open: `open`; closed: the floating message `closedText` with the level and
    // the system the step waits for.
    template <class F>
    static void openIfOpen(const platform::Json& step, int closedText, F open) {
        if (step.value("open", false)) open();
        else flyClosed(step, closedText);
    }
    static void flyClosed(const platform::Json& step, int closedText);
};
