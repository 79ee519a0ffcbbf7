#pragma once
// "c_GuildIcon": a guild's emblem, its frame "imgBg" behind its symbol "imgIcon", drawn
// from any guild record with `frame` and `symbol` (1 to 3 each; anything else draws 1).
// Made clickable, the frame grows while pressed and lets the touch through to what lies
// beneath.
#include <functional>
#include <string>
#include <utility>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class c_GuildIcon : public c_Base {
public:
    using Click = std::function<void(c_GuildIcon&)>;

    // The frame and symbol pictures of a record.
    static std::pair<std::string, std::string> picturesOf(const platform::Json& record);
    // Draws the record's frame and symbol; a record that is no object draws nothing.
    void setData(const platform::Json& record);
    // A release inside the frame calls `callback`; the emblem takes the next click 0.1 s later.
    void enableIconClick(Click callback);

private:
    void onTouch(platform::ui::Widget* frame, platform::ui::Widget::TouchEventType event);

    Click _click;
    bool _handling = false;  // from a press until 0.1 s after its click
    bool _pressed = false;   // the touch under way began here and still counts
};
