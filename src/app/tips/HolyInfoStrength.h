#pragma once
// The enhance panel of the relic information tip: the enhance level against the relic's
// cap, its two attributes (the second only when it has a value), and the button into the
// enhance tab; an exp relic and a closed step answer with a floating message. A drag of the
// tip's list that starts on the button opens nothing.
#include <memory>

#include "app/tips/GearInfoPanel.h"

class Holy;
class HolyInfo;

class HolyInfoStrength : public GearInfoPanel {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_strength.json";
    static constexpr int kTextLevel = 102031, kTextButton = 102034, kTextExpRelic = 103004, kTextClosed = 103003;

    const char* kind() const override { return "HolyInfoStrength"; }
    void setDelegate(std::weak_ptr<HolyInfo> tip) { _delegate = std::move(tip); }
    void setData(std::shared_ptr<Holy> holy);
    void onPress(bool dragged) override;

private:
    void init() override;

    std::shared_ptr<Holy> _holy;
    std::weak_ptr<HolyInfo> _delegate;
};
