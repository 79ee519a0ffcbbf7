// The arena, equipment, sacred and pirate shops against a copy of the sample world whose
// role holds honour, titan, prestige and sacred score: each shop lists the goods the world
// answers, buys through it, and refreshes as its own rules say; the arena's tabs are asked
// for once a run, the equipment shop's tab 4 on every choice; the shops that test the
// first price themselves refuse before sending; leaving records the shop, the header's
// return does not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/arena/ArenaShopView.h"
#include "app/views/corsair/CorsairShopView.h"
#include "app/views/shop/EquipShopView.h"
#include "app/views/shop/SacredShopView.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ArenaManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/RiskManager.h"
#include "managers/SacredManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Confirms every buy dialog at once with `count`.
class ConfirmingDialog {
public:
    explicit ConfirmingDialog(int64_t count) {
        TipManager::setOpener("BuyItemTipNew", [this, count](const TipManager::TipArgs& args) {
            ++asked;
            if (args.reply) args.reply(Json{{"item", args.arg("goods")}, {"count", count}});
            auto node = platform::Node::create();
            node->setName("BuyItemTipNew");
            return node;
        });
    }
    ~ConfirmingDialog() { TipManager::setOpener("BuyItemTipNew", nullptr); }
    int asked = 0;
};

class CurrencyShopsWorldTest : public ViewWorldFixture {
protected:
    CurrencyShopsWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 50;
                  data["roleDB"]["honor"] = 500;
                  data["roleDB"]["titan"] = 400;
                  data["roleDB"]["prestige"] = 30;
                  data["shopDB"] = {{"1102", 2}};
                  data["wonderDB"]["score"] = 100;
              },
              {&g_arenaManager, &g_expeditionManager, &g_riskManager, &g_sacredManager, &g_shopManager}) {}

    template <class T>
    std::shared_ptr<T> openShop(const Json& data = Json::object()) {
        auto view = openView<T>(data);
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
        return view;
    }
    static std::shared_ptr<platform::ui::Button> buyButton(const ArenaShopCell& cell) {
        return std::dynamic_pointer_cast<platform::ui::Button>(cell.part("btnBuy"));
    }
    static std::vector<int64_t> idsOf(const CurrencyShopScreen& view) {
        std::vector<int64_t> ids;
        for (const auto& cell : view.cells()) ids.push_back(cell->goods().value("ID", 0));
        return ids;
    }
    void chooseTab(CurrencyShopScreen& view, int tab) {
        view.setCurrentCheckBox(tab);
        ASSERT_TRUE(world.settle());
        harness().advance(0.5);
    }
    void tapBuy(const ArenaShopCell& cell) {
        harness().tap(*buyButton(cell));
        ASSERT_TRUE(world.settle());
        harness().advance(0.6);
    }
};

TEST_F(CurrencyShopsWorldTest, TheArenaShopAsksForEachTabOnceARunAndRefreshesItsCellsInPlace) {
    auto view = openShop<ArenaShopView>();
    EXPECT_EQ(received("shopQuery"), 1u);
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{1101, 1102, 1103}));
    EXPECT_EQ(view->top()->type(), 1);
    EXPECT_EQ(textOf(view->top()->part("lblValue")), "500");
    // Limit 3 with 2 bought; the rank condition of 1103 unmet by a role not on the ladder
    // is the server's to refuse: the client meets it while it knows no rank.
    EXPECT_EQ(textOf(view->cells()[1]->part("lblLimit")), texts::get(ArenaShopCell::kTextLeft, int64_t(1)));

    chooseTab(*view, 2);
    EXPECT_EQ(received("shopQuery"), 2u);
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{1201, 1202}));
    EXPECT_EQ(textOf(view->cells()[1]->part("lblLimit")), texts::get(ArenaShopCell::kTextLeftTab2, int64_t(5)))
        << "tab 2's text for the purchases left";
    chooseTab(*view, 1);
    EXPECT_EQ(received("shopQuery"), 2u) << "tab 1 was asked for already";

    // Another opening, on tab 2 by its data: no request.
    auto again = openShop<ArenaShopView>(Json{{"selViewIndex", 2}});
    EXPECT_EQ(again->getCurrentCheckBox(), 2);
    EXPECT_EQ(received("shopQuery"), 2u);
    EXPECT_EQ(idsOf(*again), (std::vector<int64_t>{1201, 1202}));

    // A purchase: the note, the honour rolled, the same cells set again, the fight
    // screens told.
    int told = 0;
    auto listening = g_gameContext->addEvt(FIGHT_INFO::UPDATEFIGHTPOINT, [&told](Json&) { ++told; });
    ConfirmingDialog dialog(1);
    const auto cells = again->cells();
    tapBuy(*cells[0]);
    ASSERT_EQ(dialog.asked, 1);
    ASSERT_EQ(received("shopBuyObject"), 1u);
    EXPECT_TRUE(showsText(text(ArenaShopView::kTextBought)));
    EXPECT_EQ(again->top()->shown(), 460);
    EXPECT_EQ(again->cells(), cells) << "refreshed in place";
    EXPECT_EQ(told, 1);
}

TEST_F(CurrencyShopsWorldTest, TheEquipmentShopAsksTab4OnEveryChoiceAndKeepsItsOffset) {
    auto view = openShop<EquipShopView>();
    EXPECT_EQ(received("shopQuery"), 1u);
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{3101}));
    EXPECT_EQ(view->top()->type(), 2);
    chooseTab(*view, 4);
    EXPECT_EQ(received("shopQuery"), 2u);
    // 4101 needs 60 best stars the role lacks: it stands behind the buyable goods.
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{4102, 4103, 4104, 4105, 4106, 4101}));
    chooseTab(*view, 1);
    chooseTab(*view, 4);
    EXPECT_EQ(received("shopQuery"), 3u) << "asked again on the second choice";

    // Scrolled down, two of 4102 (its limit, its cell now out of sight, so handed over as
    // its cell does): the list is built again at its offset, 4102 sinking last.
    const float top = view->list()->getInnerContainerPosition().y;
    view->list()->jumpToBottom();
    const platform::Vec2 before = view->list()->getInnerContainerPosition();
    ASSERT_NE(before.y, top) << "the list is long enough to scroll";
    view->buy(view->cells()[0]->goods(), 2);
    ASSERT_TRUE(world.settle());
    harness().advance(0.6);
    ASSERT_EQ(received("shopBuyObject"), 1u);
    EXPECT_TRUE(showsText(text(EquipShopView::kTextBought)));
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{4103, 4104, 4105, 4106, 4101, 4102}));
    EXPECT_EQ(view->list()->getInnerContainerPosition().y, before.y);
    EXPECT_EQ(view->top()->shown(), 300);
    EXPECT_FALSE(buyButton(*view->cells().back())->isEnabled());
}

TEST_F(CurrencyShopsWorldTest, TheSacredShopBuysByWondershopAndTheScoreIsTestedFirst) {
    // The score as the sacred lobby's status brings it.
    g_sacredManager->setValue("wonderDB", Json{{"score", 100}});
    auto view = openShop<SacredShopView>();
    EXPECT_EQ(received("shopQuery"), 1u);
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{11001, 11002}));
    EXPECT_EQ(view->top()->type(), 11);
    ConfirmingDialog dialog(2);
    tapBuy(*view->cells()[0]);
    EXPECT_EQ(received("wondershop"), 1u);
    EXPECT_EQ(received("shopBuyObject"), 0u);
    EXPECT_TRUE(showsText(text(SacredShopView::kTextBought)));
    EXPECT_EQ(g_sacredManager->getScore(), 40);
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{11001, 11002})) << "the same goods, not sorted again";

    // The view's own test of the first price, as after a score spent elsewhere.
    view->buy(view->cells()[1]->goods(), 1);  // 50, with 40 left
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("wondershop"), 1u);
    EXPECT_TRUE(showsText(text(SacredShopView::kTextShort)));

    chooseTab(*view, 2);
    EXPECT_EQ(received("shopQuery"), 2u) << "each tab asks when shown";
    chooseTab(*view, 1);
    EXPECT_EQ(received("shopQuery"), 3u);
}

TEST_F(CurrencyShopsWorldTest, ThePirateShopRefusesWhatThePrestigeDoesNotCover) {
    auto view = openShop<CorsairShopView>();
    EXPECT_EQ(received("shopQuery"), 1u);
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{5101, 5102}));
    EXPECT_EQ(view->top()->type(), 3);
    // 5102 costs 40 of the 30 prestige held: the view refuses with its own text.
    view->buy(view->cells()[1]->goods(), 1);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("shopBuyObject"), 0u);
    EXPECT_TRUE(showsText(text(CorsairShopView::kTextShort)));
    ConfirmingDialog dialog(1);
    const auto cells = view->cells();
    tapBuy(*cells[0]);
    EXPECT_EQ(received("shopBuyObject"), 1u);
    EXPECT_TRUE(showsText(text(CorsairShopView::kTextBought)));
    EXPECT_EQ(view->top()->shown(), 5);
    EXPECT_EQ(view->cells(), cells);
}

// Leaving records each shop as the way back; leaving by the header's return records
// nothing and goes where the header leads.
TEST_F(CurrencyShopsWorldTest, LeavingRecordsTheShopTheHeadersReturnDoesNot) {
    struct Shop {
        std::function<std::shared_ptr<CurrencyShopScreen>()> open;
        const char* view;
        const char* returnsTo;
    };
    const Shop shops[] = {
        {[this] { return openShop<ArenaShopView>(Json{{"selViewIndex", 2}}); }, "ArenaShopView", "ArenaView"},
        {[this] { return openShop<EquipShopView>(); }, "EquipShopView", "ExpeditionView"},
        {[this] { return openShop<CorsairShopView>(); }, "CorsairShopView", "CorsairView"},
        {[this] { return openShop<SacredShopView>(); }, "SacredShopView", "SacredView"},
    };
    for (const Shop& shop : shops) {
        auto view = shop.open();
        g_sceneManager->getLastLayerInfo(true);
        view->removeFromParent();
        const Json recorded = g_sceneManager->getLastLayerInfo(true);
        EXPECT_EQ(recorded.value("view", ""), shop.view);
        if (std::string(shop.view) == "ArenaShopView") EXPECT_EQ(recorded["data"].value("selViewIndex", 0), 2);

        view = shop.open();
        views.clear();
        harness().tap(*view->top()->part("btnReturn"));
        EXPECT_TRUE(view->top()->returnTag());
        ASSERT_FALSE(views.empty()) << shop.view;
        EXPECT_EQ(views.back().value("view", ""), shop.returnsTo) << shop.view;
        view->removeFromParent();
        EXPECT_NE(g_sceneManager->getLastLayerInfo(true).value("view", ""), shop.view);
    }
}

// Each header type: its picture and currency icon, the balance rolled to what the role
// holds, and where its return leads (type 11 by the sacred system's id).
TEST_F(CurrencyShopsWorldTest, EachHeaderTypeShowsItsPicturesBalanceAndWayBack) {
    g_sacredManager->setValue("wonderDB", Json{{"score", 100}});
    auto rendered = [](const ArenaShopTop& top, const char* name) {
        auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(top.part(name));
        return image ? image->getRenderFile() : std::string("(no image)");
    };
    struct Case {
        int64_t type;
        const char* talk;  // null: the layout's own
        const char* icon;
        int64_t balance;
        const char* returnsTo;
    };
    const Case cases[] = {
        {1, nullptr, nullptr, 500, "ArenaView"},
        {2, "ui/public/public_233.png", "#item/item46001_b.png", 400, "ExpeditionView"},
        {3, "ui/public/public_708.png", "#item/item47001_b.png", 30, "CorsairView"},
        {4, "ui/guild/Guild_icon_022.png", "#item/item43553_b.png", 0, "GuildMainView"},
        {9, "ui/league/Leagues_icon_001.png", "#item/item43555_b.png", 0, "LeagueView"},
        {11, "ui/sacred/Sanctuary_icon_007.png", "#item/item_fierce_score_b.png", 100, "SacredView"},
    };
    auto layoutOwn = platform::ui::create<ArenaShopTop>(Json{{"type", 1}});
    const std::string ownTalk = rendered(*layoutOwn, "imgTalk"), ownIcon = rendered(*layoutOwn, "imgIcon");
    for (const Case& c : cases) {
        auto top = platform::ui::create<ArenaShopTop>(Json{{"type", c.type}, {"num", 0}});
        platform::Director::getInstance().getRunningScene()->addChild(top);
        EXPECT_EQ(rendered(*top, "imgTalk"), c.talk ? c.talk : ownTalk) << c.type;
        EXPECT_EQ(rendered(*top, "imgIcon"), c.icon ? c.icon : ownIcon) << c.type;
        top->updateUI();
        harness().advance(2);
        EXPECT_EQ(textOf(top->part("lblValue")), std::to_string(c.balance)) << c.type;
        g_sceneManager->getLastLayerInfo(true);
        views.clear();
        harness().tap(*top->part("btnReturn"));
        EXPECT_TRUE(top->returnTag());
        ASSERT_FALSE(views.empty()) << c.type;
        EXPECT_EQ(views.back().value("view", ""), c.returnsTo) << c.type;
        top->removeFromParent();
    }
}

// The reward red points: arena tab 2, equipment tab 4 and sacred tab 2, each while the
// risk manager's flag of that shop is up; an arena purchase whose reply clears the flag
// hides its point.
TEST_F(CurrencyShopsWorldTest, EachShopsTabRedPointFollowsItsRewardFlag) {
    struct Case {
        std::function<std::shared_ptr<CurrencyShopScreen>()> open;
        std::function<void(int64_t)> raise;
        int tab;
    };
    const Case cases[] = {
        {[this] { return openShop<ArenaShopView>(); }, [](int64_t v) { g_riskManager->_arenaReward = v; }, 2},
        {[this] { return openShop<EquipShopView>(); }, [](int64_t v) { g_riskManager->setExpeditionReward(v); }, 4},
        {[this] { return openShop<SacredShopView>(); }, [](int64_t v) { g_riskManager->wonderShopReward = v; }, 2},
    };
    for (const Case& c : cases) {
        for (const int64_t flag : {0, 1}) {
            c.raise(flag);
            auto view = c.open();
            ASSERT_TRUE(view->redPoint(c.tab)) << c.tab;
            EXPECT_EQ(view->redPoint(c.tab)->isVisible(), flag == 1) << view->kind();
            EXPECT_FALSE(view->redPoint(1)) << "tab 1 has none";
        }
        c.raise(0);
    }
    g_riskManager->_arenaReward = 1;
    auto arena = openShop<ArenaShopView>();
    ConfirmingDialog dialog(1);
    tapBuy(*arena->cells()[0]);
    ASSERT_EQ(received("shopBuyObject"), 1u);
    EXPECT_FALSE(arena->redPoint(2)->isVisible()) << "the reply brought no arena reward";
}

}  // namespace
