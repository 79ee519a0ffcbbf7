#pragma once
// One row of the friend view (layout ccs/friend/FriendCell1.json, 620 by 150): the
// player's head (a tap opens the player card for the row's record), "online" for a player
// seen less than 300 s before the list came, else how long ago, and the buttons of the
// row's tab: 1 the gift to send (or "gift sent" once sent), 2 the gift to receive, 3 the
// unblocking, 4 accept and refuse. Each button carries the row's position as its tag and
// hands the view the action and that tag, so the view finds the row in its current list
// even after rows above it went.
#include <functional>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class FriendCell1 : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/friend/FriendCell1.json";
    static constexpr int kTextOnline = 111020, kTextGiftSent = 111021, kTextAccept = 111022, kTextRefuse = 111023;
    static constexpr float kPressedScale = 1.1f;
    enum class Action { SendGift, DrawGift, Unlock, Accept, Refuse };
    using Handler = std::function<void(Action action, int tag)>;

    FriendCell1();
    ~FriendCell1() override;
    const char* kind() const override { return "FriendCell1"; }

    // `data`: a player record with `tabIndex` and `index`.
    void setData(const platform::Json& data, Handler handler);
    // The row's new position after a row above it went.
    void setTag(int index);
    const platform::Json& data() const { return *_data; }

private:
    void init() override;
    void act(Action action, const char* button);

    std::unique_ptr<platform::Json> _data;
    Handler _handler;
};
