/*
 * Carries the shared working of the tabbed shops: a subclass calls `build` once for header and
 * list, then `fillCells` for the goods of a tab. Each cell's purchase comes back through `buy`,
 * where the shop can check the price with `coversFirstPrice` and post the request with `send`.
 * After that `refreshCells` updates the cells in place, or `fillCells` with a saved `offset`
 * rebuilds them without losing the scroll position. Callbacks given to cells and requests are tied
 * to the screen's life.
 */
#include "app/views/CurrencyShopScreen.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/ShopListRow.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ListView.h"

using platform::Json;

namespace {

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

constexpr float kTopY = 785, kListBottom = 25, kFrameBottom = 10;
const platform::Vec2 kRedPointAt{135, 20};

}  // namespace

// Gives an empty list when the manager or the system's names are not there, so callers need no
// null check.
std::vector<std::string> CurrencyShopScreen::tabsOf(const char* systemName) {
    std::vector<std::string> labels;
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames(systemName)) labels = *names;
    return labels;
}

BaseListView::Options CurrencyShopScreen::layoutOptions() {
    Options options;
    options.btnPos = platform::Vec2(10, 752);
    options.frameSize = platform::Size(640, 720 + subHeight());
    options.framePos = platform::Vec2(0, kFrameBottom);
    return options;
}

CurrencyShopScreen::CurrencyShopScreen(const std::vector<std::string>& labels, Options options)
    : Screen(labels, options) {}

CurrencyShopScreen::~CurrencyShopScreen() = default;

void CurrencyShopScreen::onExit() {
    if (!(_top && _top->returnTag()) && g_sceneManager) g_sceneManager->recordLastLayerInfo(wayBack());
    Screen::onExit();
}

void CurrencyShopScreen::build(int64_t headerType) {
    CityScene::putBackground(kBackground);
    _top = platform::ui::create<ArenaShopTop>(Json{{"type", headerType}, {"num", ArenaShopTop::balanceOf(headerType)}});
    _top->setPosition(platform::Vec2(0, kTopY));
    addChild(_top, kFrameZ + 1);
    _list = ShopListRow::makeList();
    _list->setContentSize(platform::Size(kListWidth, kListHeight + subHeight()));
    // The bottom moves down by as much as the height grows, so the list's top stays at 25 + 690 =
    // 715 on each screen height.
    _list->setPosition(platform::Vec2(0, kListBottom - subHeight()));
    addChild(_list, kFrameZ + 1);
}

// A tab without a button gets no point. Points are held weakly, as they belong to their buttons,
// and `redPoint` gives null once one is gone.
void CurrencyShopScreen::addRedPoint(int tab) {
    if (auto button = _group ? _group->getButtonByIndex(tab) : nullptr)
        _redPoints.emplace_back(tab, lazy::addRedPoint(button, kRedPointAt, 5));
}

std::shared_ptr<platform::Node> CurrencyShopScreen::redPoint(int tab) const {
    for (const auto& [index, point] : _redPoints)
        if (index == tab) return point.lock();
    return nullptr;
}

void CurrencyShopScreen::showRedPoint(int tab, bool shown) {
    if (auto point = redPoint(tab)) point->setVisible(shown);
}

void CurrencyShopScreen::fillCells(const Json& goods, std::optional<int> tabIndex, std::optional<platform::Vec2> at) {
    if (!_list) return;
    _list->removeAllItems();
    _cells.clear();
    auto onBuy = whileAlive([this](const Json& good, int64_t count) { buy(good, count); });
    if (goods.is_array())
        for (const Json& good : goods) {
            auto cell = ArenaShopCell::create(good, tabIndex);
            cell->setListener(onBuy);
            ShopListRow::put(*_list, cell, platform::Size(kListWidth, kCellHeight));
            _cells.push_back(cell);
        }
    // Laid out before scrolling, so that the position is set against the height of the new
    // content.
    _list->doLayout();
    if (at)
        _list->setInnerContainerPosition(*at);
    else
        _list->jumpToTop();
    // The entrance plays on a tab's first showing only.
    if (!_cells.empty() && _shownTabs.insert(getCurrentCheckBox()).second) {
        // `insert` reports true just for a tab not yet in the set, and it is not reached for an
        // empty list, so the entrance waits for the first showing that has goods. An entrance
        // still running is stopped, or two moves would pull at the list at once.
        _list->stopAllActions();
        // Must match the position set in `build`, where the list comes to rest.
        const platform::Vec2 rest(0, kListBottom - subHeight());
        _list->setPosition(platform::Vec2(kListWidth, rest.y));
        _list->runAction(platform::MoveTo::create(kEntrySeconds, rest));
    }
}

void CurrencyShopScreen::refreshCells() {
    for (const auto& cell : _cells) {
        // A copy, so that `setData` is not handed a reference into the very cell it is changing.
        const Json good = cell->goods();
        cell->setData(good);
    }
}

platform::Vec2 CurrencyShopScreen::offset() const {
    return _list ? _list->getInnerContainerPosition() : platform::Vec2();
}

void CurrencyShopScreen::send(const char* act, const Json& params, std::function<void()> then) {
    if (!g_svrManager) return;
    // The reply's content is not passed on; `then` only learns that an answer came.
    g_svrManager->s_httpRequest(act, whileAlive([then = std::move(then)](const Json&, const std::string&) { then(); }),
                                params);
}

// Checks a single unit, not the count: a price of 50 against a balance of 30 floats the text and
// gives false. Goods without a price pass.
bool CurrencyShopScreen::coversFirstPrice(const Json& goods, int shortText) const {
    const auto prices = ArenaShopCell::pricesOf(goods);
    const int64_t balance = _top ? ArenaShopTop::balanceOf(_top->type()) : 0;
    if (prices.empty() || prices.front().second <= balance) return true;
    if (g_tipManager) g_tipManager->flyMsg(texts::get(shortText));
    return false;
}
