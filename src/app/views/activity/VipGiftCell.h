#pragma once
// A row of the VIP gifts' daily list (layout ccs/activity/ActivityCell2.json): the gift of
// one VIP level. The player's own level offers its take button, or the taken mark once the
// day's gift is taken; a higher level offers the top-up button and the VIP experience
// still missing. A take sends "takeVipDailyAward" and, once answered, shows the mark and
// sends the activity's event.
#include "app/views/activity/ActivityListCell.h"

class VipGiftCell : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr int kTextDesc = 144015, kTextTake = 144016, kTextTaken = 144017, kTextMissing = 144018;
    static constexpr float kWidth = 640, kHeight = 183, kMissingGap = 10, kMissingSize = 18;

    // `row`: the table row with `actID`, `taken` (the day's gift of the player's level).
    explicit VipGiftCell(platform::Json row);
    const char* kind() const override { return "VipGiftCell"; }

    void onTake();
    // The row's gift as the reward slots of the list rows.
    static platform::Json asSlots(const platform::Json& row);

private:
    void init() override;
};
