/*
 * Lists pets for sale, keeps the player's choice and sends the chosen ids to the server. Taps on
 * rows and the quality dialog both change _selection, and updBtm then brings the count and gold in
 * the bar up to date. The selection works on list positions and reads _listData through callbacks,
 * so the two must change together. A confirmed sale sends "PetSale", and its reply empties the
 * selection before the list is read anew.
 */
#include "app/views/genius/SellHeroView.h"

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/tips/SysTip.h"
#include "app/views/CityViewClass.h"
#include "app/views/genius/SellHeroCell.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "launcher/LauncherConfig.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Initialised for its side effect: add runs during static initialisation, so the view is
// registered without a call from the screen itself.
const bool registered = CityViewClass::add<SellHeroView>();

constexpr float kBarY = 60;
constexpr float kEntrySeconds = 0.3f;
// The quality options of the dialog, in its order.
constexpr int64_t kOptionQuality[] = {6, 5, 4};

void flyMsg(const std::string& text, bool clearFirst = false) {
    if (g_tipManager) g_tipManager->flyMsg(text, clearFirst);
}

std::shared_ptr<platform::ui::Text> label(const std::string& text, float size) {
    auto made = platform::ui::Text::create(text, "Arial", size);
    made->enableOutline({0, 0, 0, 255}, 1);
    return made;
}

}  // namespace

// The callbacks capture this and read _listData at each call, so they see a replaced list without
// being set again. Their index i counts from 0, whereas the positions used by selectAt and
// canSelect count from 1. They do no range check of their own.
SellHeroView::SellHeroView()
    : _selection(kSelectLimit, {[this] { return _listData.size(); }, [this](size_t i) { return _listData[i]->getQuality(); },
                                [this](size_t i) { return _listData[i]->getID(); },
                                [this](size_t i) { return PetManager::getSellGold(*_listData[i]); }}) {
    setName(VIEW);
}

SellHeroView::~SellHeroView() = default;

void SellHeroView::init() {
    CityScene::putBackground(kListBg);
    setTitle(texts::get(kTextTitle));
    initListData();

    // Taken off every y of the bar, so the background, captions, numbers and buttons shift
    // together. The two text rows sit 18 above and 18 below the bar's centre.
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    auto bar = platform::Scale9Sprite::create(kBarImage);
    bar->setName("bottomBar");
    bar->setContentSize(platform::Size(640, 100));
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    bar->setPosition(platform::Vec2(320, kBarY - sub));
    addChild(bar, kFrameZ + 1);
    auto countCaption = label(texts::get(kTextCount), 20);
    countCaption->setAnchorPoint(platform::Vec2(0, 0.5f));
    countCaption->setPosition(platform::Vec2(20, kBarY + 18 - sub));
    addChild(countCaption, kFrameZ + 2);
    _countLabel = label("0", 20);
    _countLabel->setName("sellCount");
    _countLabel->setAnchorPoint(platform::Vec2(0, 0.5f));
    _countLabel->setPosition(platform::Vec2(150, kBarY + 18 - sub));
    addChild(_countLabel, kFrameZ + 2);
    auto goldCaption = label(texts::get(kTextGold), 20);
    goldCaption->setAnchorPoint(platform::Vec2(0, 0.5f));
    goldCaption->setPosition(platform::Vec2(20, kBarY - 18 - sub));
    addChild(goldCaption, kFrameZ + 2);
    auto gold = platform::Sprite::create(kGoldIcon);
    gold->setScale(0.4f);
    gold->setPosition(160, kBarY - 18 - sub);
    addChild(gold, kFrameZ + 2);
    _goldLabel = label("0", 20);
    _goldLabel->setName("sellGold");
    _goldLabel->setAnchorPoint(platform::Vec2(0, 0.5f));
    _goldLabel->setPosition(platform::Vec2(185, kBarY - 18 - sub));
    addChild(_goldLabel, kFrameZ + 2);

    // cmd is captured by value because a click comes after init has returned, when the parameters
    // of this helper are gone. The number is what onCmd branches on.
    auto button = [&](const char* name, const char* image, const char* pressed, int text, float x, int cmd) {
        auto made = platform::ui::Button::create(image, pressed);
        made->setName(name);
        made->setTitleText(texts::get(text));
        made->setTitleFontSize(22);
        made->setPosition(platform::Vec2(x, kBarY - sub));
        made->addClickEventListener(whileAlive([this, cmd](platform::ui::Widget*) { onCmd(cmd); }));
        addChild(made, kFrameZ + 2);
    };
    button("btnQuality", kQualityImage, kQualityPressed, kTextByQuality, 385, 2);
    button("btnSell", kSellImage, kSellPressed, kTextSell, 550, 1);
}

// An empty list passed in is shown as empty; only an absent one falls back to the pet manager, or
// to no pets when there is no manager. Sorting comes before initListView because cells and
// selection address pets by their place in the sorted list.
void SellHeroView::initListData(std::optional<std::vector<std::shared_ptr<Pet>>> list) {
    _listData = list ? std::move(*list) : (g_petManager ? g_petManager->getSellHeroList() : std::vector<std::shared_ptr<Pet>>{});
    PetManager::sortSellHeroList(_listData);
    initListView();
}

// Builds a new list widget each time and removes the former one first, so two never overlap.
void SellHeroView::initListView() {
    if (_list) _list->removeFromParent();
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // With sub at 0 the lower edge is 60 + 45 = 105, and the height is whatever remains up to 50
    // below getTop().
    const float bottom = kBarY + 45 - sub, top = getTop() - 50;
    _list = SourceListView::create(platform::Size(kItemWidth, top - bottom), kItemHeight);
    _list->setName("listView");
    _list->setPosition(platform::Vec2(10, bottom));
    _list->setClippingEnabled(true);
    // Row 0 becomes position 1. A cell takes its mark from the selection when it is created, so
    // the selection must already match _listData by then.
    _list->setSource(SourceListView::cells([this] { return _listData.size(); }, [this](size_t at) {
        const int position = static_cast<int>(at) + 1;
        return SellHeroCell::create(_listData[at], position, _selection.isSelected(position));
    }));
    _list->setRowTapListener(whileAlive([this](int index, bool onIcon) { selectAt(index + 1, onIcon); }));
    addChild(_list, kFrameZ + 1);
    _list->reloadData();
    // The slide-in plays on the first build only; the rebuild after a sale appears in place.
    if (listEffect) {
        listEffect = false;
        _list->slideIn(kItemWidth, kEntrySeconds);
    }
}

// The callback handed to tap shows the limit message. The bar is recounted only when tap returns
// true.
void SellHeroView::selectAt(int position, bool onIcon) {
    if (_selection.tap(position, onIcon, _list.get(), [this] { flyMsg(texts::get(kTextLimit)); })) updBtm();
}

bool SellHeroView::canSelect(int position) const { return _selection.canSelect(position); }

// The gold is also kept in _sellGold because the confirmation text in onCmd reads it there; a
// change of selection that skips this call would leave that text with the old sum.
void SellHeroView::updBtm() {
    const auto [count, gold] = _selection.tally();
    _sellGold = gold;
    if (_countLabel) _countLabel->setString(std::to_string(count));
    if (_goldLabel) _goldLabel->setString(std::to_string(gold));
}

bool SellHeroView::isExistSpriteByQuality(int64_t quality) const {
    for (const auto& pet : _listData)
        if (pet->getQuality() == quality) return true;
    return false;
}

// A result of 0 while choosing shows a message and leaves the rows and bar alone. A result of 0
// while letting go is no error and still refreshes.
void SellHeroView::updListByQuality(int64_t quality, bool flag) {
    if (_selection.selectQuality(quality, flag) == 0 && flag) {
        flyMsg(texts::get(kTextNoneOfQuality));
        return;
    }
    refreshItem();
}

void SellHeroView::refreshItem() {
    if (_list) _selection.showOn(*_list);
    updBtm();
}

std::vector<int64_t> SellHeroView::selectedIDs() const { return _selection.ids(); }

void SellHeroView::onCmd(int cmd) {
    if (cmd == 2) {
        // The flags follow the order of kOptionQuality: a list holding only quality 5 gives false,
        // true, false. tipCb relies on the same order when the answer comes back.
        std::vector<bool> flags;
        for (int64_t quality : kOptionQuality) flags.push_back(isExistSpriteByQuality(quality));
        if (!flags[0] && !flags[1] && !flags[2]) {
            flyMsg(texts::get(kTextNoQuality));
            return;
        }
        if (g_tipManager)
            g_tipManager->showSellTip3(
                whileAlive([this](const std::vector<bool>& states, int option,
                                                      const std::shared_ptr<platform::Node>&) { tipCb(states, option); }),
                flags);
        return;
    }
    if (cmd != 1) return;
    // The ids are copied into the confirmation callback, so the request carries the pets chosen
    // when the dialog opened, whatever the selection holds later.
    const std::vector<int64_t> ids = selectedIDs();
    if (ids.empty()) {
        flyMsg(texts::get(kTextNothing), true);
        return;
    }
    if (!g_tipManager) return;
    auto dialog = g_tipManager->showSysTip(Json::object(), whileAlive([this, ids] {
        if (!g_svrManager) return;
        g_svrManager->s_httpRequest(
            "PetSale",
            whileAlive([this](const Json& result, const std::string&) {
                // A reply that is not a whole number is reported as 0 gold, and the list is still
                // reloaded.
                success_sell(JsonField::whole(result).value_or(0));
            }),
            Json{{"pets", ids}});
    }));
    // The cast gives null when no dialog came back or it is of another type, and the texts are
    // then not set.
    if (auto* tip = dynamic_cast<SysTip*>(dialog.get())) {
        tip->setContent(texts::get(kTextConfirm, static_cast<int64_t>(ids.size()), _sellGold));
        tip->setlblCenterAlign();
        tip->setTip("");
    }
}

// Options count from 1: option 2 takes kOptionQuality[1], quality 5, with states[1]. The check
// keeps both lookups in range, also when states is shorter than three.
void SellHeroView::tipCb(const std::vector<bool>& states, int option) {
    if (option < 1 || option > 3 || static_cast<size_t>(option) > states.size()) return;
    updListByQuality(kOptionQuality[option - 1], states[static_cast<size_t>(option) - 1]);
}

// The selection is cleared before the reload, because its positions belong to the old list and
// would mark other pets in the new one. initListData is called without a list, so the pets are
// fetched from the manager again.
void SellHeroView::success_sell(int64_t goldTotal) {
    flyMsg(texts::get(kTextSold, goldTotal));
    _selection.clear();
    updBtm();
    initListData();
}

// Leads to GeniusView in the same folder; without a scene manager only leaveByReturn runs.
void SellHeroView::closeBtnClick() {
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "GeniusView"}});
}

// Left for another screen, the sale is where the player comes back to.
Json SellHeroView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }
