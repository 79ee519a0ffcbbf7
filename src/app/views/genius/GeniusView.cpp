#include "app/views/genius/GeniusView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/layer/DrawResult.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/genius/GeniusCell.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/ObtainManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "launcher/LauncherConfig.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    CityScene::registerView(GeniusView::FOLDER, GeniusView::VIEW,
                            {[] { return GeniusView::create(); },
                             [](platform::Node& view, const Json& data) {
                                 if (auto* list = dynamic_cast<GeniusView*>(&view)) list->receive(data);
                             }});
    return true;
}();

constexpr float kListBottom = 185, kListTop = 815;
const platform::Color4B kFullColour(226, 48, 24, 255);
const platform::Color4B kCountColour(255, 255, 255, 255);

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

std::vector<std::string> tabLabels() {
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("petList")) return *names;
    return {texts::get(101067), texts::get(101309)};
}

bool isCellButton(const platform::ui::Widget* sender) {
    if (!sender) return false;
    const std::string& name = sender->getName();
    return name == "Button_iconBg" || name == "btn_right" || name == "btn_get" ||
           (name.size() == 4 && name.rfind("btn", 0) == 0 && name[3] >= '1' && name[3] <= '5');
}

}  // namespace

std::shared_ptr<GeniusView> GeniusView::create() {
    auto view = std::make_shared<GeniusView>(tabLabels());
    view->init();
    return view;
}

GeniusView::GeniusView(const std::vector<std::string>& labels) : ScopedNode(labels) { setName(VIEW); }

GeniusView::~GeniusView() = default;

void GeniusView::init() {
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
    _saleButton->addClickEventListener(whileAlive([](platform::ui::Widget*) {
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "SellHeroView"}});
    }));
    addChild(_saleButton, kTabZ);
    if (auto tab2 = _group ? _group->getButtonByIndex(2) : nullptr) _redPoint = lazy::addRedPoint(tab2, {135, 20}, 5);
    setCurrentCheckBox(1);
}

void GeniusView::showListByType(int tab) {
    saveFirstVisible();
    _index = tab;
    _shownTab = tab;
    _pets.clear();
    _stones.clear();
    if (tab == 1 && g_petManager) {
        _pets = g_petManager->getTeamPetList();
        for (auto& pet : g_petManager->getSortUnFormationPetList()) _pets.push_back(std::move(pet));
    } else if (g_petManager) {
        _stones = g_petManager->getSpiriteList();
    }
    if (_list) _list->removeFromParent();
    const float sub = subHeight();
    const float bottom = kListBottom - sub, height = kListTop - kListBottom + sub;
    _list = SourceListView::create(platform::Size(kItemWidth, height), kItemHeight);
    _list->setName("listView");
    _list->setPosition(platform::Vec2(0, bottom));
    _list->setClippingEnabled(true);
    _list->setSource({[this, tab] { return static_cast<int>(tab == 1 ? _pets.size() : _stones.size()); },
                      [this](platform::ui::Widget& holder, int index, bool reused) { fillRow(holder, index, reused); }});
    _list->setClickListener(whileAlive([this](platform::Vec2 point, platform::ui::Widget* sender) {
        onListClick(point, sender);
    }));
    // Inside the frame, over its plate.
    addChild(_list, kFrameZ + 1);
    if (const auto& open = _places.tab(1).selected; tab == 1 && open && *open <= static_cast<int>(_pets.size()))
        _list->setRowHeightAt(*open - 1, kUnfoldedHeight);
    _list->reloadData();
    if (!listEffect[tab]) {
        listEffect[tab] = true;
        _list->setPositionX(kItemWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, platform::Vec2(0, bottom)));
    }
    if (_saleButton) _saleButton->setVisible(tab == 1);
    showCountBox();
    if (const auto& place = _places.tab(tab); place.first) _list->jumpToRow(std::max(1, *place.first) - 1, place.offset);
    if (g_guideManager && isRunning()) g_guideManager->register_(kGuideList, _list);
}

void GeniusView::showCountBox() {
    if (_countBox) _countBox->removeFromParent();
    _countBox.reset();
    _countLabel.reset();
    if (_shownTab != 1) return;
    auto box = platform::Scale9Sprite::create(kCountBoxImage);
    box->setContentSize(platform::Size(200, 63));
    box->setPosition(platform::Vec2(320, kListBottom - subHeight() - 36));
    const int64_t count = g_petManager ? g_petManager->getPetsNum() : 0;
    const int64_t limit = g_petManager ? g_petManager->getPetsMaxNum() : 0;
    _countLabel = platform::ui::Text::create(
        texts::get(kTextCount) + std::to_string(count) + "/" + std::to_string(limit), "Arial", 22);
    _countLabel->setName("petCount");
    _countLabel->setTextColor(count >= limit ? kFullColour : kCountColour);
    _countLabel->enableOutline({0, 0, 0, 255}, 1);
    _countLabel->setPosition(platform::Vec2(100, 31.5f));
    box->addChild(_countLabel);
    addChild(box, kFrameZ + 1);
    _countBox = box;
}

void GeniusView::fillRow(platform::ui::Widget& holder, int index, bool) {
    // A reused item is emptied before its new cell goes in.
    holder.removeAllChildren();
    const int position = index + 1;
    if (_shownTab == 1) {
        if (index >= static_cast<int>(_pets.size())) return;
        auto cell = GeniusCell::create(position);
        cell->setDelegate(weak_from_this());
        cell->setData(_pets[index]);
        if (_places.tab(1).selected == position) cell->addTaskInfo(false);
        holder.addChild(cell);
    } else {
        if (index >= static_cast<int>(_stones.size())) return;
        auto cell = SpiriteCell::create(position);
        cell->setOwner(weak_from_this());
        cell->setData(_stones[index]);
        holder.addChild(cell);
    }
}

platform::NodePtr GeniusView::cellAt(int position) const {
    auto holder = _list ? _list->rowAt(position - 1) : nullptr;
    if (!holder || holder->getChildren().empty()) return nullptr;
    return holder->getChildren().front();
}

std::pair<int, float> GeniusView::firstVisible() const {
    if (!_list) return {1, 0};
    auto [row, offset] = _list->firstVisibleRow();
    return {row + 1, offset};
}

void GeniusView::saveFirstVisible() {
    if (!_list || _shownTab == 0) return;
    auto [first, offset] = firstVisible();
    _places.tab(_shownTab).first = first;
    _places.tab(_shownTab).offset = offset;
}

void GeniusView::onListClick(platform::Vec2 point, platform::ui::Widget* sender) {
    // A tap on a cell's own button is that button's.
    if (isCellButton(sender) || !_list) return;
    int position = 0;
    for (const auto& [index, holder] : _list->shownRows()) {
        const platform::Vec2 local = holder->convertToNodeSpace(point);
        const platform::Size size = holder->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) position = index + 1;
    }
    if (position == 0) return;
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer(kClickSwallowSeconds)) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (_shownTab != 1) return;
    if (_places.tab(1).selected == position) {
        fold();
        return;
    }
    fold();
    unfold(position);
}

void GeniusView::fold() {
    if (!_places.tab(1).selected) return;
    const int position = *_places.tab(1).selected;
    _places.fold(1);
    if (auto* cell = dynamic_cast<GeniusCell*>(cellAt(position).get())) cell->removeTaskInfo();
    if (_list) _list->setRowHeightAt(position - 1, kItemHeight);
}

void GeniusView::unfold(int position) {
    if (position < 1 || position > static_cast<int>(_pets.size())) return;
    _places.tab(1).selected = position;
    _places.tab(1).selectedID = _pets[position - 1]->getID();
    if (auto* cell = dynamic_cast<GeniusCell*>(cellAt(position).get())) cell->addTaskInfo();
    if (_list) _list->setRowHeightAt(position - 1, kUnfoldedHeight);
}

void GeniusView::receive(const Json& params) {
    const Json data = params.is_object() ? params : Json::object();
    const int tab = std::clamp(static_cast<int>(JsonField::wholeOr(data, "selViewIndex", 1)), 1, 2);
    if (tab != _shownTab) setCurrentCheckBox(tab);

    if (_places.read(data)) {
        const int first = tab == 1 ? _places.follow(1, [this](int64_t id) -> std::optional<int> {
            for (size_t p = 0; p < _pets.size(); ++p)
                if (_pets[p]->getID() == id) return static_cast<int>(p) + 1;
            return std::nullopt;
        })
                                   : _places.tab(tab).first.value_or(0);
        restore(first, _places.tab(tab).offset);
    } else if (const auto open = _places.tab(1).selected; tab == 1 && open) {
        // An unfolded cell without a place to scroll to: unfold it where the list stands.
        _places.fold(1);
        unfold(*open);
    }
    updateRedPoint();
}

void GeniusView::restore(int first, float offset) {
    if (!_list) return;
    const int count = _shownTab == 1 ? static_cast<int>(_pets.size()) : static_cast<int>(_stones.size());
    // A place past the end of a list that has since become shorter shows its last item.
    first = std::clamp(first, 1, std::max(1, count));
    if (count > 0 && first == count && _places.tab(_shownTab).first.value_or(0) > count) offset = 0;
    if (_shownTab == 1)
        for (int p = 1; p <= count; ++p)
            _list->setRowHeightAt(p - 1, _places.tab(1).selected == p ? kUnfoldedHeight : kItemHeight);
    _list->reloadData();
    _list->jumpToRow(first - 1, offset);
}

void GeniusView::updateRedPoint() {
    if (auto point = _redPoint.lock()) point->setVisible(g_petManager && g_petManager->isEnoughSpirite());
}

void GeniusView::getPetBySpirite(const std::shared_ptr<PetSpirit>& stone) {
    if (!stone || !g_petManager || !g_svrManager) return;
    if (g_petManager->isPetBagFull()) return;  // the manager shows its own dialog
    g_svrManager->s_httpRequest(
        "SummonPet",
        whileAlive([this](const Json& result, const std::string&) { success_summon(result); }),
        Json{{"stoneID", stone->getID()}});
}

void GeniusView::success_summon(const Json& result) {
    // The current tab again, at the place it stands.
    setCurrentCheckBox(_shownTab == 0 ? 1 : _shownTab);
    const Json data = result.is_array() && !result.empty() ? result[0] : Json::object();
    auto pet = g_petManager && result.is_array() && result.size() > 1 ? g_petManager->getPetByID(result[1]) : nullptr;
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (pet && tips)
        if (auto screen = g_sceneManager->showCCSView("s_newPetShow", tips, false, false)) {
            screen->setVisible(true);
            if (auto* shown = dynamic_cast<DrawResult*>(c_Base::of(screen.get())))
                shown->setData(Json{{"dropType", kDropTypePet},
                                    {"objectID", pet->getConfigID()},
                                    {"objectCount", 1},
                                    {"petID", data.value("petID", Json(pet->getID()))}},
                               kNewPetMode);
        }
    updateRedPoint();
}

Json GeniusView::returnRecord() const {
    Json record{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _shownTab == 0 ? 1 : _shownTab}};
    _places.write(record, _shownTab, _list && _shownTab != 0 ? std::optional<std::pair<int, float>>(firstVisible()) : std::nullopt);
    return record;
}

void GeniusView::onEnter() {
    BaseListView::onEnter();
    if (g_guideManager && _list) g_guideManager->register_(kGuideList, _list);
}

void GeniusView::onExit() {
    saveFirstVisible();
    const Json record = returnRecord();
    if (g_sceneManager) g_sceneManager->recordLastLayerInfo(record);
    if (g_obtainManager && g_obtainManager->getObtainViewID() == kSystem) g_obtainManager->setObtainViewInfo(record);
    if (g_guideManager) g_guideManager->unregister(kGuideList);
    ScopedNode::onExit();
}
