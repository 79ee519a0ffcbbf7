#pragma once
// The hub's share page (type 120, layout ccs/activity/QZoneShare.json over the list
// background): a static page, 640 wide and 630 plus the screen's extra height high, whose
// button opens the share dialog (QZoneShareTip). It reads nothing and keeps nothing.
#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class QZoneShare : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 120;
    static constexpr const char* kLayout = "ccs/activity/QZoneShare.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr float kHeight = 630, kTopGap = 10, kButtonAt = 65;

    explicit QZoneShare(platform::Json entry);
    const char* kind() const override { return "QZoneShare"; }

    void updateView() override {}

private:
    void init() override;
};
