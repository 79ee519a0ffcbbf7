// The buy dialogs as the player sees them over the city: the mall's count dialog with the
// purchases left, the magic-clock shop's with its three currencies in a row, and the
// one-unit confirmation of a pet-family good.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/BuyItemTipNew.h"
#include "app/views/BuySpriteTip.h"
#include "app/views/CityScreens.h"
#include "config/GlobalConstants.h"
#include "data/ShopItem.h"
#include "managers/MallManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"

namespace {

using platform::Json;

class BuyDialogScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_shopManager, &g_mallManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50},     {"roleID", 77},
                                        {"gold", 12340},      {"mp", 30},    {"hp", 40},      {"diamond", 560},
                                        {"medal", 300}};
        BuyItemTipNew::install();
        BuySpriteTip::install();
        openCity();
    }
    void openBuyItemTip(int64_t mode, const Json& goods, int steps) {
        auto tip = std::dynamic_pointer_cast<BuyItemTipNew>(
            g_tipManager->showBuyItemTip(Json(mode), goods, [](const Json&) {}, Json()));
        ASSERT_TRUE(tip);
        harness().advance(0.5);
        for (int i = 0; i < steps; ++i) tip->cmd("crej");
    }
};

// Potions five at a time, 10 diamonds each up to the fifth purchase and 20 after; 3 of
// the 10 allowed bought and 3 chosen: the 4th and 5th at 10, the 6th at 20, 7 left.
TEST_F(BuyDialogScreens, TheMallsCountDialogWithThePurchasesLeft) {
    g_mallManager->setShopItemData(
        {{"goods", Json::array({{{"index", 1}, {"itemId", 40531}, {"itemNum", 5}, {"title", "Potions"},
                                 {"maxTime", 10}, {"sort", 1}}})},
         {"prices", Json::array({{{"jdIndex", 1}, {"timeMin", 1}, {"timeMax", 5}, {"diamond", 10}},
                                 {{"jdIndex", 1}, {"timeMin", 6}, {"timeMax", 0}, {"diamond", 20}}})},
         {"mallDB", {{"data", {{"1", 3}}}}}});
    openBuyItemTip(BuyItemTipNew::kMallMode, g_mallManager->getShopItemByJDIndex(1)->getJDData(), 2);
    EXPECT_TRUE(looksLike("buy_item_mall"));
}

// A clock-shop good priced in medals, gold and diamonds, 20 allowed, three chosen.
TEST_F(BuyDialogScreens, TheClockShopsCountDialogWithThreeCurrencies) {
    const Json goods = {{"ID", 501},
                        {"objID", 40531},
                        {"objNum", 1},
                        {"limit", 20},
                        {"currencyType", Json::array({43555, ITEM_GOLD, ITEM_DIAMOND})},
                        {"currencyValue", Json::array({5, 200, 20})}};
    openBuyItemTip(BuyItemTipNew::kClockMode, goods, 2);
    EXPECT_TRUE(looksLike("buy_item_clock"));
}

// Five potions of the pet shop for 120 diamonds.
TEST_F(BuyDialogScreens, TheOneUnitConfirmation) {
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(
        Json{{"a", {{"objID", 40531}, {"objNum", 5}, {"curType", ITEM_DIAMOND}, {"curValue", 120}}}});
    args.action = [] {};
    ASSERT_TRUE(g_tipManager->showTipLayer(BuySpriteTip::NAME, args));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("buy_sprite_tip"));
}

}  // namespace
