#pragma once
// The hub's page of an activity played elsewhere (type 7, layout
// ccs/activity/Activity7.json): its title, end time and description over the list
// background, an effect, and the go button to where the activity takes place (by the
// type of its row "1": arena, expedition, pirates, campaign levels or the mall; nothing
// for another type or without the row).
#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Activity7 : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 7;
    static constexpr const char* kLayout = "ccs/activity/Activity7.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kEffect = "eft_ui_109";
    static constexpr int kTextTimeTitle = 136001, kTextGo = 136002;

    explicit Activity7(platform::Json entry);
    const char* kind() const override { return "Activity7"; }

    // Reads the go target from the activity's row "1".
    void updateView() override;
    void onGo();

    // The system the go button opens for a row type; 0 for none.
    static int64_t targetOf(int64_t type);
    int64_t target() const { return targetOf(_goType); }

private:
    void init() override;

    int64_t _goType = 0;
};
