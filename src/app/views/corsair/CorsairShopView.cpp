/*
 * Runs the prestige shop on top of CurrencyShopScreen. On entering the stage it queries the server
 * and fills the list from g_shopManager once the reply is in; a purchase goes through buy(), whose
 * reply refreshes the existing cells instead of filling the list again.
 */
#include "app/views/corsair/CorsairShopView.h"

#include <nlohmann/json.hpp>

#include "app/views/ArenaShopTop.h"
#include "app/views/CityViewClass.h"
#include "config/Texts.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"

using platform::Json;

namespace {

const bool registered = CityViewClass::addReceiving<CorsairShopView>([] { return CorsairShopView::create(); });

}  // namespace

std::shared_ptr<CorsairShopView> CorsairShopView::create() {
    return platform::ui::create<CorsairShopView>(tabsOf(kSystem), layoutOptions());
}

void CorsairShopView::init() {
    setName(VIEW);
    build(kHeaderType);
    setCurrentCheckBox(1);
}

void CorsairShopView::onEnter() {
    CurrencyShopScreen::onEnter();
    send("ShopQuery", Json{{"shopType", kShopType}}, [this] { fillList(); });
}

void CorsairShopView::fillList() {
    // Without a shop manager the list is filled from an empty array.
    fillCells(g_shopManager ? g_shopManager->getCorsairShopItemList() : Json::array(), std::nullopt);
}

Json CorsairShopView::wayBack() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void CorsairShopView::buy(const Json& goods, int64_t count) {
    // A purchase the first price rules out ends here, before a request is sent.
    if (!coversFirstPrice(goods, kTextShort)) return;
    send("ShopBuyObject", Json{{"shopID", goods.value("ID", Json())}, {"shopNum", count}}, [this] {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
        if (top()) top()->updateUI();
        refreshCells();
    });
}
