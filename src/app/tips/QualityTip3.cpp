/*
 * Sets up three toggles that change only where _canSelect allows it. A refused tap leaves flag and
 * tick as they were and sends no report; an accepted one goes through flip and then to the opener.
 */
#include "app/tips/QualityTip3.h"

#include "config/ClientDB.h"
#include "managers/TipManager.h"

QualityTip3::QualityTip3(bool, Report report) : SellQualityTip(kLayout, std::move(report)) {
    _flags = {false, false, false};
    show("Button_21", false);
    const int texts[] = {101017, 101016, 101015};
    for (int i = 1; i <= 3; ++i) {
        auto tick = part("gou" + std::to_string(i));
        if (tick) tick->setVisible(false);
        setLabel("Label_14_" + std::to_string(i), texts[i - 1], 3);
        bindToggle("btn" + std::to_string(i), [this, i, tick] {
            // Read at the moment of the tap, so a later isCanSelect takes effect without binding
            // the toggles again.
            if (!_canSelect[static_cast<size_t>(i - 1)]) {
                if (g_tipManager && g_clientDB) g_tipManager->flyMsg(g_clientDB->getTextByID(kRefusedText));
                return;
            }
            flip(i, tick);
            if (auto report = _report) report(_flags, i, nullptr);
        });
    }
}
