// The currency shops from the features that sell for their currencies: the arena's shop
// button, the expedition's, the sacred lobby's, the pirate hub's and the pirate boss
// screen's each open their shop, pictured with its goods, and the shop header's return
// comes back to the feature.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/views/ArenaShopTop.h"
#include "app/views/arena/ArenaShopView.h"
#include "app/views/arena/ArenaView.h"
#include "app/views/corsair/CorsairBossView.h"
#include "app/views/corsair/CorsairShopView.h"
#include "app/views/corsair/CorsairView.h"
#include "app/views/expedition/ExpeditionView.h"
#include "app/views/sacred/SacredView.h"
#include "app/views/shop/EquipShopView.h"
#include "app/views/shop/SacredShopView.h"

namespace {

using platform::Json;

// Taps the feature's shop button and waits for shop T's goods.
template <class T>
void openTheShop(RoadFixture& r) {
    // An ASSERT here leaves only this helper, not the step that called it. The steps that use it
    // have nothing after the call, so a shop that did not open ends them too.
    r.tap("btnShop", 2);
    auto shop = r.content<T>();
    ASSERT_TRUE(shop) << "the shop button did not open " << T::VIEW;
    // The view can be up before it has any cells, so finding it proves which shop opened, and this
    // wait then holds until at least one cell exists.
    r.until([&] { return !r.content<T>()->cells().empty(); }, "the shop's goods", 10);
    r.wait(1);
}

// The header's return, back to the feature F, whose own `back` control then leads to the
// adventure hub, and the city.
template <class Shop, class F>
void returnFromTheShop(RoadFixture& r, const char* back) {
    // The && keeps top() from being called on a null view when another screen is showing.
    auto shop = r.content<Shop>();
    ASSERT_TRUE(shop && shop->top());
    // The button is taken from the shop's own header, not looked up by name: the arena and the
    // expedition call their own back control btnReturn as well.
    r.tapNode(shop->top()->part("btnReturn"), 2);
    // This has to stop the helper, since the next tap is meant for F's control and would otherwise
    // land on whatever screen is up.
    ASSERT_TRUE(r.content<F>()) << "the header's return did not come back from " << Shop::VIEW;
    r.tap(back, 2);
    // Only an EXPECT, so that a wrong way back is reported and toCity() is still tried before the
    // next feature's step.
    EXPECT_TRUE(r.adventureHub()) << "the feature's way back did not reach the adventure hub";
    r.toCity();
}

// The steps are only queued here and run in walk() at the end. Their order matters: the role is
// raised before any feature is visited, and each feature takes an enter, a shop and a back step,
// where each step starts on the screen the one before it left. Each back step ends with toCity(),
// so a new trip belongs between two whole trips, not inside one.
TEST_F(Road, EachCurrencyShopFromItsFeatureAndBack) {
    auto steps = pastTheTutorial();
    steps.push_back({"cshop-raised-role", [](RoadFixture& r) {
                         // The three amounts differ (300, 200, 100), so a shop that shows the
                         // wrong one can be told from its picture. The pirateBoss entry is for the
                         // boss step near the end, which waits for isOpen().
                         r.raiseTheRole(50, [](Json& role) {
                             role["roleDB"]["honor"] = 300;
                             role["roleDB"]["titan"] = 200;
                             role["roleDB"]["prestige"] = 100;
                             role["pirateBoss"] = {{"open", true}, {"lastEndTime", 1800}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"cshop-arena", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub());
                         ASSERT_TRUE(r.tapHubCell(1200)) << "no arena cell";
                         // The view is asked for anew at each look and tested for null first, as
                         // it may not be up yet when the wait begins.
                         r.until([&] { return r.content<ArenaView>() && r.content<ArenaView>()->isBuilt(); },
                                 "the arena's list", 10);
                         r.wait(1);
                     }, false});
    steps.push_back({"cshop-arena-shop", [](RoadFixture& r) { openTheShop<ArenaShopView>(r); }});
    steps.push_back({"cshop-arena-shop-back", [](RoadFixture& r) { returnFromTheShop<ArenaShopView, ArenaView>(r, "btnReturn"); },
                     false});
    steps.push_back({"cshop-expedition", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub());
                         ASSERT_TRUE(r.tapHubCell(1300)) << "no expedition cell";
                         r.until([&] { return r.content<ExpeditionView>() && r.content<ExpeditionView>()->isDrawn(); },
                                 "the expedition's camps", 10);
                         r.wait(1);
                     }, false});
    steps.push_back({"cshop-equip-shop", [](RoadFixture& r) { openTheShop<EquipShopView>(r); }});
    steps.push_back({"cshop-equip-shop-back",
                     [](RoadFixture& r) { returnFromTheShop<EquipShopView, ExpeditionView>(r, "btnReturn"); }, false});
    steps.push_back({"cshop-sacred-lobby", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub());
                         ASSERT_TRUE(r.tapHubCell(5400, true)) << "no sacred cell";
                         auto lobby = r.content<SacredView>();
                         ASSERT_TRUE(lobby);
                         // The lobby itself is already there, so the wait is on its flow: the step
                         // goes on once statusOut() is false.
                         r.until([&] { return !lobby->flow().statusOut(); }, "the sacred status", 10);
                     }, false});
    steps.push_back({"cshop-sacred-shop", [](RoadFixture& r) { openTheShop<SacredShopView>(r); }});
    steps.push_back({"cshop-sacred-shop-back",
                     [](RoadFixture& r) { returnFromTheShop<SacredShopView, SacredView>(r, "btnBack"); }, false});
    // The pirate hub as a player first meets it, by the pirate an elite barrier turned up.
    steps.push_back({"cshop-pirate-hub", [](RoadFixture& r) {
                         r.fightTheFirstEliteBarrier();
                         // A fatal failure inside a called helper returns only from that helper,
                         // so without this check the step would go on to look for a notice after a
                         // lost or unfought battle.
                         if (::testing::Test::HasFatalFailure()) return;
                         r.toThePirateNotice();
                         if (::testing::Test::HasFatalFailure()) return;
                         r.tap("btn2", 2, r.tips());
                         ASSERT_TRUE(r.content<CorsairView>()) << "the notice's go did not open the pirate hub";
                         r.wait(1);
                     }, false});
    steps.push_back({"cshop-pirate-hub-shop", [](RoadFixture& r) { openTheShop<CorsairShopView>(r); }, false});
    // Written out instead of using returnFromTheShop, which would also expect the feature's back
    // control to reach the adventure hub. Here btnBack is followed straight by toCity().
    steps.push_back({"cshop-pirate-hub-shop-back", [](RoadFixture& r) {
                         auto shop = r.content<CorsairShopView>();
                         ASSERT_TRUE(shop && shop->top());
                         r.tapNode(shop->top()->part("btnReturn"), 2);
                         EXPECT_TRUE(r.content<CorsairView>()) << "the header's return did not come back to the pirate hub";
                         r.tap("btnBack", 2);
                         r.toCity();
                     }, false});
    steps.push_back({"cshop-pirate-boss", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub());
                         ASSERT_TRUE(r.tapHubCell(1620, true)) << "no pirate boss cell";
                         r.until([&] { return r.content<CorsairBossView>() && r.content<CorsairBossView>()->isOpen(); },
                                 "the open boss event", 10);
                         r.wait(1);
                     }, false});
    // The same shop view as from the pirate hub, so only the feature named in the next step,
    // CorsairBossView, tells whether the return went to the right opener.
    steps.push_back({"cshop-pirate-shop", [](RoadFixture& r) { openTheShop<CorsairShopView>(r); }});
    // The pirate shop goes back to the screen that opened it.
    steps.push_back({"cshop-pirate-shop-back",
                     [](RoadFixture& r) { returnFromTheShop<CorsairShopView, CorsairBossView>(r, "btnBack"); }, false});
    walk(steps);
}

}  // namespace
