/*
 * Runs the guild shop from a cache per tab, and asks the server only when the chosen tab holds no
 * goods. showListByType lays out the list and then either fills it or sends a query; the reply
 * reaches onQuery, which stores goods and counts and redraws if its tab is on screen. The shop
 * manager has one current table of bought counts, so a tab's own table is put back before its rows
 * are built. A one-second timer ends the stock's cache entry, and a granted purchase renews counts
 * and rows in place.
 */
#include "app/views/guild/GuildShopView.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/CityViewClass.h"
#include "app/views/ShopListRow.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs at static initialisation. A factory is passed because the constructor needs labels and
// options, which create() works out.
const bool registered = CityViewClass::addReceiving<GuildShopView>([] { return GuildShopView::create(); });

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

constexpr float kTopY = 785, kListBottom = 135, kListTop = 610, kFrameBottom = 10;

// Reads 0 without a guild manager, so buy() then refuses any positive honour price.
int64_t honor() {
    return g_guildManager ? JsonField::wholeOr(g_guildManager->getSelfInfo(), "honor", 0) : 0;
}

int64_t held(int64_t currency) {
    const auto record = g_clientDB ? g_clientDB->getDataByID(currency) : nullptr;
    return record ? record->getCount() : 0;
}

}  // namespace

// The configured names are used only when there are exactly four. With three, say, the whole set
// is replaced by the fixed texts, so that labels and tabs cannot get out of step.
std::shared_ptr<GuildShopView> GuildShopView::create() {
    std::vector<std::string> labels;
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("guildShop")) labels = *names;
    if (labels.size() != kTabs) {
        labels.clear();
        for (int id : kTextTabs) labels.push_back(texts::get(id));
    }
    Options options;
    options.btnPos = platform::Vec2(10, 698);
    options.frameSize = platform::Size(640, 670 + subHeight());
    options.framePos = platform::Vec2(0, kFrameBottom);
    return platform::ui::create<GuildShopView>(labels, options);
}

GuildShopView::GuildShopView(const std::vector<std::string>& labels, Options options) : Screen(labels, options) {
    setName(VIEW);
}

GuildShopView::~GuildShopView() = default;

void GuildShopView::onExit() {
    // An empty registration takes the timer's place, so the countdown does not go on after the
    // view has left.
    _countdown = platform::Registration();
    if (!(_top && _top->returnTag()) && g_sceneManager)
        g_sceneManager->recordLastLayerInfo(Json{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _index}});
    Screen::onExit();
}

// Takes the tab number that onExit records. Values outside 1 to 4 are ignored, and so is the tab
// already shown, which spares a second fill or query.
void GuildShopView::receive(const Json& data) {
    const auto tab = JsonField::wholeAt(data, "selViewIndex");
    if (tab && *tab >= 1 && *tab <= kTabs && *tab != _index) setCurrentCheckBox(int(*tab));
}

void GuildShopView::init() {
    CityScene::putBackground(kBackground);
    _top = platform::ui::create<ArenaShopTop>(Json{{"type", kTopType}, {"num", honor()}});
    _top->setPosition(platform::Vec2(0, kTopY));
    addChild(_top, kFrameZ + 1);

    _list = ShopListRow::makeList();
    addChild(_list, kFrameZ + 1);

    // Tab 3's countdown, above its shorter list.
    auto bar = platform::ui::ImageView::create(kStockBarImage);
    bar->setName("refreshBar");
    bar->setScale9Enabled(true);
    bar->setContentSize(platform::Size(kListWidth - 20, kBarHeight - 5));
    // The bar fills the strip that tab 3's list gives up: centred at 610 - 45 / 2 = 587.5 and 40
    // high, it covers 567.5 to 607.5, while that list ends at 565.
    bar->setPosition(platform::Vec2(kListWidth / 2, kListTop - kBarHeight / 2));
    _barLabel = platform::ui::Text::create("", "", 22);
    _barLabel->setName("lblRefresh");
    _barLabel->setTextColor(platform::Color4B(255, 234, 202, 255));
    _barLabel->setPosition(platform::Vec2((kListWidth - 20) / 2, (kBarHeight - 5) / 2));
    bar->addChild(_barLabel);
    bar->setVisible(false);
    _bar = bar;
    addChild(_bar, kFrameZ + 1);

    // Only tabs 3 and 4 get a point. The first two slots stay null, as does that of a missing
    // button, hence the null checks in updateRedPoints.
    for (int tab = 3; tab <= kTabs; ++tab)
        if (auto button = _group ? _group->getButtonByIndex(tab) : nullptr)
            _redPoints[size_t(tab - 1)] = lazy::addRedPoint(button, platform::Vec2(135, 20), 5);
    if (g_gameContext)
        keep(g_gameContext->addEvt(AWARD_CENTER::GET_DATA, whileAlive([this](Json&) { updateRedPoints(); })));
    // Comes last because showing a tab works on the list, the bar and the red points made above.
    setCurrentCheckBox(1);
}

void GuildShopView::showListByType(int index) {
    const bool stock = index == 3;
    if (_bar) _bar->setVisible(stock);
    if (_list) {
        // The top edge stays put whatever the extra screen height. With 100 extra the list starts
        // at 35 and is 575 high, ending at 610; on tab 3 it is 530 high and ends at 565, under the
        // bar.
        const float height = kListHeight + subHeight() - (stock ? kBarHeight : 0);
        _list->setContentSize(platform::Size(kListWidth, height));
        _list->setPosition(platform::Vec2(0, kListBottom - subHeight()));
    }
    if (stock) drawBar();
    TabCache& cache = _caches[size_t(index - 1)];
    // Null goods mean not loaded or dropped. A tab whose reply held nothing keeps an empty array,
    // which is not null, so it is not asked for again.
    if (!cache.goods) return query(index);
    if (g_shopManager && cache.shopDB) g_shopManager->setShopDB(*cache.shopDB);
    fillList(index);
}

// The tab travels with the callback because another one may be chosen before the reply comes. The
// reply's own arguments are unused: onQuery reads the shop manager.
void GuildShopView::query(int tab) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("AllianceShop",
                                whileAlive([this, tab](const Json&, const std::string&) { onQuery(tab); }),
                                Json{{"shopType", kShopTypes[tab - 1]}});
}

void GuildShopView::onQuery(int tab) {
    const Json goods = g_shopManager ? g_shopManager->getGuildShopItemList() : Json::array();
    auto shopDB = std::make_shared<const Json>(g_shopManager ? g_shopManager->getShopDB() : Json::object());
    if (tab == 1 || tab == 2) {
        // Goods with `showTips` 1, 2, 1, 0 give two rows to tab 1, one to tab 2 and drop the last.
        // Both caches point to the same table of counts.
        Json split[2] = {Json::array(), Json::array()};
        for (const Json& good : goods) {
            const int64_t tips = JsonField::wholeOr(good, "showTips", 0);
            if (tips == 1 || tips == 2) split[tips - 1].push_back(good);
        }
        for (int i = 0; i < 2; ++i) _caches[size_t(i)] = {std::make_shared<const Json>(split[i]), shopDB};
    } else {
        _caches[size_t(tab - 1)] = {std::make_shared<const Json>(goods), shopDB};
        // Each stock reply starts the countdown afresh, even when another tab is on screen by
        // then.
        if (tab == 3) startCountdown(g_shopManager ? g_shopManager->getGuildDelayTime() : 0);
    }
    // Tabs 1 and 2 come together: either may be the one waiting.
    const bool shown = _index == tab || ((tab == 1 || tab == 2) && (_index == 1 || _index == 2));
    if (shown) fillList(_index);
}

// Rebuilds the rows from the tab's cache, so the cache must be set before the call. The cells are
// also kept in _cells, through which onBought redraws them without a rebuild.
void GuildShopView::fillList(int tab) {
    if (!_list) return;
    _list->removeAllItems();
    _cells.clear();
    const TabCache& cache = _caches[size_t(tab - 1)];
    auto onBuy = whileAlive([this](const Json& good, int64_t count) { buy(good, count); });
    if (cache.goods)
        for (const Json& good : *cache.goods) {
            auto cell = ArenaShopCell::create(good, tab);
            cell->setListener(onBuy);
            ShopListRow::put(*_list, cell, platform::Size(kListWidth, kCellHeight));
            _cells.push_back(cell);
        }
    _list->doLayout();
    _list->jumpToTop();
    // The rows fly in the first time tabs 1 to 3 show; tab 4 never moves.
    if (tab < kTabs && !_animated[size_t(tab - 1)] && !_cells.empty()) {
        // Marked only when there are rows, so an empty tab does not use up its entrance.
        _animated[size_t(tab - 1)] = true;
        // The resting place is read before the list is pushed out to x = 640, as it is the target
        // of the move.
        const platform::Vec2 rest = _list->getPosition();
        _list->stopAllActions();
        _list->setPositionX(kListWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, rest));
    }
    // The signal is updated before the red points read it, so showing the stock is reflected in
    // tab 3's point at once.
    if (tab == 3 && g_guildManager) g_guildManager->updateShopRefleshSignal();
    updateRedPoints();
}

// Without a guild manager both points are hidden. Besides fillList and onBought, the award
// centre's GET_DATA event leads here.
void GuildShopView::updateRedPoints() {
    if (_redPoints[2]) _redPoints[2]->setVisible(g_guildManager && g_guildManager->isShopRefleshSignal());
    if (_redPoints[3])
        _redPoints[3]->setVisible(g_guildManager &&
                                  JsonField::wholeOr(g_guildManager->getAllianceSignal(), "shop_award", 0) == 1);
}

// 3725 gives 01:02:05 and a negative value 00:00:00. Hours are not wrapped into days: 360000 gives
// 100:00:00.
std::string GuildShopView::clockText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Keeps two counters: _stockLeft is what the bar shows, _stockWait decides when to ask again. With
// 90 both start at 90; with 0 the bar stays at 00:00:00 while the wait runs from 10. Assigning
// _countdown replaces the earlier timer, so two never tick together.
void GuildShopView::startCountdown(int64_t seconds) {
    _stockLeft = std::max<int64_t>(seconds, 0);
    // Without a time to count down, the stock is asked for again after a pause, not at once.
    _stockWait = seconds > 0 ? seconds : kRetrySeconds;
    drawBar();
    _countdown = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

// From a start of 2, the first tick leaves both counters at 1 and the second brings them to 0,
// which drops the stock.
void GuildShopView::tick() {
    _stockLeft = std::max<int64_t>(_stockLeft - 1, 0);
    --_stockWait;
    drawBar();
    if (_stockWait > 0) return;
    // The timer stops here and is started again by the next stock reply. While another tab is
    // shown none runs, and choosing tab 3 finds no goods and sends the query.
    _countdown = platform::Registration();
    dropStock();
    if (_index == 3) query(3);
}

void GuildShopView::drawBar() {
    if (_barLabel) _barLabel->setString(texts::get(kTextRefresh) + clockText(_stockLeft));
}

// Resetting the goods pointer is what makes showListByType query again; the counts stay until the
// next reply overwrites them.
void GuildShopView::dropStock() { _caches[2].goods.reset(); }

// The first currency that falls short ends the purchase before anything is sent. Currencies other
// than honour and diamonds are not checked here, and `count` only goes into the request.
void GuildShopView::buy(const Json& goods, int64_t count) {
    for (const auto& [currency, price] : ArenaShopCell::pricesOf(goods)) {
        if (currency == ITEM_DONATE && honor() < price) {
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoHonor));
            return;
        }
        if (currency == ITEM_DIAMOND && held(ITEM_DIAMOND) < price) {
            if (g_tipManager)
                g_tipManager->showConfirm(
                    [](int button) {
                        // Button 2 is the top-up choice. The handler captures nothing of the view,
                        // so it does not depend on the shop still being open.
                        if (button == 2 && g_tipManager) g_tipManager->showVipTips(Json(kTopUpPage));
                    },
                    texts::get(kTextDiamondTitle), Json(texts::get(kTextDiamondAsk)), texts::get(kTextLater),
                    texts::get(kTextTopUp));
            return;
        }
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "AllianceShopBuy",
        whileAlive([this](const Json& params, const std::string& code) { onBought(params, code); }),
        Json{{"shopID", goods.value("ID", Json())}, {"shopType", goods.value("shopType", Json())}, {"shopNum", count}});
}

void GuildShopView::onBought(const Json& params, const std::string& code) {
    if (code == "success" && g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
    if (_top) _top->updateUI();
    // A missing type reads as 0, which matches neither the stock (-1) nor tab 4's type (8).
    const int64_t shopType = JsonField::wholeAt(params, "shopType").value_or(0);
    // Handled before the result code is looked at, so a refusal renews the stock as well. The
    // goods go first, since tab 3 would otherwise be filled from its cache.
    if (shopType == -1) {
        dropStock();
        setCurrentCheckBox(3);
        return;
    }
    if (code != "success") return;
    // The tab's counts follow the purchase.
    TabCache& cache = _caches[size_t(_index - 1)];
    if (cache.goods && g_shopManager) {
        cache.shopDB = std::make_shared<const Json>(g_shopManager->getShopDB());
        // Tabs 1 and 2 share their counts, and 2 - _index is the other one's slot: tab 1 gives
        // slot 1, which is tab 2, and tab 2 gives slot 0.
        if (_index <= 2) _caches[size_t(2 - _index)].shopDB = cache.shopDB;
    }
    if (shopType == 8 && _index == 4 && g_guildManager) {
        // Must follow the renewal of the cached counts, because tab4Buyable reads them to tell
        // whether the flag still holds.
        g_guildManager->updateAllianceSignal("shop_award", tab4Buyable() ? 1 : 0);
        updateRedPoints();
    }
    // Setting each cell's goods again redraws it in place, so the list keeps its scroll position,
    // which fillList would send to the top.
    for (const auto& cell : _cells) {
        const Json good = cell->goods();
        cell->setData(good);
    }
}

// True when at least one good is neither sold out nor locked. A limit of 3 with 3 bought is sold
// out, while a limit of 0 never is. A good with `condType` 3 and `condValue` 5 is locked at guild
// level 4 and open at 5.
bool GuildShopView::tab4Buyable() const {
    const TabCache& cache = _caches[3];
    if (!cache.goods || !cache.shopDB) return false;
    const int64_t level =
        g_guildManager ? JsonField::wholeOr(g_guildManager->getBaseInfo(), "level", 1) : 1;
    for (const Json& good : *cache.goods) {
        const int64_t limit = JsonField::wholeOr(good, "limit", 0);
        const int64_t bought = JsonField::wholeOr(*cache.shopDB, std::to_string(JsonField::wholeOr(good, "ID", 0)), 0);
        const bool soldOut = limit > 0 && bought >= limit;
        const bool locked = JsonField::wholeOr(good, "condType", 0) == 3 &&
                            level < JsonField::wholeOr(good, "condValue", 0);
        if (!soldOut && !locked) return true;
    }
    return false;
}
