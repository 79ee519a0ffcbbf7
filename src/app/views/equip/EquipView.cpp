/*
 * Shows owned equipment and equipment fragments as two tabs of one lazily filled list. Selecting a
 * tab prepares its data, then the base list asks rowCount and fillRow for rows, so the data must
 * be in place before the list is built. Pieces are read straight from the manager's list by
 * position, while fragments are kept in _fragments. Taps are resolved against the rows on screen
 * and either unfold a piece or pass to the fragment cell. The scroll places kept per tab are saved
 * before a change, and returnRecord writes what receive later reads.
 */
#include "app/views/equip/EquipView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/components/UISelectButton.h"
#include "app/views/CityViewClass.h"
#include "app/views/EmptyBag.h"
#include "app/views/HostTabs.h"
#include "app/views/equip/EquipCell.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "launcher/LauncherConfig.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<EquipView>();

// A lower number is the better quality. A piece without a base row or quality value counts as 6
// and so sorts behind qualities 1 to 5.
int64_t qualityOf(const Equip& piece) {
    return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "quality", 6) : 6;
}

}  // namespace

EquipView::EquipView() : DrawerListView(HostTabs::labels("equipList", {texts::get(102102), texts::get(102103)})) { setName(VIEW); }

EquipView::~EquipView() = default;

void EquipView::init() {
    putBackground(kListBg);
    addSaleButton([this] {
        // Set before the view changes, so the record left behind says the sale was opened and
        // receive then skips restoring the old places.
        _selState = true;
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "SellEquipView"}});
    });
    addTabRedPoint(2);
    // Comes last because showing a tab switches the visibility of the sale button made above.
    setCurrentCheckBox(1);
}

// The first differing key decides: a worn piece of quality 3 precedes an unworn one of quality 1,
// and between two equal in both, enhance 20 precedes enhance 10. The server id as last key gives a
// repeatable order. The pointers must not be null, and since the manager's own list is reordered,
// positions taken before a sort may name other pieces afterwards.
void EquipView::sortPieces(std::vector<std::shared_ptr<Equip>>& pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        const bool wornA = a->getOwner() != 0, wornB = b->getOwner() != 0;
        if (wornA != wornB) return wornA;
        if (qualityOf(*a) != qualityOf(*b)) return qualityOf(*a) < qualityOf(*b);
        if (a->getEnhance() != b->getEnhance()) return a->getEnhance() > b->getEnhance();
        if (a->getRefine() != b->getRefine()) return a->getRefine() > b->getRefine();
        if (a->getConfigID() != b->getConfigID()) return a->getConfigID() < b->getConfigID();
        return a->getID() < b->getID();
    });
}

int EquipView::pieceCount() const {
    return g_equipManager ? static_cast<int>(g_equipManager->getEquipList().size()) : 0;
}

// Positions count from 1, so 1 reads element 0, while 0 and pieceCount() + 1 give null.
std::shared_ptr<Equip> EquipView::pieceAt(int position) const {
    if (!g_equipManager || position < 1 || position > pieceCount()) return nullptr;
    return g_equipManager->getEquipList()[static_cast<size_t>(position - 1)];
}

// Before a first tab is shown _shownTab is 0, and the count comes from the still empty fragment
// list.
int EquipView::rowCount() const { return _shownTab == 1 ? pieceCount() : static_cast<int>(_fragments.size()); }

// The server id identifies a piece across sorts, which a position cannot do.
std::optional<int64_t> EquipView::objectIDAt(int position) const {
    auto piece = pieceAt(position);
    return piece ? std::optional<int64_t>(piece->getID()) : std::nullopt;
}

void EquipView::showListByType(int tab) {
    // Must precede the change of _shownTab, so that the scroll place is saved while the old tab is
    // still the shown one.
    saveFirstVisible();
    _index = tab;
    _shownTab = tab;
    _fragments.clear();
    if (tab == 1 && g_equipManager) sortPieces(g_equipManager->getEquipList());
    if (tab == 2 && g_equipManager) _fragments = g_equipManager->getFragmentList();
    buildList(tab);
    if (saleButton()) saleButton()->setVisible(tab == 1);
    showCountBox();
    showEmptyBag(_shownTab == 1 ? 1 : 2);
}

// The count covers the pieces on both tabs, since pieceCount does not look at the tab.
void EquipView::showCountBox() {
    const int64_t count = pieceCount();
    const int64_t limit = g_equipManager ? g_equipManager->getEquipMaxNum() : 0;
    // Red once the bag is full: at its limit, whatever that limit is.
    DrawerListView::showCountBox(texts::get(kTextCount, count, limit), "equipCount", 24, limit > 0 && count >= limit);
}

void EquipView::fillRow(platform::ui::Widget& holder, int index) {
    const int position = index + 1;
    if (_shownTab == 1) {
        auto piece = pieceAt(position);
        // Leaves the holder empty when the data has shrunk; onListClick skips such rows.
        if (!piece) return;
        auto cell = EquipCell::create(position);
        cell->setDelegate(weak_from_this());
        cell->setData(piece);
        // The unfolded position lives in _places and not in the cell, so a row made anew has to
        // get its task info back here.
        if (_places.tab(1).selected == position) cell->addTaskInfo(false);
        holder.addChild(cell);
    } else {
        if (index >= static_cast<int>(_fragments.size())) return;
        auto cell = platform::ui::create<EquipFragmentCell>(position);
        cell->setDelegate(weak_from_this());
        cell->setData(_fragments[static_cast<size_t>(index)]);
        holder.addChild(cell);
    }
}

// Works out the position by testing the point against each shown cell. The icon area is left out,
// so a tap there does not unfold the piece or start a fragment's obtain.
void EquipView::onListClick(platform::Vec2 point, platform::ui::Widget*) {
    if (!listView()) return;
    int position = 0;
    for (const auto& [index, holder] : listView()->shownRows()) {
        if (holder->getChildren().empty()) continue;
        // Relies on fillRow adding the cell as the holder's first child.
        const auto& cell = holder->getChildren().front();
        if (auto* piece = dynamic_cast<EquipCell*>(cell.get())) {
            if (piece->isTouchInRect(point) && !piece->isTouchInIconRect(point)) position = index + 1;
        } else if (auto* fragment = dynamic_cast<EquipFragmentCell*>(cell.get())) {
            if (fragment->isTouchInRect(point) && !fragment->isTouchInIconRect(point)) position = index + 1;
        }
    }
    if (position == 0) return;
    // A tap on a drawer button is the button's.
    if (isOnOpenDrawer(position, point)) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (_shownTab == 2) {
        if (auto* cell = dynamic_cast<EquipFragmentCell*>(cellAt(position).get())) cell->onObtain();
        return;
    }
    // The swallow layer gates the guide step alone; the drawer toggles either way.
    if (g_sceneManager && g_sceneManager->showTouchSwallowLayer() && g_guideManager) g_guideManager->nextStep();
    toggleDrawer(position);
}

void EquipView::receive(const Json& params) {
    updateRedPoint();
    const Json data = params.is_object() ? params : Json::object();
    _selState = data.value("selState", false);
    // Out-of-range tabs are pulled in: 0 becomes 1 and 5 becomes 2. Parameters that are no object
    // give tab 1.
    const int tab = std::clamp(static_cast<int>(JsonField::wholeOr(data, "selViewIndex", 1)), 1, 2);
    // Skips a second build when init has already shown the wanted tab.
    if (tab != _shownTab) setCurrentCheckBox(tab);
    // Back from the sale: the lists start at their top, no drawer open.
    if (_selState) return;
    restorePlaces(data, tab);
}

void EquipView::updateRedPoint() {
    if (auto point = redPoint()) point->setVisible(g_equipManager && g_equipManager->isEnoughFragment());
}

void EquipView::getEuqipByFragment(const std::shared_ptr<EquipFragment>& fragment) {
    if (!fragment || !g_svrManager) return;
    // The place is saved before the request so that getEquipsuccess can put the list back where
    // the player left it.
    saveFirstVisible();
    g_svrManager->s_httpRequest(
        "SummonEquip", whileAlive([this](const Json&, const std::string&) { getEquipsuccess(); }),
        Json{{"fragmentID", fragment->getID()}});
}

// Renews the data of the shown tab first and restores the place last, because the rows are filled
// from that data. On tab 1 the list is sorted again, as a new piece may stand anywhere in it.
// Without a saved first item the list starts at position 1.
void EquipView::getEquipsuccess() {
    const int tab = _shownTab == 0 ? 1 : _shownTab;
    _fragments = g_equipManager && tab == 2 ? g_equipManager->getFragmentList() : _fragments;
    if (tab == 1 && g_equipManager) sortPieces(g_equipManager->getEquipList());
    showEmptyBag(_shownTab == 1 ? 1 : 2);
    showCountBox();
    restore(_places.tab(tab).first.value_or(1), _places.tab(tab).offset);
    updateRedPoint();
}

// Writes the keys receive reads; a list that has shown no tab yet is recorded as tab 1.
Json EquipView::returnRecord() const {
    Json record{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _shownTab == 0 ? 1 : _shownTab}, {"selState", _selState}};
    writePlaces(record);
    return record;
}
