// The quick use or purchase dialog in the city as a player sees it: the magic item with
// two held, its goods at 30 diamonds with four purchases left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/tips/EasyBuyItemTips.h"
#include "app/views/CityScreens.h"
#include "config/GlobalConstants.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Fills the role, the held items and the shop table before the city opens, then has the tip
// manager put up the dialog and checks the drawn result. The mall manager must be created before
// its shop data is set, and the opener installed before the tip is asked for.
class EasyBuyItemTipsScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_mallManager});
        EasyBuyItemTips::installOpener();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 60}, {"gold", 1234}, {"diamond", 560}, {"mp", 12}};
        g_itemManager->setItemDB({{std::to_string(ITEM_MP), 2}});
        // Index 4 ties the goods row, its price row and the purchase count together: a limit of 5
        // with 1 already bought leaves 4.
        g_mallManager->setShopItemData({{"goods", {{{"index", 4}, {"itemId", ITEM_MP}, {"maxTime", 5}, {"sort", 1}}}},
                                        {"prices", {{{"jdIndex", 4}, {"timeMin", 1}, {"timeMax", 0}, {"diamond", 30}}}},
                                        {"mallDB", {{"data", {{"4", 1}}}}}});
        openCity();
    }
    void TearDown() override {
        // The opener is set on the class, not on an instance, so it is cleared by hand.
        TipManager::setOpener(EasyBuyItemTips::NAME, nullptr);
        CityScreens::TearDown();
    }
};

TEST_F(EasyBuyItemTipsScreens, TheMagicItemHeldAndSold) {
    auto tip = std::dynamic_pointer_cast<EasyBuyItemTips>(g_tipManager->showEasyBuyTip(ITEM_MP));
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    ASSERT_EQ(tip->goodsIndex(), 4);
    EXPECT_TRUE(looksLike("easy_buy_item_tips"));
}

}  // namespace
