/*
 * Runs a tabbed list whose cells can unfold a drawer, and remembers for each tab where the player
 * was. `_places` holds the scroll place of a tab and the open drawer, which exists on tab 1 only;
 * `buildList`, `fold`, `unfold` and `restore` keep row heights in step with it. Positions here
 * count from 1, while the rows of `_list` count from 0, so calls into the list subtract one. On
 * leaving, the place is saved and the subclass's record is handed to the managers, and
 * `restorePlaces` reads such a record back.
 */
#include "app/views/DrawerListView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/DrawerCell.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/EmptyBag.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

// Inside the frame, under the tabs and over the count box.
constexpr float kListBottom = 185, kListTop = 815;
const platform::Color4B kFullColour(226, 48, 24, 255);
const platform::Color4B kCountColour(255, 255, 255, 255);

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

}  // namespace

DrawerListView::DrawerListView(const std::vector<std::string>& labels) : Screen(labels) {}

DrawerListView::~DrawerListView() = default;

void DrawerListView::putBackground(const char* image) {
    CityScene::putBackground(image);
}

void DrawerListView::addSaleButton(std::function<void()> onPress) {
    _saleButton = platform::ui::Button::create(kSaleImage);
    _saleButton->setName("btnSale");
    _saleButton->setPosition(platform::Vec2(585, 852));
    _saleButton->setPressedActionEnabled(true);
    _saleButton->setZoomScale(0.1f);
    _saleButton->addClickEventListener(whileAlive([press = std::move(onPress)](platform::ui::Widget*) { press(); }));
    addChild(_saleButton, kTabZ);
}

void DrawerListView::addTabRedPoint(int tab) {
    if (auto button = _group ? _group->getButtonByIndex(tab) : nullptr) _redPoint = lazy::addRedPoint(button, {135, 20}, 5);
}

// Cells of another kind have no drawer and are passed over.
void DrawerListView::setDrawer(platform::Node& cell, bool open) {
    if (auto* drawer = dynamic_cast<DrawerCell*>(&cell)) {
        if (open)
            drawer->addTaskInfo();
        else
            drawer->removeTaskInfo();
    }
}

// Gives the position of the cell under the point, or 0 for none. A touch on the icon does not
// count, which leaves the icon free for an action of its own.
int DrawerListView::drawerCellAt(platform::Vec2 point) const {
    if (!_list) return 0;
    int position = 0;
    for (const auto& [index, holder] : _list->shownRows()) {
        if (holder->getChildren().empty()) continue;
        if (auto* cell = dynamic_cast<DrawerCell*>(holder->getChildren().front().get()))
            if (cell->isTouchInRect(point) && !cell->isTouchInIconRect(point)) position = index + 1;
    }
    return position;
}

// The drawer is the lowest part of an open cell, so a point is on it when its height within the
// cell is under `kInfoHeight`.
bool DrawerListView::isOnOpenDrawer(int position, platform::Vec2 point) const {
    auto* cell = dynamic_cast<DrawerCell*>(cellAt(position).get());
    return cell && cell->isOpenTaskInfo() && cell->convertToNodeSpace(point).y < DrawerCell::kInfoHeight;
}

void DrawerListView::toggleDrawer(int position) {
    // Read before `fold`, which clears the selection; otherwise a tap on the open cell would open
    // it again. Folding first also keeps at most one drawer open.
    const bool wasOpen = _places.tab(1).selected == position;
    fold();
    if (!wasOpen) unfold(position);
}

void DrawerListView::buildList(int tab) {
    if (_list) _list->removeFromParent();
    const float sub = subHeight();
    // The top edge stays at 815 while the bottom follows the screen: an extra height of 100 gives
    // bottom 85 and height 730.
    const float bottom = kListBottom - sub, height = kListTop - kListBottom + sub;
    _list = SourceListView::create(platform::Size(kItemWidth, height), kItemHeight);
    _list->setName("listView");
    _list->setPosition(platform::Vec2(0, bottom));
    _list->setClippingEnabled(true);
    _list->setSource({[this] { return rowCount(); },
                      [this](platform::ui::Widget& holder, int index, bool) {
                          // A reused item is emptied before its new cell goes in.
                          holder.removeAllChildren();
                          fillRow(holder, index);
                      }});
    _list->setClickListener(whileAlive([this](platform::Vec2 point, platform::ui::Widget* sender) {
        onListClick(point, sender);
    }));
    // Inside the frame, over its plate.
    addChild(_list, kFrameZ + 1);
    // The open row gets its height before `reloadData`, so the rows are laid out with it. An open
    // position past the end of the list is skipped.
    if (const auto& open = _places.tab(1).selected; tab == 1 && open && *open <= rowCount())
        _list->setRowHeightAt(*open - 1, kUnfoldedHeight);
    _list->reloadData();
    // The slide plays once per tab; the range check covers tabs that have no entry in
    // `_listShown`.
    if (tab >= 0 && tab < static_cast<int>(_listShown.size()) && !_listShown[tab]) {
        _listShown[tab] = true;
        _list->slideIn(kItemWidth, kEntrySeconds);
    }
    if (const auto& place = _places.tab(tab); place.first) _list->jumpToRow(std::max(1, *place.first) - 1, place.offset);
    // Registered here only while the view is on stage; a list built earlier is registered by
    // `onEnter`.
    if (const char* key = guideListKey(); key && g_guideManager && isRunning()) g_guideManager->register_(key, _list);
}

void DrawerListView::showCountBox(const std::string& text, const char* name, int fontSize, bool full) {
    // The old box goes first, so that a call on another tab removes it and shows none.
    if (_countBox) _countBox->removeFromParent();
    _countBox.reset();
    _countLabel.reset();
    if (_shownTab != 1) return;
    auto box = platform::Scale9Sprite::create(kCountBoxImage);
    box->setContentSize(platform::Size(200, 63));
    box->setPosition(platform::Vec2(320, kListBottom - subHeight() - 36));
    _countLabel = platform::ui::Text::create(text, "Arial", static_cast<float>(fontSize));
    _countLabel->setName(name);
    _countLabel->setTextColor(full ? kFullColour : kCountColour);
    _countLabel->enableOutline({0, 0, 0, 255}, 1);
    _countLabel->setPosition(platform::Vec2(100, 31.5f));
    box->addChild(_countLabel);
    addChild(box, kFrameZ + 1);
    _countBox = box;
}

// The notice is made the first time the list is found empty, and from then on only shown, hidden
// or given another kind.
void DrawerListView::showEmptyBag(int kind) {
    if (rowCount() > 0) {
        if (_emptyBag) _emptyBag->setVisible(false);
        return;
    }
    if (!_emptyBag) {
        _emptyBag = platform::ui::create<EmptyBag>();
        _emptyBag->showOnPanel(weak_from_this().lock());
    }
    _emptyBag->setType(kind);
    _emptyBag->setVisible(true);
}

// Null when the list has no item for that row at the moment or the item is empty, so callers must
// check before touching the cell.
platform::NodePtr DrawerListView::cellAt(int position) const {
    auto holder = _list ? _list->rowAt(position - 1) : nullptr;
    if (!holder || holder->getChildren().empty()) return nullptr;
    return holder->getChildren().front();
}

std::pair<int, float> DrawerListView::firstVisible() const {
    if (!_list) return {1, 0};
    auto [row, offset] = _list->firstVisibleRow();
    return {row + 1, offset};
}

void DrawerListView::saveFirstVisible() {
    // Tab 0 stands for no tab shown yet, which has no place to save.
    if (!_list || _shownTab == 0) return;
    auto [first, offset] = firstVisible();
    _places.tab(_shownTab).first = first;
    _places.tab(_shownTab).offset = offset;
}

void DrawerListView::fold() {
    if (!_places.tab(1).selected) return;
    // Copied out before `_places.fold` changes the record, as the position is still needed to
    // close the cell and shrink its row.
    const int position = *_places.tab(1).selected;
    _places.fold(1);
    if (auto cell = cellAt(position)) setDrawer(*cell, false);
    // The row height is reset even when no cell exists for it, since a row scrolled out of sight
    // would otherwise keep the drawer's gap.
    if (_list && position <= rowCount()) _list->setRowHeightAt(position - 1, kItemHeight);
}

void DrawerListView::unfold(int position) {
    const auto id = objectIDAt(position);
    if (position < 1 || !id) return;
    _places.tab(1).selected = position;
    // The object's id is kept beside the position, so that the drawer can be found again when the
    // order of the list has changed.
    _places.tab(1).selectedID = *id;
    if (auto cell = cellAt(position)) setDrawer(*cell, true);
    if (_list) _list->setRowHeightAt(position - 1, kUnfoldedHeight);
}

bool DrawerListView::restorePlaces(const Json& record, int tab) {
    if (_places.read(record)) {
        // On tab 1 the open drawer is followed by id: the lambda gives the position where the
        // object stands now, or nothing when it has gone. Other tabs use the saved first item as
        // it is.
        const int first = tab == 1 ? _places.follow(1, [this](int64_t id) -> std::optional<int> {
            for (int p = 1; p <= rowCount(); ++p)
                if (objectIDAt(p) == id) return p;
            return std::nullopt;
        })
                                   : _places.tab(tab).first.value_or(0);
        restore(first, _places.tab(tab).offset);
        return true;
    }
    if (const auto open = _places.tab(1).selected; tab == 1 && open) {
        // A drawer without a place to scroll to: it opens where the list stands.
        _places.fold(1);
        // Opened through `unfold`, which looks up the id for the position and ignores a position
        // without an object.
        unfold(*open);
    }
    return false;
}

void DrawerListView::restore(int first, float offset) {
    if (!_list) return;
    const int count = rowCount();
    // A place past the end of a list that has since become shorter shows its last item.
    first = std::clamp(first, 1, std::max(1, count));
    // The offset belonged to an item that is gone: with place 12 saved and 8 items left, item 8 is
    // shown from offset 0. The upper bound of the clamp is at least 1, because `std::clamp` needs
    // its limits in order for an empty list too.
    if (count > 0 && first == count && _places.tab(_shownTab).first.value_or(0) > count) offset = 0;
    // Each row is set, not just the open one, so that a row opened earlier falls back to its
    // closed height. Heights come before the reload, and the reload before the jump that depends
    // on them.
    if (_shownTab == 1)
        for (int p = 1; p <= count; ++p)
            _list->setRowHeightAt(p - 1, _places.tab(1).selected == p ? kUnfoldedHeight : kItemHeight);
    _list->reloadData();
    _list->jumpToRow(first - 1, offset);
}

void DrawerListView::writePlaces(Json& record) const {
    // Without a list or a shown tab there is no current place, so nothing is passed for it.
    _places.write(record, _shownTab, _list && _shownTab != 0 ? std::optional<std::pair<int, float>>(firstVisible()) : std::nullopt);
}

void DrawerListView::onEnter() {
    BaseListView::onEnter();
    if (const char* key = guideListKey(); key && g_guideManager && _list) g_guideManager->register_(key, _list);
}

void DrawerListView::onExit() {
    // Saved before `returnRecord`, so that a record built from `_places` carries the place the
    // player is leaving.
    saveFirstVisible();
    const Json record = returnRecord();
    if (g_sceneManager) g_sceneManager->recordLastLayerInfo(record);
    // The same record goes to the obtain manager when it is tracking this system; id 0 means the
    // view has no system and never matches.
    if (g_obtainManager && systemID() != 0 && g_obtainManager->getObtainViewID() == systemID())
        g_obtainManager->setObtainViewInfo(record);
    if (const char* key = guideListKey(); key && g_guideManager) g_guideManager->unregister(key);
    Screen::onExit();
}
