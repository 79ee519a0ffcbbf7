// The four currency shops in the city as a player sees them, each under its own header
// (honour, titan, prestige, sacred score, with their pictures) and its tabs: goods with a
// count, a limit left, two prices, a fragment's owned part, an unmet condition and a good
// bought up. No server answers here: the goods are in the shop manager.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/views/arena/ArenaShopView.h"
#include "app/views/corsair/CorsairShopView.h"
#include "app/views/shop/EquipShopView.h"
#include "app/views/shop/SacredShopView.h"
#include "managers/ArenaManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/RiskManager.h"
#include "managers/SacredManager.h"
#include "managers/ShopManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Currencies and prices are arrays read in parallel: good 1202 below pairs 44501 with 30 and 43001
// with 1000. The sort value is the id itself.
Json good(int64_t id, int64_t shopType, int64_t objID, int64_t objNum, Json currencies, Json prices, int64_t limit,
          const Json& more = Json::object()) {
    Json row = {{"ID", id},         {"shopType", shopType}, {"objID", objID}, {"objNum", objNum},
                {"currencyType", currencies}, {"currencyValue", prices}, {"limit", limit}, {"sort", id}};
    // Merged last, so a key in `more` replaces the row's own value; the default empty object
    // changes nothing.
    row.update(more);
    return row;
}

class CurrencyShopScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        // The tests write goods and the sacred score through these globals, so the managers are
        // created before any test body runs.
        _singletons->create({&g_arenaManager, &g_expeditionManager, &g_riskManager, &g_sacredManager, &g_shopManager});
        // Three of the four balances live in the role. The sacred score does not, so the sacred
        // test sets it separately.
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 50}, {"gold", 5000}, {"diamond", 560},
                                        {"honor", 320},       {"titan", 240}, {"prestige", 75}};
        openCity();
    }
};

TEST_F(CurrencyShopScreens, TheArenaShopsSecondTab) {
    // A braced single number becomes a one-element array, the same shape as the two-currency list,
    // so each good carries lists.
    const Json honour = {44501}, both = {44501, 43001};
    g_shopManager->setShopItemList(1, Json::array({good(1101, 1, 45071, 1, honour, {20}, 0)}));
    g_shopManager->setShopItemList(
        2, Json::array({good(1201, 2, 45061, 2, honour, {40}, 5), good(1202, 2, 20001, 5, both, {30, 1000}, 3),
                        good(1203, 2, 40531, 1, honour, {90}, 1)}));
    // Bought counts by good id, held against each limit: 1201 has 2 of 5 bought and 3 left, 1203
    // has 1 of 1 and is bought up, and 1202 has no entry, so nothing of it is bought.
    g_shopManager->setShopDB({{"1201", 2}, {"1203", 1}});
    auto view = show<ArenaShopView>("arena", "ArenaShopView");
    ASSERT_TRUE(view);
    view->setCurrentCheckBox(2);
    harness().advance(1);
    ASSERT_EQ(view->cells().size(), 3u);
    EXPECT_TRUE(looksLike("arena_shop"));
}

TEST_F(CurrencyShopScreens, TheEquipmentShopWithAStarCondition) {
    const Json titan = {46001};
    // The star count decides the condition type too: tab1(30) gives type 2 with value 30, while
    // tab1(0) gives type 0, a good without a condition.
    auto tab1 = [](int64_t stars) {
        return Json{{"showTips", 1}, {"needLevel", 1}, {"condType", stars ? 2 : 0}, {"condValue", stars}};
    };
    g_shopManager->setShopItemList(3, Json::array({good(3101, 3, 45061, 1, titan, {30}, 0, tab1(0)),
                                                   good(3102, 3, 40531, 2, titan, {80}, 2, tab1(30)),
                                                   good(3103, 3, 45071, 1, titan, {40}, 3, tab1(0))}));
    auto view = show<EquipShopView>("shop", "EquipShopView");
    ASSERT_TRUE(view);
    harness().advance(1);
    ASSERT_EQ(view->cells().size(), 3u);
    EXPECT_TRUE(looksLike("equip_shop"));
}

TEST_F(CurrencyShopScreens, ThePirateShop) {
    const Json prestige = {47001};
    g_shopManager->setShopItemList(5, Json::array({good(5101, 5, 45061, 1, prestige, {25}, 0),
                                                   good(5102, 5, 20001, 10, prestige, {40}, 3)}));
    auto view = show<CorsairShopView>("corsair", "CorsairShopView");
    ASSERT_TRUE(view);
    // No reply will come to fill the list, so the test fills it from the goods already stored in
    // the manager.
    view->fillList();
    harness().advance(1);
    ASSERT_EQ(view->cells().size(), 2u);
    EXPECT_TRUE(looksLike("corsair_shop"));
}

TEST_F(CurrencyShopScreens, TheSacredShop) {
    const Json score = {43558};
    // This shop's balance is the score in the sacred manager's wonderDB, here 180. The honor
    // beside it is separate from the role's 320.
    g_sacredManager->setValue("wonderDB", Json{{"score", 180}, {"honor", 40}});
    g_shopManager->setShopItemList(11, Json::array({good(11001, 11, 40531, 1, score, {30}, 5),
                                                    good(11002, 11, 45071, 3, score, {50}, 0)}));
    auto view = show<SacredShopView>("shop", "SacredShopView");
    ASSERT_TRUE(view);
    view->fillList();
    harness().advance(1);
    ASSERT_EQ(view->cells().size(), 2u);
    EXPECT_TRUE(looksLike("sacred_shop"));
}

}  // namespace
