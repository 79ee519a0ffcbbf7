#pragma once
// The hub's page of a daily check-in (type 1), two tabs over the page area:
// - tab 1, the normal check-in: `prompt1` over a grid of day rows (ActivityCell1) along a
//   30-day cycle, the first cycle's rows (Display 1) until the 30th check-in's day has
//   passed, every later cycle's rows (Display 3) after; the grid stands with the
//   claimable day first, never past its last full screen;
// - tab 2, the VIP check-in (layout ccs/activity/Activity2.json): today's VIP row
//   (Display 2), taken once a day after a top-up of its `Recharge_number` that same day.
// The taken count is the store's getActivity1CheckDays(actID, 1), the rule the red
// points use: on the day a cycle is finished it shows the whole cycle taken. An activity
// the world has no progress for yet shows no check-ins, day 1 claimable (the world
// decides). The tabs' red points follow the store; the page listens to its activity's
// event while it is on the stage and current (from updateView to onDisappear).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/BaseListView.h"
#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

class UITableView;
class ActivityCell1;

namespace platform {
class ClippingNode;
class Sprite;
namespace ui {
class Text;
}
}  // namespace platform

class Activity1 : public platform::ui::Screen<BaseListView>, public ActivityPage {
public:
    static constexpr int kType = 1;
    static constexpr const char* kLayout = "ccs/activity/Activity2.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int kCycle = 30;
    static constexpr float kGridWidth = 640, kGridHeight = 524, kRowHeight = 183;
    static constexpr float kTabsFromTop = 40, kPromptAt = 545, kTabLeft = 20, kTabStep = 195;
    static constexpr platform::Vec2 kTabPointAt{170, 20};  // on a tab, from its left centre
    static constexpr int kTextRule = 130001, kTextDesc = 130002, kTextCharge = 130003, kTextSign = 130004;
    static constexpr int kTextTaken = 108004;

    explicit Activity1(platform::Json entry);
    ~Activity1() override;
    const char* kind() const override { return "Activity1"; }

    void updateView() override;
    void onDisappear() override;
    void showListByType(int index) override;
    void onEnter() override;
    void onExit() override;

    // The grid rows of the last refresh, each with `actID`, `kind`, `p`, `c` and `today`.
    const std::vector<platform::Json>& rows() const { return _rows; }
    const std::vector<std::shared_ptr<ActivityCell1>>& cells() const { return _cells; }
    // Today's VIP row (null when none).
    const platform::Json& vipRow() const { return _vipRow; }
    // The grid row (from 1) standing first in the grid.
    int firstShownRow() const;
    const std::shared_ptr<UITableView>& grid() const { return _grid; }
    bool tabPointShown(int tab) const;
    void onVipSign();

private:
    void init() override;
    void refresh();
    void buildGrid();
    void drawVip();
    void setRedPoints();
    void listen();

    float _extra = 0;
    bool _built = false;
    std::vector<platform::Json> _rows;
    std::vector<platform::Json> _vipRows;
    platform::Json _vipRow;
    int64_t _checkVip = 0;
    bool _vipToday = false;
    std::vector<std::shared_ptr<ActivityCell1>> _cells;
    std::shared_ptr<platform::ClippingNode> _clip;
    std::shared_ptr<UITableView> _grid;
    std::shared_ptr<platform::Node> _gridBackdrop;
    std::shared_ptr<platform::ui::Text> _prompt;
    std::shared_ptr<platform::Sprite> _points[2];
    platform::Registration _listener;
};
