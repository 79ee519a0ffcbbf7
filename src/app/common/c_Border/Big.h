#pragma once
// The usual window of dialogs and panels ("c_Border.Big"): besides the title and the
// close button it holds "Panel", "imgFrame", "imgBg" and "imgTitleBg", which
// setCustomContentSize lays out for another size.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/BorderFrame.h"

namespace c_Border {

class Big : public BorderFrame {
public:
    Big();
    using BorderFrame::setCloseEnabled;
    using BorderFrame::setTitleColor;
    void setCustomContentSize(float width, float height);

    // Makes the layout's placeholder `node` this window with `title`, a click on its close
    // button calling `onClose`; the window, or null without the node.
    static Big* dress(const std::shared_ptr<platform::Node>& node, const std::optional<std::string>& title,
                      std::function<void()> onClose);
};

}  // namespace c_Border
