#pragma once
// A single large top-up row (layout ccs/activity/ActivityCell2.json): no title and no
// description of its own (the page's header says what to top up). While the activity is
// locked only the top-up button shows; once open the claims left (1, or 0 once taken) and
// the claim button until the row is taken. A claim sends "takeTopupOnceAward" {actID,
// topupID, choose on a choice row}; once answered the cell shows taken and no claims left
// in place and the activity's event goes.
#include "app/views/activity/ActivityListCell.h"

class ActivityCell13 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr const char* kClaim = "takeTopupOnceAward";
    static constexpr int kTextTaken = 132005, kTextClaim = 132006, kTextLeft = 132007, kTextNoneLeft = 132008;

    explicit ActivityCell13(platform::Json row);
    const char* kind() const override { return "ActivityCell13"; }

    bool taken() const { return _taken; }
    void onDrawClicked();

private:
    void init() override;
    void onDrawRsp();

    bool _taken;
};
