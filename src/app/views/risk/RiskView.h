#pragma once
// The adventure hub, view "RiskView" of folder "risk" (system 900, the footer's fourth
// button): one large picture cell per challenge system, in the order of the system
// model's risk list, each greyed with its level while locked and marked with a red point
// when something waits there. The red points are decided once, as the list is built; a
// counter that changes while the hub stays open shows the next time it opens. Leaving
// records the hub as the last view, so the screens opened from it come back here.
#include <cstdint>
#include <memory>
#include <vector>

#include "managers/RiskManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class RiskCell;
class RiskTop;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class RiskView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "risk";
    static constexpr const char* VIEW = "RiskView";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kGuideList = "views.risk.RiskView.listView";
    static constexpr float kCellHeight = 160, kFooterHeight = 100, kListWidth = 640, kListHeight = 834;
    static constexpr float kTimerSeconds = 10;

    RiskView();
    ~RiskView() override;
    const char* kind() const override { return "RiskView"; }

    void onEnter() override;
    void onExit() override;
    platform::Json wayBackRecord() const override;

    // Whether the cell of that system shows a red point, by the counters read now.
    static bool cellRedPoint(int64_t sysID);
    const std::vector<std::shared_ptr<RiskCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::ScrollView>& listView() const { return _list; }
    // The 10 s tick: the pirate windows recomputed and the fight red point refreshed.
    void onTimer();
    // Puts up the tip strip over the list (once) and adds the tips it does not show yet.
    void addTopNode(const std::vector<RiskManager::TipIcon>& tips);
    const std::shared_ptr<RiskTop>& topNode() const { return _top; }

private:
    void init() override;

    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<RiskCell>> _cells;
    std::shared_ptr<RiskTop> _top;
};
