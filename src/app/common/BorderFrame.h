#pragma once
// The window frames of dialogs and panels: a framed background with a title label and a
// close button "btnClose", placed in a dialog's layout as a nested layout and bound when
// the dialog is built. Each member of the family names its title label and the width of
// the title's black outline; the operations that only some members offer are here once
// and made public by those members.
#include <functional>
#include <optional>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Geometry.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

class BorderFrame : public c_Base {
public:
    // With a text: outlines the title and shows the text; without one the layout's title
    // stays.
    void setTitle(const std::optional<std::string>& text);
    // A click on the close button calls `callback`, or onBtn_CloseClick when none is given.
    virtual void setCloseListener(std::function<void()> callback = {});
    // Closes the owner, the view whose getUI bound this frame; a frame without one does
    // nothing (its dialog passes its own close callback).
    void onBtn_CloseClick();

    std::shared_ptr<platform::ui::Text> titleLabel() const;
    std::shared_ptr<platform::ui::Button> closeButton() const;

protected:
    BorderFrame(std::string titleName, int outlineWidth);

    void setTitleColor(const platform::Color3B& color);
    void setCloseEnabled(bool enabled);
    void setCloseVisible(bool visible);

private:
    std::string _titleName;
    int _outlineWidth;
};
