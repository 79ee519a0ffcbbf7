#pragma once
// "FriendRecommandTip": the referral page's share dialog (layout
// ccs/activity/FriendRecommandTip.json in the big window, titled 190003, whose close
// button closes it): the player's code and the platform text, how the referral works,
// and a share button that only says sharing is not open. Opened with
// showTipLayerWithParams and the list [code, platform]; the referral page keeps its
// opener hidden.
#include <string>

#include "app/tips/TipBase.h"

class FriendRecommandTip : public TipBase {
public:
    static constexpr const char* NAME = "FriendRecommandTip";
    static constexpr const char* kLayout = "ccs/activity/FriendRecommandTip.json";
    static constexpr int kTextTitle = 190003, kTextNotOpen = 200044, kTextShare = 137028;

    FriendRecommandTip(const std::string& code, const std::string& platform);
    const char* kind() const override { return NAME; }
};
