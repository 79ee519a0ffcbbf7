#pragma once
// The platform's page view with the game's own turn rule: a drag turns the page past a
// fixed 130 points whatever the view's width, or with a flick faster than 10 points a
// move, towards a page that is there.
#include <memory>

#include "platform/ui/PageView.h"

class TeamPageView : public platform::ui::PageView {
public:
    static constexpr float kTurnDistance = 130;

    static std::shared_ptr<TeamPageView> create() { return std::make_shared<TeamPageView>(); }
    const char* kind() const override { return "TeamPageView"; }

protected:
    bool shouldTurn(float offset, float speed) const override;
};
