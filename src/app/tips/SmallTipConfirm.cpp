/*
 * Asks a two-button question and passes the choice to the callback once. The constructor fills the
 * frame, the buttons and up to two rich text lines; cancel, confirm and the frame's close button
 * all lead to answer, which calls the callback and then hides the dialog.
 */
#include "app/tips/SmallTipConfirm.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Tiny.h"
#include "app/components/RichLabel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

namespace {
}  // namespace

SmallTipConfirm::SmallTipConfirm(Callback callback, const std::optional<std::string>& title,
                                 const std::optional<std::string>& firstLine,
                                 const std::optional<std::string>& secondLine,
                                 const std::optional<std::string>& cancelText,
                                 const std::optional<std::string>& confirmText)
    : _callback(std::move(callback)) {
    auto root = loadContent(kLayout, static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT / 2));
    if (!root) return;
    using platform::ui::LayoutReader;
    // These parts of the layout have no use in a plain question and would otherwise show beside
    // the lines.
    for (const char* name : {"itemNode", "costlbl", "imgSprite", "jinghunCostlbl"})
        show(name, false);

    if (auto frameNode = part("nodeFrame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Tiny");
        if (auto* frame = c_Base::viewOf<c_Border::Tiny>(frameNode.get())) {
            frame->setTitle(title ? *title : texts::get(kDefaultTitle));
            frame->setCloseListener([this] { answer(1); });
        }
    }
    const std::tuple<const char*, int, std::string> buttons[] = {
        {"btn_cancel", 1, cancelText ? *cancelText : texts::get(kDefaultCancel)},
        {"btn_confirm", 2, confirmText ? *confirmText : texts::get(kDefaultConfirm)},
    };
    for (const auto& [name, number, label] : buttons) {
        auto button = part<platform::ui::Button>(name);
        if (!button) continue;
        button->setTitleText(label);
        // The number is copied by an init-capture because a structured binding cannot be captured
        // by plain name before C++20.
        button->addClickEventListener([this, number = number](platform::ui::Widget*) { answer(number); });
    }
    if (firstLine) _line1 = makeLine(*firstLine, kFirstLineY);
    if (secondLine) _line2 = makeLine(*secondLine, kSecondLineY);
}

// Needs a loaded _node, which the constructor's early return ensures. The label is centred by its
// measured width: one of 460 starts at (570 - 460) / 2 = 55, one of 300 at 135.
std::shared_ptr<platform::Node> SmallTipConfirm::makeLine(const std::string& line, float y) {
    // The lines come from the game's own tables and callers and may carry colours and
    // pictures; a caller that puts a player's text in escapes it first.
    RichLabel::Params params;
    params.text = line;
    params.fontSize = kLineFontSize;
    params.fontColor = kLineColor;
    params.dimensions = kLineSize;
    params.outline = false;
    auto label = RichLabel::create(params);
    label->setPosition((kFrameWidth - label->getLabelSize().width) / 2, y);
    _node->addChild(label, 2);
    return label;
}

// Button 1 is cancel and 2 is confirm. _answered is set before the callback runs, so a second
// press, or one arriving from inside the callback, is ignored.
void SmallTipConfirm::answer(int button) {
    if (!_callback || _answered) return;
    _answered = true;
    // Holds the dialog alive until hide returns, even if the callback drops the last other
    // reference to it.
    auto self = shared_from_this();
    _callback(button);
    hide();
}
