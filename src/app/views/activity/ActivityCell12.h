#pragma once
// A grouped total top-up row (layout ccs/activity/ActivityCell2.json). Its rewards come in
// groups: slot N of 1 to 30 holds a list of ids ("rewardid" N) and of counts
// ("reward_number" N), and counts as a group when it names an id other than 0. The strip
// shows group 1. Below the amount only the top-up button shows, from it the claim button,
// which is never disabled; a taken row shows its label.
//
// A claim by the row's `optional`: 0 (or none) sends "takeTopupAccuAwardMultiple"
// {actID, topupID}; 1 offers the first entry of each of groups 1 to 4 (one without an id
// or a count left out) and sends the chosen id as `chooses` {id} and its position in that
// offer as `groups` {p}; 2 opens the pet choice "ChargeSpriteTip" with the row's groups,
// which sends the claim itself and then dispatches "activityChargeSprite" with the row.
// The cell hears that event while it is on the stage and takes it for its own when the
// row's actID and number_1 are its own (by value, so a cell rebuilt meanwhile for the
// same row counts too). Each success shows taken in place and sends the activity's event.
#include <cstdint>

#include "app/views/activity/ActivityListCell.h"

class ActivityCell12 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr const char* kClaim = "takeTopupAccuAwardMultiple";
    static constexpr int kGroups = 30, kChoiceGroups = 4;
    static constexpr int kTextPetsDesc = 133001, kTextDesc = 133004, kTextTitle = 133005, kTextTaken = 133006,
                         kTextClaim = 133007;

    explicit ActivityCell12(platform::Json row);
    const char* kind() const override { return "ActivityCell12"; }

    // The row's groups in ascending slot number: {group, objID: [ids], objCount: [counts]}.
    static platform::Json groupsOf(const platform::Json& row);
    // What a choice row offers: the first entry of each of groups 1 to 4 that has an id and
    // a count above 0, {objID, objCount}, in group order.
    static platform::Json choiceList(const platform::Json& row);

    bool taken() const { return _taken; }
    void onDrawClicked();
    // The pet choice's success for some row: this cell's when the row is its own.
    void updateUI(const platform::Json& event);

private:
    void init() override;
    void showState();
    void onDrawRsp();

    bool _taken;
};
