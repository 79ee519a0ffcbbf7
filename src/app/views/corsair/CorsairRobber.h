#pragma once
// One pirate as a widget (layout c_Corsair/CorsairRobber.json): its creature, and in the
// full look its name in its quality's colour, its life bar with current and full life and
// its finder. Unless only the icon shows, a pirate with life and time left counts the time
// down each second and calls the tick; at 0 it turns grey with the fled mark. A killed
// pirate is grey with the killed mark. A tap is a touch that ends inside the widget without
// a move of more than 5 px to the right; it says why a fled or killed pirate cannot be
// fought and otherwise hands the pirate to the open callback.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairRobber : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/c_Corsair/CorsairRobber.json";
    static constexpr int SHOW_ALL = 1, SHOW_ICON_AND_ISKILL = 2, SHOW_ONLY_ICON = 3;
    static constexpr int kTextFinder = 122005, kTextFled = 122029, kTextKilled = 122030, kTextNone = 122031;
    // The words on the killed and fled marks.
    static constexpr int kTextKilledMark = 199834, kTextFledMark = 199835;
    static constexpr float kTapSlack = 5, kPressedScale = 1.05f;

    using Open = std::function<void(const platform::Json& pirate)>;

    CorsairRobber();
    ~CorsairRobber() override;
    const char* kind() const override { return "CorsairRobber"; }

    void setShowType(int type, bool touchable);
    // Nothing without a pirate; `tick` runs after each second counted.
    void setData(const platform::Json& pirate, std::function<void()> tick = {});
    // What a tap on a pirate that can be fought does.
    void setOpenListener(Open open) { _open = std::move(open); }
    void onTap();

    const platform::Json& pirate() const { return *_pirate; }
    int64_t secondsLeft() const { return _seconds; }
    bool showsFled() const;
    bool showsKilled() const;

private:
    void init() override;
    void markFled();
    void markKilled();
    void onTouch(platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type);

    std::unique_ptr<platform::Json> _pirate;
    std::function<void()> _tick;
    Open _open;
    int _showType = SHOW_ALL;
    int64_t _seconds = 0;
    bool _fled = false;
    bool _killed = false;
    platform::Registration _timer;  // the one-second count, while it runs
};
