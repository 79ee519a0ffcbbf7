/*
 * Puts the shop together from a tabbed frame, a medal header, an essence bar and a list of goods
 * cells. init builds these parts and then sends the query, whose reply fills the list from the
 * shop manager. A purchase goes from the cell's listener to buy, and its reply refreshes the
 * existing cells in place without another query. `_cells` mirrors the list's contents, so the two
 * have to be changed together.
 */
#include "app/views/league/LeagueShopView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/CityViewClass.h"
#include "app/views/ShopListRow.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "launcher/LauncherConfig.h"
#include "managers/ItemManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

// Registered with its own maker because the constructor needs the tab labels and frame options
// that create() works out.
const bool registered = CityViewClass::add<LeagueShopView>([] { return LeagueShopView::create(); });

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }


// An item that is not held, or a missing item manager, counts as 0.
int64_t held(int64_t typeID) {
    const auto item = g_itemManager ? g_itemManager->getItem(typeID) : nullptr;
    return item ? item->getCount() : 0;
}

constexpr float kTopY = 785, kInfoY = 620, kListBottom = 135, kFrameBottom = 10;

}  // namespace

std::shared_ptr<LeagueShopView> LeagueShopView::create() {
    std::vector<std::string> labels;
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("leagueShop")) labels = *names;
    // The fallback text guarantees at least one tab, whether the system has no names or the
    // manager is missing; init then selects tab 1.
    if (labels.empty()) labels = {texts::get(kTextTab)};
    Options options;
    options.btnPos = platform::Vec2(10, 698);
    options.frameSize = platform::Size(640, 670 + subHeight());
    options.framePos = platform::Vec2(0, kFrameBottom);
    return platform::ui::create<LeagueShopView>(labels, options);
}

LeagueShopView::LeagueShopView(const std::vector<std::string>& labels, Options options)
    : Screen(labels, options) {
    setName(VIEW);
}

LeagueShopView::~LeagueShopView() = default;

void LeagueShopView::onExit() {
    // The header's return sets the tag and so leaves no record; leaving in another way, or before
    // the header exists, writes one.
    if (!(_top && _top->returnTag()) && g_sceneManager)
        g_sceneManager->recordLastLayerInfo(Json{{"folder", FOLDER}, {"view", VIEW}});
    Screen::onExit();
}

void LeagueShopView::init() {
    CityScene::putBackground(kBackground);
    _top = platform::ui::create<ArenaShopTop>(Json{{"type", kShopType}, {"num", g_selfModel ? g_selfModel->getMedal() : 0}});
    _top->setPosition(platform::Vec2(0, kTopY));
    addChild(_top, kFrameZ + 1);
    // The essences held, over the frame above the list.
    if (loadLayout(kInfoLayout, false)) {
        root()->setPosition(platform::Vec2(0, kInfoY));
        root()->setLocalZOrder(kFrameZ + 1);
        setText("lblSpiritCap", texts::get(kTextSpirit));
        setText("lblGearCap", texts::get(kTextGear));
    }
    // Comes after the layout is loaded, since the two essence labels belong to it.
    updateInfo();
    _list = ShopListRow::makeList();
    // The extra screen height is added to the list and taken from its bottom, so the upper edge
    // stays at 135 + 475 = 610, below the bar at 620. With 80 extra, the height is 555 and the
    // bottom 55, again 610.
    _list->setContentSize(platform::Size(kListWidth, kListHeight + subHeight()));
    _list->setPosition(platform::Vec2(0, kListBottom - subHeight()));
    addChild(_list, kFrameZ + 1);
    setCurrentCheckBox(1);
    // Sent last, because fillList gives up without a list and the reply also redraws the bar's
    // labels.
    query();
}

void LeagueShopView::query() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("ShopQuery", whileAlive([this](const Json&, const std::string&) {
                                    fillList();
                                    updateInfo();
                                }),
                                Json{{"shopType", kShopType}});
}

// Rebuilds the whole list from the manager's goods, or leaves it empty without a manager.
void LeagueShopView::fillList() {
    if (!_list) return;
    _list->removeAllItems();
    // Cleared along with the list's items, otherwise buy would go on setting cells that are no
    // longer shown.
    _cells.clear();
    const Json goods = g_shopManager ? g_shopManager->getLeagueShopItemList() : Json::array();
    auto onBuy = whileAlive([this](const Json& good, int64_t count) { buy(good, count); });
    for (const Json& good : goods) {
        auto cell = ArenaShopCell::create(good);
        cell->setListener(onBuy);
        ShopListRow::put(*_list, cell, platform::Size(kListWidth, kCellHeight));
        _cells.push_back(cell);
    }
    _list->doLayout();
    _list->jumpToTop();
    // The first filled list slides in; an empty first reply leaves the flag unset, so the slide
    // waits for a list with goods. The resting place is read before the list is moved to x = 640,
    // just past the frame's width, because the move has to end there.
    if (!_shown && !_cells.empty()) {
        _shown = true;
        const platform::Vec2 rest = _list->getPosition();
        _list->setPositionX(kListWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, rest));
    }
}

void LeagueShopView::buy(const Json& goods, int64_t count) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("ShopBuyObject", whileAlive([this](const Json&, const std::string&) {
                                    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
                                    if (_top) _top->updateUI();
                                    // The cells stay in the list and are set again with the goods
                                    // they hold, so the order and the scroll position are kept.
                                    for (const auto& cell : _cells) {
                                        // Taken as a copy, so that setData does not read from the
                                        // record it is replacing, should goods() refer to the
                                        // cell's own.
                                        const Json good = cell->goods();
                                        cell->setData(good);
                                    }
                                    updateInfo();
                                }),
                                Json{{"shopID", goods.value("ID", Json())}, {"shopNum", count}});
}

// Called on opening, after the query and after a purchase, so the amounts are read afresh from the
// item manager each time.
void LeagueShopView::updateInfo() {
    setText("lblSpirit", lazy::intToString(double(held(ITEM_ESSENCE_SPR))));
    setText("lblGear", lazy::intToString(double(held(ITEM_ESSENCE_EQU))));
}
