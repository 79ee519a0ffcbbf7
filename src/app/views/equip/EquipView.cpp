#include "app/views/equip/EquipView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/EmptyBag.h"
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
#include "managers/SystemFuncsManager.h"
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

const bool registered = [] {
    CityScene::registerView(EquipView::FOLDER, EquipView::VIEW,
                            {[] { return EquipView::create(); },
                             [](platform::Node& view, const Json& data) {
                                 if (auto* list = dynamic_cast<EquipView*>(&view)) list->receive(data);
                             }});
    return true;
}();

// Inside the frame, under the tabs and over the count box.
constexpr float kListBottom = 185, kListTop = 815;
const platform::Color4B kFullColour(226, 48, 24, 255);
const platform::Color4B kCountColour(255, 255, 255, 255);

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

std::vector<std::string> tabLabels() {
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("equipList")) return *names;
    return {texts::get(102102), texts::get(102103)};
}

int64_t qualityOf(const Equip& piece) {
    return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "quality", 6) : 6;
}

}  // namespace

std::shared_ptr<EquipView> EquipView::create() {
    auto view = std::make_shared<EquipView>(tabLabels());
    view->init();
    return view;
}

EquipView::EquipView(const std::vector<std::string>& labels) : ScopedNode(labels) { setName(VIEW); }

EquipView::~EquipView() = default;

void EquipView::init() {
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer()) {
            auto picture = platform::Sprite::create(kListBg);
            picture->setAnchorPoint(platform::Vec2(0, 0));
            bg->addChild(picture);
        }
    _saleButton = platform::ui::Button::create(kSaleImage);
    _saleButton->setName("btnSale");
    _saleButton->setPosition(platform::Vec2(585, 852));
    _saleButton->setPressedActionEnabled(true);
    _saleButton->setZoomScale(0.1f);
    _saleButton->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
        _selState = true;
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "SellEquipView"}});
    }));
    addChild(_saleButton, kTabZ);
    if (auto tab2 = _group ? _group->getButtonByIndex(2) : nullptr) _redPoint = lazy::addRedPoint(tab2, {135, 20}, 5);
    setCurrentCheckBox(1);
}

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

std::shared_ptr<Equip> EquipView::pieceAt(int position) const {
    if (!g_equipManager || position < 1 || position > pieceCount()) return nullptr;
    return g_equipManager->getEquipList()[static_cast<size_t>(position - 1)];
}

int EquipView::rowCount() const { return _shownTab == 1 ? pieceCount() : static_cast<int>(_fragments.size()); }

void EquipView::showListByType(int tab) {
    saveFirstVisible();
    _index = tab;
    _shownTab = tab;
    _fragments.clear();
    if (tab == 1 && g_equipManager) sortPieces(g_equipManager->getEquipList());
    if (tab == 2 && g_equipManager) _fragments = g_equipManager->getFragmentList();
    if (_list) _list->removeFromParent();
    const float sub = subHeight();
    const float bottom = kListBottom - sub, height = kListTop - kListBottom + sub;
    _list = SourceListView::create(platform::Size(kItemWidth, height), kItemHeight);
    _list->setName("listView");
    _list->setPosition(platform::Vec2(0, bottom));
    _list->setClippingEnabled(true);
    _list->setSource({[this] { return rowCount(); },
                      [this](platform::ui::Widget& holder, int index, bool reused) { fillRow(holder, index, reused); }});
    _list->setClickListener(whileAlive([this](platform::Vec2 point, platform::ui::Widget* sender) {
        onListClick(point, sender);
    }));
    addChild(_list, kFrameZ + 1);
    if (const auto& open = _places.tab(1).selected; tab == 1 && open && *open <= pieceCount())
        _list->setRowHeightAt(*open - 1, kUnfoldedHeight);
    _list->reloadData();
    if (!_listShown[tab]) {
        _listShown[tab] = true;
        _list->setPositionX(kItemWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, platform::Vec2(0, bottom)));
    }
    if (_saleButton) _saleButton->setVisible(tab == 1);
    showCountBox();
    showEmptyBag();
    if (const auto& place = _places.tab(tab); place.first) _list->jumpToRow(std::max(1, *place.first) - 1, place.offset);
    if (g_guideManager && isRunning()) g_guideManager->register_(kGuideList, _list);
}

void EquipView::showCountBox() {
    if (_countBox) _countBox->removeFromParent();
    _countBox.reset();
    _countLabel.reset();
    if (_shownTab != 1) return;
    auto box = platform::Scale9Sprite::create(kCountBoxImage);
    box->setContentSize(platform::Size(200, 63));
    box->setPosition(platform::Vec2(320, kListBottom - subHeight() - 36));
    const int64_t count = pieceCount();
    const int64_t limit = g_equipManager ? g_equipManager->getEquipMaxNum() : 0;
    _countLabel = platform::ui::Text::create(texts::get(kTextCount, count, limit), "Arial", 24);
    _countLabel->setName("equipCount");
    // Red once the bag is full: at its limit, whatever that limit is.
    _countLabel->setTextColor(limit > 0 && count >= limit ? kFullColour : kCountColour);
    _countLabel->enableOutline({0, 0, 0, 255}, 1);
    _countLabel->setPosition(platform::Vec2(100, 31.5f));
    box->addChild(_countLabel);
    addChild(box, kFrameZ + 1);
    _countBox = box;
}

void EquipView::showEmptyBag() {
    if (rowCount() > 0) {
        if (_emptyBag) _emptyBag->setVisible(false);
        return;
    }
    if (!_emptyBag) {
        _emptyBag = EmptyBag::create();
        _emptyBag->showOnPanel(weak_from_this().lock());
    }
    _emptyBag->setType(_shownTab == 1 ? 1 : 2);
    _emptyBag->setVisible(true);
}

void EquipView::fillRow(platform::ui::Widget& holder, int index, bool) {
    holder.removeAllChildren();
    const int position = index + 1;
    if (_shownTab == 1) {
        auto piece = pieceAt(position);
        if (!piece) return;
        auto cell = EquipCell::create(position);
        cell->setDelegate(weak_from_this());
        cell->setData(piece);
        if (_places.tab(1).selected == position) cell->addTaskInfo(false);
        holder.addChild(cell);
    } else {
        if (index >= static_cast<int>(_fragments.size())) return;
        auto cell = EquipFragmentCell::create(position);
        cell->setDelegate(weak_from_this());
        cell->setData(_fragments[static_cast<size_t>(index)]);
        holder.addChild(cell);
    }
}

platform::NodePtr EquipView::cellAt(int position) const {
    auto holder = _list ? _list->rowAt(position - 1) : nullptr;
    if (!holder || holder->getChildren().empty()) return nullptr;
    return holder->getChildren().front();
}

std::pair<int, float> EquipView::firstVisible() const {
    if (!_list) return {1, 0};
    auto [row, offset] = _list->firstVisibleRow();
    return {row + 1, offset};
}

void EquipView::saveFirstVisible() {
    if (!_list || _shownTab == 0) return;
    auto [first, offset] = firstVisible();
    _places.tab(_shownTab).first = first;
    _places.tab(_shownTab).offset = offset;
}

void EquipView::onListClick(platform::Vec2 point, platform::ui::Widget*) {
    if (!_list) return;
    int position = 0;
    for (const auto& [index, holder] : _list->shownRows()) {
        if (holder->getChildren().empty()) continue;
        const auto& cell = holder->getChildren().front();
        if (auto* piece = dynamic_cast<EquipCell*>(cell.get())) {
            if (piece->isTouchInRect(point) && !piece->isTouchInIconRect(point)) position = index + 1;
        } else if (auto* fragment = dynamic_cast<EquipFragmentCell*>(cell.get())) {
            if (fragment->isTouchInRect(point) && !fragment->isTouchInIconRect(point)) position = index + 1;
        }
    }
    if (position == 0) return;
    // A tap on a drawer button is the button's.
    if (auto* piece = dynamic_cast<EquipCell*>(cellAt(position).get()); piece && piece->isOpenTaskInfo()) {
        const platform::Vec2 local = piece->convertToNodeSpace(point);
        if (local.y < EquipCell::kInfoHeight) return;
    }
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (_shownTab == 2) {
        if (auto* cell = dynamic_cast<EquipFragmentCell*>(cellAt(position).get())) cell->onObtain();
        return;
    }
    if (g_sceneManager && g_sceneManager->showTouchSwallowLayer() && g_guideManager) g_guideManager->nextStep();
    if (_places.tab(1).selected == position) {
        fold();
        return;
    }
    fold();
    unfold(position);
}

void EquipView::fold() {
    if (!_places.tab(1).selected) return;
    const int position = *_places.tab(1).selected;
    _places.fold(1);
    if (auto* cell = dynamic_cast<EquipCell*>(cellAt(position).get())) cell->removeTaskInfo();
    if (_list && position <= pieceCount()) _list->setRowHeightAt(position - 1, kItemHeight);
}

void EquipView::unfold(int position) {
    auto piece = pieceAt(position);
    if (!piece) return;
    _places.tab(1).selected = position;
    _places.tab(1).selectedID = piece->getID();
    if (auto* cell = dynamic_cast<EquipCell*>(cellAt(position).get())) cell->addTaskInfo();
    if (_list) _list->setRowHeightAt(position - 1, kUnfoldedHeight);
}

void EquipView::receive(const Json& params) {
    updateRedPoint();
    const Json data = params.is_object() ? params : Json::object();
    _selState = data.value("selState", false);
    const int tab = std::clamp(static_cast<int>(JsonField::wholeOr(data, "selViewIndex", 1)), 1, 2);
    if (tab != _shownTab) setCurrentCheckBox(tab);
    // Back from the sale: the lists start at their top, no drawer open.
    if (_selState) return;

    if (_places.read(data)) {
        const int first = tab == 1 ? _places.follow(1, [this](int64_t id) -> std::optional<int> {
            for (int p = 1; p <= pieceCount(); ++p)
                if (pieceAt(p)->getID() == id) return p;
            return std::nullopt;
        })
                                   : _places.tab(tab).first.value_or(0);
        restore(first, _places.tab(tab).offset);
    } else if (const auto open = _places.tab(1).selected; tab == 1 && open) {
        // A drawer without a place to scroll to: it opens where the list stands.
        _places.fold(1);
        unfold(*open);
    }
}

void EquipView::restore(int first, float offset) {
    if (!_list) return;
    const int count = rowCount();
    first = std::clamp(first, 1, std::max(1, count));
    if (_shownTab == 1)
        for (int p = 1; p <= count; ++p)
            _list->setRowHeightAt(p - 1, _places.tab(1).selected == p ? kUnfoldedHeight : kItemHeight);
    _list->reloadData();
    _list->jumpToRow(first - 1, offset);
}

void EquipView::updateRedPoint() {
    if (auto point = _redPoint.lock()) point->setVisible(g_equipManager && g_equipManager->isEnoughFragment());
}

void EquipView::getEuqipByFragment(const std::shared_ptr<EquipFragment>& fragment) {
    if (!fragment || !g_svrManager) return;
    saveFirstVisible();
    g_svrManager->s_httpRequest(
        "SummonEquip", whileAlive([this](const Json&, const std::string&) { getEquipsuccess(); }),
        Json{{"fragmentID", fragment->getID()}});
}

void EquipView::getEquipsuccess() {
    const int tab = _shownTab == 0 ? 1 : _shownTab;
    _fragments = g_equipManager && tab == 2 ? g_equipManager->getFragmentList() : _fragments;
    if (tab == 1 && g_equipManager) sortPieces(g_equipManager->getEquipList());
    showEmptyBag();
    showCountBox();
    restore(_places.tab(tab).first.value_or(1), _places.tab(tab).offset);
    updateRedPoint();
}

Json EquipView::returnRecord() const {
    Json record{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _shownTab == 0 ? 1 : _shownTab}, {"selState", _selState}};
    _places.write(record, _shownTab, _list && _shownTab != 0 ? std::optional<std::pair<int, float>>(firstVisible()) : std::nullopt);
    return record;
}

void EquipView::onEnter() {
    BaseListView::onEnter();
    if (g_guideManager && _list) g_guideManager->register_(kGuideList, _list);
}

void EquipView::onExit() {
    saveFirstVisible();
    const Json record = returnRecord();
    if (g_sceneManager) g_sceneManager->recordLastLayerInfo(record);
    if (g_obtainManager && g_obtainManager->getObtainViewID() == kSystem) g_obtainManager->setObtainViewInfo(record);
    if (g_guideManager) g_guideManager->unregister(kGuideList);
    ScopedNode::onExit();
}
