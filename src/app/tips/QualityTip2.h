#pragma once
// The sell dialog of the equipment and relic sell screens: two toggles, read by the
// opener as qualities 5 and 4. Each report carries the toggle's tick, which the opener
// hides again when its list holds nothing of that quality.
#include "app/tips/SellQualityTip.h"

class QualityTip2 : public SellQualityTip {
public:
    static constexpr const char* kLayout = "ccs/tips/tipSell2.json";
    QualityTip2(bool flag, Report report);
    const char* kind() const override { return "QualityTip2"; }
};
