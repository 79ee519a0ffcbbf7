#pragma once
// The small confirmation (the group purchase asks it before buying): a small frame with a
// title, two lines of rich text (each placed by its top-left corner, centred in the frame), and cancel (answer 1) and confirm (answer 2). The answer is
// given when a button is released on it, as with the big confirmation, and then the
// dialog closes; the frame's close button cancels. Without a callback the buttons do
// nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/tips/TipBase.h"

namespace platform {
class Node;
}

class SmallTipConfirm : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/BuySpriteTip.json";
    static constexpr float kLineFontSize = 24;
    static constexpr platform::Color3B kLineColor{55, 32, 5};
    static constexpr platform::Size kLineSize{460, 80};
    static constexpr float kFrameWidth = 570;
    static constexpr float kFirstLineY = 245, kSecondLineY = 180;
    static constexpr int kDefaultTitle = 105084, kDefaultCancel = 105082, kDefaultConfirm = 105081;

    using Callback = std::function<void(int button)>;
    SmallTipConfirm(Callback callback, const std::optional<std::string>& title,
                    const std::optional<std::string>& firstLine, const std::optional<std::string>& secondLine,
                    const std::optional<std::string>& cancelText = std::nullopt,
                    const std::optional<std::string>& confirmText = std::nullopt);
    const char* kind() const override { return "SmallTipConfirm"; }

    // The two lines as they stand in the dialog, rich labels (null where none was given).
    const std::shared_ptr<platform::Node>& line(int index) const { return index == 1 ? _line1 : _line2; }

private:
    std::shared_ptr<platform::Node> makeLine(const std::string& text, float y);
    void answer(int button);

    Callback _callback;
    bool _answered = false;
    std::shared_ptr<platform::Node> _line1, _line2;
};
