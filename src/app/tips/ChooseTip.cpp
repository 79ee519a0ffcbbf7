/*
 * Builds a question with two answers on a loaded layout, where close and cancel do nothing but
 * hide the dialog and confirm also runs the caller's callback.
 */
#include "app/tips/ChooseTip.h"

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ChooseTip::ChooseTip(const std::string& question, std::function<void()> onConfirm) {
    auto root = loadContent(kLayout);
    if (!root) return;
    auto frame = part("nodeFrame");
    // The title is looked up inside nodeFrame, so without that frame it keeps the layout's text
    // and outline.
    if (auto title = frame ? platform::ui::findPart<platform::ui::Text>(frame, "lblTitle", kind()) : nullptr) {
        title->setString(texts::get(105080));
        title->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto content = part<platform::ui::Text>("contentLable"))
        content->setString(question);
    auto button = [&](const char* name) { return part<platform::ui::Button>(name); };
    if (auto close = button("btnClose")) close->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    if (auto cancel = button("btn_cancel")) {
        cancel->setTitleText(texts::get(105082));
        cancel->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    }
    if (auto confirm = button("btn_confirm")) {
        confirm->setTitleText(texts::get(105081));
        // The callback is copied into the handler, which is called long after the constructor's
        // parameter is gone.
        confirm->addClickEventListener([this, onConfirm](platform::ui::Widget*) {
            // Runs while the dialog is still up. The callback must not destroy the dialog, because
            // hide() is called on it next.
            if (onConfirm) onConfirm();
            hide();
        });
    }
}
