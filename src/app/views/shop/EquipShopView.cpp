/*
 * Runs the titan shop on top of CurrencyShopScreen. Choosing a tab reaches showListByType, which
 * lists tabs 1 to 3 from what g_shopManager holds and queries the server before listing tab 4.
 * Both ways end in showTab, as does the reply to a purchase, so each of them reads the goods from
 * the manager anew.
 */
#include "app/views/shop/EquipShopView.h"

#include <nlohmann/json.hpp>

#include "app/views/ArenaShopTop.h"
#include "app/views/CityViewClass.h"
#include "config/Texts.h"
#include "managers/GuideManager.h"
#include "managers/RiskManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"

using platform::Json;

namespace {

const bool registered = CityViewClass::addReceiving<EquipShopView>([] { return EquipShopView::create(); });

constexpr int64_t kEquipShop = 3, kRewardShop = 4;

}  // namespace

std::shared_ptr<EquipShopView> EquipShopView::create() {
    return platform::ui::create<EquipShopView>(tabsOf(kSystem), layoutOptions());
}

void EquipShopView::init() {
    setName(VIEW);
    build(kHeaderType);
    addRedPoint(kRewardTab);
    showRedPoint(kRewardTab, g_riskManager && g_riskManager->isExpeditionReward());
    setCurrentCheckBox(1);
    // Tabs 1 to 3 are asked for once an opening; the reply shows the tab in view again.
    send("ShopQuery", Json{{"shopType", kEquipShop}}, [this] {
        // The player may be on tab 4 by the time of the reply; its goods belong to the other
        // query, so they are left alone.
        if (getCurrentCheckBox() != kRewardTab) showTab(getCurrentCheckBox());
    });
}

void EquipShopView::onEnter() {
    CurrencyShopScreen::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideView, shared_from_this());
}

void EquipShopView::onExit() {
    // Undoes onEnter in reverse order.
    if (g_guideManager) g_guideManager->unregister(kGuideView);
    CurrencyShopScreen::onExit();
}

Json EquipShopView::wayBack() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void EquipShopView::showListByType(int index) {
    if (index != kRewardTab) {
        showTab(index);
        return;
    }
    send("ShopQuery", Json{{"shopType", kRewardShop}}, [this] {
        // Another tab may be in view when the reply comes, and its list must not be replaced by
        // tab 4's goods.
        if (getCurrentCheckBox() == kRewardTab) showTab(kRewardTab);
    });
}

void EquipShopView::showTab(int index, std::optional<platform::Vec2> at) {
    fillCells(g_shopManager ? g_shopManager->getEquipShopItemList(index) : Json::array(), index, at);
}

void EquipShopView::buy(const Json& goods, int64_t count) {
    if (!coversFirstPrice(goods, kTextShort)) return;
    send("ShopBuyObject", Json{{"shopID", goods.value("ID", Json())}, {"shopNum", count}}, [this] {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
        if (top()) top()->updateUI();
        // Built again from the goods as they now stand, sorted by their new states.
        showTab(getCurrentCheckBox(), offset());
        // The red point belongs to tab 4, so a purchase on another tab does not ask for its state
        // again.
        if (getCurrentCheckBox() == kRewardTab)
            showRedPoint(kRewardTab, g_riskManager && g_riskManager->isExpeditionReward());
    });
}
