// The goods cell of the currency shops over the sample world (5000 gold, 12 of the 30
// soul stones of pet 10001, 40 medals): the purchases left by shop type and tab, an unmet
// arena-rank condition in orange-red with the button off, two prices, a fragment's owned
// part, and a buy refused before the dialog when either currency falls short.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ArenaShopCell.h"
#include "app/views/ViewWorldFixture.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Builds goods cells from JSON rows and reads back the text, visibility, colour and button state
// of their named parts. The fixture records purchases and medals in the managers, good supplies a
// plain row that a test changes key by key, and make puts the cell on the running scene. Each cell
// is also kept in a list, because the destructor has to take them off the scene before the base
// fixture is destroyed.
class ArenaShopCellTest : public ViewWorldFixture {
protected:
    ArenaShopCellTest()
        : ViewWorldFixture([](Json& data) { data["roleDB"]["medal"] = 40; }, {&g_shopManager, &g_arenaManager}) {
        // Good 11 counts as bought twice, so the default limit of 5 leaves 3.
        g_shopManager->setShopDB({{"11", 2}});
    }
    std::shared_ptr<ArenaShopCell> make(const Json& goods, std::optional<int> tab = {}) {
        auto cell = ArenaShopCell::create(goods, tab);
        platform::Director::getInstance().getRunningScene()->addChild(cell);
        _cells.push_back(cell);
        return cell;
    }
    ~ArenaShopCellTest() override {
        for (auto& cell : _cells) cell->removeFromParent();
    }
    static Json good(int64_t shopType, Json extra = Json::object()) {
        Json goods = {{"ID", 11},         {"shopType", shopType}, {"objID", 40531},
                      {"objNum", 1},      {"currencyType", 43555}, {"currencyValue", 20}, {"limit", 5}};
        // Replaces keys that are present and adds the others: a limit of 0 overrides the 5, while
        // condType is new to the row.
        goods.update(extra);
        return goods;
    }
    static bool buyable(const ArenaShopCell& cell) {
        return std::dynamic_pointer_cast<platform::ui::Button>(cell.part("btnBuy"))->isEnabled();
    }
    std::vector<std::shared_ptr<ArenaShopCell>> _cells;
};

TEST_F(ArenaShopCellTest, TheLimitLineFollowsTheShopTypeAndTheTab) {
    struct Case {
        const char* name;
        int64_t shopType;
        std::optional<int> tab;
        int text;
    };
    // The purchases left are 3 in each row; only the wording around the number changes with shop
    // type and tab.
    const Case cases[] = {
        {"arena tab 1", 1, 1, ArenaShopCell::kTextLeft},
        {"arena tab 2", 2, 2, ArenaShopCell::kTextLeftTab2},
        {"sacred tab 2", 12, 2, ArenaShopCell::kTextLeftSacred},
        {"league, no tab", 9, std::nullopt, ArenaShopCell::kTextLeft},
    };
    for (const Case& c : cases) {
        auto cell = make(good(c.shopType), c.tab);
        EXPECT_EQ(textOf(cell->part("lblLimit")), texts::get(c.text, int64_t(3))) << c.name;
        EXPECT_TRUE(buyable(*cell)) << c.name;
    }
    // A limit of 0 means no limit, so there is no number to show and the line is hidden.
    auto unlimited = make(good(9, {{"limit", 0}}));
    EXPECT_FALSE(unlimited->part("lblLimit")->isVisible());
}

TEST_F(ArenaShopCellTest, AnUnmetRankShowsItsBoundInOrangeRedWithTheButtonOff) {
    // Rank 150 is worse than the bound of 100 set in the row below.
    g_arenaManager->setRank(150);
    // ID 12 has no purchases recorded by the fixture, so the rank condition is what turns the
    // button off, not a used-up limit.
    auto cell = make(good(1, {{"ID", 12}, {"condType", 1}, {"condValue", 100}}), 1);
    EXPECT_EQ(textOf(cell->part("lblLimit")), texts::get(118048, int64_t(100)));
    const auto color = std::dynamic_pointer_cast<platform::ui::Text>(cell->part("lblLimit"))->getTextColor();
    EXPECT_EQ(color.r, 255);
    EXPECT_EQ(color.g, 66);
    EXPECT_EQ(color.b, 0);
    EXPECT_FALSE(buyable(*cell));
}

TEST_F(ArenaShopCellTest, TwoPricesAndAFragmentsOwnedPart) {
    auto cell = make(good(9, {{"objID", 20001}, {"objNum", 3}, {"currencyType", {43555, 43001}},
                              {"currencyValue", {20, 9000}}}));
    EXPECT_EQ(textOf(cell->part("lblCost1")), "20");
    EXPECT_EQ(textOf(cell->part("lblCost2")), "9000");
    EXPECT_TRUE(cell->part("lblCost2")->isVisible());
    EXPECT_EQ(textOf(cell->part("lblCount")), "x3");
    ASSERT_TRUE(cell->part("lblFragment")->isVisible());
    EXPECT_EQ(textOf(cell->part("lblFragment")), "(12/30)");

    // Enough medals but not the gold: refused before the dialog, by the gold's name.
    int asked = 0;
    // The opener counts through a reference to a local variable, so it has to be taken out again
    // before this test returns.
    TipManager::setOpener("BuyItemTipNew", [&asked](const TipManager::TipArgs&) {
        ++asked;
        return platform::Node::create();
    });
    harness().tap(*cell->part("btnBuy"));
    TipManager::setOpener("BuyItemTipNew", nullptr);
    EXPECT_EQ(asked, 0);
    const auto gold = g_clientDB->getBaseDataByID(43001).first;
    ASSERT_TRUE(gold);
    EXPECT_TRUE(showsText(texts::name(gold->value("name", Json())) + text(ArenaShopCell::kTextShort)));
    // The 40 medals cover the first price of 20, but 5000 gold does not cover 9000, so the second
    // currency is the one named.
    EXPECT_EQ(ArenaShopCell::shortCurrency(cell->goods()), 43001);
}

}  // namespace
