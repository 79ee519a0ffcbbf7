#include "app/views/equip/SellEquipView.h"

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/equip/SellEquipCell.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "launcher/LauncherConfig.h"
#include "managers/EquipManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    CityScene::registerView(SellEquipView::FOLDER, SellEquipView::VIEW, {[] { return SellEquipView::create(); }, {}});
    return true;
}();

constexpr float kBarY = 60;
constexpr float kEntrySeconds = 0.3f;
// The quick choice's rows, in its order: row 1 the greens, row 2 the blues.
constexpr int64_t kRowQuality[] = {5, 4};
const platform::Color4B kYellow(255, 198, 0, 255);

void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

std::shared_ptr<platform::ui::Text> caption(const std::string& text) {
    auto made = platform::ui::Text::create(text, "Arial", 24);
    made->setTextColor(kYellow);
    made->enableOutline({0, 0, 0, 255}, 1);
    made->setAnchorPoint(platform::Vec2(0, 0.5f));
    return made;
}

int64_t qualityOf(const Equip& piece) {
    return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "quality", 6) : 6;
}

}  // namespace

std::shared_ptr<SellEquipView> SellEquipView::create() {
    auto view = std::make_shared<SellEquipView>();
    view->init();
    return view;
}

SellEquipView::SellEquipView() { setName(VIEW); }

SellEquipView::~SellEquipView() = default;

void SellEquipView::init() {
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer()) {
            auto picture = platform::Sprite::create(kListBg);
            picture->setAnchorPoint(platform::Vec2(0, 0));
            bg->addChild(picture);
        }
    setTitle(texts::get(kTextTitle));
    initListData(std::nullopt, true);

    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    auto bar = platform::Scale9Sprite::create(kBarImage);
    bar->setName("bottomBar");
    bar->setContentSize(platform::Size(640, 100));
    bar->setPosition(platform::Vec2(320, kBarY - sub));
    addChild(bar, kFrameZ + 1);
    auto place = [&](const std::shared_ptr<platform::Node>& node, float x, float dy) {
        node->setPosition(platform::Vec2(x, kBarY + dy - sub));
        addChild(node, kFrameZ + 2);
    };
    place(caption(texts::get(kTextCount)), 20, 20);
    _countLabel = caption("0");
    _countLabel->setName("sellCount");
    place(_countLabel, 150, 20);
    place(caption(texts::get(kTextGold)), 20, -20);
    auto gold = platform::Sprite::create(kGoldIcon);
    gold->setScale(0.3f);
    place(gold, 148, -20);
    _goldLabel = caption("0");
    _goldLabel->setName("sellGold");
    place(_goldLabel, 170, -20);
    auto button = [&](const char* name, const char* image, const char* pressed, int text, float x, int cmd) {
        auto made = platform::ui::Button::create(image, pressed);
        made->setName(name);
        made->setTitleText(texts::get(text));
        made->setTitleFontSize(22);
        made->addClickEventListener(whileAlive([this, cmd](platform::ui::Widget*) { onCmd(cmd); }));
        place(made, x, 0);
    };
    button("btnQuality", kQualityImage, kQualityPressed, kTextByQuality, 385, 2);
    button("btnSell", kSellImage, kSellPressed, kTextSell, 550, 1);
}

void SellEquipView::initListData(std::optional<std::vector<std::shared_ptr<Equip>>> list, bool first) {
    _listData = list ? std::move(*list) : (g_equipManager ? g_equipManager->getSellEquipList() : std::vector<std::shared_ptr<Equip>>{});
    if (_listData.empty() && first) flyMsg(texts::get(kTextEmpty));
    initListView();
}

void SellEquipView::initListView() {
    if (_list) _list->removeFromParent();
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const float height = kListHeight + sub, bottom = kBarY + 50 - sub;
    _list = SourceListView::create(platform::Size(kItemWidth, height), kItemHeight);
    _list->setName("listView");
    _list->setPosition(platform::Vec2(10, bottom));
    _list->setClippingEnabled(true);
    _list->setSource({[this] { return static_cast<int>(_listData.size()); },
                      [this](platform::ui::Widget& holder, int index, bool) {
                          holder.removeAllChildren();
                          if (index >= static_cast<int>(_listData.size())) return;
                          const int position = index + 1;
                          auto it = _selectList.find(position);
                          auto cell = SellEquipCell::create(_listData[index], position, it != _selectList.end() && it->second);
                          cell->setPosition((kItemWidth - cell->getContentSize().width) / 2,
                                            (kItemHeight - cell->getContentSize().height) / 2);
                          holder.addChild(cell);
                      }});
    _list->setClickListener(whileAlive([this](platform::Vec2 point, platform::ui::Widget* sender) {
        onListClick(point, sender);
    }));
    addChild(_list, kFrameZ + 1);
    _list->reloadData();
    // The entrance plays when the panel first opens, not after a sale.
    if (_listEffect) {
        _listEffect = false;
        _list->setPositionX(10 + kItemWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, platform::Vec2(10, bottom)));
    }
}

void SellEquipView::onListClick(platform::Vec2 point, platform::ui::Widget* sender) {
    if (!_list) return;
    for (const auto& [index, holder] : _list->shownRows()) {
        const platform::Vec2 local = holder->convertToNodeSpace(point);
        const platform::Size size = holder->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
            selectAt(index + 1, sender && sender->getName() == "Button_iconBg");
            return;
        }
    }
}

bool SellEquipView::canSelect(int position) const {
    auto it = _selectList.find(position);
    if (it != _selectList.end() && it->second) return true;
    size_t chosen = 0;
    for (const auto& [p, on] : _selectList) chosen += on;
    return chosen < kSelectLimit;
}

void SellEquipView::selectAt(int position, bool onIcon) {
    if (position < 1 || position > static_cast<int>(_listData.size())) return;
    auto holder = _list ? _list->rowAt(position - 1) : nullptr;
    auto* cell = holder && !holder->getChildren().empty()
                     ? dynamic_cast<SellEquipCell*>(holder->getChildren().front().get())
                     : nullptr;
    if (!canSelect(position)) {
        flyMsg(texts::get(kTextLimit));
        return;
    }
    // A touch that began on the icon opened the detail browser instead.
    if (onIcon || (cell && cell->getBtnIconPressed())) {
        if (cell) cell->setBtnIconPressed(false);
        return;
    }
    bool selected = false;
    if (cell) {
        selected = cell->updSelect().second;
    } else {
        auto it = _selectList.find(position);
        selected = !(it != _selectList.end() && it->second);
    }
    _selectList[position] = selected;
    updBtm();
}

void SellEquipView::updBtm() {
    int64_t count = 0, gold = 0;
    for (auto it = _selectList.begin(); it != _selectList.end();) {
        if (!it->second || it->first < 1 || it->first > static_cast<int>(_listData.size())) {
            it = _selectList.erase(it);
            continue;
        }
        ++count;
        gold += _listData[it->first - 1]->getPrice();
        ++it;
    }
    _sellGold = gold;
    if (_countLabel) _countLabel->setString(std::to_string(count));
    if (_goldLabel) _goldLabel->setString(std::to_string(gold));
}

void SellEquipView::updListByQuality(int64_t quality, bool selected, const std::shared_ptr<platform::Node>& mark) {
    size_t taken = 0;
    for (size_t i = 0; i < _listData.size() && taken < kSelectLimit; ++i) {
        if (qualityOf(*_listData[i]) != quality) continue;
        _selectList[static_cast<int>(i) + 1] = selected;
        ++taken;
    }
    if (selected && taken == 0) {
        if (mark) mark->setVisible(false);
        flyMsg(texts::get(kTextNoneOfQuality));
        return;
    }
    refreshItem();
}

void SellEquipView::refreshItem() {
    if (_list)
        for (const auto& [index, holder] : _list->shownRows()) {
            if (holder->getChildren().empty()) continue;
            if (auto* cell = dynamic_cast<SellEquipCell*>(holder->getChildren().front().get())) {
                auto it = _selectList.find(index + 1);
                cell->updSelect(it != _selectList.end() && it->second);
            }
        }
    updBtm();
}

std::vector<int64_t> SellEquipView::selectedIDs() const {
    std::vector<int64_t> ids;
    for (const auto& [position, on] : _selectList)
        if (on && position >= 1 && position <= static_cast<int>(_listData.size()))
            ids.push_back(_listData[position - 1]->getID());
    return ids;
}

void SellEquipView::onCmd(int cmd) {
    if (cmd == 2) {
        bool plain = false;
        for (const auto& piece : _listData) plain = plain || qualityOf(*piece) > 3;
        if (!plain) {
            flyMsg(texts::get(kTextNoQuality));
            return;
        }
        if (g_tipManager)
            g_tipManager->showSellTip2(whileAlive(
                [this](const std::vector<bool>& states, int row, const std::shared_ptr<platform::Node>& tick) {
                    if (row < 1 || row > 2 || static_cast<size_t>(row) > states.size()) return;
                    updListByQuality(kRowQuality[row - 1], states[static_cast<size_t>(row) - 1], tick);
                }));
        return;
    }
    if (cmd != 1) return;
    const std::vector<int64_t> ids = selectedIDs();
    if (ids.empty()) {
        flyMsg(texts::get(kTextNothing));
        return;
    }
    if (!g_tipManager) return;
    const Json offer = {{"text", {texts::get(kTextOffer1), texts::get(kTextOffer2), texts::get(kTextOffer3),
                                  texts::get(kTextOffer4)}},
                        {"color", {{247, 235, 206}, {255, 150, 0}, {247, 235, 206}, {255, 150, 0}}}};
    g_tipManager->showConfirm(whileAlive([this, ids](int button) {
                                  if (button == 1) {
                                      if (g_sceneManager)
                                          g_sceneManager->NewChangeView(Json{{"folder", "recycle"}, {"view", "RecycleSystemView"}},
                                                                        Json{{"selViewIndex", 2}});
                                      return;
                                  }
                                  if (button != 2 || !g_svrManager) return;
                                  g_svrManager->s_httpRequest(
                                      "EquipSale", whileAlive([this](const Json& result, const std::string& code) {
                                          if (code == "success") success_sell(JsonField::whole(result).value_or(0));
                                      }),
                                      Json{{"equips", ids}});
                              }),
                              "", offer, texts::get(kTextDecompose), texts::get(kTextSellButton));
}

void SellEquipView::success_sell(int64_t goldTotal) {
    flyMsg(texts::get(kTextSold, goldTotal));
    _selectList.clear();
    updBtm();
    initListData();
}

void SellEquipView::closeBtnClick() {
    _returnTag = true;
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "EquipView"}});
}

void SellEquipView::onEnter() {
    ScopedNode::onEnter();
    // The screen that opened the panel is where the city comes back to.
    if (!g_sceneManager) return;
    const Json last = g_sceneManager->getLastLayerInfo();
    if (last.is_object() && last.value("view", "") == VIEW && last.value("folder", "") == FOLDER) return;
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (last.is_object() && !last.empty()) city->recordPrevLayerInfo(last);
}

void SellEquipView::onExit() {
    if (!_returnTag && g_sceneManager) g_sceneManager->recordLastLayerInfo(Json{{"folder", FOLDER}, {"view", VIEW}});
    ScopedNode::onExit();
}
