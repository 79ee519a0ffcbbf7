#pragma once
// One outfit of the outfit strip (layout ccs/fashions/MachaCell.json), 120 by 120: the
// outfit's small icon on its quality's plate and frame, "not owned" (state 0) or the worn
// mark (state 2), a general outfit's name in its quality's colour and, when owned, its
// level badge (none for level 0, the way a set's members are shown). The cell has no action of its own and lets the touch through to the list;
// it only grows while pressed.
//
// pressFeedback is the touch look every touchable picture of the outfit screens shares:
// pressed it grows to 1.1 times its scale, leaving it shrinks it back (returning grows it
// again), a cancelled touch or a release after leaving does nothing more, and a release
// on it shrinks it, plays the click sound and runs the action.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
class ImageView;
}

class MachaCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/fashions/MachaCell.json";
    static constexpr int kTextNotOwned = 113021;
    static constexpr float kPressedScale = 1.1f;

    MachaCell();
    ~MachaCell() override;
    const char* kind() const override { return "MachaCell"; }

    void setData(const platform::Json& entry);
    const platform::Json& getData() const { return *_entry; }

    // The press look and, when `action` is given, the action on release (see above).
    static void pressFeedback(const std::shared_ptr<platform::ui::Widget>& widget, std::function<void()> action);
    // The head the outfit screens share: the outfit's card picture in `card` and its name
    // written down the side in `names` (its quality's colour, `nameSize` high).
    static void showHead(const std::shared_ptr<platform::ui::ImageView>& card, const platform::NodePtr& names,
                         const platform::Json& entry, float nameSize);

private:
    void init() override;
    std::unique_ptr<platform::Json> _entry;
};
