#pragma once
// The frame of the sweep result dialogs on "ccs/autofightinfo.json" (the barrier sweep and
// the five robberies): the title, the waiting line shown until the results stand, the
// close and continue buttons (both closing, the continue hidden at first) and the list the
// results are revealed in one after another, sliding from the third so the newest shows.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace platform::ui {
class ListView;
class Widget;
}  // namespace platform::ui

class SweepFrame {
public:
    static constexpr float kSlideSeconds = 0.25f;

    // Fills the frame under `root` and makes its list (null without the list's panel).
    static std::shared_ptr<platform::ui::ListView> fill(const platform::NodePtr& root, const std::string& title,
                                                        int waitingText, int continueText, std::function<void()> onClose);
    // Appends a revealed result; `slide` lets the list slide to it.
    static void append(platform::ui::ListView* list, const std::shared_ptr<platform::ui::Widget>& cell, bool slide);
};
