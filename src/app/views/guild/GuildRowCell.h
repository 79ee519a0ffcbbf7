#pragma once
// The base of a row in a guild list whose buttons act on the row (a guild to apply to, an
// applicant to accept): each button takes its title and answers a tap while the row is
// on the stage, and a drag that starts on it scrolls the list under it.
#include <functional>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

class GuildRowCell : public platform::ui::Screen<platform::Node> {
protected:
    // Nothing for a missing button (the finder has said so).
    void bindRowButton(const std::shared_ptr<platform::ui::Button>& button, int text, std::function<void()> action);
};
