// The league shop against a copy of the sample world whose role holds 100 medals, three
// spirit essences and has bought 2 of the 5 units of the first good: the shop asks for
// shop type 9 and lists the world's goods in its order under the medal header and the
// essences; a cell hands its good and tab to the buy dialog, whose confirmed count is
// bought, after which the note shows, the medals roll down, the cells show the new limits
// and the essences are redrawn; a good the medals do not cover never reaches the dialog.
// The league views' shop buttons open it, its return goes back to the league, and leaving
// otherwise records it as the view to come back to.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/AskedTip.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/BuyItemTipNew.h"
#include "app/views/league/LeaguePointRaceView.h"
#include "app/views/league/LeagueShopView.h"
#include "app/views/league/LeagueView.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

class LeagueShopWorldTest : public ViewWorldFixture {
protected:
    explicit LeagueShopWorldTest(int64_t medal = 100)
        : ViewWorldFixture(
              [medal](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["roleDB"]["medal"] = medal;
                  data["shopDB"] = {{"9001", 2}};
              },
              {&g_leagueManager, &g_riskManager, &g_shopManager}) {}

    std::shared_ptr<LeagueShopView> openShop() {
        auto view = openView<LeagueShopView>();
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
        return view;
    }
    std::string paramsOf(const std::string& act) {
        std::string found;
        for (const auto& request : world.server().requests())
            if (request.act == act) found = request.paramsText;
        return found;
    }
    static std::shared_ptr<platform::ui::Button> buyButton(const ArenaShopCell& cell) {
        return std::dynamic_pointer_cast<platform::ui::Button>(cell.part("btnBuy"));
    }
};

TEST_F(LeagueShopWorldTest, TheShopListsTheLeagueGoodsUnderTheMedalsAndTheEssences) {
    auto view = openShop();
    ASSERT_EQ(received("shopQuery"), 1u);
    EXPECT_NE(paramsOf("shopQuery").find("\"shopType\":9"), std::string::npos) << paramsOf("shopQuery");
    ASSERT_EQ(view->cells().size(), 3u);
    const int64_t ids[] = {9001, 9002, 9003};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(view->cells()[i]->goods().value("ID", 0), ids[i]) << "the server's order";
    EXPECT_EQ(view->list()->getPositionX(), 0) << "the entrance has run";

    // The header: medals, by their name; its return leads to the league.
    ASSERT_TRUE(view->top());
    EXPECT_EQ(view->top()->type(), 9);
    EXPECT_EQ(textOf(view->top()->part("lblValue")), "100");
    EXPECT_EQ(textOf(view->top()->part("lblName")), std::string("Medals"));
    EXPECT_EQ(textOf(view->part("lblSpiritCap")), text(123040));
    EXPECT_EQ(textOf(view->part("lblGearCap")), text(123041));

    // Limit 5 with 2 bought; no limit; a count of 2 shows, a count of 1 does not.
    const auto& cells = view->cells();
    EXPECT_EQ(textOf(cells[0]->part("lblLimit")), texts::get(ArenaShopCell::kTextLeft, int64_t(3)));
    EXPECT_FALSE(cells[1]->part("lblLimit")->isVisible());
    EXPECT_FALSE(cells[0]->part("lblCount")->isVisible());
    EXPECT_EQ(textOf(cells[1]->part("lblCount")), "x2");
    EXPECT_EQ(textOf(cells[1]->part("lblCost1")), "30");
    EXPECT_FALSE(cells[1]->part("lblCost2")->isVisible()) << "one currency";
    for (const auto& cell : cells) EXPECT_TRUE(buyButton(*cell)->isEnabled());
}

TEST_F(LeagueShopWorldTest, APurchaseGoesThroughTheDialogAndRefreshesMedalsCellsAndEssences) {
    AskedTip dialog("BuyItemTipNew");
    auto view = openShop();
    ASSERT_EQ(view->cells().size(), 3u);
    auto first = view->cells()[0];
    harness().tap(*buyButton(*first));
    ASSERT_EQ(dialog.asked, 1);
    EXPECT_EQ(dialog.last.arg("shopType"), Json(9)) << "the dialog's mode is the good's shop type";
    EXPECT_EQ(dialog.last.arg("goods").value("ID", 0), 9001);
    EXPECT_TRUE(dialog.last.arg("index").is_null()) << "the league shop has no tab to hand on";
    ASSERT_TRUE(dialog.last.reply);

    // The three units left, at 20 medals each.
    dialog.last.reply(Json{{"item", dialog.last.arg("goods")}, {"count", 3}});
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    ASSERT_EQ(received("shopBuyObject"), 1u);
    EXPECT_NE(paramsOf("shopBuyObject").find("\"shopID\":9001"), std::string::npos) << paramsOf("shopBuyObject");
    EXPECT_NE(paramsOf("shopBuyObject").find("\"shopNum\":3"), std::string::npos);
    EXPECT_TRUE(showsText(text(123042)));
    EXPECT_EQ(g_selfModel->getMedal(), 40);
    EXPECT_EQ(view->top()->shown(), 40);
    harness().advance(2);
    EXPECT_EQ(textOf(view->top()->part("lblValue")), "40") << "rolled to the new count";

    // The same cells, set again: the first good is bought up.
    ASSERT_EQ(view->cells()[0], first);
    EXPECT_EQ(textOf(first->part("lblLimit")), text(ArenaShopCell::kTextSoldOut));
    EXPECT_FALSE(buyButton(*first)->isEnabled());
    EXPECT_EQ(textOf(view->part("lblSpirit")), "3") << "the essences bought are counted";

    // A dialog confirming 0 buys nothing.
    harness().advance(1);
    harness().tap(*buyButton(*view->cells()[1]));
    ASSERT_EQ(dialog.asked, 2);
    dialog.last.reply(Json{{"item", dialog.last.arg("goods")}, {"count", 0}});
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("shopBuyObject"), 1u);

    // A purchase the world refuses (two of a good with one allowed) changes nothing here.
    view->buy(view->cells()[2]->goods(), 2);
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_EQ(received("shopBuyObject"), 2u);
    EXPECT_EQ(g_selfModel->getMedal(), 40);
    EXPECT_EQ(view->top()->shown(), 40);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(9003), 0);
    EXPECT_TRUE(buyButton(*view->cells()[2])->isEnabled());
}

class LeagueShopPoorWorldTest : public LeagueShopWorldTest {
protected:
    LeagueShopPoorWorldTest() : LeagueShopWorldTest(25) {}
};

TEST_F(LeagueShopPoorWorldTest, AGoodTheMedalsDoNotCoverNeverReachesTheDialog) {
    AskedTip dialog("BuyItemTipNew");
    auto view = openShop();
    ASSERT_EQ(view->cells().size(), 3u);
    harness().tap(*buyButton(*view->cells()[1]));  // 30 medals
    EXPECT_EQ(dialog.asked, 0);
    EXPECT_TRUE(showsText(std::string("Medals") + text(ArenaShopCell::kTextShort)));

    // One that they cover opens it; when the medals have gone by the confirmation, the
    // cell refuses again and sends nothing.
    harness().advance(1);
    harness().tap(*buyButton(*view->cells()[0]));  // 20 medals
    ASSERT_EQ(dialog.asked, 1);
    g_selfModel->addMedal(-10, "test");
    dialog.last.reply(Json{{"item", dialog.last.arg("goods")}, {"count", 1}});
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("shopBuyObject"), 0u);
}

TEST_F(LeagueShopWorldTest, TheLeagueOpensTheShopAndTheShopReturnsToTheLeague) {
    Heard data;
    send("LeagueGetData", data);
    ASSERT_TRUE(world.pumpUntil([&] { return data.replies == 1; }));
    auto league = openView<LeagueView>();
    ASSERT_TRUE(world.settle());
    harness().tap(*league->part("btnShop"));
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "LeagueShopView");
    EXPECT_EQ(views.back().value("folder", ""), "league");

    auto race = openView<LeaguePointRaceView>();
    ASSERT_TRUE(world.settle());
    views.clear();
    harness().tap(*race->part("btnShop"));
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "LeagueShopView");

    // Leaving by any other road records the shop; the header's return records nothing
    // and goes to the recorded view, else to the league.
    auto shop = openShop();
    g_sceneManager->getLastLayerInfo(true);
    shop->removeFromParent();
    EXPECT_EQ(g_sceneManager->getLastLayerInfo(true).value("view", ""), "LeagueShopView");
    shop = openShop();
    views.clear();
    harness().tap(*shop->top()->part("btnReturn"));
    EXPECT_TRUE(shop->top()->returnTag());
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "LeagueView");
    shop->removeFromParent();
    EXPECT_TRUE(g_sceneManager->getLastLayerInfo().is_null() ||
                g_sceneManager->getLastLayerInfo().value("view", "") != "LeagueShopView");
}

// The cell's Buy opens the real count chooser: 3 of the first good's 5 units are left, and
// its confirmation buys the count chosen.
TEST_F(LeagueShopWorldTest, TheBuyButtonOpensTheCountChooserWhoseCountIsBought) {
    BuyItemTipNew::install();  // a test before may have put a stand-in in its place
    auto view = openShop();
    ASSERT_EQ(view->cells().size(), 3u);
    harness().tap(*buyButton(*view->cells()[0]));
    harness().advance(0.5);
    auto dialog = tipOf<BuyItemTipNew>();
    ASSERT_TRUE(dialog) << "the Buy button opened no dialog";
    EXPECT_EQ(dialog->mode(), 9) << "the good's shop type";
    EXPECT_EQ(dialog->maxBuyCount(), 3);
    harness().tap(*dialog->part("btn_j"));
    harness().tap(*dialog->part("btn_confirm"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("shopBuyObject") == 1; }));
    EXPECT_NE(paramsOf("shopBuyObject").find("\"shopNum\":2"), std::string::npos) << paramsOf("shopBuyObject");
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(9001), 4);
}

}  // namespace
