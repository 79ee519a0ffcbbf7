/*
 * Shows the battle pets, their fragments and the album as three tabs over one background. init()
 * builds the fixed parts and the sorted data before choosing tab 1, because drawing a tab reads
 * both. showListByType() throws the old list away and builds the new one: the first two tabs share
 * a list that asks rowCount() and fillRow() for its rows, while the album is filled with cards at
 * once. The unfolded row is remembered as a position counted from 1, whereas the list itself
 * counts from 0, so conversions happen at each border between them. A compose event sorts the data
 * again and redraws only where needed.
 */
#include "app/views/battlePet/BattlePetView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/CellDrawer.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/EmptyBag.h"
#include "app/views/HostTabs.h"
#include "app/views/battlePet/AlbumCell1.h"
#include "app/views/battlePet/AlbumCell2.h"
#include "app/views/battlePet/AlbumNode.h"
#include "app/views/battlePet/AlbumRules.h"
#include "app/views/battlePet/BattlePetCell.h"
#include "app/views/battlePet/BattlePetComposeResult.h"
#include "app/views/battlePet/BattlePetFragmentCell.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registers the screen during static initialisation; the flag exists only to run that call.
const bool registered = CityViewClass::addReceiving<BattlePetView>();

// Inside the frame, under the tabs and over the count box.
constexpr float kListBottom = 185, kListTop = 815;
constexpr float kAlbumBottom = 270;

// Extra screen height below the design area; subtracting it moves things down towards the real
// bottom edge.
float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

int64_t kindOf(const BattlePet& pet) { return BattlePetManager::kindOf(pet); }

// A fragment without a base row, or without a quality in it, counts as quality 6. Lower numbers
// sort first.
int64_t qualityOf(const BattlePetFragment& fragment) {
    return fragment.getBase() ? JsonField::wholeOr(*fragment.getBase(), "quality", 6) : 6;
}

}  // namespace

namespace {
// Three captions longer than the equipment list's two: wider tabs, further apart.
BaseListView::Options listOptions() {
    BaseListView::Options options;
    options.addSize = platform::Size(60, 0);
    // "Battle pets" in the chosen tab's size would run under the next tab.
    options.fontSizeSelected = 22;
    return options;
}
}  // namespace

BattlePetView::BattlePetView()
    : Screen(HostTabs::labels("battlePet", {texts::get(101068), texts::get(101069), texts::get(101318)}), listOptions()) {
    setName(VIEW);
}

BattlePetView::~BattlePetView() = default;

// Order matters: the count box, its label and the empty-bag notice must exist, and the data must
// be sorted, before the first tab is chosen, since showing a tab uses them all.
void BattlePetView::init() {
    CityScene::putBackground(kListBg);
    auto box = platform::Scale9Sprite::create(kCountBoxImage);
    box->setName("countBox");
    box->setContentSize(platform::Size(200, 63));
    box->setPosition(platform::Vec2(320, kListBottom - subHeight() - 36));
    _countLabel = platform::ui::Text::create(texts::get(kTextCountStart), "Arial", 24);
    _countLabel->setName("battlePetCount");
    _countLabel->enableOutline({0, 0, 0, 255}, 1);
    _countLabel->setPosition(platform::Vec2(100, 31.5f));
    box->addChild(_countLabel);
    addChild(box, kFrameZ + 1);
    _countBox = box;
    _emptyBag = platform::ui::create<EmptyBag>();
    // The lock gives null unless a shared_ptr already owns the screen, so this cannot move into
    // the constructor.
    _emptyBag->showOnPanel(weak_from_this().lock());
    _emptyBag->setVisible(false);
    if (auto tab2 = _group ? _group->getButtonByIndex(2) : nullptr) _redPoint = lazy::addRedPoint(tab2, {135, 20}, 5);
    buildDataSource();
    setCurrentCheckBox(1);
    updateRedPoint();
}

// Compares one criterion at a time and falls through only on a tie: an ally with power 900 comes
// before a pet with power 1500 that is neither ally nor in the formation. Full ties keep their
// earlier order.
void BattlePetView::sortPets(std::vector<std::shared_ptr<BattlePet>>& pets) {
    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) {
        const bool inA = a->getFormation() > 0, inB = b->getFormation() > 0;
        if (inA != inB) return inA;
        const bool allyA = a->getToPetID() > 0, allyB = b->getToPetID() > 0;
        if (allyA != allyB) return allyA;
        if (a->getPower() != b->getPower()) return a->getPower() > b->getPower();
        return kindOf(*a) < kindOf(*b);
    });
}

// The two yes/no criteria put true first; quality and id then ascend. With no manager the
// formation test is false on both sides, which keeps the comparison consistent.
void BattlePetView::sortFragments(std::vector<std::shared_ptr<BattlePetFragment>>& fragments) {
    std::stable_sort(fragments.begin(), fragments.end(), [](const auto& a, const auto& b) {
        const bool inA = g_battlePetManager && g_battlePetManager->isFragmentFormation(a->getID());
        const bool inB = g_battlePetManager && g_battlePetManager->isFragmentFormation(b->getID());
        if (inA != inB) return inA;
        const bool readyA = BattlePetManager::isComposable(*a), readyB = BattlePetManager::isComposable(*b);
        if (readyA != readyB) return readyA;
        if (qualityOf(*a) != qualityOf(*b)) return qualityOf(*a) < qualityOf(*b);
        return a->getID() < b->getID();
    });
}

// The pets are sorted inside the manager's own vector, while _fragments and _album are this
// screen's vectors. A change in the manager's fragment or album list therefore shows only after
// this runs again. Without a manager the earlier data stays.
void BattlePetView::buildDataSource() {
    if (!g_battlePetManager) return;
    sortPets(g_battlePetManager->getPetList());
    // The fragments tab shows the manager's list in the order sorted here.
    _fragments = g_battlePetManager->getFragmentList();
    sortFragments(_fragments);
    _album = g_battlePetManager->getAlbumList();
}

// Tab 1 counts the manager's live list, the others the vectors held here. Any tab number other
// than 1 or 2 gets the album's count.
int BattlePetView::rowCount() const {
    if (_shownTab == 1) return g_battlePetManager ? static_cast<int>(g_battlePetManager->getPetList().size()) : 0;
    if (_shownTab == 2) return static_cast<int>(_fragments.size());
    return static_cast<int>(_album.size());
}

// Rebuilds the tab from nothing, also when it is the one already shown. _shownTab has to be set
// first, because rowCount(), fillRow() and showEmptyBag() choose their data by it.
void BattlePetView::showListByType(int tab) {
    _index = tab;
    _shownTab = tab;
    if (_list) _list->removeFromParent();
    _list.reset();
    _rows.reset();
    if (_albumPanel) _albumPanel->removeFromParent();
    _albumPanel.reset();
    if (_countBox) _countBox->setVisible(tab == 1);
    const float sub = subHeight();
    if (tab == 3) {
        showAlbum();
    } else {
        // Only the bottom edge moves with the screen: for an extra height of 40 the list starts at
        // 145 and is 670 high, so its top stays at 815.
        const float bottom = kListBottom - sub, height = kListTop - kListBottom + sub;
        _rows = SourceListView::create(platform::Size(kItemWidth, height), kItemHeight);
        _rows->setName("listView");
        _rows->setPosition(platform::Vec2(0, bottom));
        _rows->setClippingEnabled(true);
        _rows->setSource({[this] { return rowCount(); },
                          [this](platform::ui::Widget& holder, int index, bool) { fillRow(holder, index); }});
        _rows->setClickListener(whileAlive([this](platform::Vec2 point, platform::ui::Widget*) { onListClick(point); }));
        addChild(_rows, kFrameZ + 1);
        // _open outlives a tab change, so a row left unfolded comes back unfolded. Its taller
        // height is set before the reload, and fillRow() adds the buttons; a position beyond the
        // current rows is left out.
        if (tab == 1 && _open && *_open <= rowCount()) _rows->setRowHeightAt(*_open - 1, kUnfoldedHeight);
        _rows->reloadData();
        _list = _rows;
    }
    // The list slides in from one width to the right, only the first time each tab is shown. The
    // array has four slots so that tabs 1 to 3 index it directly.
    if (_list && !_listShown[static_cast<size_t>(tab)]) {
        _listShown[static_cast<size_t>(tab)] = true;
        // The resting place is read before the shift, as it is where the move must end.
        const platform::Vec2 at = _list->getPosition();
        _list->setPositionX(at.x + kItemWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, at));
    }
    if (tab == 1 && _countLabel) _countLabel->setString(texts::caption(kTextOwned) + std::to_string(rowCount()));
    // Comes last because it may hide the count box that was made visible above.
    showEmptyBag();
}

// Sets _list but leaves _rows null, so cellAt() finds nothing and row taps are ignored while the
// album is up.
void BattlePetView::showAlbum() {
    auto list = platform::ui::ListView::create();
    list->setName("albumList");
    list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    list->setContentSize(platform::Size(kAlbumWidth, kAlbumHeight));
    // Centred across the width, (640 - 624) / 2 = 8 from the left. It drops by half the extra
    // height while the bonus panel drops by all of it: with 40 extra they sit at 250 and 85.
    list->setPosition(platform::Vec2((kItemWidth - kAlbumWidth) / 2, kAlbumBottom - subHeight() / 2));
    list->setClippingEnabled(true);
    for (const Json& entry : _album) {
        // The placeholder and the sets of fewer than three kinds take the two-kind card.
        const bool small = JsonField::wholeOr(entry, "ID", JsonField::wholeOr(entry, "id", 0)) < 0 ||
                           AlbumRules::kindsOf(entry).size() < 3;
        auto item = platform::ui::Layout::create();
        item->setContentSize(small ? platform::Size(400, 520) : platform::Size(570, 520));
        std::shared_ptr<platform::Node> card;
        if (small) {
            auto made = platform::ui::create<AlbumCell1>();
            made->setData(entry);
            card = made;
        } else {
            auto made = platform::ui::create<AlbumCell2>();
            made->setData(entry);
            card = made;
        }
        card->setName("albumCard");
        // The item is the fixed-width slot and the card is centred inside it, so a card's own
        // width does not change the spacing.
        card->setPosition((item->getContentSize().width - card->getContentSize().width) / 2, 0);
        item->addChild(card);
        list->pushBackCustomItem(item);
    }
    addChild(list, kFrameZ + 1);
    _list = list;
    auto panel = AlbumNode::create();
    panel->setName("albumNode");
    panel->setPosition(platform::Vec2((kItemWidth - kAlbumWidth) / 2, kListBottom - subHeight() - 60));
    addChild(panel, kFrameZ + 2);
    _albumPanel = panel;
}

// The album never shows the notice. On the pets tab the count box gives way to it, so there is no
// box saying zero.
void BattlePetView::showEmptyBag() {
    if (!_emptyBag) return;
    const bool empty = _shownTab != 3 && rowCount() == 0;
    _emptyBag->setVisible(empty);
    if (!empty) return;
    _emptyBag->setType(_shownTab == 1 ? 4 : 5);
    if (_shownTab == 1 && _countBox) _countBox->setVisible(false);
}

// Clearing first keeps a refilled holder from carrying two cells, and lets cellAt() take the first
// child as the cell. An index past the data leaves the holder empty, which the callers treat as no
// cell.
void BattlePetView::fillRow(platform::ui::Widget& holder, int index) {
    holder.removeAllChildren();
    const int position = index + 1;
    if (_shownTab == 1) {
        if (!g_battlePetManager || index >= rowCount()) return;
        auto cell = BattlePetCell::create(position);
        cell->setData(g_battlePetManager->getPetList()[static_cast<size_t>(index)]);
        // A cell is new each time its row is filled, so the open state has to be restored from
        // _open. An empty _open equals no position.
        if (_open == position) cell->addTaskInfo(false);
        holder.addChild(cell);
    } else if (_shownTab == 2) {
        if (index >= static_cast<int>(_fragments.size())) return;
        auto cell = platform::ui::create<BattlePetFragmentCell>(position);
        cell->setData(_fragments[static_cast<size_t>(index)]);
        holder.addChild(cell);
    }
}

// Takes a position from 1 and asks the list for the row one lower. Callers must expect null, for
// example for a row scrolled out of view.
platform::NodePtr BattlePetView::cellAt(int position) const {
    auto holder = _rows ? _rows->rowAt(position - 1) : nullptr;
    if (!holder || holder->getChildren().empty()) return nullptr;
    return holder->getChildren().front();
}

// Looks for the shown cell under the point, leaving out its icon area, then toggles that row.
// Position 0 means no cell was hit. With row 2 open, a tap on row 5 folds 2 and unfolds 5; a
// second tap on 5 only folds it.
void BattlePetView::onListClick(platform::Vec2 point) {
    if (!_rows || _shownTab != 1) return;
    int position = 0;
    for (const auto& [index, holder] : _rows->shownRows()) {
        if (holder->getChildren().empty()) continue;
        if (auto* cell = dynamic_cast<BattlePetCell*>(holder->getChildren().front().get()))
            if (cell->isTouchInRect(point) && !cell->isTouchInIconRect(point)) position = index + 1;
    }
    if (position == 0) return;
    // A tap on an open row's growth buttons is the button's.
    if (auto* cell = dynamic_cast<BattlePetCell*>(cellAt(position).get()); cell && cell->isOpenTaskInfo())
        if (cell->convertToNodeSpace(point).y < CellDrawer::kInfoHeight) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (_open == position) {
        fold();
        return;
    }
    fold();
    unfold(position);
}

// The position is copied before _open is cleared, because the cell and the height still need it.
// The height is restored even if the cell is out of view, and skipped if the list has become too
// short for that row.
void BattlePetView::fold() {
    if (!_open) return;
    const int position = *_open;
    _open.reset();
    if (auto* cell = dynamic_cast<BattlePetCell*>(cellAt(position).get())) cell->removeTaskInfo();
    if (_rows && position <= rowCount()) _rows->setRowHeightAt(position - 1, kItemHeight);
}

// Does not close another open row, so call fold() first to keep a single one open. _open is
// recorded even without a cell in view: fillRow() adds the buttons when the row is drawn. The row
// grows from 176 to 306.
void BattlePetView::unfold(int position) {
    if (position < 1 || position > rowCount()) return;
    _open = position;
    if (auto* cell = dynamic_cast<BattlePetCell*>(cellAt(position).get())) cell->addTaskInfo();
    if (_rows) _rows->setRowHeightAt(position - 1, kUnfoldedHeight);
}

// The weak handle makes this harmless once the tab button's point has gone; without a manager the
// point is hidden.
void BattlePetView::updateRedPoint() {
    if (auto point = _redPoint.lock()) point->setVisible(g_battlePetManager && g_battlePetManager->isComposeAvaliable());
}

// Missing fields fall back to fragment 0 and a count of 1, but the event itself must be a JSON
// object, as value() throws on other types. The data is rebuilt before the fragment is looked up
// and the list redrawn, so a kind that ran out is judged and shown by the new state.
void BattlePetView::onSummoned(const Json& event) {
    const Json& data = event.value("data", Json::object());
    const int64_t fragmentID = JsonField::wholeOr(data, "fragmentID", 0);
    const int64_t number = JsonField::wholeOr(data, "num", 1);
    buildDataSource();
    updateRedPoint();
    auto fragment = g_battlePetManager ? g_battlePetManager->getBattlePetFragment(fragmentID) : nullptr;
    // Redrawing only when the kind is used up leaves the list and its scroll position alone while
    // fragments remain.
    if (_shownTab == 2 && (!fragment || fragment->getCount() <= 0)) showListByType(2);
    if (g_tipManager) g_tipManager->addChild(std::make_shared<BattlePetComposeResult>(fragmentID, number));
}

// Subscribes on entering, so events that arrive before the screen is on stage are not handled
// here. whileAlive guards the captured pointer.
void BattlePetView::onEnter() {
    Screen::onEnter();
    if (g_gameContext)
        keep(g_gameContext->addEvt("BattlePetsummon", whileAlive([this](Json& event) { onSummoned(event); })));
}
