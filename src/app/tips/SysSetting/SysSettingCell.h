#pragma once
// One switch of the settings panel: its button and caption images, and the "off" mark
// while the setting is off. A setting's state is the local-store value under its key; an
// absent value counts as on. Only the two sound switches write their key.
#include <memory>

#include "app/components/BaseCell.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Button;
class Widget;
}

class SysSettingCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/sysSettingCell.json";

    // The entry and the panel the cell closes for the notice and customer service.
    SysSettingCell(const platform::Json& entry, std::weak_ptr<platform::Node> panel);
    const char* kind() const override { return "SysSettingCell"; }
    void setData(const platform::Json& entry) override;

    // The entry's action, then the mark redrawn.
    void onClick();
    bool isOn() const;
    std::shared_ptr<platform::ui::Button> button() const { return _button; }
    std::shared_ptr<platform::Node> forbidMark() const { return _forbid; }

private:
    void init() override;
    void redraw();

    std::shared_ptr<platform::Json> _entry;
    std::shared_ptr<platform::ui::Button> _button;
    std::shared_ptr<platform::Node> _forbid;
};
