/*
 * Sets up two toggles on the base dialog, where a tap flips the flag and its tick before the
 * opener is told.
 */
#include "app/tips/QualityTip2.h"

QualityTip2::QualityTip2(bool, Report report) : SellQualityTip(kLayout, std::move(report)) {
    _flags = {false, false};
    for (int i = 1; i <= 2; ++i) {
        // The layout's names run one ahead of the index: toggle 1 uses gou2 and btn2, toggle 2
        // uses gou3 and btn3.
        auto tick = part("gou" + std::to_string(i + 1));
        if (tick) tick->setVisible(false);
        bindToggle("btn" + std::to_string(i + 1), [this, i, tick] {
            flip(i, tick);
            if (auto report = _report) report(_flags, i, tick);
        });
    }
    setLabel("Label_14", 101016, 3);
    setLabel("Label_14_0", 101015, 3);
}
