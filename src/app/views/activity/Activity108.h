#pragma once
// The hub's top-up reward by register day (type 108). The player's first six days after
// registration fall into three windows (day 1, days 2 and 3, days 4 to 6); in each the
// world offers one reward (set "1" of the activity's reward rows: a choice of up to three
// objects), reachable once the activity's accumulated top-up (`accu`) reaches 12, 18 or
// 24, and taken once `awardNum` holds the row's `number_1`. The page shows the window's
// picture, the objects, a countdown to the window's end and one control: top up while the
// reward is out of reach, claim (through the reward choice) once reachable, the taken
// label once taken.
//
// The countdown is taken when the page is built and starts at once, on a 1 s timer that
// leaving the stage stops. At its end on day 6 both buttons are disabled; at the end of
// an earlier window the page asks for the configuration, then the daily data, and counts
// the next window down. Outside register days 1 to 6 there is no window: the page shows
// 00:00:00 and no picture, disables both buttons, and starts no timer and asks nothing,
// as after day 6 has ended; a window change that lands outside them stops the same way.
#include <cstdint>
#include <vector>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Activity108 : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 108;
    static constexpr const char* kLayout = "ccs/activity/Activity108.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kEffect = "eft_ui_108";
    static constexpr const char* kChoiceTip = "l_RewardChoose";
    static constexpr const char* kWindowPictures[] = {"ui/activity/activity_088.png", "ui/activity/activity_089.png",
                                                      "ui/activity/activity_090.png"};
    static constexpr int kIcons = 3;
    static constexpr int kTextLine4 = 152001, kTextLine3 = 152002, kTextLine2 = 152003, kTextLine1 = 152004,
                         kTextTaken = 152005, kTextDraw = 152006, kTextRecharge = 152007;

    explicit Activity108(platform::Json entry);
    ~Activity108() override;
    const char* kind() const override { return "Activity108"; }
    void onExit() override;

    void updateView() override;
    // Seconds left in the register day's window (server time on the device's clock); 0
    // outside register days 1 to 6.
    int64_t getCD() const;
    // The reward is within reach: the window's sum topped up (never outside days 1 to 6).
    bool canDrawReward() const;
    void startTimer();
    void stopTimer();
    void onTimer();
    void updateCD();
    void onTimeout();
    void onDrawClicked();
    void onRechargeClicked();
    void onTakeTopupAward(const platform::Json& reply);
    void onQueryActivityConfig(const platform::Json& reply);
    void onQueryDailyDB(const platform::Json& reply);

    // The reward row's objects with an id and a count above 0, {objID, objCount}, in order.
    static std::vector<platform::Json> choices(const platform::Json& row);

    int64_t cd() const { return _cd; }
    bool timerRunning() const { return _timer.isRegistered(); }
    // The activity the page shows: the entry's, or the type-108 one a window change found.
    int64_t actID() const { return _actID; }

private:
    void init() override;
    int64_t registerDay() const;
    platform::Json rewardRow() const;
    // No window left to count: both buttons off, nothing sent.
    void endWindows();

    int64_t _actID = 0;
    int64_t _cd = 0;
    platform::Registration _timer;
};
