#pragma once
// How the guild copy's touchable pictures answer a finger: the picture grows to `grow`
// times its rest scale while pressed, returns to it when the finger leaves or the touch is
// cancelled, and acts, with the click sound, only on a release inside. With `dragLimit`
// above 0 a finger that moved that far vertically (or further) since the press scrolls
// the list under it and taps nothing; with `passThrough` the list under it sees the touch;
// without `clickSound` the release acts silently.
// `action` is called as it is given: callers hand it over bound to their own life.
#include <functional>
#include <memory>

namespace platform {
class Node;
}

class GuildPress {
public:
    static void attach(const std::shared_ptr<platform::Node>& node, float grow, std::function<void()> action,
                       float dragLimit = 0, bool passThrough = false, bool clickSound = true);
};
