#pragma once
// What the two waiting dialogs of a sacred match share (the captain's search for
// challengers, a member's search for a room): the small window titled 125004 without its
// close button, the matching line whose dots turn each second and the seconds waited, and
// the minute after which the search gives up.
#include <string>

#include "app/tips/TipBase.h"

class SacredMatchWait : public TipBase {
public:
    static constexpr int kGiveUp = 60;
    static constexpr int kTextTitle = 125004, kTextGaveUp = 125067, kTextMatching = 125068, kTextSeconds = 125069;

    // The matching line after `seconds`: "..." then "." then "..", again and again.
    static std::string dotsLine(int seconds);

protected:
    // The layout at `path` in the window, the matching line without seconds; false when
    // the layout is refused.
    bool loadWaiting(const std::string& path);
    // The line and the seconds after `seconds` of waiting.
    void showWaited(int seconds);
};
