// The daily check-in page against the sample world, its reward rows and progress put in
// the activity store: which cycle's rows the grid shows, which days are taken, claimable
// or not yet, where the grid stands, what a claim sends and redraws, today's VIP row with
// its top-up rule, and the tabs' red points.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/UITableView.h"
#include "app/layer/l_RewardChoose.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/Activity1.h"
#include "app/views/activity/ActivityCell1.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using platform::JsonField;
using State = ActivityCell1::State;

// The one activity id behind the page entry, the store records, the server replies and the change
// event. The JSON stores use it as a string key, while requests and events carry it as a number.
constexpr int64_t kAct = 4101;
// Seconds, like the server clock: one kDay back from now() falls on the day before at whatever
// hour the tests run.
constexpr int64_t kDay = 86400;

// Thirty rows of each Display, keyed out of order; the first reward names the Display
// and the day (Display 1 day 5: 10005), so a test sees which cycle's row stands where.
Json checkInRows() {
    // Keys are display * 100 + day, giving 101 to 130, 201 to 230 and 301 to 330, so the ninety
    // rows never collide. Each asks for a top-up of 60, the amount the VIP cases are measured
    // against.
    Json rows = Json::object();
    for (int display = 3; display >= 1; --display)
        for (int day = 30; day >= 1; --day)
            rows[std::to_string(display * 100 + day)] = {{"Display", display},
                                                         {"number_days", day},
                                                         {"optional", 0},
                                                         {"rewardid1", 43001},
                                                         {"reward_number1", display * 10000 + day},
                                                         {"Recharge_number", 60}};
    return rows;
}

// Tests fill the store through page(), script the server where needed with answer(), then read
// back sent for requests, heard for change events and vipModes for the top-up panel. These lists
// are not cleared within a test, so their sizes count everything since it began.
class Activity1Test : public ViewWorldFixture {
protected:
    Activity1Test() : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 80; }, {&g_activityManager}) {
        // An opener already installed is left alone; otherwise a recording one goes in, and
        // _vipHeard notes that the destructor has to take it out again, because its lambda holds
        // this fixture's address.
        if (!TipManager::hasOpener("VipTips")) {
            TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) {
                vipModes.push_back(args.arg("mode"));
                return platform::Node::create();
            });
            _vipHeard = true;
        }
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
    }
    ~Activity1Test() override {
        if (_vipHeard) TipManager::setOpener("VipTips", nullptr);
        if (_page) _page->removeFromParent();
    }

    static Json entry() {
        return {{"activity", kAct}, {"tp", 1}, {"Tab1_name", "Check-in"}, {"Tab2_name", "VIP"}, {"prompt1", "Come back each day."}};
    }
    int64_t now() const { return g_svrManager->getNowServerTime(); }
    // The page over these rows and this progress record (none when null), on `tab`.
    std::shared_ptr<Activity1> page(const Json& progress, int tab = 1, const Json& rows = checkInRows(), double settle = 1) {
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), rows}});
        // A null record leaves the store empty, which is not the same as a record with a zero
        // count: the first lights no red point, the second does.
        g_activityManager->setValue("activityDB", progress.is_null() ? Json::object() : Json{{std::to_string(kAct), progress}});
        if (_page) _page->removeFromParent();
        auto made = platform::ui::create<Activity1>(entry());
        platform::Director::getInstance().getRunningScene()->addChild(made);
        if (tab != 1) made->setCurrentCheckBox(tab);
        made->updateView();
        _page = made;
        harness().advance(settle);
        return made;
    }
    void answer(const std::string& act, const Json& data, const std::string& code = "success") {
        // act, data and code are captured by value since the handler runs after this call has
        // returned. Any code but success becomes an error reply, and data is then ignored. The
        // routing fields act and mod are dropped, leaving sent with the claim's own parameters.
        world.server().onAct(act, [this, act, data, code](const Json& params, const devserver::Request&) {
            Json clean = params;
            clean.erase("act");
            clean.erase("mod");
            sent.push_back(clean);
            return code == "success" ? devserver::Reply::success(data) : devserver::Reply::error(code);
        });
    }
    Json db(const Json& progress) const { return {{"activityDB", {{std::to_string(kAct), progress}}}}; }
    static std::vector<State> states(const Activity1& view) {
        std::vector<State> all;
        for (const auto& cell : view.cells()) all.push_back(cell->state());
        return all;
    }
    static bool visible(const Activity1& view, const char* name) {
        auto node = view.part(name);
        return node && node->isVisible();
    }

    std::vector<Json> vipModes, sent, heard;
    bool _vipHeard = false;
    platform::Registration events;
    std::shared_ptr<platform::Node> _page;
};

// The grid for `taken` days claimable from day `claimable` (0: none).
std::vector<State> grid(int taken, int claimable, int n = 30) {
    // Taken is tested before Claimable, so grid(29, 30) is 29 taken days and then the one to
    // claim, and grid(1, 0) is one taken and 29 not yet. Days count from 1, so a claimable of 0
    // matches none.
    std::vector<State> all;
    for (int p = 1; p <= n; ++p)
        all.push_back(p <= taken ? State::Taken : (p == claimable ? State::Claimable : State::NotYet));
    return all;
}

// The count runs on across cycles of thirty. 45 shows 15 taken days of the later cycle, while a
// full cycle stays on show for the day it was finished: 60 taken today gives 30 taken, 60 taken
// yesterday gives an empty grid with day 1 to claim. The first cycle uses the rows of Display 1
// and the later ones here those of Display 3.
TEST_F(Activity1Test, TheGridShowsTheCycleOfTheCountTakenDaysAndTheDayToClaim) {
    struct Case {
        const char* name;
        Json progress;  // null: no record
        int display, taken, claimable, first;
    };
    const int64_t today = now(), yesterday = now() - kDay;
    // first follows the taken days, not the claim: it is taken + 1 but goes no further than 28. So
    // 15 taken gives 16 whether or not today's claim is made, and both 29 and 30 taken give 28.
    for (const Case& c : std::vector<Case>{
             {"no record yet", Json(), 1, 0, 1, 1},
             {"none taken", {{"checkNormal", 0}}, 1, 0, 1, 1},
             {"day 30 to take", {{"checkNormal", 29}, {"normalTime", yesterday}}, 1, 29, 30, 28},
             {"day 30 taken today", {{"checkNormal", 30}, {"normalTime", today}}, 1, 30, 0, 28},
             {"the next day", {{"checkNormal", 30}, {"normalTime", yesterday}}, 3, 0, 1, 1},
             {"halfway through a later cycle", {{"checkNormal", 45}, {"normalTime", yesterday}}, 3, 15, 16, 16},
             {"taken today mid-cycle", {{"checkNormal", 45}, {"normalTime", today}}, 3, 15, 0, 16},
             {"the 60th on its day", {{"checkNormal", 60}, {"normalTime", today}}, 3, 30, 0, 28},
             {"after the 60th", {{"checkNormal", 60}, {"normalTime", yesterday}}, 3, 0, 1, 1}}) {
        auto view = page(c.progress);
        ASSERT_EQ(view->rows().size(), 30u) << c.name;
        EXPECT_EQ(JsonField::wholeOr(view->rows()[4], "reward_number1", 0), c.display * 10000 + 5) << c.name;
        EXPECT_EQ(states(*view), grid(c.taken, c.claimable)) << c.name;
        EXPECT_EQ(g_activityManager->getActivity1CheckDays(kAct, 1), c.taken) << c.name << ": one count for grid and store";
        EXPECT_EQ(view->firstShownRow(), c.first) << c.name;
        // A claimable day lights the tab only when a record exists; with none, day 1 can be
        // claimed and the point stays dark.
        EXPECT_EQ(view->tabPointShown(1), c.claimable > 0 && !c.progress.is_null()) << c.name;
    }
    // What each state shows.
    auto view = page({{"checkNormal", 1}, {"normalTime", now() - kDay}});
    // One day taken yesterday puts the three states side by side in cells 0, 1 and 2. Cells count
    // from 0 and days from 1, hence the 3 in the label of cell 2.
    const auto& cells = view->cells();
    EXPECT_EQ(textOf(cells[0]->part("lblState")), texts::get(ActivityCell1::kTextTaken));
    EXPECT_FALSE(cells[0]->part("btnSign")->isVisible());
    EXPECT_TRUE(cells[1]->part("btnSign")->isVisible());
    EXPECT_FALSE(cells[1]->part("lblState")->isVisible());
    EXPECT_EQ(textOf(cells[2]->part("lblState")), texts::get(ActivityCell1::kTextNotYet));
    EXPECT_EQ(textOf(cells[2]->part("lblDay")), texts::get(ActivityCell1::kTextDay, 3));
    for (const auto& cell : cells) EXPECT_FALSE(cell->part("btnRecharge")->isVisible());
}

TEST_F(Activity1Test, AClaimSendsTheActivityAndRedrawsTheGridFromTheReply) {
    auto view = page({{"checkNormal", 29}, {"normalTime", now() - kDay}});
    answer("Activity.checkNormal", {}, "activity_check_dup");
    ASSERT_TRUE(harness().tap(*view->cells()[29]->part("btnSign")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(sent, std::vector<Json>({{{"actID", kAct}}}));
    EXPECT_EQ(states(*view), grid(29, 30)) << "a refusal changes nothing";
    EXPECT_TRUE(heard.empty());

    // The reply brings the new record, and the redraw follows it: 30 taken today, so the grid
    // stays full instead of starting the next cycle.
    answer("Activity.checkNormal", db({{"checkNormal", 30}, {"normalTime", now()}}));
    ASSERT_TRUE(harness().tap(*view->cells()[29]->part("btnSign")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(states(*view), grid(30, 0));
    // One event for two taps: the refused claim raised none.
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kAct}}}));
    EXPECT_FALSE(view->tabPointShown(1));
}

TEST_F(Activity1Test, AChoiceRowOffersItsCountedSlotsAndSendsThePick) {
    Json rows = checkInRows();
    // Turns day 1 into a choice row with three slots. Slot 2 has a count of 0 and drops out, so
    // slot 3 becomes the second item on offer.
    rows["101"].update({{"optional", 1}, {"rewardid2", 45116}, {"reward_number2", 0}, {"rewardid3", 45117}, {"reward_number3", 2}});
    // Opened at once: the rows' reward choice opens once in any 0.2 s of the clock, a guard
    // kept for the whole program, so this test opens it well before the list pages' tests do.
    auto view = page({{"checkNormal", 0}}, 1, rows, 0);
    auto cell = view->cells()[0];
    EXPECT_EQ(cell->part<platform::ui::ListView>("lv")->getItems().size(), 2u) << "a slot without a count shows nothing";
    answer("Activity.checkNormal", db({{"checkNormal", 1}, {"normalTime", now()}}));
    ASSERT_TRUE(harness().tap(*cell->part("btnSign")));
    harness().advance(0.05);
    auto dialog = tipOf<l_RewardChoose>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->itemAt(2));
    EXPECT_FALSE(dialog->itemAt(3)) << "the zero-count slot is left out";
    // The dialog counts the items it shows, not the row's slots: item 2 is slot 3, so 45117 is
    // sent.
    dialog->ChooseItem(2);
    dialog->handlerBtn();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(sent, std::vector<Json>({{{"actID", kAct}, {"choose", 45117}}}));
    EXPECT_EQ(states(*view), grid(1, 0));
}

// The row is checkVip + 1 unless today's was taken already, and it wraps after 30: 29 gives row
// 30, 30 from yesterday gives row 1, and 30 from today stays on row 30. The claim also needs
// today's top-up to reach the row's 60, so 59 today and 600 yesterday both leave the top-up
// button. That button depends on the top-up alone and can stand beside the taken mark.
TEST_F(Activity1Test, TheVipPanelShowsTodaysRowAndNeedsTodaysTopUpOfItsAmount) {
    struct Case {
        const char* name;
        Json progress;
        int row;
        bool charge, sign, taken;
    };
    const int64_t today = now(), yesterday = now() - kDay;
    for (const Case& c : std::vector<Case>{
             {"no record yet", Json(), 1, true, false, false},
             {"row 30 to take", {{"checkVip", 29}, {"vipTime", yesterday}, {"topupTime", today}, {"topupNum", 60}}, 30, false, true, false},
             {"row 30 taken today", {{"checkVip", 30}, {"vipTime", today}, {"topupTime", today}, {"topupNum", 60}}, 30, false, false, true},
             {"taken, topped up too little", {{"checkVip", 30}, {"vipTime", today}, {"topupTime", today}, {"topupNum", 10}}, 30, true, false, true},
             {"row 1 the next day", {{"checkVip", 30}, {"vipTime", yesterday}}, 1, true, false, false},
             {"topped up below the amount", {{"checkVip", 3}, {"vipTime", yesterday}, {"topupTime", today}, {"topupNum", 59}}, 4, true, false, false},
             {"enough but yesterday", {{"checkVip", 3}, {"vipTime", yesterday}, {"topupTime", yesterday}, {"topupNum", 600}}, 4, true, false, false}}) {
        auto view = page(c.progress, 2);
        EXPECT_EQ(JsonField::wholeOr(view->vipRow(), "number_days", 0), c.row) << c.name;
        EXPECT_EQ(JsonField::wholeOr(view->vipRow(), "Display", 0), 2) << c.name;
        EXPECT_EQ(visible(*view, "btnCharge"), c.charge) << c.name;
        EXPECT_EQ(visible(*view, "btnSign"), c.sign) << c.name;
        EXPECT_EQ(visible(*view, "imgDraw"), c.taken) << c.name;
        EXPECT_TRUE(view->cells().empty()) << c.name << ": no grid on the VIP tab";
    }
}

TEST_F(Activity1Test, AVipClaimRedrawsThePanelAndTheTabsFollowTheStore) {
    auto view = page({{"checkNormal", 3}, {"normalTime", now()}, {"checkVip", 0}, {"topupTime", now()}, {"topupNum", 60}}, 2);
    EXPECT_FALSE(view->tabPointShown(1));
    EXPECT_TRUE(view->tabPointShown(2));
    answer("Activity.checkVip", db({{"checkNormal", 3}, {"normalTime", now()}, {"checkVip", 1}, {"vipTime", now()},
                                    {"topupTime", now()}, {"topupNum", 60}}));
    ASSERT_TRUE(harness().tap(*view->part("btnSign")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(sent, std::vector<Json>({{{"actID", kAct}}}));
    EXPECT_TRUE(visible(*view, "imgDraw"));
    EXPECT_FALSE(visible(*view, "btnSign"));
    EXPECT_FALSE(view->tabPointShown(2));
    EXPECT_EQ(heard.size(), 1u);

    // The top-up button opens the VIP panel's top-up page.
    view = page({{"checkNormal", 3}, {"normalTime", now()}, {"checkVip", 0}}, 2);
    ASSERT_TRUE(harness().tap(*view->part("btnCharge")));
    harness().advance(0.5);
    EXPECT_EQ(vipModes, std::vector<Json>({"CHARGE"}));

    // Another claim of the activity (the hub, another row) lights the tabs again through its event.
    g_activityManager->setValue("activityDB", Json{{std::to_string(kAct), {{"checkNormal", 3}, {"normalTime", now() - kDay}}}});
    // Writing to the store redraws nothing by itself; the point changes only when the event is
    // raised.
    EXPECT_FALSE(view->tabPointShown(1));
    ActivityPage::changed(kAct);
    EXPECT_TRUE(view->tabPointShown(1));
    // A page no longer current hears nothing until it is shown again.
    view->onDisappear();
    // The new record would darken tab 1, so a point still lit after the event shows that the page
    // did not listen; updateView then reads the store and puts it out.
    g_activityManager->setValue("activityDB", Json{{std::to_string(kAct), {{"checkNormal", 3}, {"normalTime", now()}}}});
    ActivityPage::changed(kAct);
    EXPECT_TRUE(view->tabPointShown(1));
    view->updateView();
    EXPECT_FALSE(view->tabPointShown(1));
    // Tab 1 again: the grid is built.
    view->setCurrentCheckBox(1);
    EXPECT_EQ(view->cells().size(), 30u);
    EXPECT_FALSE(view->root()->isVisible());
}

}  // namespace
