/*
 * Collects the battle pets from the manager, filters and sorts them into _listData and shows them
 * in a list with reusable rows. The constructor hides the city footer, builds the switch and the
 * list, then fills it. The list's callbacks read _listData by size and index, so a rebuild must
 * end with reloadData. A choice and the close button both bring the footer back before the picker
 * goes.
 */
#include "app/views/team/SelectBattlePetView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/team/SelectBattlePetCell.h"
#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"


namespace {
// Null when the running scene is not a CityScene; the callers then leave the footer alone.
CityScene* city() { return dynamic_cast<CityScene*>(platform::Director::getInstance().getRunningScene().get()); }
}  // namespace

SelectBattlePetView::SelectBattlePetView(bool notDep, std::shared_ptr<BattlePet> worn)
    : TeamPicker(kTextTitle), isNotDep(notDep), pet(std::move(worn)) {
    isHideType = storedSwitch(kStoreKey);

    // The footer stays hidden while the picker stands and comes back when it closes.
    if (CityScene* scene = city())
        if (auto foot = scene->foot()) {
            // The earlier state is remembered so that a footer already hidden before the picker
            // opened is not shown on closing.
            _percentFooterShow = foot->isVisible();
            foot->setVisible(false);
        }

    const float top = getTop() - 50;
    // Mind the sense of the flag: isHideType true lists all battle pets and false just the idle
    // ones, so the tick takes its negation here and in hideBtnClick.
    Switch shown = addSwitch(top, kTextSwitch, !isHideType, [this] { hideBtnClick(); });
    hideBtn = shown.button;
    hideImg = shown.tick;
    hideLab = shown.caption;

    listview = addList(kRowHeight, 10, top - 50,
                       {[this] { return static_cast<int>(_listData.size()); },
                        [this](platform::ui::Widget& holder, int index, bool reused) { sourceDelegate(holder, index, reused); }});
    // Inside a constructor this virtual call reaches this class's version, even for a derived
    // picker; a derived list has to fill itself again once it is built.
    updateListView();
}

void SelectBattlePetView::updateListView() {
    _listData.clear();
    if (g_battlePetManager) {
        const auto deployed = g_battlePetManager->getPetByTeamPos();
        for (const auto& candidate : g_battlePetManager->getPetList()) {
            if (!candidate) continue;
            if (isNotDep) {
                // Formation 0 in the deployed list marks a mascot. If id 3 of base 7 is one, id 5
                // of base 7 is dropped, while id 3 itself passes this test; when the mascot being
                // replaced is of base 7 too, id 5 stays.
                const bool kindWornAsMascot = std::any_of(deployed.begin(), deployed.end(), [&](const auto& worn) {
                    return worn && worn->getFormation() == 0 && worn->getBaseID() == candidate->getBaseID() &&
                           worn->getID() != candidate->getID() && !(pet && pet->getBaseID() == worn->getBaseID());
                });
                if (kindWornAsMascot) continue;
            }
            if (!isHideType && (candidate->getFormation() != 0 || candidate->getToPetID() != 0)) continue;
            _listData.push_back(candidate);
        }
    }
    // Higher power comes first, then the lower base id; full ties keep the manager's order. Powers
    // 900 (base 4), 900 (base 2) and 1200 (base 9) end up as bases 9, 2, 4.
    std::stable_sort(_listData.begin(), _listData.end(), [](const auto& a, const auto& b) {
        if (a->getPower() != b->getPower()) return a->getPower() > b->getPower();
        return a->getBaseID() < b->getBaseID();
    });
    listview->reloadData();
}

void SelectBattlePetView::sourceDelegate(platform::ui::Widget& holder, int index, bool reused) {
    if (index < 0 || index >= static_cast<int>(_listData.size())) return;
    // The cell is looked for as the holder's first child; if none is found there, the holder is
    // emptied and gets a new one.
    SelectBattlePetCell* cell = reused && !holder.getChildren().empty()
                                    ? SelectBattlePetCell::of(holder.getChildren().front().get())
                                    : nullptr;
    if (!cell) {
        holder.removeAllChildren();
        auto node = SelectBattlePetCell::create();
        if (!node) return;
        putRow(holder, node, kRowHeight);
        cell = SelectBattlePetCell::of(node.get());
        if (!cell) return;
        // Rows, shown or pooled, belong to this picker's list and go with it, so a row's
        // button never outlives the picker it calls; rows are made from the constructor
        // on, before the picker can be reached weakly.
        cell->setSelectedCallback([this](const std::shared_ptr<BattlePet>& chosen) { onSlectedCallback(chosen); });
    }
    cell->setData(_listData[index]);
}

void SelectBattlePetView::hideBtnClick() {
    isHideType = !isHideType;
    storeSwitch(kStoreKey, isHideType);
    hideImg->setVisible(!isHideType);
    updateListView();
}

void SelectBattlePetView::showFooterAgain() {
    if (!_percentFooterShow) return;
    if (CityScene* scene = city())
        if (auto foot = scene->foot()) foot->setVisible(true);
}

void SelectBattlePetView::onSlectedCallback(const std::shared_ptr<BattlePet>& battlePet) {
    // removeFromParent may drop the last owner of the picker, so keep holds it to the end of the
    // function. The callback runs last, when the picker is already off the screen and the opener
    // can put up another view.
    auto keep = shared_from_this();
    auto callback = selectedCallback;
    showFooterAgain();
    removeFromParent();
    if (callback) callback(battlePet);
}

void SelectBattlePetView::closeBtnClick() {
    showFooterAgain();
    PanelBaseView::closeBtnClick();
}
