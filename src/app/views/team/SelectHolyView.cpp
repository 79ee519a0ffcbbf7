/*
 * Turns typed relics into the general records that the inherited list shows, and builds a relic
 * cell for a record when asked.
 */
#include "app/views/team/SelectHolyView.h"

#include "app/views/team/SelectHolyCell.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/HolyManager.h"

SelectHolyView::SelectHolyView() : SelectEquipView(kTextTitle, false) {}

void SelectHolyView::setData(int64_t type, std::shared_ptr<Holy> currentHoly, std::shared_ptr<Pet> pet,
                             std::optional<std::vector<std::shared_ptr<Holy>>> list) {
    // A list passed in is used as it stands, even an empty one; the manager is asked when there is
    // none, and without a manager the picker is empty.
    std::vector<std::shared_ptr<Holy>> relics =
        list ? std::move(*list)
             : (g_holyManager ? g_holyManager->getSelectHolyListByType(type, currentHoly, pet.get())
                              : std::vector<std::shared_ptr<Holy>>{});
    setRecords({relics.begin(), relics.end()});
}

std::shared_ptr<platform::ui::Widget> SelectHolyView::makeCell(const std::shared_ptr<BaseData>& record) const {
    auto cell = SelectHolyCell::create();
    if (auto* view = cell ? SelectHolyCell::of(cell.get()) : nullptr) view->setData(std::dynamic_pointer_cast<Holy>(record));
    return cell;
}
