/*
 * Runs the equipment picker's list in two stages: setRecords keeps the full set in _listCopy, and
 * removeOrkeepEquipCell derives the shown _list from it. The switch repeats just the second stage,
 * so toggling needs no new query. Rows are read from _list by index, so reloadData must follow
 * each change. The list is a tutorial target from setRecords until the view exits.
 */
#include "app/views/team/SelectEquipView.h"

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/views/team/PickerHeader.h"
#include "app/views/team/SelectEquipCell.h"
#include "config/ClientDB.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

SelectEquipView::SelectEquipView() : SelectEquipView(kTextTitle, true) {}

// Without the switch _hideBtn stays null, which also turns the filter off, and the list takes the
// 50 units the switch would need.
SelectEquipView::SelectEquipView(int titleText, bool withSwitch) : TeamPicker(titleText) {
    float top = getTop() - 50;
    if (withSwitch) {
        ishideEquip = storedSwitch(kStoreKey);
        Switch shown = addSwitch(top, kTextSwitch, ishideEquip, [this] { hideEquipBtnClick(); });
        _hideBtn = shown.button;
        _hideImg = shown.tick;
        top -= 50;
    }
    _listView = addList(kRowHeight, kFooterHeight, top,
                        {[this] { return static_cast<int>(_list.size()); },
                         [this](platform::ui::Widget& holder, int index, bool) { fillRow(holder, index); }});
}

void SelectEquipView::setData(int64_t type, std::shared_ptr<Equip> currentEquip, std::shared_ptr<Pet> pet,
                              std::optional<std::vector<std::shared_ptr<Equip>>> list) {
    // A list that was passed in is used even when it is empty; the manager is asked just when none
    // was given.
    std::vector<std::shared_ptr<Equip>> pieces =
        list ? std::move(*list)
             : (g_equipManager ? g_equipManager->getSelectEquipListByType(type, currentEquip, pet.get())
                               : std::vector<std::shared_ptr<Equip>>{});
    setRecords({pieces.begin(), pieces.end()});
}

void SelectEquipView::setRecords(std::vector<std::shared_ptr<BaseData>> records) {
    _listCopy = std::move(records);
    removeOrkeepEquipCell();
    _listView->reloadData();
    if (g_guideManager) g_guideManager->register_(guideListName(), _listView);
}

// Starting from the full copy brings hidden pieces back when the switch goes off. Pieces whose
// owner getTeamPetByPetID does not find stay listed, and so do records that are not an Equip.
void SelectEquipView::removeOrkeepEquipCell() {
    _list = _listCopy;
    if (!_hideBtn || !ishideEquip) return;
    std::erase_if(_list, [](const std::shared_ptr<BaseData>& record) {
        const auto* equip = dynamic_cast<const Equip*>(record.get());
        return equip && equip->getOwner() > 0 && g_petManager && g_petManager->getTeamPetByPetID(equip->getOwner());
    });
}

void SelectEquipView::hideEquipBtnClick() {
    ishideEquip = !ishideEquip;
    storeSwitch(kStoreKey, ishideEquip);
    if (_hideImg) _hideImg->setVisible(ishideEquip);
    removeOrkeepEquipCell();
    _listView->reloadData();
}

std::shared_ptr<platform::ui::Widget> SelectEquipView::makeCell(const std::shared_ptr<BaseData>& record) const {
    auto cell = SelectEquipCell::create();
    // The data goes in before fillRow adds the cell to the holder, because the cell registers its
    // tutorial target on entering and needs its record for that.
    if (auto* view = cell ? SelectEquipCell::of(cell.get()) : nullptr)
        view->setData(std::dynamic_pointer_cast<Equip>(record));
    return cell;
}

void SelectEquipView::fillRow(platform::ui::Widget& holder, int index) {
    // A reused holder takes a new cell, so its tutorial target and button start afresh.
    holder.removeAllChildren();
    // Checked after the clearing, so a holder with a stale index ends up empty instead of showing
    // its former piece.
    if (index < 0 || index >= static_cast<int>(_list.size())) return;
    if (auto cell = makeCell(_list[index])) putRow(holder, cell, kRowHeight);
}

void SelectEquipView::onEnter() {
    PanelBaseView::onEnter();
    PickerHeader::takeCityHeader(*this);
}

void SelectEquipView::onExit() {
    if (g_guideManager) g_guideManager->unregister(guideListName());
    PanelBaseView::onExit();
}
