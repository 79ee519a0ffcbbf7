#pragma once
// One cell of the adventure hub: the picture of a challenge system, greyed with its level
// when the player is below it, a red point when something waits there. A tap opens the
// system; a press that the list carried more than 5 px is a scroll and opens nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class ImageView;
class Text;
}  // namespace platform::ui

class RiskCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/risk/riskCell.json";
    static constexpr float kPressedScale = 0.95f, kScrollSlop = 5;
    static constexpr int kTextLevelLimit = 123049, kTextLeagueClosed = 123048;
    static constexpr int64_t kLeague = 3700, kMineBase = 4000;

    using Click = std::function<void(int64_t sysID)>;
    RiskCell(int64_t sysID, Click click, bool redPoint);
    ~RiskCell() override;
    const char* kind() const override { return "RiskCell"; }

    void onEnter() override;
    void onExit() override;

    int64_t sysID() const { return _sysID; }
    bool isLevelLimited() const { return _levelLimited; }
    bool hasRedPoint() const;
    // What a tap does: the level limit, the league's closed text, or the system's view.
    void onClick();

private:
    void init() override;
    std::string guideName() const;

    int64_t _sysID;
    Click _click;
    bool _redPoint;
    bool _levelLimited = false;
    int64_t _teamLv = 0;
    float _pressY = 0;
};
