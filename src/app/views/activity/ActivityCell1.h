#pragma once
// A day of the normal check-in grid (layout ccs/activity/ActivityCell1.json): its day
// label, its rewards in the strip, and its state: taken (white), claimable (the claim
// button with its looping glow) or not yet (red). The row is the page's derived row: the
// reward row with `actID`, `kind` 1, its day `p`, the taken count `c` and `today` (the
// normal check-in already taken today). A claim sends "checkNormal" (a choice row asks
// which reward first and sends it as `choose`) and, once answered, the activity's event
// and the page's refresh.
#include <functional>

#include "app/views/activity/ActivityListCell.h"

class ActivityCell1 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell1.json";
    static constexpr const char* kGlow = "eft_ui_214";
    static constexpr float kWidth = 640, kHeight = 183;
    static constexpr int kTextDay = 153004, kTextClaim = 190010, kTextTaken = 108004, kTextNotYet = 108005;
    static constexpr platform::Color3B kTakenColor{255, 255, 255}, kNotYetColor{244, 67, 5};

    enum class State { Taken, Claimable, NotYet };

    explicit ActivityCell1(platform::Json row);
    const char* kind() const override { return "ActivityCell1"; }

    // The function called after a successful claim: the page's updateView.
    void setFunc(std::function<void()> fn) { _func = std::move(fn); }
    State state() const { return _state; }
    void onClaim();

private:
    void init() override;

    State _state = State::NotYet;
    std::function<void()> _func;
};
