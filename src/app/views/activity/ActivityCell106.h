#pragma once
// A day of a month card (layout ccs/activity/ActivityCell1.json, shared with the
// check-in's days): the day's label, its rewards (the row's first `objId`/`objNum` entry,
// then its reward slots) and what the card's record allows for that day. A card without
// days left shows only its top-up button; a day of the term reached and not taken shows
// the claim button under its glow, a taken day "taken" in white and a day not reached yet
// "not yet" in red. A claim sends "takeMonthCardAward" with the row's id as `solt` and
// the chosen reward (0 for a fixed row) as `choose`; once answered the row shows the day
// taken and sends the activity's event, on which the page redraws.
#include <cstdint>

#include "app/views/activity/ActivityListCell.h"

class ActivityCell106 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell1.json";
    static constexpr bool kSizeToLayout = true;
    static constexpr const char* kClaim = "takeMonthCardAward";
    static constexpr int kTextDay = 153004, kTextClaim = 108006, kTextTaken = 108004, kTextNotYet = 108005;
    static constexpr const char* kGlowFolder = "scene";
    static constexpr const char* kGlow = "eft_ui_216";
    static constexpr float kGlowScaleX = 1.5f, kGlowScaleY = 0.5f;

    // What a day shows.
    enum class State { TopUp, Claim, Taken, NotYet };

    // `row`: the day's reward row with the card's values (mcardID, actID, remainDay,
    // useDay, count) the page added.
    explicit ActivityCell106(platform::Json row);
    const char* kind() const override { return "ActivityCell106"; }

    // The state of day `day` of a card of `term` days with `remainDay` days left and the
    // days `taken`.
    static State stateOf(int64_t day, int64_t term, int64_t remainDay, const platform::Json& taken);
    // Whether the list of taken days holds `day`.
    static bool isTaken(const platform::Json& taken, int64_t day);
    State state() const { return _state; }
    void onClaim();

private:
    void init() override;
    void showState(State state);

    State _state = State::TopUp;
};
