#pragma once
// A task tier (layout ccs/activity/ActivityCell2.json): what to do (by the row's kind, 1
// to 9) and how often, the count so far, and one button: "go" to the kind's screen while
// the count is short, the claim once it is reached; the taken label after. A claim sends
// "takeJoinTimeAward" (a fixed row names its first reward as the choice) and, once
// answered, the activity's event and the page's refresh. A kind outside 1 to 9 describes
// nothing and its go button stays still.
#include <cstdint>
#include <functional>

#include "app/views/activity/ActivityListCell.h"

class ActivityCell6 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr int kTextTitle = 135012, kTextTaken = 135013, kTextGo = 135014, kTextClaim = 135015;

    struct Kind {
        int text;
        int64_t system;
    };
    // The description text and the go target of a kind; none outside 1 to 9.
    static const Kind* kindOf(int64_t type);

    ActivityCell6(platform::Json row, std::function<void()> claimed);
    const char* kind() const override { return "ActivityCell6"; }

    void onAction();

private:
    void init() override;
    bool reached() const;

    std::function<void()> _claimed;
};
