// The pet-family shops against a copy of the sample world whose role is level 50 with
// spirit, stars and diamonds: the tabbed shop's tabs follow the levels and the
// battle-pet switch, a tab asks for its record once a day, the goods fill the cells in
// the order of their ids read as numbers, a spirit good is bought at once and a diamond
// good after the one-unit confirmation, too little currency opens the obtain-way panel,
// and the refresh bar shows the free refreshes or the cost line. The cell's discount form
// is a table of prices, a former price of 0 or none showing no discount.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/BasePanelView.h"
#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/lazy.h"
#include "app/views/AskedTip.h"
#include "app/views/ShopBtm.h"
#include "app/views/ShopCell.h"
#include "app/views/ShopTop.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/shop/AwakeShopView.h"
#include "app/views/shop/NewShopView.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "engine/Context.h"
#include "managers/AwakeItemManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Each test opens a shop view, lets the requests settle, then compares the view with the server's
// request log. The two derived fixtures below change only the level or the spirit through the
// constructor's arguments.
class PetShopWorldTest : public ViewWorldFixture {
protected:
    // The defaults reach all three tabs and cover the spirit prices bought here. The expected
    // balances follow from them: 1000 spirit less 200 leaves 800, and 500 diamonds less 20 leaves
    // 480.
    explicit PetShopWorldTest(int64_t level = 50, int64_t spirit = 1000)
        : ViewWorldFixture(
              [level, spirit](Json& data) {
                  data["roleDB"]["level"] = level;
                  data["roleDB"]["diamond"] = 500;
                  data["roleDB"]["spirit"] = spirit;
                  data["roleDB"]["starCoin"] = 500;
              },
              {&g_shopManager, &g_vipManager}) {}

    std::shared_ptr<NewShopView> openShop(const Json& data = Json::object()) {
        auto view = openView<NewShopView>(data);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns the view.
        EXPECT_TRUE(world.settle());
        // Half a second lets the cells finish sliding in, so tests that check positions or tap a
        // cell start from a shop at rest.
        harness().advance(0.5);
        return view;
    }
    // The loop has no break, so the last request of `act` wins. Without such a request the text is
    // empty, and a check that something is absent from it would pass by itself; such tests
    // therefore assert the request count first.
    std::string paramsOf(const std::string& act) {
        std::string found;
        for (const auto& request : world.server().requests())
            if (request.act == act) found = request.paramsText;
        return found;
    }
    // Whether some request of `act` carried `fragment` (requests in flight may reach the
    // world in either order).
    bool asked(const std::string& act, const std::string& fragment) {
        // Every logged request is searched, not just the last, so a match counts even when another
        // request of the same act arrived after it.
        for (const auto& request : world.server().requests())
            if (request.act == act && request.paramsText.find(fragment) != std::string::npos) return true;
        return false;
    }
    static std::shared_ptr<platform::ui::Button> buyButton(const ShopCell& cell) {
        return std::dynamic_pointer_cast<platform::ui::Button>(cell.part("btnBuy"));
    }
    // A missing node or one that is not a button gives an empty text, so a comparison fails with a
    // message and nothing null is dereferenced.
    static std::string buttonText(const std::shared_ptr<platform::Node>& node) {
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(node);
        return button ? button->getTitleText() : "";
    }
};

TEST_F(PetShopWorldTest, TheTabbedShopOpensThePetShopWithItsGoodsInTheOrderOfTheirIds) {
    auto view = openShop();
    // These are shop types in tab order, and tabs are counted from 1: tab 2 is type 5 and tab 3 is
    // type 2. Tests that call selectTab pass the position, while the opening data carries the
    // type.
    EXPECT_EQ(view->tabs(), (std::vector<int64_t>{1, 5, 2})) << "pet, battle-pet, awake";
    ASSERT_EQ(received("petShopQuery"), 1u);
    EXPECT_TRUE(asked("petShopQuery", "\"shopType\":1")) << paramsOf("petShopQuery");
    // The pet shop's goods 1, 2, 5, 6, 7 and 10: "10" would come second as a text.
    const int64_t ids[] = {1, 2, 5, 6, 7, 10};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(view->cells()[i]->isVisible());
        EXPECT_EQ(view->cells()[i]->good().value("id", 0), ids[i]);
        // The offset left over from the slide; it is zero only because openShop let the half
        // second pass.
        EXPECT_EQ(view->cells()[i]->getPosition(), platform::Vec2(0, 0)) << "slid into place";
    }
    EXPECT_EQ(textOf(view->top()->part("lblCount")), "1000") << "the spirit held";
    EXPECT_FALSE(view->part("btnMark")->isVisible()) << "the pet shop has no mark button";

    // Three free refreshes of three: their count, the free caption and a red point.
    EXPECT_EQ(textOf(view->btm()->part("freelabel")), texts::get(ShopBtm::kTextFree, int64_t(3), int64_t(3)));
    EXPECT_EQ(buttonText(view->btm()->part("btnRefresh")), text(ShopBtm::kTextFreeRefresh));
    EXPECT_TRUE(view->btm()->part("imgRedPoint")->isVisible());
    EXPECT_FALSE(view->btm()->part("lblDesc")->isVisible());

    // Asked today: the tab opens again without a request.
    view->selectTab(3);
    // The awake shop's query must be answered before the tab changes back, so that the count below
    // covers it.
    ASSERT_TRUE(world.settle());
    view->selectTab(1);
    ASSERT_TRUE(world.settle());
    // One query from the opening and one from tab 3 make 2; a third would mean that the pet shop's
    // record was asked for again.
    EXPECT_EQ(received("petShopQuery"), 2u) << "the awake shop once, the pet shop not again";
}

TEST_F(PetShopWorldTest, TheAwakeTabIsSelectedByItsTypeWithTheMarkButton) {
    // The type in the data picks the tab: type 2 lands on tab 3, so the number passed differs from
    // the tab that currentTab returns.
    auto view = openShop(Json{{"shopType", SHOP_TYPE::kAwakeShop}});
    EXPECT_EQ(view->shopType(), SHOP_TYPE::kAwakeShop);
    EXPECT_EQ(view->currentTab(), 3);
    EXPECT_TRUE(view->part("btnMark")->isVisible());
    EXPECT_TRUE(asked("petShopQuery", "\"shopType\":2"));
    EXPECT_EQ(textOf(view->top()->part("lblCount")), "500") << "the stars held";
    EXPECT_EQ(textOf(view->frame()->getTitleLabel()), text(PetShopView::kTextPetShop)) << "the title stays";
    view->selectTab(1);
    ASSERT_TRUE(world.settle());
    // Leaving the awake tab hides the button again, so its visibility is set on every change of
    // tab and not just when the awake tab opens.
    EXPECT_FALSE(view->part("btnMark")->isVisible());
}

TEST_F(PetShopWorldTest, ASpiritGoodIsBoughtAtOnceADiamondGoodAfterTheConfirmation) {
    // Takes the place of the real dialog, counting how often it is asked for and keeping the last
    // arguments, so the test can answer as the player would.
    AskedTip confirm("BuySpriteTip");
    auto view = openShop();
    // Cells follow the ids 1, 2, 5, 6, 7, 10, so index 2 holds good 5.
    auto spiritGood = view->cells()[2];  // good 5: 45001 for 200 spirit
    ASSERT_EQ(spiritGood->good().value("curType", 0), ITEM_SPIRIT);
    harness().tap(*buyButton(*spiritGood));
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(confirm.asked, 0);
    ASSERT_EQ(received("petShopBuy"), 1u);
    EXPECT_NE(paramsOf("petShopBuy").find("\"shopID\":5"), std::string::npos) << "the id as a number";
    EXPECT_EQ(g_clientDB->getDataByID(ITEM_SPIRIT)->getCount(), 800);
    const std::string name = texts::name(g_clientDB->getBaseDataByID(45001).first->value("name", Json()));
    EXPECT_TRUE(showsText(text(PetShopView::kTextBoughtPrefix) + name + " x1")) << "the note of the good bought";
    // The cell pointer was taken before the purchase, so this also shows that the same cell is
    // updated and not replaced.
    EXPECT_EQ(buttonText(spiritGood->part("btnBuy")), text(ShopCell::kTextBought));
    EXPECT_FALSE(buyButton(*spiritGood)->isEnabled());

    auto diamondGood = view->cells()[1];  // good 2: 40531 for 20 diamonds
    harness().tap(*buyButton(*diamondGood));
    ASSERT_EQ(confirm.asked, 1);
    EXPECT_EQ(received("petShopBuy"), 1u) << "nothing before the confirmation";
    // The dialog receives the whole good under the argument "a"; its id ties the question to the
    // cell that was tapped.
    EXPECT_EQ(confirm.last.arg("a").value("id", 0), 2);
    ASSERT_TRUE(confirm.last.action);
    // Plays the player's yes. Only this sends the second purchase, which takes 20 of the 500
    // diamonds.
    confirm.last.action();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("petShopBuy"), 2u);
    EXPECT_EQ(g_selfModel->getDiamond(), 480);
}

TEST_F(PetShopWorldTest, APetTheBagCannotTakeStopsWithThePetManagersDialog) {
    auto view = openShop();
    AskedTip bagFull("TipConfirm");
    // A copy of the manager's record: the edit below reaches the shop only when setPetShop hands
    // it back.
    Json record = *g_shopManager->getPetShop(1);
    // 999 pets are more than the bag takes, while the price of 100 is well within the 1000 spirit
    // held, so the currency cannot be what stops the purchase.
    record["data"]["5"] = {{"objID", 10001}, {"objNum", 999}, {"curType", ITEM_SPIRIT}, {"curValue", 100}, {"buy", 0}};
    g_shopManager->setPetShop(Json{{"shopDB", record}}, 1);
    // Draws the changed record, so the third cell now offers the pets.
    view->showRecord(false);
    harness().tap(*buyButton(*view->cells()[2]));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(bagFull.asked, 1) << "the pet bag's own dialog";
    EXPECT_EQ(received("petShopBuy"), 0u);
}

TEST_F(PetShopWorldTest, TheSinglePetShopAsksTheServersPetShopWithoutAType) {
    // Opened directly, since openShop builds the tabbed shop, whose requests do carry a type.
    auto view = openView<PetShopView>();
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    ASSERT_EQ(received("petShopQuery"), 1u);
    // Meaningful only after the count above: with no request at all the text would be empty and
    // the type absent as well.
    EXPECT_EQ(paramsOf("petShopQuery").find("shopType"), std::string::npos) << paramsOf("petShopQuery");
    harness().tap(*buyButton(*view->cells()[3]));  // good 6, for spirit
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(received("petShopBuy"), 1u);
    EXPECT_EQ(paramsOf("petShopBuy").find("shopType"), std::string::npos) << paramsOf("petShopBuy");
    EXPECT_NE(paramsOf("petShopBuy").find("\"shopID\":6"), std::string::npos);
    EXPECT_EQ(view->wayBackRecord(), (Json{{"folder", "shop"}, {"view", "PetShopView"}}));
}

TEST_F(PetShopWorldTest, TheAwakeShopsFlagsFollowTheMarkDialog) {
    auto view = openView<AwakeShopView>();
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_TRUE(asked("petShopQuery", "\"shopType\":2"));
    EXPECT_TRUE(view->part("btnMark")->isVisible());
    auto cell = view->cells()[0];  // good 3: awake item 80001
    ASSERT_EQ(cell->good().value("objID", 0), 80001);
    EXPECT_FALSE(cell->part("imgFlag")->isVisible());
    // The mark is stored before the event goes out, so the cell finds 80001 marked when it looks
    // again. The order matters, since the event itself carries no item.
    g_awakeItemManager->setMarkData(Json::array({80001}));
    g_gameContext->dispatchEvt(Json{{"name", AWAKE_ITEM::MARK}});
    EXPECT_TRUE(cell->part("imgFlag")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(cell->part("imgFlag"))->getRenderFile(),
              ShopCell::kFlagMarked);
    EXPECT_EQ(view->wayBackRecord(), (Json{{"folder", "shop"}, {"view", "AwakeShopView"}}));
}

TEST_F(PetShopWorldTest, EachShopIdOpensItsView) {
    const struct {
        int64_t id;
        const char* view;
    } cases[] = {{1450, "NewShopView"}, {5600, "NewShopView"}, {1410, "PetShopView"},
                 {1420, "AwakeShopView"}, {1430, "BattlePetShopView"}};
    // The same data, with the battle-pet type, goes with every id, so the view that opens is
    // decided by the id alone. Clearing the list first makes the size check count one request per
    // id.
    for (const auto& c : cases) {
        views.clear();
        g_sceneManager->changeViewBySysID(c.id, Json{{"shopType", SHOP_TYPE::kBattlePetShop}});
        ASSERT_EQ(views.size(), 1u) << c.id;
        EXPECT_EQ(views[0].value("folder", ""), "shop") << c.id;
        EXPECT_EQ(views[0].value("view", ""), c.view) << c.id;
    }
    // The secret realm's way in: the tabbed shop on the battle-pet tab.
    auto view = openShop(Json{{"shopType", SHOP_TYPE::kBattlePetShop}});
    EXPECT_EQ(view->currentTab(), 2);
    // The fixture gives the role no battle-pet coins, unlike spirit and stars, so an empty balance
    // must show as a zero.
    EXPECT_EQ(textOf(view->top()->part("lblCount")), "0") << "no battle-pet coins";
}

TEST_F(PetShopWorldTest, LeavingRecordsTheShopButItsReturnDoesNot) {
    auto view = openShop();
    std::vector<Json> kept;
    // The keeper receives the record a view leaves behind. It holds a reference to the local
    // `kept`, so it has to be taken off again before this test ends.
    platform::ui::setWayBackKeeper([&kept](const Json& record) { kept.push_back(record); });
    view->removeFromParent();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], (Json{{"folder", "shop"}, {"view", "PetShopView"}})) << "the tabbed shop records the pet shop";

    kept.clear();
    auto again = openShop();
    // The return button belongs to the frame around the shop and not to the view's own parts, so
    // it is looked up under the frame's root.
    auto back = std::dynamic_pointer_cast<platform::ui::Button>(again->frame()->getRoot()->getChildByName("btnReturn"));
    ASSERT_TRUE(back);
    harness().tap(*back);
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "MainView");
    // The same removal that recorded the shop above; the tap on the return button in between is
    // the only difference, and it suppresses the record.
    again->removeFromParent();
    EXPECT_TRUE(kept.empty()) << "left by its return";
    platform::ui::setWayBackKeeper(nullptr);
}

TEST_F(PetShopWorldTest, TheCurrencyBarLeadsWhereTheTabsCurrencyIsEarned) {
    auto view = openShop();
    // One button serves all tabs, so it is fetched once; what changes with the tab is the target
    // behind it.
    auto get = std::dynamic_pointer_cast<platform::ui::Button>(view->top()->part("btnGet"));
    ASSERT_TRUE(get);
    EXPECT_EQ(buttonText(get), text(ShopTop::kTextGet));
    const struct {
        int tab;
        const char* view;
        Json data;
    } cases[] = {{1, "RecycleSystemView", {{"selViewIndex", 1}}},
                 {2, "MiJingMainView", {{"index", 2}}},
                 {3, "BagView", {{"selViewIndex", 2}}}};
    for (const auto& c : cases) {
        view->selectTab(c.tab);
        ASSERT_TRUE(world.settle());
        harness().advance(0.5);
        // Cleared after the tab has settled, so the one view counted below can come only from the
        // tap.
        views.clear();
        harness().tap(*get);
        ASSERT_EQ(views.size(), 1u) << c.view;
        EXPECT_EQ(views[0].value("view", ""), c.view);
        EXPECT_EQ(views[0]["data"], c.data) << c.view;
    }
    // An empty target: the floating message instead.
    views.clear();
    // Replaces the target the tab had set, and onGet then runs the button's handler directly.
    view->top()->setObtainWay(Json::object());
    view->top()->onGet();
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(showsText(text(ShopTop::kTextNoWay)));
}

class PoorPetShopWorldTest : public PetShopWorldTest {
protected:
    // Level 50 keeps the tabs as in the base fixture, but 10 spirit cannot pay the 200 that good 5
    // costs.
    PoorPetShopWorldTest() : PetShopWorldTest(50, 10) {}
};

TEST_F(PoorPetShopWorldTest, TooLittleSpiritOpensTheObtainWayPanelInsteadOfARequest) {
    auto view = openShop();
    harness().tap(*buyButton(*view->cells()[2]));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("petShopBuy"), 0u);
    bool obtainWay = false;
    // The panel is looked for by its type among everything on the tips layer, so other tips lying
    // there do not matter.
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        obtainWay = obtainWay || c_Base::viewOf<l_ObtainWay>(child.get());
    EXPECT_TRUE(obtainWay) << "the spirit's ways";
}

class LowPetShopWorldTest : public PetShopWorldTest {
protected:
    // Spirit keeps its default of 1000; level 35 alone takes the awake tab away.
    LowPetShopWorldTest() : PetShopWorldTest(35) {}
};

TEST_F(LowPetShopWorldTest, BelowTheAwakeShopsLevelTheTabsAreThePetAndBattlePetShops) {
    auto view = openShop(Json{{"shopType", SHOP_TYPE::kAwakeShop}});
    EXPECT_EQ(view->tabs(), (std::vector<int64_t>{1, 5}));
    EXPECT_EQ(view->tabButtons().size(), 2u);
    // A type without a tab falls back to the first tab, so stale or early links still open a
    // usable shop.
    EXPECT_EQ(view->shopType(), SHOP_TYPE::kPetShop) << "no awake tab to select";
    view->selectTab(2);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(view->shopType(), SHOP_TYPE::kBattlePetShop);
    EXPECT_TRUE(asked("petShopQuery", "\"shopType\":5"));
}

TEST_F(PetShopWorldTest, NoRefreshLeftOffersTheNextVipLevelsAllowanceOrFloatsAtTheTop) {
    auto view = openShop();
    AskedTip confirm("TipConfirm");
    AskedTip vip("VipTips");
    ASSERT_TRUE(g_shopManager->getPetShop(1));
    // Copied and edited so that the other fields stay as the server sent them; only the two
    // refresh counts drop to 0.
    Json record = *g_shopManager->getPetShop(1);
    record["refreshNum"] = 0;
    record["free_num"] = 0;
    g_shopManager->setPetShop(Json{{"shopDB", record}}, 1);
    view->showRecord(false);
    EXPECT_TRUE(view->btm()->part("lblDesc")->isVisible()) << "the cost line";
    EXPECT_EQ(textOf(view->btm()->part("lblDesc")), texts::get(ShopBtm::kTextCost, int64_t(20)));
    EXPECT_EQ(textOf(view->btm()->part("lblRefreshCnt")), "0");
    EXPECT_FALSE(view->btm()->part("freelabel")->isVisible());
    EXPECT_FALSE(view->btm()->part("imgRedPoint")->isVisible());
    EXPECT_EQ(buttonText(view->btm()->part("btnRefresh")), text(ShopBtm::kTextRefresh));

    // VIP 3 of 5: the offer names VIP 4 and its allowance; its second button tops up.
    g_selfModel->setVipDB(Json{{"vipExp", 1000}});
    ASSERT_EQ(g_selfModel->getMyVipLevel(), 3);
    harness().tap(*std::dynamic_pointer_cast<platform::ui::Button>(view->btm()->part("btnRefresh")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("petShopRefresh"), 0u) << "the server is not asked";
    ASSERT_EQ(confirm.asked, 1);
    // The offer looks one level up, 3 + 1 = 4. The allowance is read from the same table the view
    // uses, and the fixed 13 below guards against both reading a wrong entry alike.
    const int64_t allowance = VipManager::getCountByType("petShopRefreshCount", 4);
    EXPECT_EQ(confirm.last.arg("description"), Json(texts::get(PetShopView::kTextVipOffer, int64_t(4), allowance)));
    EXPECT_EQ(VipManager::getCountByType("petShopRefreshCount", 4), 13);
    ASSERT_TRUE(confirm.last.callback);
    // The argument is the number of the button pressed; 2 leads to the VIP dialog in its charge
    // mode.
    confirm.last.callback(2);
    EXPECT_EQ(vip.asked, 1);
    EXPECT_EQ(vip.last.arg("mode"), Json("CHARGE"));

    // At the highest level: the floating message alone.
    g_selfModel->setVipDB(Json{{"vipExp", 10000}});
    harness().advance(0.5);
    view->refresh();
    // Still 1 from the earlier offer: with no higher level to name, the dialog is not opened
    // again.
    EXPECT_EQ(confirm.asked, 1);
    EXPECT_TRUE(showsText(text(PetShopView::kTextNoRefreshTop)));
}

TEST_F(PetShopWorldTest, ARefreshSpendsAFreeOneAndShowsTheNewRecord) {
    auto view = openShop();
    harness().tap(*std::dynamic_pointer_cast<platform::ui::Button>(view->btm()->part("btnRefresh")));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(received("petShopRefresh"), 1u);
    EXPECT_NE(paramsOf("petShopRefresh").find("\"shopType\":1"), std::string::npos);
    EXPECT_EQ(textOf(view->btm()->part("freelabel")), texts::get(ShopBtm::kTextFree, int64_t(2), int64_t(3)));
    // Checked before any time passes after the reply, while the cells are still on their way in;
    // half a second later they are back at zero.
    EXPECT_NE(view->cells()[0]->getPosition(), platform::Vec2(0, 0)) << "the cells slide in again";
    harness().advance(0.5);
    EXPECT_EQ(view->cells()[0]->getPosition(), platform::Vec2(0, 0));
}

// The discount form: r = price / former price x 10, one decimal place.
TEST_F(PetShopWorldTest, TheDiscountLabelFollowsThePriceAgainstTheFormerOne) {
    // `orig` is a Json so that null can mean the key is absent, which is a different case from a
    // former price of 0.
    struct Case {
        const char* why;
        Json orig;
        int64_t price;
        bool shown;
        int text;
        platform::Color4B colour;
    };
    // The text and the colour both vary: 45 / 60 x 10 = 7.5 has a decimal and takes kTextDiscount,
    // while 30 / 60 x 10 = 5 is whole and takes kTextWholeDiscount.
    const Case cases[] = {
        {"45 of 60 is 7.5, light blue", 60, 45, true, ShopCell::kTextDiscount, platform::Color4B(0, 191, 255, 255)},
        {"30 of 60 is 5, red", 60, 30, true, ShopCell::kTextWholeDiscount, platform::Color4B(255, 0, 0, 255)},
        {"60 of 60 is no discount", 60, 60, false, 0, {}},
        {"a former price of 0", 0, 30, false, 0, {}},
        {"no former price", Json(), 30, false, 0, {}},
    };
    for (const Case& c : cases) {
        auto cell = platform::ui::create<ShopCell>();
        Json good = {{"id", 1},       {"objID", 40531}, {"objNum", 1},
                     {"curType", ITEM_DIAMOND}, {"curValue", c.price}, {"buy", 0}};
        if (!c.orig.is_null()) good["curValueOrig"] = c.orig;
        cell->setData(good, ShopCell::kDiscountMode);
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(cell->part("lblDiscount"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->isVisible(), c.shown) << c.why;
        // The rows without a discount end here, because discountOf has no value to dereference for
        // them below.
        if (!c.shown) continue;
        const double r = *ShopCell::discountOf(good);
        EXPECT_EQ(label->getString(), texts::get(c.text, lazy::intToString(r))) << c.why;
        EXPECT_EQ(label->getTextColor(), c.colour) << c.why;
    }
    // Bought: the stamp in the button's place.
    auto cell = platform::ui::create<ShopCell>();
    const Json bought = {{"id", 1},        {"objID", 40531},      {"curType", ITEM_DIAMOND},
                         {"curValue", 30}, {"curValueOrig", 60}, {"buy", 1}};
    cell->setData(bought, ShopCell::kDiscountMode);
    EXPECT_FALSE(cell->part("btnBuy")->isVisible());
    EXPECT_TRUE(cell->part("imgSold")->isVisible());
}

}  // namespace

TEST_F(PetShopWorldTest, WithBattlePetsSwitchedOffTheTabsAreThePetAndAwakeShops) {
    Json* control = g_clientDB->findTable("control")->findById(ConfigKey(26));  // is_open_animal_system
    ASSERT_TRUE(control);
    (*control)["value"] = "0";
    // Opened after the switch is changed, so the tabs are built from the new value.
    auto view = openShop();
    EXPECT_EQ(view->tabs(), (std::vector<int64_t>{SHOP_TYPE::kPetShop, SHOP_TYPE::kAwakeShop}));
    EXPECT_EQ(view->tabButtons().size(), 2u);
    // Positions close up when a tab is missing: tab 2 was the battle-pet shop and is now the awake
    // shop, type 2.
    view->selectTab(2);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(view->shopType(), SHOP_TYPE::kAwakeShop) << "the second tab opens the awake shop";
    EXPECT_TRUE(asked("petShopQuery", "\"shopType\":2"));
}
