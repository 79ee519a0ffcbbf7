#pragma once
// The frame the team's pickers share (pets, equipment, relics, battle pets): the picker's
// tag, the backdrop and the title; the list of candidates, one cell a row, each cell in
// the middle of its row; and the switch at the top left, a button with its tick and its
// caption, whose state is stored for the role.
#include <functional>
#include <memory>

#include "app/common/PanelBaseView.h"
#include "app/components/SourceListView.h"
#include "app/views/team/PickerOpener.h"

namespace platform {
class Sprite;
namespace ui {
class Button;
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

class TeamPicker : public PanelBaseView {
public:
    static constexpr int kTag = PickerOpener::kPickerTag;
    static constexpr int kZOrder = 10;
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kTickImage = "ui/public/public_532.png";
    static constexpr const char* kSwitchImage = "ui/public/public_531.png";

protected:
    explicit TeamPicker(int titleText);

    // The list from `bottom` up to `top` (at least a row high), its rows `rowHeight` high.
    std::shared_ptr<SourceListView> addList(float rowHeight, float bottom, float top, SourceListView::Source source);
    // Puts `cell` into its row's holder, in the middle of a row `rowHeight` high.
    static void putRow(platform::ui::Widget& holder, const std::shared_ptr<platform::Node>& cell, float rowHeight);

    struct Switch {
        std::shared_ptr<platform::ui::Button> button;
        std::shared_ptr<platform::Sprite> tick;
        std::shared_ptr<platform::ui::Text> caption;
    };
    // The switch on the row under `top`, captioned with the text `caption`, its tick shown
    // with `ticked`; a tap calls `onTap`.
    Switch addSwitch(float top, int caption, bool ticked, std::function<void()> onTap);
    // The switch's state as stored for the role under `key`, and storing it.
    bool storedSwitch(const char* key) const;
    void storeSwitch(const char* key, bool on) const;
};
