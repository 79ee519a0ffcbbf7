#pragma once
// The friend view's bottom bar (layout ccs/friend/FriendBottom.json), shown on tabs 1 and
// 2. Tab 1: "friends" with the count of listed friends out of `friend_list_max`, the
// recommendation and the add dialog's buttons. Tab 2: the gifts that may still be
// received (`friend_mp_recv_max` less the store's `mpNum`) and the receive-all button,
// whose tap goes to the view.
#include <functional>

#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class FriendBottom : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/friend/FriendBottom.json";
    static constexpr int kTextFriends = 111017, kTextGiftsLeft = 111018, kTextGiftsCount = 111019,
                         kTextRecommend = 111015, kTextAdd = 111008, kTextDrawAll = 111016;
    static constexpr float kPressedScale = 1.1f;

    FriendBottom();
    ~FriendBottom() override;
    const char* kind() const override { return "FriendBottom"; }

    void setDrawAll(std::function<void()> onDrawAll) { _onDrawAll = std::move(onDrawAll); }
    // Shows the bar of tab 1 or 2 with the store's present numbers.
    void updateTab(int tab);

private:
    void init() override;

    std::function<void()> _onDrawAll;
};
