// The hub's monthly fund against the sample world: its activity 112 sells "Fund 30" and
// "Fund 98" until 2099-12-31 23:59:59 (TZ is UTC), each with twenty daily rows. The
// world's clock is pinned around that end; the role bought the fund of 30.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FundWorld.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/MFundCell.h"
#include "app/views/activity/MFundCellNode.h"
#include "app/views/activity/MFundNode1.h"
#include "app/views/activity/MFundNode2.h"
#include "app/views/activity/MFundPreTips.h"
#include "app/views/activity/MonthlyFund.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::JsonField;


// The tests set the server's clock to either side of the sale's end and check which content the
// page builds: MFundNode1 to buy a fund, or MFundNode2 to collect a bought one's daily rewards.
// The rules behind them, such as day count, row state and amount, are static functions, tested
// first with plain values. A tab switch, a claim or a top-up replaces the content node, so the
// tests ask view->content() again after each. The fixture gathers the page's events and the top-up
// openings for them.
constexpr int64_t kAct = 112;
// 2099-12-31 23:59:59 UTC, the sample sale's end.
constexpr int64_t kEnd = 4102444799;

class MonthlyFundTest : public ViewWorldFixture {
protected:
    MonthlyFundTest()
        : ViewWorldFixture(
              [this](Json&) {
                  // The purchase is written into the world's daily data in its folder; the data
                  // passed to the lambda stays untouched. With "award" empty, no reward counts as
                  // taken at the start.
                  fund_world::editDaily(_folder.path(), [](Json& daily) {
                      daily["activityDB"]["112"] = {{"buy", Json::array({30})}, {"award", Json::array()}};
                  });
              },
              {&g_activityManager}) {
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
        // The tests below compare vipModes without looking at _vipHeard, so they count on no other
        // opener being registered when the fixture starts.
        if (!TipManager::hasOpener("VipTips")) {
            TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) {
                vipModes.push_back(args.arg("mode"));
                return platform::Node::create();
            });
            _vipHeard = true;
        }
    }
    ~MonthlyFundTest() override {
        if (_vipHeard) TipManager::setOpener("VipTips", nullptr);
        if (_page) _page->removeFromParent();
    }

    // The page at the world's time `now`, its store asked first, on `tab`.
    std::shared_ptr<MonthlyFund> page(int64_t now, int tab = 1) {
        // The order matters: the clock moves, the query then brings the fund's state to the
        // client, and only after that is the page made and drawn from both.
        world.server().setServerTime(now);
        EXPECT_TRUE(fund_world::queryDaily(world));
        if (_page) _page->removeFromParent();
        auto entry = g_activityManager->getActivityConfigByID(kAct);
        EXPECT_TRUE(entry);
        // EXPECT_TRUE does not stop the function, so a missing entry is reported above and the
        // page is still made, from an empty object.
        auto made = platform::ui::create<MonthlyFund>(entry.value_or(Json::object()));
        platform::Director::getInstance().getRunningScene()->addChild(made);
        made->updateView();
        if (tab != 1) made->setCurrentCheckBox(tab);
        _page = made;
        harness().advance(0.5);
        return made;
    }
    static std::shared_ptr<platform::ui::ImageView> image(const platform::ui::Screen<platform::Node>& node, const char* name) {
        return node.part<platform::ui::ImageView>(name);
    }

    std::vector<Json> heard, vipModes;
    bool _vipHeard = false;
    // Declared after `heard`, so it is destroyed first and no event can reach a vector that is
    // already gone.
    platform::Registration events;
    std::shared_ptr<MonthlyFund> _page;
};

TEST_F(MonthlyFundTest, TheDaysTheStatesTheAmountsAndTheEndClockCountAsThePlayerSeesThem) {
    const int64_t midnight = platform::LocalTime::toEpoch(2027, 1, 1, 0, 0, 0);
    struct Days {
        int64_t now;
        int64_t days;
    };
    // The count is the time since the start in days, rounded up and never below 0: one second in
    // is day 1, exactly 86400 seconds is still day 1, and 86401 is day 2.
    for (const Days& c : std::vector<Days>{{midnight - 5, 0}, {midnight, 0}, {midnight + 1, 1},
                                           {midnight + 86400, 1}, {midnight + 86401, 2}, {midnight + 15 * 86400 + 1, 16}})
        EXPECT_EQ(MonthlyFund::dayCount(c.now, midnight), c.days) << c.now - midnight;
    const Json due = {{"id", 4}, {"days", 2}};
    EXPECT_EQ(MonthlyFund::rowState(due, Json::array(), 1), MonthlyFund::NotYet);
    EXPECT_EQ(MonthlyFund::rowState(due, Json::array(), 2), MonthlyFund::Due);
    // The taken list is looked at before the day: id 4 is in it, so day 0 does not turn the row
    // back into one not yet due.
    EXPECT_EQ(MonthlyFund::rowState(due, Json::array({1, 4}), 0), MonthlyFund::Taken) << "taken whatever the day";

    struct Amount {
        std::string name;
        std::optional<int64_t> amount;
    };
    // The amount is the first run of digits in the tab's name, so the later 128 is ignored. A name
    // without digits has no amount, which is different from an amount of 0.
    for (const Amount& c : std::vector<Amount>{{"Fund 30", 30}, {"68元 fund 128", 68}, {"Fund", std::nullopt}, {"", std::nullopt}})
        EXPECT_EQ(MonthlyFund::amountOf(c.name), c.amount) << c.name;
    // The list of purchases may mix texts and numbers, and both match by value. Without an amount
    // nothing counts as bought.
    EXPECT_TRUE(MonthlyFund::bought(Json::array({"30", 98}), 98));
    EXPECT_TRUE(MonthlyFund::bought(Json::array({"30"}), 30)) << "a numeric text";
    EXPECT_FALSE(MonthlyFund::bought(Json::array({"30"}), std::nullopt));

    struct Clock {
        int64_t seconds;
        std::array<int64_t, 3> shown;
    };
    // The parts are days, hours and minutes, with the time first rounded up to a full minute. 3541
    // seconds are 59 minutes and 1 second, so 60 minutes, shown as 1 hour; 90061 are 1 day, 1
    // hour, 1 minute and 1 second, shown as 1, 1, 2. Only 0 seconds shows all zeros.
    for (const Clock& c : std::vector<Clock>{{3541, {0, 1, 0}}, {90, {0, 0, 2}}, {60, {0, 0, 1}}, {1, {0, 0, 1}},
                                            {86400, {1, 0, 0}}, {90061, {1, 1, 2}}, {0, {0, 0, 0}}})
        EXPECT_EQ(MFundNode1::clockOf(c.seconds), c.shown) << c.seconds;
}

TEST_F(MonthlyFundTest, BeforeTheEndTheBoughtFundShowsItsPictureAndTheOtherOffersTheTopUpUntilTheClockEnds) {
    auto view = page(kEnd - 90);
    auto node = std::dynamic_pointer_cast<MFundNode1>(view->content());
    ASSERT_TRUE(node) << "before the end a bought fund shows the purchase node";
    auto go = image(*node, "Image_5");
    EXPECT_EQ(go->getRenderFile(), MFundNode1::kBoughtPicture);
    EXPECT_FALSE(go->isTouchEnabled());
    // The description is split at its full-width parenthesis: the text before it goes to Text_1,
    // and the rest, parenthesis included, to Text_2.
    EXPECT_EQ(textOf(node->part("Text_1")), "Top up 30 during the sale");
    EXPECT_EQ(textOf(node->part("Text_2")), "（the rewards are paid day by day after it）");
    EXPECT_EQ(textOf(node->part("Text_5")), texts::get(MFundNode1::kTextEndsIn, 0, 0, 2));
    EXPECT_FALSE(view->hasRedPoint(1)) << "the shown tab";
    EXPECT_TRUE(view->hasRedPoint(2)) << "the fund of 98 can still be bought";

    view->setCurrentCheckBox(2);
    node = std::dynamic_pointer_cast<MFundNode1>(view->content());
    ASSERT_TRUE(node);
    // `go` still pointed into the first tab's node, so it is looked up again in the new one.
    go = image(*node, "Image_5");
    EXPECT_TRUE(go->isTouchEnabled());
    EXPECT_EQ(go->getRenderFile(), MFundNode1::kBuyPicture) << "no month card held";
    ASSERT_TRUE(harness().tap(*go));
    EXPECT_EQ(vipModes, std::vector<Json>{Json(2)});
    EXPECT_TRUE(node->clockRunning());
    // The page opened 90 seconds before the end. After this minute about 30 seconds are left,
    // which round up to 1 minute; the next minute passes the end, stops the clock and hides its
    // text.
    harness().advance(60);
    EXPECT_EQ(textOf(node->part("Text_5")), texts::get(MFundNode1::kTextEndsIn, 0, 0, 1));
    harness().advance(60);
    EXPECT_FALSE(node->clockRunning());
    EXPECT_FALSE(node->part("Text_5")->isVisible());
    // The picture still takes touches after the end, but the tap shows a message and opens no
    // top-up, so the count stays at 1.
    ASSERT_TRUE(harness().tap(*go));
    EXPECT_EQ(vipModes.size(), 1u);
    EXPECT_TRUE(showsText(texts::get(MFundNode1::kTextOver)));

    // The preview lists the fund's twenty rewards four to a row and closes by its button.
    ASSERT_TRUE(harness().tap(*node->part("Image_4")));
    auto preview = tipOf<MFundPreTips>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->rows().size(), 5u);
    harness().advance(0.5);
    ASSERT_TRUE(harness().tap(*preview->part("Button_1")));
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<MFundPreTips>());
}

TEST_F(MonthlyFundTest, AfterTheEndTheBoughtFundPaysDayByDayFiveToARowAndADueRewardIsClaimed) {
    // Days are counted from the sale's end: 15 full days and one second round up to day 16.
    auto view = page(kEnd + 15 * 86400 + 1);
    auto node = std::dynamic_pointer_cast<MFundNode2>(view->content());
    ASSERT_TRUE(node) << "bought and ended: the claim node";
    ASSERT_EQ(node->rows().size(), 4u);
    EXPECT_TRUE(node->scrolledToEnd()) << "day 16";
    EXPECT_EQ(textOf(node->part("Text_1")), texts::get(MFundNode2::kTextTitle, 20));
    std::vector<int64_t> states;
    // The cells are read row by row, so index i in `states` is day i + 1: the first 16 are due and
    // the last 4 are not.
    for (const auto& row : node->rows())
        for (const auto& cell : row->cells()) states.push_back(cell->state());
    ASSERT_EQ(states.size(), 20u);
    EXPECT_EQ(std::count(states.begin(), states.begin() + 16, MonthlyFund::Due), 16);
    EXPECT_EQ(std::count(states.begin() + 16, states.end(), MonthlyFund::NotYet), 4);
    // Day 16 leads the last row, in sight at the list's end.
    auto sixteenth = node->rows()[3]->cells()[0];
    // With five to a row, the first cell of the fourth row is number 3 * 5 + 1 = 16.
    EXPECT_EQ(JsonField::wholeOr(sixteenth->row(), "days", 0), 16);
    EXPECT_TRUE(sixteenth->hasRedPoint());
    EXPECT_FALSE(node->rows()[3]->cells()[1]->hasRedPoint()) << "day 17";
    // The other fund's rows are due by the day count whether it was bought or not.
    EXPECT_TRUE(view->hasRedPoint(2));

    ASSERT_TRUE(harness().tap(*sixteenth->part("Panel_1")));
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["activity"], kAct);
    auto again = std::dynamic_pointer_cast<MFundNode2>(view->content());
    ASSERT_TRUE(again);
    // `node` still holds the old content, so its address cannot be reused and the comparison
    // really tells two nodes apart.
    EXPECT_NE(again, node) << "the claim redrew the page";
    auto taken = again->rows()[3]->cells()[0];
    EXPECT_EQ(taken->state(), MonthlyFund::Taken);
    EXPECT_TRUE(taken->part("Image_2")->isVisible());
    EXPECT_FALSE(taken->hasRedPoint());
    // A reward not yet due opens its information and takes the next touch a moment later.
    auto seventeenth = again->rows()[3]->cells()[1];
    const size_t tips = g_sceneManager->getTipsLayer()->getChildrenCount();
    ASSERT_TRUE(harness().tap(*seventeenth->part("Panel_1")));
    EXPECT_EQ(g_sceneManager->getTipsLayer()->getChildrenCount(), tips + 1) << "the reward's information";
    // Still the one request from day 16: a tap on a reward that is not due sends nothing.
    EXPECT_EQ(world.server().requestCount("takeMonthFundAward"), 1u);
    auto panel = seventeenth->part<platform::ui::Widget>("Panel_1");
    EXPECT_FALSE(panel->isTouchEnabled());
    harness().advance(0.2);
    EXPECT_TRUE(panel->isTouchEnabled());
    // The layer is emptied so that the help can be counted as its only child below.
    g_sceneManager->getTipsLayer()->removeAllChildren();
    // The help image opens the fund's help.
    ASSERT_TRUE(harness().tap(*view->part("Image_2")));
    EXPECT_EQ(g_sceneManager->getTipsLayer()->getChildrenCount(), 1u) << "the help";
    g_sceneManager->getTipsLayer()->removeAllChildren();
    harness().advance(0.5);
    // A top-up redraws the content too.
    Json topup = {{"name", TOPUP_MSG::TOPUP}};
    g_gameContext->dispatchEvt(topup);
    EXPECT_NE(view->content(), again);

    // Early on, day 2: the list starts at its top.
    view = page(kEnd + 86400 + 1);
    node = std::dynamic_pointer_cast<MFundNode2>(view->content());
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->scrolledToEnd());
}

TEST_F(MonthlyFundTest, EveryMonthCardHeldShowsItsPictureAndANameWithoutDigitsHasNoFund) {
    // Linux sells the offers of `os` 1, as Windows: its two month cards.
    g_selfModel->setVipDB({{"mcard", {{"1100030", {{"remainDay", 20}}}, {"1100006", {{"remainDay", 3}}}}}});
    // The second tab is used because the fund of 30 is bought and would show its own picture,
    // whatever cards are held.
    auto view = page(kEnd - 3600, 2);
    auto node = std::dynamic_pointer_cast<MFundNode1>(view->content());
    ASSERT_TRUE(node);
    EXPECT_EQ(image(*node, "Image_5")->getRenderFile(), MFundNode1::kAllCardsPicture);
    g_selfModel->setVipDB({{"mcard", {{"1100030", {{"remainDay", 20}}}}}});
    view->updateView();
    node = std::dynamic_pointer_cast<MFundNode1>(view->content());
    EXPECT_EQ(image(*node, "Image_5")->getRenderFile(), MFundNode1::kBuyPicture) << "one card missing";

    // A tab name without digits: no rows, the purchase node, no red point; a description
    // without the parenthesis goes whole into the title.
    Json entry = view->viewInfo();
    // `entry` is a copy, so changing the second tab's name and text leaves the first page as it
    // was.
    entry["Tab2_name"] = "Golden fund";
    entry["prompt2"] = "Top up during the sale";
    auto odd = platform::ui::create<MonthlyFund>(entry);
    platform::Director::getInstance().getRunningScene()->addChild(odd);
    odd->updateView();
    EXPECT_FALSE(odd->hasRedPoint(2));
    odd->setCurrentCheckBox(2);
    node = std::dynamic_pointer_cast<MFundNode1>(odd->content());
    ASSERT_TRUE(node);
    // No amount can be read from the name, so no reward rows are found for the tab.
    EXPECT_TRUE(odd->record()["cfg"].empty());
    EXPECT_EQ(textOf(node->part("Text_1")), "Top up during the sale");
    EXPECT_EQ(textOf(node->part("Text_2")), "");
    // This page was never stored in _page, so the destructor would not take it off the scene.
    odd->removeFromParent();
}

}  // namespace
