#pragma once
// One reward of the monthly fund's claim list (layout ccs/activity/MFundCellNode.json):
// its day, the reward's icon and count, and its state: a red point while due, both taken
// marks once taken. A touch on a due reward sends "takeMonthFundAward" {slot, actID}; on
// the answer it raises the activity's event and asks its row to redraw. Any other touch
// opens the reward's information, and takes the next touch 0.1 s later.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

namespace platform {
class Sprite;
}

class MFundCellNode : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/activity/MFundCellNode.json";
    static constexpr int kTextDay = 154009;
    static constexpr double kTouchAgainSeconds = 0.1;

    MFundCellNode();
    const char* kind() const override { return "MFundCellNode"; }

    void setData(const platform::Json& row);
    void setDelegate(std::function<void()> refresh) { _refresh = std::move(refresh); }
    void onTouched();
    void onSvrCallback();

    // The icon of a fund row's reward (`objId`, `objNum`) in `holder`, without its name;
    // with `infoOnTouch` a touch opens the reward's information.
    static void showReward(platform::Node& holder, const platform::Json& row, bool infoOnTouch);

    const platform::Json& row() const { return _row; }
    int64_t state() const;
    bool hasRedPoint() const;

private:
    platform::Json _row;
    std::function<void()> _refresh;
    std::shared_ptr<platform::Sprite> _redPoint;
};
