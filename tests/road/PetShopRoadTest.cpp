// The pet-family shops from the city's shop building: a raised role with spirit opens the
// tabbed shop on the pet shop, buys a good for spirit at once, turns to the awake shop
// with its mark button, and goes home by the frame's return.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/common/BasePanelView.h"
#include "app/views/ShopCell.h"
#include "app/views/main/MainView.h"
#include "app/views/shop/NewShopView.h"
#include "config/GlobalConstants.h"
#include "platform/ui/Button.h"

namespace {

using platform::Json;

constexpr int64_t kRoleLevel = 50;  // past the battle-pet and awake shops' levels

TEST_F(Road, TheShopBuildingOpensThePetShopsWhereASpiritGoodIsBought) {
    auto steps = pastTheTutorial();
    steps.push_back({"i108-pshop-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(kRoleLevel, [](Json& role) {
                             role["roleDB"]["spirit"] = 1000;
                             role["roleDB"]["starCoin"] = 500;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i108-pshop-building", [](RoadFixture& r) {
                         r.toCity();
                         auto home = r.home();
                         ASSERT_TRUE(home) << "not on the city's home";
                         r.tapNode(home->btn(MainView::kShopID), 1);
                         auto shop = r.content<NewShopView>();
                         ASSERT_TRUE(shop) << "the shop building did not open the pet shops";
                         EXPECT_EQ(shop->shopType(), SHOP_TYPE::kPetShop);
                         ASSERT_TRUE(
                             r.until([&shop] { return shop->cells()[0]->isVisible(); }, "the pet shop's goods"));
                         r.wait(0.5);
                     }});
    steps.push_back({"i108-pshop-bought", [](RoadFixture& r) {
                         auto shop = r.content<NewShopView>();
                         ASSERT_TRUE(shop);
                         // The pet shop's tab (the control check may have left another chosen).
                         if (shop->currentTab() != 1) r.tapNode(shop->tabButtons()[0], 1);
                         ASSERT_EQ(shop->shopType(), SHOP_TYPE::kPetShop);
                         // The first good paid in spirit not bought yet.
                         std::shared_ptr<ShopCell> good;
                         for (const auto& cell : shop->cells())
                             if (!good && cell->good().value("curType", 0) == ITEM_SPIRIT &&
                                 cell->good().value("buy", 0) == 0)
                                 good = cell;
                         ASSERT_TRUE(good) << "no spirit good left to buy";
                         r.tapNode(good->part("btnBuy"), 1);
                         EXPECT_TRUE(r.until([&good] { return good->good().value("buy", 0) == 1; }, "the good bought"));
                         r.wait(2);  // the note has floated away
                     }});
    steps.push_back({"i108-pshop-awake-tab", [](RoadFixture& r) {
                         auto shop = r.content<NewShopView>();
                         ASSERT_TRUE(shop);
                         ASSERT_EQ(shop->tabButtons().size(), 3u);
                         if (shop->currentTab() != 3) r.tapNode(shop->tabButtons()[2], 1);
                         EXPECT_EQ(shop->shopType(), SHOP_TYPE::kAwakeShop);
                         EXPECT_TRUE(shop->part("btnMark")->isVisible());
                         r.wait(0.5);
                     }});
    steps.push_back({"i108-pshop-back", [](RoadFixture& r) {
                         auto shop = r.content<NewShopView>();
                         ASSERT_TRUE(shop);
                         r.tap("btnReturn", 1, shop);
                         EXPECT_TRUE(r.atHome()) << "the frame's return did not go home";
                     }, false});
    walk(steps);
}

}  // namespace
