#pragma once
// The arena screen's top part: the player's rank and the daily reward of his band
// (honour, training items, gold), a line of advice, and the formation button.
#include <functional>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaTopInfo : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaTopInfo.json";
    static constexpr int kTextRank = 118052, kTextReward = 118053, kTextTipCaption = 118054, kTextTip = 118055,
                         kTextFormation = 199760;
    static constexpr float kSlide = 640, kSlideSeconds = 0.2f;

    ArenaTopInfo();
    const char* kind() const override { return "ArenaTopInfo"; }

    // Shows the rank and its band's reward as the arena manager holds them.
    void setData();
    // The formation button calls `fn` (by default the formation dialog of the team).
    void setTeamListener(std::function<void()> fn) { _team = std::move(fn); }

private:
    void init() override;
    void onTeam();

    std::function<void()> _team;
};
