#pragma once
// A day of a top-up days activity (layout ccs/activity/ActivityCell2.json, without its
// top-up button): the day's description (the last day's its own), "1/1" when claimable
// and "0/1" otherwise, and the claim button, enabled only when claimable. A taken day
// shows its label; an expired day shows "not yet" in red in its place and no button. A
// claim sends "takeTopupOnceGreaterAndTimeAward" {actID, topupID, choose on a choice row};
// once answered the cell shows taken in place and the activity's event goes.
#include <cstdint>

#include "app/views/activity/ActivityListCell.h"
#include "platform/core/Geometry.h"

class ActivityCell14 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr const char* kClaim = "takeTopupOnceGreaterAndTimeAward";
    static constexpr int kTextTitle = 108011, kTextTaken = 133006, kTextExpired = 108005, kTextClaim = 108006;
    // The day's description: with `Day_number` and without, for a day and for the last.
    static constexpr int kTextDayNumbered = 133008, kTextDay = 133009, kTextLastNumbered = 133010, kTextLast = 133011;
    static constexpr platform::Color4B kExpiredColour{244, 67, 5, 255};

    // `row`: the day's row with the page's isCanGet, isDraw and isGuoQi; `lastDay`: the
    // greatest day of the activity.
    ActivityCell14(platform::Json row, int64_t lastDay);
    const char* kind() const override { return "ActivityCell14"; }

    // The description of a day among days up to `lastDay`, by whether its row has
    // `Day_number`.
    static std::string describe(int64_t day, int64_t lastDay, bool numbered);

    bool taken() const { return _taken; }
    void onDrawClicked();

private:
    void init() override;
    void onDrawRsp();

    int64_t _lastDay;
    bool _taken;
};
