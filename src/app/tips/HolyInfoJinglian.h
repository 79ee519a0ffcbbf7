#pragma once
// The refine panel of the relic information tip: the refine level against the relic's cap,
// its two refine effects, and the button into the refine tab (a closed step answers with a
// floating message). A drag of the tip's list that starts on the button opens nothing.
#include <memory>

#include "app/tips/GearInfoPanel.h"

class Holy;
class HolyInfo;

class HolyInfoJinglian : public GearInfoPanel {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_jinglian.json";
    static constexpr int kTextLevel = 102005, kTextButton = 102038, kTextClosed = 103003;

    const char* kind() const override { return "HolyInfoJinglian"; }
    void setDelegate(std::weak_ptr<HolyInfo> tip) { _delegate = std::move(tip); }
    void setData(std::shared_ptr<Holy> holy);
    void onPress(bool dragged) override;

private:
    void init() override;

    std::shared_ptr<Holy> _holy;
    std::weak_ptr<HolyInfo> _delegate;
};
