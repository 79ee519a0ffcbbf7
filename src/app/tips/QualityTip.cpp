/*
 * Turns the shared three-toggle layout into a dialog with a single toggle, whose three labels name
 * what it covers. A tap flips the one flag through the base class and reports a one-element list
 * with index 1 and no tick.
 */
#include "app/tips/QualityTip.h"

QualityTip::QualityTip(bool, Report report) : SellQualityTip(kLayout, std::move(report)) {
    _flags = {false};
    // The layout is shared with the three-toggle dialog: this one shows its single toggle.
    for (int i = 1; i <= 3; ++i)
        for (const char* part : {"btn", "gou"})
            show(part + std::to_string(i), false);
    show("Button_21", true);
    auto tick = part("Image_19");
    if (tick) tick->setVisible(false);
    // A 0 tells setLabel to leave that property alone: these three lines change only the text, the
    // next two only the outline.
    setLabel("Label_14_1", 101017, 0);
    setLabel("Label_14_2", 101016, 0);
    setLabel("Label_14_3", 101015, 0);
    setLabel("Label_14", 0, 3);
    setLabel("title", 0, 2);
    bindToggle("Button_21", [this, tick] {
        flip(1, tick);
        if (auto report = _report) report(std::vector<bool>{_flags[0]}, 1, nullptr);
    });
}
