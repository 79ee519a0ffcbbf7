#pragma once
// "ChargeRebateTips": the top-up rebate the world holds for the player (the activity
// store's `topupRebate`: money, diamond, vipExp), read once when the dialog is built and
// claimed with its one button. The claim's reply shows the taken label in the button's
// place and tells the city to redraw its top-up icons; the dialog stays until its close
// button closes it. A refused claim leaves the button.
//
// Opened through its tip opener "ChargeRebateTips"; while the store holds no rebate the
// opener opens nothing (a log line), since there is nothing to show or take.
#include "app/tips/TipBase.h"

class RichLabel;

class ChargeRebateTips : public TipBase {
public:
    static constexpr const char* NAME = "ChargeRebateTips";
    static constexpr const char* kLayout = "ccs/tips/chargeRebate/ChargeRebateTips.json";
    static constexpr const char* kRequest = "takeChargeRebateAward";
    // The share of the top-up given back, in percent.
    static constexpr int kRebatePercent = 130;
    static constexpr float kLineWidth = 440;
    static constexpr int kTextTitle = 200091, kTextDesc = 200092, kTextTaken = 200093, kTextClaim = 200094;

    static void installOpener();
    ChargeRebateTips();
    ~ChargeRebateTips() override;
    const char* kind() const override { return NAME; }

    void onClaim();
    // The claim's reply.
    void setUIstatus();
    const std::shared_ptr<RichLabel>& description() const { return _description; }

private:
    std::shared_ptr<RichLabel> _description;
};
