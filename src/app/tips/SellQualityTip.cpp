/*
 * Builds the frame, title and OK button that the sell dialogs share, and gives them helpers for
 * their toggles. A derived constructor sizes _flags, hides the ticks and binds each button; its
 * tap handler then calls flip and passes the result to _report. The flags live only in the dialog,
 * and closing sends no report.
 */
#include "app/tips/SellQualityTip.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Small.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
}  // namespace

SellQualityTip::SellQualityTip(const char* layout, Report report) : _report(std::move(report)) {
    auto root = loadContent(layout);
    if (!root) return;
    if (auto border = part("nodeBorder")) {
        c_Base::createNodeFromNode_ccs(border, "c_Border.Small");
        if (auto* frame = c_Base::viewOf<c_Border::Small>(border.get())) {
            frame->setTitle(texts::get(kTitleText));
            frame->setCloseListener([this] { hide(); });
        }
    }
    if (auto ok = part<platform::ui::Button>("btn_OK")) {
        ok->setTitleText(texts::get(kOkText));
        ok->setPressedActionEnabled(true);
        ok->setZoomScale(1.1f);
        ok->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    }
}

// A button the layout lacks is skipped silently, so that toggle simply cannot be tapped.
void SellQualityTip::bindToggle(const std::string& button, std::function<void()> onTap) {
    if (auto widget = part<platform::ui::Widget>(button))
        widget->addClickEventListener([onTap = std::move(onTap)](platform::ui::Widget*) { onTap(); });
}

// Zero means leave as it is, for the text and the outline alike.
void SellQualityTip::setLabel(const std::string& name, int textID, int outline) {
    auto label = part<platform::ui::Text>(name);
    if (!label) return;
    if (textID) label->setString(texts::get(textID));
    if (outline) label->enableOutline({0, 0, 0, 255}, outline);
}

// The index counts from 1 and is not checked, so _flags must already hold at least that many
// entries. A null tick still flips the flag.
void SellQualityTip::flip(int index, const std::shared_ptr<platform::Node>& tick) {
    const size_t at = static_cast<size_t>(index - 1);
    _flags[at] = !_flags[at];
    if (tick) tick->setVisible(_flags[at]);
}
