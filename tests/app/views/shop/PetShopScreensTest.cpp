// The pet-family shops in the city as a player sees them, from records put in the shop
// manager (no server here): the battle-pet shop with no free refresh left, its cost line and a good
// bought; and the goods cell's discount forms, 45 of 60, 30 of 60, no discount, and a
// bought good's stamp, laid over the pet shop's cells.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/views/ShopCell.h"
#include "app/views/shop/BattlePetShopView.h"
#include "app/views/shop/PetShopView.h"
#include "config/GlobalConstants.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

constexpr int64_t kNow = 1780315200;

Json good(int64_t objID, int64_t num, int64_t currency, int64_t price, int bought = 0) {
    return {{"objID", objID}, {"objNum", num},       {"curType", currency}, {"curValue", price},
            {"buy", bought},  {"curValueOrig", price}, {"rmd", 0}};
}

class PetShopScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_shopManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 50}, {"exp", 50}, {"roleID", 7},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560},
                                        {"spirit", 900},      {"battlepet_coin", 340}};
        if (g_svrManager) g_svrManager->setServerTime(kNow);
        const Json petGoods = {{"1", good(40531, 2, ITEM_SPIRIT, 120)}, {"2", good(45021, 1, ITEM_SPIRIT, 150)},
                               {"5", good(45001, 1, ITEM_DIAMOND, 30)},  {"6", good(40541, 3, ITEM_SPIRIT, 90)},
                               {"7", good(45002, 2, ITEM_SPIRIT, 300)},  {"10", good(45061, 1, ITEM_DIAMOND, 60)}};
        g_shopManager->setPetShop(Json{{"shopDB", {{"data", petGoods}, {"free_num", 2}, {"refreshNum", 10}}}}, 1);
        const Json animalGoods = {{"15", good(45115, 5, ITEM_BTTALEPETCOIN, 60)},
                                  {"16", good(45116, 3, ITEM_BTTALEPETCOIN, 90, 1)},
                                  {"17", good(45117, 1, ITEM_BTTALEPETCOIN, 150)},
                                  {"18", good(45134, 2, ITEM_DIAMOND, 40)}};
        g_shopManager->setPetShop(Json{{"shopDB", {{"data", animalGoods}, {"free_num", 0}, {"refreshNum", 4}}}}, 5);
        openCity();
    }
};

TEST_F(PetShopScreens, TheBattlePetShopWithItsCostLineAndAGoodBought) {
    auto view = show<BattlePetShopView>("shop", "BattlePetShopView");
    ASSERT_TRUE(view);
    view->showRecord();  // no server here: the query's reply never comes
    harness().advance(0.4);  // the cells have slid in
    EXPECT_FALSE(view->cells()[4]->isVisible()) << "four goods, four cells";
    EXPECT_TRUE(looksLike("shop_battle_pet_cost_line"));
}

TEST_F(PetShopScreens, TheDiscountFormsOfTheGoodsCell) {
    auto view = show<PetShopView>("shop", "PetShopView");
    ASSERT_TRUE(view);
    view->showRecord();
    harness().advance(0.4);
    auto discounted = [](int64_t price, int64_t orig, int bought) {
        Json g = good(45001, 1, ITEM_DIAMOND, price, bought);
        g["curValueOrig"] = orig;
        g["id"] = 1;
        return g;
    };
    const Json forms[] = {discounted(45, 60, 0), discounted(30, 60, 0), discounted(60, 60, 0),
                          discounted(30, 60, 1), discounted(900, 1000, 0), discounted(30, 0, 0)};
    for (size_t i = 0; i < std::size(forms); ++i) view->cells()[i]->setData(forms[i], ShopCell::kDiscountMode);
    EXPECT_TRUE(looksLike("shop_cell_discount_forms"));
}

}  // namespace
