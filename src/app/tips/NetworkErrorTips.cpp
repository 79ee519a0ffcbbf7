/*
 * Fills the laid-out dialog and fits its two buttons to the given texts: one text leaves a single
 * button in the middle, two put a pair at -100 and 100.
 */
#include "app/tips/NetworkErrorTips.h"

#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

NetworkErrorTips::NetworkErrorTips(Callback callback, const std::string& text,
                                   const std::vector<std::string>& buttonTexts) {
    auto root = loadContent(kLayout);
    if (!root) return;
    using platform::ui::LayoutReader;
    if (auto desc = part<platform::ui::Text>("lblDesc")) {
        desc->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        desc->setString(text);
    }
    // Both listeners share this one callback, so state it holds is common to the two buttons.
    auto shared = std::make_shared<Callback>(std::move(callback));
    for (int number = 1; number <= 2; ++number) {
        auto button = part<platform::ui::Button>(number == 1 ? "btn1" : "btn2");
        if (!button) continue;
        const bool shown = buttonTexts.size() >= static_cast<size_t>(number);
        button->setVisible(shown);
        button->setEnabled(shown);
        if (!shown) continue;
        button->setTitleText(buttonTexts[number - 1]);
        button->setTag(number);
        if (buttonTexts.size() == 1)
            button->setPositionX(0);
        else
            button->setPositionX(number == 1 ? -kPairOffset : kPairOffset);
        button->addClickEventListener([this, shared, number](platform::ui::Widget*) {
            // The callback may close the dialog, so this reference keeps it alive until the call
            // has returned.
            auto self = shared_from_this();
            if (*shared) (*shared)(number);
        });
    }
}
