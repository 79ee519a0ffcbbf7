#pragma once
// The sell dialog with one toggle for the three lowest qualities at once. No screen opens it.
#include "app/tips/SellQualityTip.h"

class QualityTip : public SellQualityTip {
public:
    static constexpr const char* kLayout = "ccs/tips/tipSell3.json";
    // `flag` is the tip manager's and changes nothing.
    QualityTip(bool flag, Report report);
    const char* kind() const override { return "QualityTip"; }
};
