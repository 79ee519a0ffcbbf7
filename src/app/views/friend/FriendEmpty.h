#pragma once
// The friend view's empty panel (layout ccs/friend/FriendEmpty.json), shown while tab 1
// lists no friend: "no friends yet" and a button to the recommendation dialog, whose
// caption grows with it while it is held.
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class FriendEmpty : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/friend/FriendEmpty.json";
    static constexpr int kTextClick = 111042, kTextNoFriend = 111043;
    static constexpr float kPressedScale = 1.1f;

    FriendEmpty();
    ~FriendEmpty() override;
    const char* kind() const override { return "FriendEmpty"; }

private:
    void init() override;
};
