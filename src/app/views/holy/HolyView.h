#pragma once
// The relic list, view "HolyView" of folder "holy": every owned relic, worn before unworn,
// ordinary before exp relics, then better quality, higher enhance, higher refine and
// config id (the manager's own list, sorted in place each time it is built). A click on a
// relic unfolds it (at most one at a time) to show its development and robbing buttons; a
// tap on its icon opens its information tip; the sale button opens the relic sale; the
// count box counts the relics against the bag limit.
//
// Leaving the list leaves the return record (the places of DrawerListView, and scrollPos,
// the screen height of the cell whose icon was last tapped), so the host and the tip
// bring the player back to the same place, the unfolded relic followed by its server id.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/DrawerListView.h"
#include "app/views/holy/HolyCell.h"
#include "platform/core/Json.h"

class Holy;
class EmptyBag;

namespace holy {

class HolyView : public DrawerListView, public HolyCell::Delegate {
public:
    static constexpr const char* FOLDER = "holy";
    static constexpr const char* VIEW = "HolyView";
    static constexpr int kTextCount = 103057;
    static constexpr int kSystem = 400;
    static constexpr int kEmptyKind = 3;

    HolyView();
    ~HolyView() override;
    const char* kind() const override { return "HolyView"; }

    void receive(const platform::Json& params);
    void showListByType(int tab) override;
    void setSelCellState(int64_t serverID) override;
    void sellHolys();
    // The list's order, applied in place.
    static void sortHolys(std::vector<std::shared_ptr<Holy>>& holys);

    // ---- what the screen holds ----
    int holyCount() const;
    std::shared_ptr<Holy> holyAt(int position) const;
    int64_t selectedID() const { return _places.tab(1).selectedID; }
    float scrollPos() const { return _scrollPos; }
    platform::Json returnRecord() const override;
    void onListClick(platform::Vec2 worldPoint, platform::ui::Widget* sender) override;

protected:
    int rowCount() const override;
    void fillRow(platform::ui::Widget& holder, int index) override;
    std::optional<int64_t> objectIDAt(int position) const override;
    int systemID() const override { return kSystem; }

private:
    void init() override;
    void showCountBox();

    float _scrollPos = 0;
};

}  // namespace holy
