#pragma once
// One relic of the relic list: its icon, name and type in its quality colour, enhance and
// refine levels, two attributes and the pet that wears it. The list's click unfolds it: a
// drawer with the two development buttons (enhance, refine), each opening the relic host on
// its tab once the relic's entry lets it (onCmd), and the way to fragment robbing (onGoto);
// a closed entry's label tells why. The icon opens the relic's information tip.
//
// The cell reads the relic's development entries once, when it is given its relic.
#include <cstdint>
#include <memory>

#include "app/components/DrawerCell.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class Holy;

namespace holy {

class HolyCell : public DrawerCell {
public:
    // What the cell asks of its list.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void setSelCellState(int64_t serverID) = 0;
    };

    static constexpr const char* kLayout = "ccs/holy/holyCell.json";
    static constexpr const char* kInfoLayout = "ccs/holy/holyCellInfo.json";
    static constexpr int kEntries = 2;
    static constexpr int kTextRefine = 103040, kTextLevel = 103041, kTextOwner = 103042, kTextExpRelic = 103043,
                         kTextExpClosed = 103025, kTextTeamLevel = 103026, kTextRob = 199580;

    // `position`: the cell's place in the list, from 1.
    static std::shared_ptr<HolyCell> create(int position);
    const char* kind() const override { return "HolyCell"; }
    using BaseCell::setData;
    void setData(std::shared_ptr<Holy> holy);
    const std::shared_ptr<Holy>& getData() const { return _holy; }
    // The list, a node that is a Delegate.
    void setDelegate(std::weak_ptr<platform::Node> list) { _list = std::move(list); }

    void addTaskInfo(bool animate = true) override;
    void removeTaskInfo() override;
    // Drawer button i: 1 enhance, 2 refine.
    void onCmd(int i);
    // The robbing button.
    void onGoto();
    void btnIconClick();
    // Whether a point (world space) lies on the icon (110 by 99 around the icon button,
    // which moves up with the card while the drawer is open).
    bool isTouchInIconRect(platform::Vec2 point) const override;

private:
    void build();
    void layOut() override;
    void showTaskLabels();
    bool isExpRelic() const;

    std::shared_ptr<Holy> _holy;
    std::weak_ptr<platform::Node> _list;
};

}  // namespace holy
