/*
 * Runs a shop of tabs on top of CurrencyShopScreen, with each tab's goods coming from the shop
 * manager or, when it has none, from a server query. The tab number is also the shop type sent to
 * the server. Tab 2 carries the red point, set in init() and again after each purchase. The chosen
 * tab travels out through wayBack() and comes back in through receive(), both under selViewIndex.
 */
#include "app/views/arena/ArenaShopView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/CityViewClass.h"
#include "config/Texts.h"
#include "managers/GuideManager.h"
#include "managers/RiskManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"
#include "engine/Context.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<ArenaShopView>([] { return ArenaShopView::create(); });

}  // namespace

std::shared_ptr<ArenaShopView> ArenaShopView::create() {
    return platform::ui::create<ArenaShopView>(tabsOf(kSystem), layoutOptions());
}

void ArenaShopView::init() {
    setName(VIEW);
    build(kHeaderType);
    addRedPoint(2);
    showRedPoint(2, g_riskManager && g_riskManager->isArenaShopReward());
    setCurrentCheckBox(1);
}

// A missing or zero selViewIndex keeps the present tab, and so does the number of the tab already
// chosen.
void ArenaShopView::receive(const Json& data) {
    const int64_t tab = JsonField::wholeOr(data, "selViewIndex", 0);
    if (tab > 0 && tab != getCurrentCheckBox()) setCurrentCheckBox(int(tab));
}

void ArenaShopView::onEnter() {
    CurrencyShopScreen::onEnter();
    if (!g_guideManager) return;
    g_guideManager->register_(kGuideView, shared_from_this());
    // The guide points at the tab's label when it has one, otherwise at the tab itself. Both are
    // cast to Node so that the two branches have one type.
    if (auto tab2 = _group ? _group->getButtonByIndex(2) : nullptr)
        g_guideManager->register_(kGuideTab2, tab2->getLabel() ? std::static_pointer_cast<platform::Node>(tab2->getLabel())
                                                                 : std::static_pointer_cast<platform::Node>(tab2));
}

void ArenaShopView::onExit() {
    if (g_guideManager)
        for (const char* name : {kGuideView, kGuideTab2, kGuideList}) g_guideManager->unregister(name);
    CurrencyShopScreen::onExit();
}

Json ArenaShopView::wayBack() const {
    return Json{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", getCurrentCheckBox()}};
}

// No value means the goods were never fetched, which differs from an empty list: that one is shown
// as it is.
void ArenaShopView::showListByType(int index) {
    const auto goods = g_shopManager ? g_shopManager->getHonorShopItemList(index) : std::nullopt;
    if (!goods) {
        // Asked once a run; the reply shows the tab again if it is still the one chosen.
        send("ShopQuery", Json{{"shopType", index}}, [this, index] {
            if (getCurrentCheckBox() == index && g_shopManager && g_shopManager->getHonorShopItemList(index))
                showListByType(index);
        });
        return;
    }
    fillCells(*goods, index);
    if (!g_guideManager) return;
    g_guideManager->register_(kGuideList, list());
    // Buy buttons are named by the goods' sort value, not by their place in the list; goods
    // without one get 0.
    if (index == 2)
        for (const auto& cell : cells())
            if (auto button = cell->part("btnBuy"))
                g_guideManager->register_(kGuideBuy + std::to_string(JsonField::wholeOr(cell->goods(), "sort", 0)),
                                          button);
}

// The refresh waits for the reply, because the purchase changes what the header, the cells and the
// red point show. The ID is sent on just as the goods hold it, or as null if they have none.
void ArenaShopView::buy(const Json& goods, int64_t count) {
    send("ShopBuyObject", Json{{"shopID", goods.value("ID", Json())}, {"shopNum", count}}, [this] {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
        if (top()) top()->updateUI();
        refreshCells();
        showRedPoint(2, g_riskManager && g_riskManager->isArenaShopReward());
        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", FIGHT_INFO::UPDATEFIGHTPOINT}});
    });
}
