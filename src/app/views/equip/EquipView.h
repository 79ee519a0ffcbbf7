#pragma once
// The equipment list, view "EquipView" of folder "equip": every owned piece on tab 1 (worn
// before unworn, then better quality, higher enhance, higher refine, config id, server
// id), every kind of fragment on tab 2. A click on a piece unfolds it (at most one at a
// time) to show its development buttons; a fragment cell composes its piece once enough
// fragments are owned; the sale button opens the equipment sale.
//
// Tab 1 shows the equipment manager's own list, sorted in place each time the tab is
// built. Rows are made only as they scroll into view. Each tab remembers its first visible
// item, that item's offset and its unfolded piece; leaving the list leaves them as the
// return record, so the host, the sale and the frame bring the player back to the same
// place. Coming back, the unfolded piece is looked up again by its server id: when it
// moved, the list shifts with it; when it has gone, the drawer is forgotten.
//
// Positions (first visible item, unfolded cell) count from 1. The return record's keys:
// selViewIndex, selState, and per tab (a list of two) selectedCellIndex, selCellID,
// firstVisibleItemIdx and offset.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/DrawerListView.h"
#include "app/views/equip/EquipFragmentCell.h"
#include "platform/core/Json.h"

class Equip;
class EquipFragment;
class EmptyBag;
class SourceListView;

namespace platform::ui {
class Button;
class Text;
class Widget;
}  // namespace platform::ui

class EquipView : public DrawerListView, public EquipFragmentCell::Owner {
public:
    static constexpr const char* FOLDER = "equip";
    static constexpr const char* VIEW = "EquipView";
    static constexpr const char* kGuideList = "views.equip.EquipView.listView";
    static constexpr int kTextCount = 102050;
    static constexpr int kSystem = 300;

    EquipView();
    ~EquipView() override;
    const char* kind() const override { return "EquipView"; }

    void receive(const platform::Json& params);
    void showListByType(int tab) override;
    void getEuqipByFragment(const std::shared_ptr<EquipFragment>& fragment) override;
    void getEquipsuccess();
    void updateRedPoint();
    // Tab 1's order, applied in place.
    static void sortPieces(std::vector<std::shared_ptr<Equip>>& pieces);

    // ---- what the screen holds ----
    const std::vector<std::shared_ptr<EquipFragment>>& fragments() const { return _fragments; }
    int pieceCount() const;
    std::shared_ptr<Equip> pieceAt(int position) const;
    platform::Json returnRecord() const override;
    // A tap on the list at a point (world space), as the list's click hands it.
    void onListClick(platform::Vec2 worldPoint, platform::ui::Widget* sender) override;

protected:
    int rowCount() const override;
    void fillRow(platform::ui::Widget& holder, int index) override;
    std::optional<int64_t> objectIDAt(int position) const override;
    const char* guideListKey() const override { return kGuideList; }
    int systemID() const override { return kSystem; }

private:
    void init() override;
    void showCountBox();

    bool _selState = false;
    std::vector<std::shared_ptr<EquipFragment>> _fragments;
};
