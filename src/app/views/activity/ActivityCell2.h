#pragma once
// A login-days tier (layout ccs/activity/ActivityCell2.json): the days it needs, the days
// counted so far (never more than it needs), and the claim button, enabled once the days
// are reached, or the taken label. A claim sends "takeLoginGift" and, once answered, the
// activity's event and the page's refresh.
#include <functional>

#include "app/views/activity/ActivityListCell.h"

class ActivityCell2 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr int kTextTitle = 122133, kTextDesc = 131003, kTextTaken = 131004, kTextClaim = 131005;

    ActivityCell2(platform::Json row, std::function<void()> claimed);
    const char* kind() const override { return "ActivityCell2"; }

    void onClaim();

private:
    void init() override;

    std::function<void()> _claimed;
};
