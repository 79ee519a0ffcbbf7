/*
 * Holds the candidates and the slot they are meant for, and makes a pet cell whenever the list
 * asks for a row. setData stores both before it reloads, because the rows read them. Closing by
 * the button makes the opener reset its current index, and the list stays registered with the
 * tutorial until the picker leaves the stage.
 */
#include "app/views/team/SelectPetView.h"

#include "app/components/SourceListView.h"
#include "app/views/team/PickerHeader.h"
#include "app/views/team/PickerOpener.h"
#include "app/views/team/SelectPetCell.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"

SelectPetView::SelectPetView(bool fill) : TeamPicker(kTextTitle), _isFillView(fill) {
    // The list runs from under the title bar to the screen's bottom, or to the top of the
    // city footer when the picker lies over the team screen.
    const float bottom = (fill ? 10 : kFooterHeight);
    const float top = getTop() - 50;
    _listView = addList(kRowHeight, bottom, top,
                        {[this] { return static_cast<int>(_list.size()); },
                         [this](platform::ui::Widget& holder, int index, bool) { fillRow(holder, index); }});
}

void SelectPetView::setData(std::shared_ptr<Pet> old, int posType, std::optional<int64_t> posIndex,
                            std::optional<std::vector<std::shared_ptr<Pet>>> list) {
    oldPet = std::move(old);
    _posType = posType;
    _posIndex = posIndex;
    if (list) {
        _list = std::move(*list);
    } else if (g_petManager) {
        // With neither a list nor a manager the previous candidates stay.
        _list = g_petManager->getUnTeamPetList(oldPet);
    }
    _listView->reloadData();
    if (g_guideManager) g_guideManager->register_("views.team.SelectPetView.listView", _listView);
}

void SelectPetView::fillRow(platform::ui::Widget& holder, int index) {
    // A reused holder takes a new cell, so its tutorial targets and buttons start afresh.
    holder.removeAllChildren();
    if (index < 0 || index >= static_cast<int>(_list.size())) return;
    auto cell = SelectPetCell::create();
    if (!cell) return;
    if (auto* view = SelectPetCell::of(cell.get())) {
        // The index and the pet are set before putRow: attaching the cell to a holder on the stage
        // can make it enter, and entering registers the button under the pet's name.
        view->setGuidePetIndex(index == 0 ? std::optional<int>(1) : std::nullopt);
        view->setData(_list[index], _posType, _posIndex, oldPet);
    }
    putRow(holder, cell, kRowHeight);
}

void SelectPetView::closeBtnClick() {
    // The opener is held weakly; if it is gone, the picker closes without the reset.
    if (auto opener = _opener.lock()) opener->resetCurrentIndex();
    PanelBaseView::closeBtnClick();
}

void SelectPetView::onEnter() {
    PanelBaseView::onEnter();
    PickerHeader::takeCityHeader(*this);
}

void SelectPetView::onExit() {
    if (g_guideManager) g_guideManager->unregister("views.team.SelectPetView.listView");
    PanelBaseView::onExit();
}
