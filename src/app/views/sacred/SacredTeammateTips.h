#pragma once
// The captain's menu on a member of the sacred room: show that player's team
// (button 1) or remove the member (button 2). It stands 80 px to the right of
// the seat, or 80 px to the left when it would pass x 560, its pointer turned
// towards the seat, over a clear mask and without the pop-in. A touch that ends
// outside its box closes it; each button reports its number and closes it.
//
// Opened through the tip manager as "SacredTeammateTips" with the data {x, y}
// (the seat's screen position) and the answer by button number.
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Geometry.h"

class SacredTeammateTips : public TipBase {
public:
    static constexpr const char* NAME = "SacredTeammateTips";
    static constexpr const char* kLayout = "ccs/sacred/SacredTeammateTips.json";
    static constexpr int kTextTeam = 125106, kTextKick = 125107;
    static constexpr float kOffset = 80, kRightLimit = 560, kWidth = 160, kHeight = 124;
    // The menu's middle stands this much above the seat's position (the seat's
    // middle).
    static constexpr float kRaise = 35;

    SacredTeammateTips(platform::Vec2 seat, std::function<void(int button)> answer);
    ~SacredTeammateTips() override;
    const char* kind() const override { return "SacredTeammateTips"; }

    // Where the menu's middle stands on the screen.
    platform::Vec2 centre() const;
    bool onLeft() const { return _left; }

private:
    void choose(int button);
    void closeUnlessInside(platform::Vec2 point);

    std::function<void(int)> _answer;
    std::shared_ptr<platform::Node> _catcher;
    bool _left = false;
    bool _closing = false;
};
