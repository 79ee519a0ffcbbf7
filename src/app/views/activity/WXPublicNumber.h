#pragma once
// The hub's public-account page (type 500, layout ccs/activity/WXPublicNumber.json over
// the list background): a static page whose content is all in its layout; its panel is
// raised by half the screen's extra height. It reads nothing and keeps nothing.
#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class WXPublicNumber : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 500;
    static constexpr const char* kLayout = "ccs/activity/WXPublicNumber.json";
    static constexpr bool kSizeToLayout = false;

    explicit WXPublicNumber(platform::Json entry);
    const char* kind() const override { return "WXPublicNumber"; }

    void updateView() override {}

private:
    void init() override;
};
