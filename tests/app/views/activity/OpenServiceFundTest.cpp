// The hub's new-server fund against the sample world: the price (500 diamonds), the VIP
// level needed (1) and the three rebate steps (levels 10, 20, 30; 200, 400 and 600
// diamonds back) come from the sample tables. Bought, claimed and refused through the
// world's own acts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tips/TipConfirm.h"
#include "FundWorld.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/OpenServiceFund.h"
#include "app/views/activity/OpenServiceFundCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;


// Builds a world whose team can just afford the fund, puts the page on the running scene and
// drives it by taps and direct calls. The fixture fills the role, VIP and buyer data before any
// page exists, and its listeners append each event to one shared list, so a test can check both
// which events came and in what order. A claim travels from the tapped cell to the world's server,
// and the tests read the result back from the model, the page's labels and the order of its cells.
// Requests must be settled and the virtual clock advanced before those results are read.
constexpr int64_t kAct = 102;
constexpr int64_t kVipOneExp = 60;
constexpr int64_t kBuyers = 50;

// The sample Control table with a row more, or with the rows of a name left out.
ConfigTable control(const std::function<bool(const Json& row)>& keep, const Json& more = Json()) {
    // The copy keeps the sample's kind, keyed or list, so lookups in the edited table work as they
    // do in the sample. The null default of the second argument is no object and adds no row.
    const ConfigTable& sample = g_clientDB->table("control");
    ConfigTable edited = sample.isKeyed() ? ConfigTable::keyed(sample.keyField()) : ConfigTable::list();
    auto add = [&](const Json& row) {
        if (edited.isKeyed()) edited.put(ConfigKey(JsonField::wholeOr(row, sample.keyField(), 0)), row);
        else edited.append(row);
    };
    sample.forEachRow([&](const Json& row) {
        if (keep(row)) add(row);
    });
    if (more.is_object()) add(more);
    return edited;
}

// The starting numbers sit on the limits: 500 diamonds equal the price, VIP 1 equals the level
// needed, level 20 equals the second rebate step and 50 buyers equal the second welfare step.
// Changing one of them shifts the expectations of several tests.
class OpenServiceFundTest : public ViewWorldFixture {
protected:
    OpenServiceFundTest()
        : ViewWorldFixture(
              [this](Json& data) {
                  data["roleDB"]["level"] = 20;
                  data["roleDB"]["diamond"] = 500;
                  data["vipDB"]["vipLevel"] = 1;
                  data["vipDB"]["vipExp"] = kVipOneExp;
                  // The world's count of the server's buyers.
                  fund_world::editDaily(_folder.path(), [](Json& daily) { daily["fundNum"] = kBuyers; });
              },
              {&g_activityManager}) {
        for (const char* name : {ACTIVITY_MSG::TAKE_FUND_REBATE, ACTIVITY_MSG::TAKE_FUND_AWARD})
            events.push_back(g_gameContext->addEvt(name, [this, name](Json&) { heard.push_back(name); }));
        // The activity's number is written into the entry, so a refresh raised for another
        // activity would show up as a different string.
        events.push_back(g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) {
            heard.push_back("activity." + std::to_string(JsonField::wholeOr(e["param"], "activity", 0)));
        }));
        // An EXPECT, because the fatal ASSERT macros of GoogleTest return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(fund_world::queryDaily(world));
    }
    ~OpenServiceFundTest() override {
        if (_page) _page->removeFromParent();
    }

    std::shared_ptr<OpenServiceFund> page() {
        // Only one page made here is on stage at a time, so an earlier one cannot react to the
        // same events.
        if (_page) _page->removeFromParent();
        auto made = platform::ui::create<OpenServiceFund>(Json{{"activity", kAct}, {"tp", OpenServiceFund::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(made);
        made->updateView();
        _page = made;
        harness().advance(1);
        return made;
    }
    // Gives null for an index past the end or a cell of another type. Look the cell up again after
    // a redraw, as the same index may then hold another step.
    static std::shared_ptr<OpenServiceFundCell> cell(const OpenServiceFund& view, size_t at) {
        return at < view.cells().size() ? std::dynamic_pointer_cast<OpenServiceFundCell>(view.cells()[at]) : nullptr;
    }
    // The IDs come in display order, so a claimed step that sinks shows up as a changed sequence.
    static std::vector<int64_t> ids(const OpenServiceFund& view) {
        std::vector<int64_t> out;
        for (size_t i = 0; i < view.cells().size(); ++i) out.push_back(JsonField::wholeOr(cell(view, i)->row(), "ID", 0));
        return out;
    }
    // A missing or hidden button counts as not enabled, so a false result alone does not tell a
    // locked step from a taken one. The tests check lblState and btnDraw for that.
    static bool enabled(const OpenServiceFundCell& c) {
        auto draw = c.part<platform::ui::Button>("btnDraw");
        return draw && draw->isVisible() && draw->isEnabled();
    }
    // A template, so that the page and its cells can both be asked. A node that does not exist
    // counts as hidden.
    template <class View>
    static bool shown(const View& view, const char* name) {
        auto node = view.part(name);
        return node && node->isVisible();
    }
    // The tap only sends the request; settling lets the reply arrive and the half second lets the
    // page follow. A failed ASSERT leaves this helper, not the test that called it.
    void tapDraw(const OpenServiceFundCell& c) {
        ASSERT_TRUE(harness().tap(*c.part("btnDraw")));
        ASSERT_TRUE(world.settle());
        harness().advance(0.5);
    }
    int64_t storedDiamonds() { return g_selfModel->getDiamond(); }

    std::vector<platform::Registration> events;
    std::vector<std::string> heard;
    std::shared_ptr<OpenServiceFund> _page;
};

// The digits run from the units upwards, so 1024 gives 4, 2, 0, 1. A count above four digits is
// held at 9999, and a negative or null one gives zeros.
TEST_F(OpenServiceFundTest, TheBuyerDigitsAndTheMultipleAreSafeForAnyCountAndPrice) {
    struct Digits {
        Json count;
        std::array<int, 4> shown;
    };
    for (const Digits& c : std::vector<Digits>{{7, {7, 0, 0, 0}},
                                               {12345, {9, 9, 9, 9}},
                                               {9999, {9, 9, 9, 9}},
                                               {1024, {4, 2, 0, 1}},
                                               {0, {0, 0, 0, 0}},
                                               {-3, {0, 0, 0, 0}},
                                               {Json(), {0, 0, 0, 0}}})
        EXPECT_EQ(OpenServiceFund::digitsOf(c.count), c.shown) << c.count.dump();
    // A price of 0 or none shows the multiple 0: nothing divides by it.
    struct Multiple {
        int64_t total, price, multiple;
    };
    // The multiple is a whole division that drops the rest: 1200 / 500 gives 2 and 999 / 1000
    // gives 0.
    for (const Multiple& c : std::vector<Multiple>{{1200, 500, 2}, {1200, 0, 0}, {1200, -5, 0}, {0, 500, 0}, {999, 1000, 0}})
        EXPECT_EQ(OpenServiceFund::multipleOf(c.total, c.price), c.multiple) << c.total << "/" << c.price;

    // Without the Control price the page shows 0 and its buy still asks nothing of a price.
    g_clientDB->setTable("control", control([](const Json& row) {
        return JsonField::textOr(row, "name", "") != "new_service_fund_cost";
    }));
    // The page is made after the table was swapped, so it cannot have picked up the sample price.
    auto view = page();
    EXPECT_EQ(view->getBuyFundCost(), 0);
    EXPECT_EQ(textOf(view->part("lbl_1")), "0");
    // The total is the sum of the three rebates, 200 + 400 + 600, and does not depend on the
    // price.
    EXPECT_EQ(view->getTotalDiamond(), 1200);
}

TEST_F(OpenServiceFundTest, BuyingChecksVipThenDiamondsAndOnceBoughtTheRebatesOpenByLevel) {
    auto view = page();
    EXPECT_EQ(view->getBuyFundCost(), 500);
    EXPECT_EQ(view->getBuyVipLevel(), 1);
    EXPECT_EQ(textOf(view->part("lbl_1")), "2");
    EXPECT_TRUE(shown(*view, "Panel_1"));
    EXPECT_FALSE(shown(*view, "Panel_2"));
    EXPECT_TRUE(shown(*view, "Panel_3"));
    EXPECT_FALSE(shown(*view, "Panel_4"));
    EXPECT_TRUE(shown(*view, "btnBuyFund"));
    EXPECT_FALSE(shown(*view, "lblBuyFund"));
    ASSERT_EQ(ids(*view), (std::vector<int64_t>{1, 2, 3}));
    // Level 20 would already reach the first two steps, so it is the missing purchase that keeps
    // them shut.
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(enabled(*cell(*view, i))) << "not bought: rebate " << i + 1;

    // One VIP level below the one needed: the floating message, nothing sent.
    g_selfModel->setVipDB({{"vipExp", 0}});
    view->onBuyFundClicked();
    EXPECT_TRUE(showsText(texts::get(OpenServiceFund::kTextVipLow, 1, 2)));
    // The level needed, one diamond short: the top-up confirmation.
    g_selfModel->setVipDB({{"vipExp", kVipOneExp}, {"vipLevel", 1}});
    // Leaves 499 diamonds against a price of 500, with the VIP check now passed, so only the
    // diamond check can stop the purchase.
    g_selfModel->addDiamond(-1);
    view->onBuyFundClicked();
    ASSERT_TRUE(tipOf<TipConfirm>());
    while (auto tip = tipOf<TipConfirm>()) tip->removeFromParent();
    ASSERT_TRUE(world.settle());
    // Counted after settling, so a request sent by either of the two refused tries would have been
    // seen.
    EXPECT_EQ(world.server().requestCount("buyFund"), 0u);

    // Diamonds equal to the price buy it; a purchase the world refuses changes nothing.
    g_selfModel->addDiamond(1);
    ASSERT_EQ(storedDiamonds(), 500);
    world.server().setCannedReply("Activity.buyFund", devserver::Reply::error("activity_fund_already"));
    view->onBuyFundClicked();
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(shown(*view, "Panel_3"));
    EXPECT_TRUE(shown(*view, "btnBuyFund"));
    EXPECT_EQ(storedDiamonds(), 500);
    // Takes the canned refusal away again, so the next purchase is answered by the world's own
    // act.
    world.server().onAct("Activity.buyFund", nullptr);
    harness().advance(2);  // the refusal's message fades
    view->onBuyFundClicked();
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    // Two requests reached the server, the refused one and the one that went through; the tries
    // stopped on the client add none.
    EXPECT_EQ(world.server().requestCount("buyFund"), 2u);
    EXPECT_EQ(storedDiamonds(), 0);
    EXPECT_FALSE(shown(*view, "Panel_3"));
    EXPECT_TRUE(shown(*view, "Panel_4"));
    EXPECT_FALSE(shown(*view, "btnBuyFund"));
    EXPECT_TRUE(shown(*view, "lblBuyFund"));
    EXPECT_EQ(textOf(view->part("lblDrawNum")), texts::get(OpenServiceFund::kTextJustBought, 0));
    EXPECT_EQ(textOf(view->part("lblRemainNum")), texts::get(OpenServiceFund::kTextJustBought, 1200));
    // 50 buyers became 51, which reads 1, 5, 0, 0 from the units upwards.
    EXPECT_EQ(view->getFundNumbers(), (std::array<int, 4>{1, 5, 0, 0})) << "one buyer more";
    // The team is at level 20: the steps of 10 and 20 open, 30 not yet.
    EXPECT_TRUE(enabled(*cell(*view, 0)));
    EXPECT_TRUE(enabled(*cell(*view, 1)));
    EXPECT_FALSE(enabled(*cell(*view, 2)));
    EXPECT_TRUE(view->hasRedPoint(1));

    // The step of level 20 (equal to the team's) is claimed: events, the sums, and it sinks.
    heard.clear();
    tapDraw(*cell(*view, 1));
    // The whole list is compared, so the rebate event must come first, the activity's refresh
    // second, and nothing else may follow.
    EXPECT_EQ(heard, (std::vector<std::string>{ACTIVITY_MSG::TAKE_FUND_REBATE, "activity.102"}));
    EXPECT_EQ(storedDiamonds(), 400);
    EXPECT_EQ(view->getFundRebatedDiamond(), 400);
    EXPECT_EQ(textOf(view->part("lblDrawNum")), "400" + texts::get(OpenServiceFund::kTextDiamondUnit));
    // What remains is the total less what was claimed: 1200 - 400 = 800.
    EXPECT_EQ(textOf(view->part("lblRemainNum")), "800" + texts::get(OpenServiceFund::kTextDiamondUnit));
    // A claimed step goes behind the unclaimed ones, even behind step 3, which is not reached yet.
    // Step 2 is therefore found at index 2 below.
    ASSERT_EQ(ids(*view), (std::vector<int64_t>{1, 3, 2}));
    EXPECT_TRUE(shown(*cell(*view, 2), "lblState"));
    EXPECT_FALSE(shown(*cell(*view, 2), "btnDraw"));
    tapDraw(*cell(*view, 0));
    // Among the claimed steps the order is by ID and not by time of claim: 1 stands before 2
    // although 2 was taken first.
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{3, 1, 2}));
    EXPECT_FALSE(view->hasRedPoint(1)) << "the last step is not reached";
    EXPECT_FALSE(g_activityManager->isActivityPrizeByActID(OpenServiceFund::kType, kAct));
}

// Nothing is bought in this test, so the open steps depend on the server's buyer count alone.
TEST_F(OpenServiceFundTest, WelfareStepsOpenAtTheirBuyersWhetherBoughtOrNotAndShowTakenAtOnce) {
    auto view = page();
    view->showListByType(2);
    harness().advance(1);  // the welfare rows' entry
    EXPECT_FALSE(shown(*view, "Panel_1"));
    EXPECT_TRUE(shown(*view, "Panel_2"));
    EXPECT_EQ(view->getFundNumbers(), (std::array<int, 4>{0, 5, 0, 0}));
    ASSERT_EQ(ids(*view), (std::vector<int64_t>{1, 2, 3}));
    // 1 and 50 buyers reached (50 equal to the count), 100 not.
    EXPECT_TRUE(enabled(*cell(*view, 0)));
    EXPECT_TRUE(enabled(*cell(*view, 1)));
    EXPECT_FALSE(enabled(*cell(*view, 2)));
    EXPECT_TRUE(view->hasRedPoint(2));

    // A claim the world refuses changes nothing.
    world.server().setCannedReply("Activity.takeFundAward", devserver::Reply::error("activity_fund_award_buyer"));
    tapDraw(*cell(*view, 1));
    // No event may be raised for a refused claim, since listeners would otherwise refresh for a
    // reward that was not given.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(shown(*cell(*view, 1), "btnDraw"));
    EXPECT_FALSE(view->isFundAwardDraw(2));
    world.server().onAct("Activity.takeFundAward", nullptr);
    // The cell is held across the claim, so the checks below prove that this same cell changed in
    // place. A cell from a rebuilt list would not show that.
    auto first = cell(*view, 0);
    tapDraw(*first);
    EXPECT_EQ(heard, (std::vector<std::string>{ACTIVITY_MSG::TAKE_FUND_AWARD, "activity.102"}));
    EXPECT_TRUE(shown(*first, "lblState"));
    EXPECT_FALSE(shown(*first, "btnDraw"));
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{1, 2, 3})) << "the list is not rebuilt";
    EXPECT_TRUE(view->isFundAwardDraw(1));
    // The taken step sinks at the next redraw; the tab change back and forth redraws.
    view->showListByType(1);
    view->showListByType(2);
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{2, 3, 1}));
    // No time was advanced after the tab change, so the button must be visible without waiting for
    // an entry movement.
    EXPECT_TRUE(shown(*cell(*view, 0), "btnDraw")) << "shown at once, the tab's entry was seen";
}

TEST_F(OpenServiceFundTest, WithoutTheWelfareSwitchTheSecondTabHidesAndTheFirstMovesOnce) {
    // Keeps every sample row and adds the switch, so the price and VIP level are still found.
    g_clientDB->setTable("control", control([](const Json&) { return true; },
                                            {{"id", 999001}, {"name", OpenServiceFund::kNoSecondTab}, {"value", "1"}}));
    auto view = page();
    const float at = view->part("btnTab1")->getPosition().x;
    // With the refresh inside page() this makes four; a shift applied on each of them would move
    // the tab four times.
    for (int i = 0; i < 3; ++i) view->updateView();
    EXPECT_FALSE(shown(*view, "btnTab2"));
    // This page is neither put on stage nor refreshed, so its tab still stands where the layout
    // put it and serves as the reference.
    auto fresh = platform::ui::create<OpenServiceFund>(Json{{"activity", kAct}, {"tp", OpenServiceFund::kType}});
    EXPECT_EQ(at, fresh->part("btnTab1")->getPosition().x + OpenServiceFund::kTabShift);
    EXPECT_EQ(view->part("btnTab1")->getPosition().x, at);
}

}  // namespace
