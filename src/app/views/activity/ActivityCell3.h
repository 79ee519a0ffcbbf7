#pragma once
// A single top-up tier (layout ccs/activity/ActivityCell2.json): the amount, and the
// top-ups of it needed when the row names a number; the claims left of its limit; either
// the claim button (enabled while claims are left) or the top-up button. A claim sends
// "takeTopupOnceAward"; once answered the cell counts it, shows its new state in place and
// dispatches the activity's event with the tier's amount as `number`.
#include <cstdint>

#include "app/views/activity/ActivityListCell.h"

class ActivityCell3 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr int kTextTitle = 132004, kTextDesc = 132003, kTextTimes = 132009, kTextTaken = 132005,
                         kTextClaim = 132006;

    ActivityCell3(platform::Json row, int64_t limit);
    const char* kind() const override { return "ActivityCell3"; }

    int64_t claims() const { return _claims; }
    void onClaim();

private:
    void init() override;
    void showState();

    int64_t _limit;
    int64_t _claims;
};
