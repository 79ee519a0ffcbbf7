#pragma once
// One row of the recommendation dialog (layout ccs/friend/FriendCell2.json, 540 by 150):
// the player's head (a tap opens the player card), "online" or how long ago the player
// was seen, and the add button, which hands the dialog the row's position (its tag).
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class FriendCell2 : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/friend/FriendCell2.json";
    static constexpr int kTextAdd = 111008;
    using Handler = std::function<void(int tag)>;

    FriendCell2();
    ~FriendCell2() override;
    const char* kind() const override { return "FriendCell2"; }

    // `data`: a player record with `index`.
    void setData(const platform::Json& data, Handler handler);
    void setTag(int index);
    const platform::Json& data() const { return *_data; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _data;
    Handler _handler;
};
