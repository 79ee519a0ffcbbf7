/*
 * Lists the player's relics in one tab, each row a HolyCell that can unfold its drawer.
 * showListByType sorts the manager's own list in place, and from then on a relic is known by its
 * position in it, counted from 1. A tap on a row toggles its drawer; a tap on its icon comes back
 * through setSelCellState. returnRecord writes the scroll position and the places, and receive
 * takes them up again.
 */
#include "app/views/holy/HolyView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/views/CityViewClass.h"
#include "app/views/EmptyBag.h"
#include "app/views/HostTabs.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

const bool registered = CityViewClass::addReceiving<HolyView>();

int64_t column(const Holy& holy, const char* name, int64_t fallback) {
    return holy.getBase() ? JsonField::wholeOr(*holy.getBase(), name, fallback) : fallback;
}

}  // namespace

HolyView::HolyView() : DrawerListView(HostTabs::labels("holyList", {texts::get(103015)})) { setName(VIEW); }

HolyView::~HolyView() = default;

void HolyView::init() {
    putBackground(kListBg);
    addSaleButton([this] { sellHolys(); });
    setCurrentCheckBox(1);
}

void HolyView::sortHolys(std::vector<std::shared_ptr<Holy>>& holys) {
    // Worn relics come first and experience relics last within each group; then lower quality
    // number, higher enhance, higher refine, lower config id. Of two unworn relics of quality 2,
    // the one at enhance 10 stands before the one at 5. The server id settles what is left, so the
    // order stays the same from one sort to the next.
    std::stable_sort(holys.begin(), holys.end(), [](const auto& a, const auto& b) {
        const bool wornA = a->getOwner() != 0, wornB = b->getOwner() != 0;
        if (wornA != wornB) return wornA;
        const int64_t expA = column(*a, "expItem", 0), expB = column(*b, "expItem", 0);
        if (expA != expB) return expA < expB;
        const int64_t qualityA = column(*a, "quality", 6), qualityB = column(*b, "quality", 6);
        if (qualityA != qualityB) return qualityA < qualityB;
        if (a->getEnhance() != b->getEnhance()) return a->getEnhance() > b->getEnhance();
        if (a->getRefine() != b->getRefine()) return a->getRefine() > b->getRefine();
        if (a->getConfigID() != b->getConfigID()) return a->getConfigID() < b->getConfigID();
        return a->getID() < b->getID();
    });
}

int HolyView::holyCount() const { return g_holyManager ? static_cast<int>(g_holyManager->getHolyList().size()) : 0; }

std::shared_ptr<Holy> HolyView::holyAt(int position) const {
    // Positions outside 1 to holyCount give null, so callers may pass a place that no longer
    // exists.
    if (!g_holyManager || position < 1 || position > holyCount()) return nullptr;
    return g_holyManager->getHolyList()[static_cast<size_t>(position - 1)];
}

int HolyView::rowCount() const { return holyCount(); }

std::optional<int64_t> HolyView::objectIDAt(int position) const {
    auto holy = holyAt(position);
    return holy ? std::optional<int64_t>(holy->getID()) : std::nullopt;
}

void HolyView::showListByType(int tab) {
    // Comes first, while `_index` and the rows are still those of the list being left.
    saveFirstVisible();
    _index = tab;
    _shownTab = tab;
    // Must precede buildList: fillRow finds its relic by position in this very list.
    if (g_holyManager) sortHolys(g_holyManager->getHolyList());
    buildList(tab);
    showCountBox();
    showEmptyBag(kEmptyKind);
}

void HolyView::showCountBox() {
    // Without a manager both numbers are 0, and the `limit > 0` test below keeps 0/0 from being
    // shown as full.
    const int64_t count = g_holyManager ? g_holyManager->getHolyNum() : 0;
    const int64_t limit = g_holyManager ? g_holyManager->getHolyMaxNum() : 0;
    // Red once the bag is full: at its limit, whatever that limit is.
    DrawerListView::showCountBox(texts::get(kTextCount) + std::to_string(count) + "/" + std::to_string(limit), "holyCount",
                                 22, limit > 0 && count >= limit);
}

void HolyView::fillRow(platform::ui::Widget& holder, int index) {
    // The list counts rows from 0, cells and places from 1.
    const int position = index + 1;
    auto holy = holyAt(position);
    if (!holy) return;
    auto cell = HolyCell::create(position);
    cell->setDelegate(weak_from_this());
    cell->setData(holy);
    // A row built again while it is the selected one gets its drawer back at once, without the
    // animation.
    if (_places.tab(1).selected == position) cell->addTaskInfo(false);
    holder.addChild(cell);
}

void HolyView::onListClick(platform::Vec2 point, platform::ui::Widget*) {
    // Position 0 means the tap met no cell.
    const int position = drawerCellAt(point);
    // A tap on a drawer button is the button's.
    if (position == 0 || isOnOpenDrawer(position, point)) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    toggleDrawer(position);
}

void HolyView::setSelCellState(int64_t serverID) {
    for (int p = 1; p <= holyCount(); ++p) {
        if (holyAt(p)->getID() != serverID) continue;
        // Notes the height of the cell on the screen for returnRecord. A relic whose row has no
        // cell at the moment leaves the earlier value as it was.
        if (auto cell = cellAt(p)) _scrollPos = cell->convertToWorldSpace(platform::Vec2(0, 0)).y;
        break;
    }
}

void HolyView::sellHolys() {
    if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "SellHolyView"}}, Json{{"posEffect", true}});
}

void HolyView::receive(const Json& params) {
    const Json data = params.is_object() ? params : Json::object();
    // The list has to be shown before the places are restored; if tab 1 is already up it isn't
    // built a second time.
    if (_shownTab != 1) setCurrentCheckBox(1);
    // The flag is always false here; a record that sets it restores nothing.
    if (data.value("selState", false)) return;
    // A record without a scroll position resets it to 0.
    _scrollPos = static_cast<float>(JsonField::numberOr(data, "scrollPos", 0));
    restorePlaces(data, 1);
}

Json HolyView::returnRecord() const {
    Json record{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", 1}, {"selState", false}, {"scrollPos", _scrollPos}};
    writePlaces(record);
    return record;
}

}  // namespace holy
