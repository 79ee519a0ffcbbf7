/*
 * Runs the sacred shop on top of CurrencyShopScreen. Choosing a tab queries its shop type, and the
 * reply calls fillList, which puts the manager's goods into _goods and fills the cells from there.
 * The reply to a purchase fills them from _goods again.
 */
#include "app/views/shop/SacredShopView.h"

#include <nlohmann/json.hpp>

#include "app/views/ArenaShopTop.h"
#include "app/views/CityViewClass.h"
#include "config/Texts.h"
#include "managers/RiskManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"

using platform::Json;

namespace {

const bool registered = CityViewClass::addReceiving<SacredShopView>([] { return SacredShopView::create(); });

}  // namespace

std::shared_ptr<SacredShopView> SacredShopView::create() {
    return platform::ui::create<SacredShopView>(tabsOf(kSystem), layoutOptions());
}

void SacredShopView::init() {
    setName(VIEW);
    build(kHeaderType);
    addRedPoint(2);
    showRedPoint(2, g_riskManager && g_riskManager->isSacredShopReward());
    setCurrentCheckBox(1);
}

Json SacredShopView::wayBack() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void SacredShopView::showListByType(int index) {
    send("ShopQuery", Json{{"shopType", shopTypeOf(index)}}, [this, index] {
        // A reply for a tab the player has since left is dropped; the tab now in view has sent its
        // own query.
        if (getCurrentCheckBox() == index) fillList();
    });
}

void SacredShopView::fillList() {
    const int tab = getCurrentCheckBox();
    *_goods = g_shopManager ? g_shopManager->getSacredShopItemList(shopTypeOf(tab)) : Json::array();
    fillCells(*_goods, tab);
}

void SacredShopView::buy(const Json& goods, int64_t count) {
    if (!coversFirstPrice(goods, kTextShort)) return;
    send("Wondershop", Json{{"shopID", goods.value("ID", Json())}, {"shopNum", count}}, [this] {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
        if (top()) top()->updateUI();
        // Takes the kept array instead of a new list from the manager, so the goods hold their
        // order under the restored scroll position.
        fillCells(*_goods, getCurrentCheckBox(), offset());
        showRedPoint(2, g_riskManager && g_riskManager->isSacredShopReward());
    });
}
