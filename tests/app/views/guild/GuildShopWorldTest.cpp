// The guild shop against a copy of the sample world whose role (team level 40, 30
// diamonds) is a member of guild 7 at level 2 with 500 honour, has bought 2 of the 5 units
// of good 7001, and whose hall flags the special tab; the world's clock stands 125 s
// before the stock's renewal. Tabs 1 and 2 come from one request split by `showTips`;
// the stock's bar counts down and asks again at 0 (and no more than every 10 s when the
// reply leaves no time); a purchase goes through the buy dialog, and the last buyable
// special good puts the tab's red point out; a refused stock purchase asks for the stock
// again; too little honour or too few diamonds send nothing; the shop comes back to the
// tab it was left on.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/BuyItemTipNew.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildShopView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// 2027-01-02 20:57:55 UTC, 125 s before the 21 o'clock renewal.
constexpr int64_t kNow = 1798923475;

// Runs the shop against the simulated world. The constructor seeds the role, its guild and its
// purchases, sets the clock and loads the guild; the helpers then drive tabs by real taps and
// judge the result from two sides: what the server received and what the cells show.
class GuildShopWorldTest : public ViewWorldFixture {
protected:
    GuildShopWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["roleDB"]["diamond"] = 30;
                  // Maps a good's id to the units already bought: 2 of good 7001, which leaves 3
                  // of its 5.
                  data["shopDB"] = {{"7001", 2}};
                  data["guildDB"] = {{"allianceDB", {{"alliance_id", 7}, {"level", 2}, {"alliance_name", "Tide"}}},
                                     {"memberDB", {{"rank", 0}, {"honor", 500}}},
                                     {"applyNum", 0},
                                     {"signal", {{"shop_award", 1}}}};
              },
              {&g_shopManager}) {
        BuyItemTipNew::install();  // a test before may have put a stand-in in its place
        // The clock is set before any request goes out, so the time left in a stock reply is
        // measured from kNow: 125 s.
        world.server().setServerTime(kNow);
        Heard info, beat;
        send("AllianceInfo", info);
        send("AwardCenter", beat);
        // Both replies are awaited here so that a test body starts with the guild's data loaded.
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(world.pumpUntil([&] { return info.replies == 1 && beat.replies == 1; }));
    }
    // This body runs before the base class is destroyed, so the tip manager that the base set up
    // can still be used to empty the layer of dialogs a test left open.
    ~GuildShopWorldTest() override { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }

    // Opens the shop and waits for its first request to be answered. With {"selViewIndex", 3} in
    // data it starts on the stock tab, so tab 1 is not asked for first.
    std::shared_ptr<GuildShopView> openShop(const Json& data = Json::object()) {
        auto view = openView<GuildShopView>(data);
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
        return view;
    }
    // Taps the real tab button, then lets the request, if the tab sends one, and half a second of
    // frames run out. The total of 0.8 s per call counts toward the stock's countdown.
    void tapTab(GuildShopView& view, int tab) {
        harness().advance(0.3);  // past the guard of the tab before
        harness().tap(*view.getGroup()->getButtonByIndex(tab));
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
    }
    // Counts the allianceShop requests for one shop type by searching the raw parameter text. The
    // tests use 7 for tabs 1 and 2, -1 for the stock and 8 for tab 4.
    size_t queries(int64_t shopType) {
        size_t n = 0;
        for (const auto& request : world.server().requests())
            if (request.act == "allianceShop" &&
                request.paramsText.find("\"shopType\":" + std::to_string(shopType)) != std::string::npos)
                ++n;
        return n;
    }
    // Keeps the order of the cells, so comparing the result checks both which goods are shown and
    // how they are sorted.
    static std::vector<int64_t> ids(const GuildShopView& view) {
        std::vector<int64_t> out;
        for (const auto& cell : view.cells()) out.push_back(cell->goods().value("ID", 0));
        return out;
    }
    // Gives null when no cell shows the good. The cell is looked up afresh after a purchase, so
    // the check reads what the list holds at that moment.
    static std::shared_ptr<ArenaShopCell> cellOf(const GuildShopView& view, int64_t id) {
        for (const auto& cell : view.cells())
            if (cell->goods().value("ID", 0) == id) return cell;
        return nullptr;
    }
    static bool buyable(const ArenaShopCell& cell) {
        return std::dynamic_pointer_cast<platform::ui::Button>(cell.part("btnBuy"))->isEnabled();
    }
    bool floats(const std::string& text) const {
        const auto all = floatingTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::string bar(const GuildShopView& view) const { return view.refreshLabel()->getString(); }
};

TEST_F(GuildShopWorldTest, TabsOneAndTwoComeFromOneRequestSplitByTheirTips) {
    auto view = openShop();
    // Shop type 7 is the one request behind both tabs; the checks on received() below must
    // therefore stay at 1 while the tabs change.
    ASSERT_EQ(queries(7), 1u);
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{7001, 7002}));
    EXPECT_EQ(view->top()->type(), 4);
    EXPECT_EQ(textOf(view->top()->part("lblValue")), "500") << "the member's honour";
    // The limit of 5 less the 2 units in the seeded shopDB.
    EXPECT_EQ(textOf(cellOf(*view, 7001)->part("lblLimit")), texts::get(ArenaShopCell::kTextLeft, int64_t(3)));
    EXPECT_FALSE(view->refreshBar()->isVisible());

    tapTab(*view, 2);
    EXPECT_EQ(received("allianceShop"), 1u) << "tab 2 shares the first reply";
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{7003, 7004})) << "showTips 3 shows in neither tab";
    EXPECT_EQ(textOf(cellOf(*view, 7003)->part("lblLimit")), texts::get(ArenaShopCell::kTextLeftTab2, int64_t(1)));
    auto locked = cellOf(*view, 7004);
    // The guild is at level 2, one short of what good 7004 asks, so its limit label names the
    // level and its button is off.
    EXPECT_EQ(textOf(locked->part("lblLimit")), texts::get(118020, int64_t(3))) << "needs guild level 3";
    EXPECT_FALSE(buyable(*locked));

    tapTab(*view, 1);
    EXPECT_EQ(received("allianceShop"), 1u) << "from the cache";
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{7001, 7002}));
}

TEST_F(GuildShopWorldTest, TheStockCountsDownAndIsAskedForAgainAtZero) {
    auto view = openShop();
    tapTab(*view, 3);
    ASSERT_EQ(queries(-1), 1u);
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{9901, 9902}));
    EXPECT_TRUE(view->refreshBar()->isVisible());
    // The reply's 125 s less the half second since.
    EXPECT_EQ(bar(*view), texts::get(GuildShopView::kTextRefresh) + "00:02:05");
    harness().advance(1.0);
    // One second on, 125 has become 124 s, shown as two minutes and four seconds.
    EXPECT_EQ(bar(*view), texts::get(GuildShopView::kTextRefresh) + "00:02:04");
    const auto stock = cellOf(*view, 9901);
    EXPECT_EQ(textOf(stock->part("Text_1")), texts::get(ArenaShopCell::kTextStock, int64_t(0)));
    EXPECT_EQ(textOf(stock->part("Text_33")), texts::get(ArenaShopCell::kTextOrigPrice) + "60");

    // Another tab hides the bar; the count goes on.
    tapTab(*view, 1);
    EXPECT_FALSE(view->refreshBar()->isVisible());
    tapTab(*view, 3);
    EXPECT_EQ(queries(-1), 1u) << "still cached";
    // Two tab changes have passed since 00:02:04 was read, 0.8 s each, so a count that had stopped
    // while the bar was hidden would still stand at 124.
    EXPECT_LT(view->stockSecondsLeft(), 124);

    // Moves the world's clock to the renewal itself, so that the next reply counts to the renewal
    // after it, twelve hours on, and not to the one just reached.
    world.server().setServerTime(kNow + 125);
    // Four times 30 s stays below the 125 s of the count; the half-second steps after it stop at
    // the last second, so the check that nothing was asked yet falls right before 0.
    for (int i = 0; i < 4; ++i) world.pumpFor(30);
    while (view->stockSecondsLeft() > 1) world.pumpFor(0.5);
    EXPECT_EQ(queries(-1), 1u) << "not before 0";
    world.pumpFor(1.5);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(queries(-1), 2u) << "asked again at 0";
    harness().advance(0.5);
    // Twelve hours are 43200 s; the 2 s of slack cover the time pumped since the reply.
    EXPECT_GE(view->stockSecondsLeft(), 12 * 3600 - 2) << "until 9 o'clock";
}

TEST_F(GuildShopWorldTest, AStockWithoutTimeLeftIsAskedForAgainEveryTenSeconds) {
    // Each reply leaves 0 s, the case in which asking again at 0 would otherwise send request
    // after request.
    world.server().onAct("allianceShop", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"goods", Json::array()}, {"shopDB", Json::object()}, {"refreshTime", 0}});
    });
    auto view = openShop(Json{{"selViewIndex", 3}});
    ASSERT_EQ(queries(-1), 1u);
    EXPECT_EQ(bar(*view), texts::get(GuildShopView::kTextRefresh) + "00:00:00");
    // With the half second from openShop this makes about 9.5 s, just short of the ten; the next
    // 1.5 s go past it.
    world.pumpFor(9);
    EXPECT_EQ(queries(-1), 1u) << "not at once";
    world.pumpFor(1.5);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(queries(-1), 2u);
    // Five more seconds are still within the ten that follow the second request, so the count
    // stays at 2.
    world.pumpFor(5);
    EXPECT_EQ(queries(-1), 2u);
}

TEST_F(GuildShopWorldTest, TheLastBuyableSpecialGoodPutsItsRedPointOut) {
    auto view = openShop();
    tapTab(*view, 4);
    ASSERT_EQ(queries(8), 1u);
    EXPECT_TRUE(view->redPoint(4)->isVisible()) << "the hall's flag";
    EXPECT_EQ(view->list()->getPositionX(), 0) << "tab 4 does not fly in";
    auto special = cellOf(*view, 8001);
    ASSERT_TRUE(special);
    EXPECT_FALSE(buyable(*cellOf(*view, 8002))) << "needs guild level 5";

    // Through the buy dialog, one unit.
    harness().tap(*special->part("btnBuy"));
    harness().advance(0.5);
    auto dialog = tipOf<BuyItemTipNew>();
    ASSERT_TRUE(dialog);
    // One unit is the most the dialog allows, so confirming without touching the count buys the
    // good out.
    EXPECT_EQ(dialog->maxBuyCount(), 1);
    harness().tap(*dialog->part("btn_confirm"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceShopBuy") == 1; }));
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_TRUE(floats(texts::get(GuildShopView::kTextBought)));
    // Good 8001 is now sold out and 8002 is locked by the guild's level. A locked good does not
    // keep the point lit, though it has not been bought.
    EXPECT_FALSE(view->redPoint(4)->isVisible()) << "nothing of tab 4 is left to buy";
    // The fallback of -1 tells a flag that was set to 0 from one that is missing.
    EXPECT_EQ(g_guildManager->getAllianceSignal().value("shop_award", -1), 0);
    EXPECT_EQ(textOf(cellOf(*view, 8001)->part("lblLimit")), texts::get(ArenaShopCell::kTextSoldOut));
    EXPECT_FALSE(buyable(*cellOf(*view, 8001)));
    // The honour label rolls to its new value, so it is read after two more seconds: 500 less the
    // price of 100.
    harness().advance(2.0);
    EXPECT_EQ(textOf(view->top()->part("lblValue")), "400") << "the honour rolled down";
}

TEST_F(GuildShopWorldTest, ARefusedStockPurchaseAsksForTheStockAgain) {
    auto view = openShop(Json{{"selViewIndex", 3}});
    ASSERT_EQ(queries(-1), 1u);
    // A copy, so the good stays usable when the list is filled again by the second reply.
    const Json good = cellOf(*view, 9901)->goods();
    // Calls buy() directly, past the dialog and its cap on the count, so that the refusal comes
    // from the world.
    view->buy(good, 3);  // beyond the limit of 2
    ASSERT_TRUE(world.pumpUntil([&] { return queries(-1) == 2; }));
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(floats(texts::get(199623))) << "the refusal's text";
    EXPECT_EQ(view->getCurrentCheckBox(), 3);
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{9901, 9902}));
}

TEST_F(GuildShopWorldTest, TooLittleHonourOrTooFewDiamondsSendNothing) {
    auto view = openShop(Json{{"selViewIndex", 3}});
    // Lowers the honour in the client's store alone; the world still holds 500. The purchase must
    // therefore be stopped on the client's side.
    Json self = g_guildManager->getSelfInfo();
    self["honor"] = 10;
    g_guildManager->setSelfInfo(self);
    view->buy(cellOf(*view, 9901)->goods(), 1);
    EXPECT_TRUE(floats(texts::get(GuildShopView::kTextNoHonor)));
    harness().advance(0.5);
    view->buy(cellOf(*view, 9902)->goods(), 1);  // 50 diamonds, 30 held
    harness().advance(0.5);
    const auto shown = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer());
    EXPECT_NE(std::find(shown.begin(), shown.end(), texts::get(GuildShopView::kTextDiamondAsk)), shown.end())
        << "the top-up question";
    // Gives a request that was wrongly sent time to arrive before none is counted.
    world.pumpFor(1);
    EXPECT_EQ(received("allianceShopBuy"), 0u);
}

TEST_F(GuildShopWorldTest, LeavingRecordsTheTabUnlessTheHeaderReturnWasUsed) {
    auto view = openShop();
    tapTab(*view, 4);
    // Taking the view out of the scene is what records the tab; nothing is saved by hand here.
    view->removeFromParent();
    const Json last = g_sceneManager->getLastLayerInfo();
    EXPECT_EQ(last.value("view", ""), GuildShopView::VIEW);
    ASSERT_TRUE(last.contains("data"));
    EXPECT_EQ(last["data"].value("selViewIndex", 0), 4);
    // The recorded data goes back in unchanged, which shows that what the shop writes on leaving
    // is what it reads on opening.
    auto again = openShop(last["data"]);
    EXPECT_EQ(again->getCurrentCheckBox(), 4);

    // Wipes the record of the first visit; otherwise the last check would find that one and could
    // not tell whether the second visit wrote its own.
    g_sceneManager->recordLastLayerInfo(Json::object());
    again->top()->onReturn();
    again->removeFromParent();
    EXPECT_NE(g_sceneManager->getLastLayerInfo().value("view", ""), GuildShopView::VIEW);
}

}  // namespace
