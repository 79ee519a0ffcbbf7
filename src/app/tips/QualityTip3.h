#pragma once
// The sell dialog of the pet sell screen: three toggles, read by the opener as qualities
// 6, 5 and 4. A toggle whose quality the list cannot sell refuses with a message.
#include <array>

#include "app/tips/SellQualityTip.h"

class QualityTip3 : public SellQualityTip {
public:
    static constexpr const char* kLayout = "ccs/tips/tipSell3.json";
    static constexpr int kRefusedText = 101040;
    QualityTip3(bool flag, Report report);
    const char* kind() const override { return "QualityTip3"; }
    // Which toggles may change; given before the dialog shows. Until then none may.
    void isCanSelect(const std::array<bool, 3>& canSelect) { _canSelect = canSelect; }

private:
    std::array<bool, 3> _canSelect{};
};
