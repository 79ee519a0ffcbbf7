#pragma once
// The monthly fund's purchase node (layout ccs/activity/MFundNode1.json): the shown
// fund's description (split at its first "（": before it the title, from it on the tip),
// the end of the sale and, while it runs, the time left in days, hours and minutes
// (whole minutes rounded up, on a 60 s clock that stops at the end and with the node).
// The go image opens the top-up while the sale runs (text 154008 after it); a bought fund
// shows its bought picture there and takes no touch. The preview image opens the fund's
// rewards (MFundPreTips).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

class MFundNode1 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/activity/MFundNode1.json";
    static constexpr const char* kEffect = "eft_ui_106";
    static constexpr const char* kTitlePicture = "ui/activity/activity_096.png";
    static constexpr const char* kBoughtPicture = "ui/activity/activity_079.png";
    static constexpr const char* kAllCardsPicture = "ui/activity/activity_099.png";
    static constexpr const char* kBuyPicture = "ui/activity/activity_098.png";
    static constexpr int kTextPreview = 154003, kTextTitle = 154004, kTextTip = 154005, kTextEndsIn = 154006,
                         kTextEnd = 154007, kTextOver = 154008;
    static constexpr float kClockSeconds = 60;

    MFundNode1();
    ~MFundNode1() override;
    const char* kind() const override { return "MFundNode1"; }
    void onExit() override;

    void setData(const platform::Json& record);
    void setDelegate(std::function<void()> refresh) { _refresh = std::move(refresh); }
    void startEndClock();
    // "GOTO" or "PREVIEW".
    void onGotoBtnTouched(const std::string& name);

    // Days, hours within the day and minutes within the hour of the time left, counted
    // in whole minutes rounded up.
    static std::array<int64_t, 3> clockOf(int64_t seconds);
    // Whether the player holds every month card of the platform's top-up offers.
    static bool holdsEveryMonthCard();
    bool isOpen() const { return _open; }
    bool clockRunning() const { return _clock.isRegistered(); }

private:
    void init() override;
    void tick();

    platform::Json _record;
    std::function<void()> _refresh;
    int64_t _end = 0;
    bool _open = false;
    platform::Registration _clock;
};
