#pragma once
// A total top-up tier (layout ccs/activity/ActivityCell2.json): the amount, the total so
// far (never more than the amount), and the top-up button below it, the claim button once
// reached, or the taken label. A claim sends "takeTopupAccuAward"; once answered the row
// shows taken in place and the activity's event goes.
#include "app/views/activity/ActivityListCell.h"

class ActivityCell4 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr int kTextTitle = 133005, kTextDesc = 133004, kTextTaken = 133006, kTextClaim = 133007;

    explicit ActivityCell4(platform::Json row);
    const char* kind() const override { return "ActivityCell4"; }

    bool taken() const { return _taken; }
    void onClaim();

private:
    void init() override;
    void showState();

    bool _taken;
};
