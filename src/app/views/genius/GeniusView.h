#pragma once
// The pet list, view "GeniusView" of folder "genius": every owned pet on tab 1 (the team
// in team order, then the others), every kind of soul stone on tab 2. A click on a pet
// cell unfolds it (at most one at a time) to show its development buttons; a stone cell
// summons its pet once enough stones are owned; the sale button opens the pet sale.
//
// Rows are made only as they scroll into view and reused. Each tab remembers its first
// visible item, that item's offset and its unfolded pet; leaving the list leaves them as
// the return record, so the frame, the sale and the results bring the player back to the
// same place. Coming back, the unfolded pet is looked up again by its server id: when
// pets above it have gone, the list shifts with it.
//
// Positions (first visible item, unfolded cell) count from 1. The return record's keys:
// selViewIndex, and per tab (a list of two) selectedCellIndex, selCellID,
// firstVisibleItemIdx and offset (how far the view's top lay below that item's top).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/DrawerListView.h"
#include "app/views/genius/SpiriteCell.h"
#include "platform/core/Json.h"

class Pet;
class PetSpirit;
class SourceListView;

namespace platform {
class Sprite;
namespace ui {
class Button;
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

class GeniusView : public DrawerListView, public SpiriteCell::Owner {
public:
    static constexpr const char* FOLDER = "genius";
    static constexpr const char* VIEW = "GeniusView";
    static constexpr const char* kGuideList = "views.genius.GeniusView.listView";
    static constexpr int kTextCount = 101224;
    static constexpr int kSystem = 200;
    static constexpr float kClickSwallowSeconds = 0.5f;
    static constexpr int kDropTypePet = 17, kNewPetMode = 1000;

    GeniusView();
    ~GeniusView() override;
    const char* kind() const override { return "GeniusView"; }

    void receive(const platform::Json& params);
    void showListByType(int tab) override;
    void getPetBySpirite(const std::shared_ptr<PetSpirit>& stone) override;
    void updateRedPoint();

    // ---- what the screen holds ----
    const std::vector<std::shared_ptr<Pet>>& pets() const { return _pets; }
    const std::vector<std::shared_ptr<PetSpirit>>& stones() const { return _stones; }
    // The return record as it stands now.
    platform::Json returnRecord() const override;

protected:
    int rowCount() const override;
    void fillRow(platform::ui::Widget& holder, int index) override;
    void onListClick(platform::Vec2 worldPoint, platform::ui::Widget* sender) override;
    std::optional<int64_t> objectIDAt(int position) const override;
    const char* guideListKey() const override { return kGuideList; }
    int systemID() const override { return kSystem; }

private:
    void init() override;
    void showCountBox();
    void success_summon(const platform::Json& result);

    std::vector<std::shared_ptr<Pet>> _pets;
    std::vector<std::shared_ptr<PetSpirit>> _stones;
};
