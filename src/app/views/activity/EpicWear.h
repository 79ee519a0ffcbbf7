#pragma once
// The hub's level login gift (type 107): two rewards, reward set "1" claimable on the
// activity's second day and set "2" on its third, as the world counts the days (`day` of
// the activity's progress) and marks them (`take`, by day, `s` 2 once taken). The page
// shows the set due, the claim button or the not-yet button, and a countdown to the end
// of the day (server time on the device's clock) on a 1 s timer that runs while the page
// is on the stage; once both rewards are taken it shows the taken label and no countdown.
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class RichLabel;

namespace platform::ui {
class Text;
}

class EpicWear : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 107;
    static constexpr const char* kLayout = "ccs/activity/EpicWear.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kEffect = "eft_ui_43";
    static constexpr const char* kLaterPicture = "ui/activity/activity_065.png";
    static constexpr int kIcons = 4;
    static constexpr float kCountdownX = 314;
    static constexpr int kTextDraw = 151001, kTextWaitCountdown = 151002, kTextDrawCountdown = 151003,
                         kTextNotYet = 151004, kTextAllTaken = 151005, kTextTaken = 108004;

    explicit EpicWear(platform::Json entry);
    ~EpicWear() override;
    const char* kind() const override { return "EpicWear"; }
    void onEnter() override;
    void onExit() override;

    void updateView() override;
    // Shows reward set "1" or "2" of the activity's reward rows.
    void showIcon(const std::string& set);
    void onTimer();
    // The countdown line: the seconds left today, in the words of the control shown.
    void setDes();
    void onDrawClicked();
    void onNotDrawClicked();
    void onTakeTopupAward(const platform::Json& reply);

    // The day the claim button claims (2 or 3; 0 before day 2).
    int64_t claimDay() const { return _claimDay; }
    bool allTaken() const { return _allTaken; }
    std::string shownSet() const { return _set; }
    const std::shared_ptr<RichLabel>& countdown() const { return _countdown; }
    // Seconds from `now` to the next local midnight.
    static int64_t secondsToMidnight(int64_t now);

private:
    void init() override;

    int64_t _claimDay = 0;
    bool _allTaken = false;
    std::string _set = "1";
    std::shared_ptr<RichLabel> _countdown;
    std::shared_ptr<platform::ui::Text> _takenLabel;
    platform::Registration _timer;
};
