#pragma once
// The monthly fund's preview (layout ccs/activity/MFundPreTips.json): a fund's rewards,
// four to a list row (MFundPreCell), in a big border titled 190001 whose close button
// closes it, as does Button_1 (154013). Opened by the purchase node's preview image with
// the shown fund's rows; opened through its tip opener "MFundPreTips" with the rows as
// the argument a.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class MFundPreCell;

class MFundPreTips : public TipBase {
public:
    static constexpr const char* NAME = "MFundPreTips";
    static constexpr const char* kLayout = "ccs/activity/MFundPreTips.json";
    static constexpr int kTextTitle = 190001, kTextClose = 154013;
    static constexpr int kPerRow = 4;
    static constexpr float kRowHeight = 150;

    MFundPreTips();
    ~MFundPreTips() override;
    const char* kind() const override { return NAME; }

    void setData(const platform::Json& rows);
    const std::vector<std::shared_ptr<MFundPreCell>>& rows() const { return _rows; }

private:
    std::vector<std::shared_ptr<MFundPreCell>> _rows;
};
