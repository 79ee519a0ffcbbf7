// The hub's list pages of types 2 to 7 against the sample world, their reward rows and
// progress put in the activity store: what each row shows (its buttons, labels and
// progress), the order of the rows, what a claim or an exchange sends and what it changes
// once answered or refused, where the go buttons lead, and what the top-up and help
// buttons hand over.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/UITableView.h"
#include "app/layer/l_RewardChoose.h"
#include "app/views/BuyItemTipNew.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/Activity2.h"
#include "app/views/activity/Activity3.h"
#include "app/views/activity/Activity4.h"
#include "app/views/activity/Activity5.h"
#include "app/views/activity/Activity6.h"
#include "app/views/activity/Activity7.h"
#include "app/views/activity/ActivityCell2.h"
#include "app/views/activity/ActivityCell3.h"
#include "app/views/activity/ActivityCell4.h"
#include "app/views/activity/ActivityCell5.h"
#include "app/views/activity/ActivityCell6.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;
using platform::JsonField;

// Reward rows, progress and events are filed under this id. Shared exchange counts use it with the
// row number behind it, as in 4401_3.
constexpr int64_t kAct = 4401;

// Recorders stand in for the count dialog and the help text, and for the top-up panel when none is
// installed, so a test reads what a page handed over instead of driving those dialogs. Requests
// gather in sent and change events in heard; neither is cleared within a test, so a second claim
// is found at index 1.
class ActivityListPageTest : public ViewWorldFixture {
protected:
    ActivityListPageTest()
        : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 80; }, {&g_activityManager}) {
        // The VIP panel has not landed: what a top-up button hands over is heard here.
        if (!TipManager::hasOpener("VipTips")) {
            TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) {
                vipModes.push_back(args.arg("mode"));
                return platform::Node::create();
            });
            // Assertions on vipModes ask this flag first: an opener that was already there would
            // record nothing here.
            _vipHeard = true;
        }
        // The dialog's reply function is kept in counted, past the end of this call, so a test can
        // later answer as if the player had confirmed a count.
        TipManager::setOpener("BuyItemTipNew", [this](const TipManager::TipArgs& args) {
            countDialogs.push_back({{"shopType", args.arg("shopType")}, {"goods", args.arg("goods")}, {"index", args.arg("index")}});
            counted = args.reply;
            return platform::Node::create();
        });
        TipManager::setOpener("HelpTips", [this](const TipManager::TipArgs& args) {
            helps.push_back({args.title, args.arg("content")});
            return platform::Node::create();
        });
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
    }
    ~ActivityListPageTest() override {
        // The real dialogs again for the tests after this one.
        if (_vipHeard) TipManager::setOpener("VipTips", nullptr);
        // These openers were replaced whatever was there before, so they are put back without a
        // condition, unlike VipTips.
        BuyItemTipNew::install();
        c_Base::install();
        if (_page) _page->removeFromParent();
    }

    // The times are year, month, day, hour, minute and second run together. podium_deadline is the
    // one the header test reads back, down to the hour, as 2099, 01, 02, 03.
    static Json entry(int tp) {
        return {{"activity", kAct},           {"tp", tp},
                {"name", "Spring days"},      {"prompt", "Come back each day."},
                {"picture_resources", "pet10001"},
                {"to_end_time", "20991231235959"}, {"podium_deadline", "20990102030405"}};
    }
    // The page of `P` over these reward rows and this progress record (none when null),
    // filled and settled.
    template <class P>
    std::shared_ptr<P> page(const Json& rows, const Json& progress = Json(), const Json& exchanges = Json()) {
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), rows}});
        g_activityManager->setValue("activityDB", progress.is_null() ? Json::object() : Json{{std::to_string(kAct), progress}});
        // Shared exchange counts are written only when given; a null leaves whatever the store
        // held.
        if (!exchanges.is_null()) g_activityManager->setValue("actExchange", exchanges);
        if (_page) _page->removeFromParent();
        auto made = platform::ui::create<P>(entry(P::kType));
        platform::Director::getInstance().getRunningScene()->addChild(made);
        made->updateView();
        _page = made;
        // A full second also outlasts the 0.2 s in which a second reward choice would be refused,
        // so the first tap on a new page can open one.
        harness().advance(1);
        return made;
    }
    // The world's answer to `act`, noted: a success with `data`, or the refusal `code`.
    void answer(const std::string& act, const Json& data, const std::string& code = "success") {
        // By-value captures let the handler outlive the arguments. The request is noted before the
        // answer is chosen, so a refused claim still counts in sent.
        world.server().onAct(act, [this, act, data, code](const Json& params, const devserver::Request&) {
            sent.push_back({{"act", act}, {"params", params}});
            return code == "success" ? devserver::Reply::success(data) : devserver::Reply::error(code);
        });
    }
    bool settled() { return world.settle(); }

    template <class C>
    static std::shared_ptr<C> cellAt(const ActivityListPage& page, size_t i) {
        // Null stands for an index past the end and for a cell of another class alike.
        return i < page.cells().size() ? std::dynamic_pointer_cast<C>(page.cells()[i]) : nullptr;
    }
    static std::vector<int64_t> order(const ActivityListPage& page, const char* field = "number_1") {
        std::vector<int64_t> numbers;
        for (const Json& row : page.rows()) numbers.push_back(JsonField::wholeOr(row, field, 0));
        return numbers;
    }
    using Screen = platform::ui::Screen<platform::Node>;
    static std::string label(const Screen& cell, const char* name) {
        if (auto button = cell.optionalPart<platform::ui::Button>(name)) return button->getTitleText();
        return textOf(cell.part(name));
    }
    static bool visible(const Screen& cell, const char* name) {
        auto node = cell.part(name);
        return node && node->isVisible();
    }
    static bool enabled(const Screen& cell, const char* name) {
        auto button = cell.part<platform::ui::Button>(name);
        return button && button->isEnabled();
    }
    static bool floated(const std::string& text) {
        // A std::function rather than auto, because the lambda calls itself through the captured
        // reference. It walks the whole tips layer and stops at the first label whose text is
        // exactly equal.
        std::function<bool(const platform::Node&)> has = [&](const platform::Node& node) {
            if (auto* l = dynamic_cast<const platform::Label*>(&node); l && l->getString() == text) return true;
            for (const auto& child : node.getChildren())
                if (child && has(*child)) return true;
            return false;
        };
        auto layer = g_sceneManager->getTipsLayer();
        return layer && has(*layer);
    }
    // What the claim carried, without the request's own routing.
    Json paramsSent(size_t i = 0) const {
        // at() throws when too few requests were sent, so a missing claim fails the test rather
        // than reading past the list.
        Json params = sent.at(i)["params"];
        params.erase("act");
        params.erase("mod");
        return params;
    }

    static size_t choices() {
        size_t n = 0;
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            n += std::dynamic_pointer_cast<l_RewardChoose>(child) && child->isVisible() ? 1 : 0;
        return n;
    }

    std::vector<Json> vipModes, countDialogs, sent, heard;
    std::vector<std::pair<std::string, Json>> helps;
    std::function<void(const Json&)> counted;
    bool _vipHeard = false;
    // Declared after the lists, so it is destroyed before heard, which its listener writes to.
    platform::Registration events;
    std::shared_ptr<platform::Node> _page;
};

// A fixed row with one reward whose count is 100 times its number. The fields in more are written
// last and win, which is how a test turns optional to 1 or adds slots.
Json slotRow(int64_t number, Json more) {
    Json row = {{"number_1", number}, {"optional", 0}, {"rewardid1", 43001}, {"reward_number1", 100 * number}};
    for (const auto& [key, value] : more.items()) row[key] = value;
    return row;
}

// Progress shows the smaller of the days counted and the days needed: 2 days give 2/2, 2/3 and
// 2/5, and the one-day tier stops at 1/1. Tiers run by days needed, but a taken tier drops to the
// end, so 1 follows 5.
TEST_F(ActivityListPageTest, LoginDaysShowTheDaysCountedUpToEachTierAndSortTakenTiersLast) {
    const Json rows = {{"a", slotRow(1, {{"number_days", 1}})}, {"b", slotRow(2, {{"number_days", 5}})},
                       {"c", slotRow(3, {{"number_days", 2}})}, {"d", slotRow(4, {{"number_days", 3}})}};
    auto view = page<Activity2>(rows, {{"day", 2}, {"take", {1}}});
    EXPECT_EQ(order(*view, "number_days"), (std::vector<int64_t>{2, 3, 5, 1}));
    struct Case {
        size_t at;
        const char* progress;
        bool button, enabled, taken;
    };
    for (const Case& c : std::vector<Case>{{0, "2/2", true, true, false},
                                           {1, "2/3", true, false, false},
                                           {2, "2/5", true, false, false},   // beyond the days counted
                                           {3, "1/1", false, false, true}}) {  // never more than it needs
        auto cell = cellAt<ActivityCell2>(*view, c.at);
        ASSERT_TRUE(cell) << c.at;
        EXPECT_EQ(label(*cell, "lblProgress"), c.progress) << c.at;
        EXPECT_EQ(visible(*cell, "btnDraw"), c.button) << c.at;
        if (c.button) EXPECT_EQ(enabled(*cell, "btnDraw"), c.enabled) << c.at;
        EXPECT_EQ(visible(*cell, "lblDraw"), c.taken) << c.at;
        EXPECT_FALSE(visible(*cell, "btnRecharge")) << c.at;
    }
    EXPECT_EQ(label(*cellAt<ActivityCell2>(*view, 1), "lblDesc"), texts::get(ActivityCell2::kTextDesc, 3));
    // The header: the activity's texts and both times.
    EXPECT_EQ(textOf(view->part("lblTitle")), "Spring days");
    EXPECT_EQ(textOf(view->part("lblTime2")), texts::get(200082, "2099", "01", "02", "03"));
    EXPECT_FALSE(view->part("btnTips")->isVisible());

    // Without a record nothing is counted and nothing is taken.
    auto fresh = page<Activity2>(rows);
    // With nothing taken the order is by days alone, and the one-day tier returns to the front.
    EXPECT_EQ(order(*fresh, "number_days"), (std::vector<int64_t>{1, 2, 3, 5}));
    EXPECT_EQ(label(*cellAt<ActivityCell2>(*fresh, 0), "lblProgress"), "0/1");
}

// The label counts claims left, not top-ups. Row 1 allows 3 claims and 1 was made, hence 2/3, and
// its 2 top-ups of 60 against that 1 claim open another. Row 2 has 1 top-up for 1 claim and has to
// wait. Rows are matched to complete by their amount and to awardNum by their number.
TEST_F(ActivityListPageTest, SingleTopUpTiersCountClaimsLeftAndSortClaimableRowsFirst) {
    const Json rows = {
        {"1", slotRow(1, {{"Recharge_number", 60}, {"number_of_times", 3}})},
        {"2", slotRow(2, {{"Recharge_number", 100}, {"number_of_times", 3}})},
        {"3", slotRow(3, {{"Recharge_number", 200}, {"number_of_times", 3}})},
        {"4", slotRow(4, {{"Recharge_number", 300}, {"number", 2}, {"number_of_times", 2}})},
        {"5", slotRow(5, {{"Recharge_number", 500}, {"number", 2}, {"number_of_times", 2}})},
        {"6", slotRow(6, {{"Recharge_number", 600}, {"number", 0}, {"number_of_times", 2}})}};
    const Json progress = {{"complete", {{"60", 2}, {"100", 1}, {"200", 3}, {"300", 1}, {"500", 2}}},
                           {"awardNum", {{"1", 1}, {"2", 1}, {"3", 3}, {"5", 2}}}};
    auto view = page<Activity3>(rows, progress);
    // Claims left and claimable, claims left, none left; each by number.
    EXPECT_EQ(order(*view), (std::vector<int64_t>{1, 2, 4, 6, 3, 5}));
    struct Case {
        int64_t number;
        const char* progress;
        bool claim, enabled;
    };
    for (const Case& c : std::vector<Case>{{1, "2/3", true, true},     // 2 top-ups, 1 claim
                                           {2, "2/3", false, false},   // 1 top-up, 1 claim
                                           {4, "2/2", false, false},   // 1 of the 2 top-ups needed
                                           {6, "2/2", false, false},   // a number of 0 is none
                                           {3, "0/3", true, false},    // every claim made
                                           {5, "0/2", true, false}}) { // the top-ups made, every claim too
        const auto numbers = order(*view);
        const size_t at = std::find(numbers.begin(), numbers.end(), c.number) - numbers.begin();
        auto cell = cellAt<ActivityCell3>(*view, at);
        ASSERT_TRUE(cell) << c.number;
        EXPECT_EQ(label(*cell, "lblProgress"), c.progress) << c.number;
        EXPECT_EQ(visible(*cell, "btnDraw"), c.claim) << c.number;
        EXPECT_NE(visible(*cell, "btnRecharge"), c.claim) << "exactly one of the two, row " << c.number;
        if (c.claim) EXPECT_EQ(enabled(*cell, "btnDraw"), c.enabled) << c.number;
        // Even a used-up row shows no taken label here: it keeps a disabled btnDraw.
        EXPECT_FALSE(visible(*cell, "lblDraw")) << c.number;
    }
    EXPECT_EQ(label(*cellAt<ActivityCell3>(*view, 0), "lblDesc"), texts::get(ActivityCell3::kTextDesc, 60));
    // Position 2 holds row 4, whose number of 2 adds the second text; row 1 has no number and
    // shows the amount alone.
    EXPECT_EQ(label(*cellAt<ActivityCell3>(*view, 2), "lblDesc"),
              texts::get(ActivityCell3::kTextDesc, 300) + texts::get(ActivityCell3::kTextTimes, 2));

    // With `number` 2: two top-ups open the claim until every claim is made.
    auto numbered = page<Activity3>({{"4", slotRow(4, {{"Recharge_number", 300}, {"number", 2}, {"number_of_times", 2}})}},
                                    {{"complete", {{"300", 2}}}, {"awardNum", {{"4", 1}}}});
    // Both top-ups are made and 1 of 2 claims is used, so the button is open with one claim left.
    auto cell = cellAt<ActivityCell3>(*numbered, 0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(visible(*cell, "btnDraw"));
    EXPECT_TRUE(enabled(*cell, "btnDraw"));
    // The reply's empty activityDB holds no new count, so the 0/2 below can come only from the
    // cell counting its own claim.
    answer("Activity.takeTopupOnceAward", {{"activityDB", Json::object()}});
    ASSERT_TRUE(harness().tap(*cell->part("btnDraw")));
    ASSERT_TRUE(settled());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(paramsSent(), Json({{"actID", kAct}, {"topupID", 4}})) << "a fixed row sends no choice";
    EXPECT_EQ(label(*cell, "lblProgress"), "0/2") << "counted in place";
    EXPECT_TRUE(visible(*cell, "btnDraw"));
    EXPECT_FALSE(enabled(*cell, "btnDraw"));
    EXPECT_EQ(numbered->cells().front(), cell) << "the table is not rebuilt";
    ASSERT_EQ(heard.size(), 1u);
    // This event also carries the amount of the tier, 300, and not the row number 4 that the
    // request sent.
    EXPECT_EQ(heard[0], Json({{"activity", kAct}, {"number", 300}}));

    // The top-up button opens the VIP dialog's top-up page, or says top-up is off.
    auto short_ = page<Activity3>({{"1", slotRow(1, {{"Recharge_number", 60}, {"number_of_times", 1}})}});
    ASSERT_TRUE(harness().tap(*cellAt<ActivityCell3>(*short_, 0)->part("btnRecharge")));
    if (_vipHeard) EXPECT_EQ(vipModes, std::vector<Json>({"CHARGE"}));
    CHARGE_NOT_AVALIABLE = 1;
    harness().advance(1);
    // The result is held until the switch is back at 0: a failing ASSERT_TRUE returns at once and
    // would leave top-up off for the tests that follow.
    const bool tapped = harness().tap(*cellAt<ActivityCell3>(*short_, 0)->part("btnRecharge"));
    CHARGE_NOT_AVALIABLE = 0;
    ASSERT_TRUE(tapped);
    if (_vipHeard) EXPECT_EQ(vipModes.size(), 1u) << "no VIP panel while top-up is off";
    EXPECT_TRUE(floated(texts::get(190005)));
}

// A total of 150 passes the 100 tiers and falls short of 200. The label stops at the amount
// needed, 100/100, and below it shows the total, 150/200. Rows to claim come first, then those not
// reached, then the taken, so row 1 ends up last although its number is lowest.
TEST_F(ActivityListPageTest, TotalTopUpTiersShowTheTotalUpToTheirAmountAndAClaimShowsTakenInPlace) {
    Json rows = {{"1", slotRow(1, {{"Recharge_number", 100}})},
                 {"2", slotRow(2, {{"Recharge_number", 100}, {"rewardid2", 45116}, {"reward_number2", 2}})},
                 {"3", slotRow(3, {{"Recharge_number", 200}})}};
    rows["2"].erase("optional");  // read as fixed
    auto view = page<Activity4>(rows, {{"accu", 150}, {"awardNum", {{"1", 1}}}});
    EXPECT_EQ(order(*view), (std::vector<int64_t>{2, 3, 1}));
    auto reached = cellAt<ActivityCell4>(*view, 0), below = cellAt<ActivityCell4>(*view, 1), taken = cellAt<ActivityCell4>(*view, 2);
    ASSERT_TRUE(reached && below && taken);
    EXPECT_EQ(label(*reached, "lblProgress"), "100/100");
    EXPECT_TRUE(visible(*reached, "btnDraw"));
    EXPECT_FALSE(visible(*reached, "btnRecharge"));
    EXPECT_EQ(label(*below, "lblProgress"), "150/200");
    EXPECT_TRUE(visible(*below, "btnRecharge"));
    EXPECT_FALSE(visible(*below, "btnDraw"));
    EXPECT_TRUE(visible(*taken, "lblDraw"));
    EXPECT_FALSE(visible(*taken, "btnDraw") || visible(*taken, "btnRecharge"));
    // The reward strip: one icon per shown slot, tagged with its id.
    auto strip = reached->part<platform::ui::ListView>("lv");
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->getItems().size(), 2u);
    EXPECT_EQ(strip->getItems()[1]->getTag(), 45116);

    // A refused claim changes nothing and dispatches nothing.
    answer("Activity.takeTopupAccuAward", Json::object(), "activity_award_dup");
    ASSERT_TRUE(harness().tap(*reached->part("btnDraw")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(visible(*reached, "btnDraw"));
    EXPECT_FALSE(visible(*reached, "lblDraw"));
    EXPECT_TRUE(heard.empty());
    // Answered: taken in place, the row keeps its position, the event goes once.
    answer("Activity.takeTopupAccuAward", {{"activityDB", {{std::to_string(kAct), {{"accu", 150}, {"awardNum", {{"1", 1}, {"2", 1}}}}}}}});
    ASSERT_TRUE(harness().tap(*reached->part("btnDraw")));
    ASSERT_TRUE(settled());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(paramsSent(1), Json({{"actID", kAct}, {"topupID", 2}}));
    EXPECT_TRUE(visible(*reached, "lblDraw"));
    EXPECT_FALSE(visible(*reached, "btnDraw"));
    // A new fill would sort the taken row behind row 3. The same cell at the front shows that the
    // claim changed the cell and did not rebuild the table.
    EXPECT_EQ(view->cells().front(), reached);
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kAct}}}));
}

// A short cost darkens its icon and leaves the button on: row 1 costs 5 of an item held 3 times
// and can still be tapped. Of these rows, only the one with no exchanges left is disabled. Row 3
// sets full_service, so its count comes from actExchange: 9 used against a limit of 5 gives 0/5,
// where the 1 in its progress record would give 4/5.
TEST_F(ActivityListPageTest, ExchangeRowsDarkenShortCostsCapTheirCountsAndShowTheirDiscounts) {
    // Three of 45115 cover the costs of 2 and 1 but not the 5 of row 1, and 45116 is out
    // altogether.
    g_itemManager->setItemDB({{"45115", 3}, {"45116", 0}});
    const Json rows = {
        {"1", slotRow(1, {{"conditionID", {45115}}, {"Condition_number", {5}}, {"number_of_times", 3}, {"full_service", 0},
                          {"rewardid1", 45117}, {"reward_number1", 1}, {"help_name", "Exchange rules"}, {"help_prompt", "One#Two"}})},
        {"2", slotRow(2, {{"conditionID", {45115, 45116}}, {"Condition_number", {2, 1}}, {"number_of_times", 2},
                          {"optional", 1}, {"discount", 7}, {"rewardid2", 43501}, {"reward_number2", 5}})},
        {"3", slotRow(3, {{"conditionID", {45115}}, {"Condition_number", {1}}, {"number_of_times", 5}, {"full_service", 1},
                          {"discount", "6"}})},
        {"4", slotRow(4, {{"conditionID", {45115}}, {"Condition_number", {1}}, {"number_of_times", 2}, {"discount", 0}})}};
    auto view = page<Activity5>(rows, {{"1", 1}, {"3", 1}}, {{std::to_string(kAct) + "_3", 9}});
    EXPECT_EQ(order(*view), (std::vector<int64_t>{1, 2, 4, 3})) << "the used-up row last";
    EXPECT_FALSE(view->part("lblTime2")->isVisible());
    EXPECT_TRUE(view->part("btnTips")->isVisible());
    struct Case {
        int64_t number;
        const char* progress;
        bool enabled;
        std::vector<bool> dark;  // the cost icons
    };
    for (const Case& c : std::vector<Case>{{1, "2/3", true, {true}},
                                           {2, "2/2", true, {false, true}},
                                           {4, "2/2", true, {false}},
                                           {3, "0/5", false, {false}}}) {  // 9 shared exchanges, capped at 5
        const auto numbers = order(*view);
        auto cell = cellAt<ActivityCell5>(*view, std::find(numbers.begin(), numbers.end(), c.number) - numbers.begin());
        ASSERT_TRUE(cell) << c.number;
        EXPECT_EQ(label(*cell, "lblProgress"), c.progress) << c.number;
        EXPECT_EQ(enabled(*cell, "btnExchange"), c.enabled) << c.number;
        const auto& items = cell->part<platform::ui::ListView>("lv")->getItems();
        // The strip begins with the cost icons and goes on with the rewards, so it may be longer
        // than the list of costs.
        ASSERT_GE(items.size(), c.dark.size()) << c.number;
        for (size_t i = 0; i < c.dark.size(); ++i) {
            EXPECT_EQ(items[i]->getTag(), JsonField::whole(cell->row()["conditionID"][i]).value_or(0)) << c.number;
            // The shade sits at no fixed depth inside the icon, so it is searched for by name;
            // imgDrak is the spelling the node bears.
            std::function<platform::NodePtr(const platform::NodePtr&)> dark = [&](const platform::NodePtr& node) -> platform::NodePtr {
                if (node->getName() == "imgDrak") return node;
                for (const auto& child : node->getChildren())
                    if (auto found = dark(child)) return found;
                return nullptr;
            };
            auto shade = dark(items[i]);
            ASSERT_TRUE(shade) << c.number;
            EXPECT_EQ(shade->isVisible(), c.dark[i]) << c.number << " cost " << i;
        }
    }
    // Discounts: above 6 blue, up to 6 red, 0 or none hidden.
    struct Discount {
        int64_t number;
        bool shown;
        platform::Color4B colour;
    };
    // Row 2 has 7 and row 3 the string "6", so a discount written as text is read as a number. Row
    // 4's 0 and row 1's missing field both hide the label.
    for (const Discount& d : std::vector<Discount>{{2, true, ActivityCell5::kDeepDiscount},
                                                   {3, true, ActivityCell5::kDiscount},
                                                   {4, false, {}},
                                                   {1, false, {}}}) {
        const auto numbers = order(*view);
        auto cell = cellAt<ActivityCell5>(*view, std::find(numbers.begin(), numbers.end(), d.number) - numbers.begin());
        auto text = cell->part<platform::ui::Text>("lblDiscount");
        EXPECT_EQ(text->isVisible(), d.shown) << d.number;
        if (d.shown) EXPECT_EQ(text->getTextColor(), d.colour) << d.number;
    }

    // The second cost short: its name in the message, nothing sent.
    auto twoCosts = cellAt<ActivityCell5>(*view, 1);
    // Row 2 has enough of the first cost, 3 held against 2, and none of the second. The costs are
    // checked before the reward choice, so this choice row opens no dialog either.
    twoCosts->onExchange();
    EXPECT_TRUE(floated(texts::get(ActivityCell5::kTextShort, "Beast Feed", 1)));
    EXPECT_EQ(choices(), 0u);
    // The help: the first row's title and its pieces as paragraphs.
    ASSERT_TRUE(harness().tap(*view->part("btnTips")));
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].first, "Exchange rules");
    // Each piece cut at # is followed by a blank line, the last one too.
    EXPECT_EQ(helps[0].second, "One\n\nTwo\n\n");

    // A fixed row's exchange of n: the count dialog, then exchangeCnt n.
    g_itemManager->setItemDB({{"45115", 20}, {"45116", 0}});
    // Twenty of 45115 would pay for 4 exchanges at 5 each, yet the dialog's limit is 2, the
    // exchanges left of 3 after 1 used.
    auto first = cellAt<ActivityCell5>(*view, 0);
    ASSERT_TRUE(harness().tap(*first->part("btnExchange")));
    ASSERT_EQ(countDialogs.size(), 1u);
    EXPECT_EQ(countDialogs[0]["shopType"], 1);
    EXPECT_EQ(countDialogs[0]["index"], 101);
    EXPECT_EQ(countDialogs[0]["goods"], Json({{"shopType", 1}, {"objID", 45117}, {"objNum", 1}, {"limit", 2},
                                              {"currencyType", {45115}}, {"currencyValue", {5}}}));
    answer("Mall.exchangeObject", {{"activityDB", Json::object()}, {"actExchange", Json::object()}, {"itemExpend", Json::object()}});
    // Stands for the player confirming 2. The count of one dialog was asserted above, so counted
    // has been set; calling an empty std::function would throw.
    counted(Json{{"count", 2}});
    ASSERT_TRUE(settled());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(paramsSent(), Json({{"actID", kAct}, {"exchangeID", 1}, {"exchangeCnt", 2}}));
    // 1 used before plus 2 now makes 3 of 3. The reply carried no counts, so the cell subtracted
    // them itself.
    EXPECT_EQ(label(*first, "lblProgress"), "0/3");
    EXPECT_FALSE(enabled(*first, "btnExchange"));
    EXPECT_EQ(heard.size(), 1u);
}

// Below its count a tier's button leads to the screen for its type; once the count is reached it
// claims. Types 10 and 0 lead nowhere: their description is empty and a tap opens nothing. Several
// types share a screen, as 2 and 3 do with 1600.
TEST_F(ActivityListPageTest, TaskTiersGoToTheirKindsScreenUntilReachedAndAFixedRowNamesItsFirstReward) {
    struct Go {
        int64_t kind;
        int64_t system;  // 0: the button leads nowhere
    };
    for (const Go& g : std::vector<Go>{{1, 1200}, {2, 1600}, {3, 1600}, {4, 420}, {5, 300}, {6, 601}, {7, 602}, {8, 1200},
                                       {9, 601}, {10, 0}, {0, 0}}) {
        auto view = page<Activity6>({{"1", slotRow(1, {{"type", g.kind}, {"number", 5}})}}, {{"1", {{"accu", 2}}}});
        auto cell = cellAt<ActivityCell6>(*view, 0);
        ASSERT_TRUE(cell) << g.kind;
        EXPECT_EQ(label(*cell, "btnDraw"), texts::get(ActivityCell6::kTextGo)) << g.kind;
        EXPECT_EQ(label(*cell, "lblProgress"), "2/5") << g.kind;
        // views gathers across the loop's taps, so it is emptied to leave one entry for this kind.
        views.clear();
        ASSERT_TRUE(harness().tap(*cell->part("btnDraw"))) << g.kind;
        if (g.system == 0) {
            EXPECT_TRUE(views.empty()) << g.kind;
            EXPECT_EQ(label(*cell, "lblDesc"), "") << g.kind;
            continue;
        }
        EXPECT_EQ(label(*cell, "lblDesc"), texts::get(ActivityCell6::kindOf(g.kind)->text, 5)) << g.kind;
        const auto target = g_viewInfo->getViewInfoByID(static_cast<int>(g.system));
        ASSERT_TRUE(target) << g.system;
        ASSERT_EQ(views.size(), 1u) << g.kind;
        EXPECT_EQ(views[0].value("folder", ""), target->folder) << g.kind;
        EXPECT_EQ(views[0].value("view", ""), target->view) << g.kind;
    }
    EXPECT_TRUE(sent.empty());

    // Reached, claimed, and claimed before the count was reached.
    const Json rows = {{"1", slotRow(1, {{"type", 1}, {"number", 3}, {"rewardid2", 45116}, {"reward_number2", 1}})},
                       {"2", slotRow(2, {{"type", 6}, {"number", 3}})},
                       {"3", slotRow(3, {{"type", 5}, {"number", 3}})}};
    // Row 1 is reached with 4 of 3 and shows 3/3. Row 2 is reached and claimed. Row 3 has a claim
    // at 1 of 3 and sorts ahead of row 2, so only a tier both reached and claimed goes to the end.
    auto view = page<Activity6>(rows, {{"1", {{"accu", 4}, {"awardNum", 0}}}, {"2", {{"accu", 3}, {"awardNum", 1}}},
                                       {"3", {{"accu", 1}, {"awardNum", 1}}}});
    EXPECT_EQ(order(*view), (std::vector<int64_t>{1, 3, 2}));
    auto ready = cellAt<ActivityCell6>(*view, 0), odd = cellAt<ActivityCell6>(*view, 1), done = cellAt<ActivityCell6>(*view, 2);
    EXPECT_EQ(label(*ready, "btnDraw"), texts::get(ActivityCell6::kTextClaim));
    EXPECT_EQ(label(*ready, "lblProgress"), "3/3");
    EXPECT_FALSE(visible(*odd, "btnDraw") || visible(*odd, "lblDraw")) << "claimed below its count";
    EXPECT_TRUE(visible(*done, "lblDraw"));
    EXPECT_FALSE(visible(*done, "btnDraw"));
    answer("Activity.takeJoinTimeAward",
           {{"activityDB", {{std::to_string(kAct), {{"1", {{"accu", 4}, {"awardNum", 1}}}, {"2", {{"accu", 3}, {"awardNum", 1}}}}}}}});
    ASSERT_TRUE(harness().tap(*ready->part("btnDraw")));
    ASSERT_TRUE(settled());
    ASSERT_EQ(sent.size(), 1u);
    // choose is sent for a fixed row too, with the id of the first slot, though the row also gives
    // 45116.
    EXPECT_EQ(paramsSent(), Json({{"actID", kAct}, {"joinID", 1}, {"choose", 43001}}));
    // The page is rebuilt from the store the reply replaced: the claimed row goes last.
    EXPECT_EQ(order(*view), (std::vector<int64_t>{3, 1, 2}));
    // ready still holds the old cell, so its address cannot have been reused and a different
    // pointer does mean a new cell.
    EXPECT_NE(view->cells().front(), ready);
    EXPECT_EQ(heard.size(), 1u);
}

// Row 1 fills five slots: the third has a count of 0 and the fifth lies past the last one read, so
// slots 1, 2 and 4 are offered as items 1 to 3. Item 3 is therefore 45117. Row 2's optional of 2
// is neither fixed nor a choice.
TEST_F(ActivityListPageTest, ChoiceRowsSendTheChosenRewardOnlyAndOtherRowsClaimNothing) {
    const Json rows = {{"1", slotRow(1, {{"number_days", 1}, {"optional", 1}, {"rewardid2", 43501}, {"reward_number2", 20},
                                         {"rewardid3", 45116}, {"reward_number3", 0}, {"rewardid4", 45117}, {"reward_number4", 2},
                                         {"rewardid5", 45115}, {"reward_number5", 9}})},
                       {"2", slotRow(2, {{"number_days", 2}, {"optional", 2}})}};
    auto view = page<Activity2>(rows, {{"day", 3}});
    auto choice = cellAt<ActivityCell2>(*view, 0), neither = cellAt<ActivityCell2>(*view, 1);
    ASSERT_TRUE(choice && neither);
    // Only the slots with an id and a count, and none past the fourth.
    EXPECT_EQ(choice->part<platform::ui::ListView>("lv")->getItems().size(), 3u);
    ASSERT_TRUE(harness().tap(*choice->part("btnDraw")));
    // 0.05 s is enough for the dialog to come up and short enough for the second tap to fall
    // within the 0.2 s guard.
    harness().advance(0.05);
    auto dialog = tipOf<l_RewardChoose>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->itemAt(3));
    EXPECT_FALSE(dialog->itemAt(4));
    // A second tap within a moment of the opening opens nothing.
    ASSERT_TRUE(harness().tap(*choice->part("btnDraw")));
    EXPECT_EQ(choices(), 1u);
    // Closing the dialog sends nothing.
    ASSERT_TRUE(harness().tap(*dialog->part("btnClose")));
    // Lets the dialog finish closing and the guard run out, so the next tap can open it again.
    harness().advance(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(choices(), 0u);
    EXPECT_TRUE(sent.empty());
    // Choosing the third sends its id alone.
    answer("Activity.takeLoginGift", {{"activityDB", {{std::to_string(kAct), {{"day", 3}, {"take", {1}}}}}}});
    ASSERT_TRUE(harness().tap(*choice->part("btnDraw")));
    harness().advance(0.05);
    // Looked up again, since the earlier pointer is to the closed dialog.
    dialog = tipOf<l_RewardChoose>();
    ASSERT_TRUE(dialog);
    dialog->ChooseItem(3);
    dialog->handlerBtn();
    ASSERT_TRUE(settled());
    ASSERT_EQ(sent.size(), 1u);
    // day identifies the tier, and only the chosen id goes along, not its slot or its count.
    EXPECT_EQ(paramsSent(), Json({{"actID", kAct}, {"day", 1}, {"choose", 45117}}));
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kAct}}}));
    // The page was rebuilt: the taken tier last.
    EXPECT_EQ(order(*view), (std::vector<int64_t>{2, 1}));
    // A row that is neither fixed nor a choice opens nothing and sends nothing.
    auto odd = cellAt<ActivityCell2>(*view, 0);
    // The wait rules out the guard as the reason that nothing opens, which leaves the row's
    // optional value.
    harness().advance(1);
    ASSERT_TRUE(harness().tap(*odd->part("btnDraw")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(choices(), 0u);
    EXPECT_EQ(sent.size(), 1u);
}

// The row keyed 1 is the one read, and its type picks the screen. The numbers differ from those of
// the task tiers: type 2 leads to 1300 here and to 1600 there. A type of 6 and a missing row 1
// both leave the button without a target.
TEST_F(ActivityListPageTest, TheGoPageOpensItsRowsTargetAndNothingWithoutOne) {
    struct Go {
        Json rows;
        int64_t system;
    };
    for (const Go& g : std::vector<Go>{{{{"1", {{"type", 1}}}}, 1200},
                                       {{{"1", {{"type", 2}}}}, 1300},
                                       {{{"1", {{"type", 3}}}}, 1600},
                                       {{{"1", {{"type", 4}}}}, 601},
                                       {{{"1", {{"type", 5}}}}, 700},
                                       {{{"1", {{"type", 6}}}}, 0},
                                       {{{"2", {{"type", 1}}}}, 0}}) {
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), g.rows}});
        auto view = platform::ui::create<Activity7>(entry(7));
        platform::Director::getInstance().getRunningScene()->addChild(view);
        view->updateView();
        EXPECT_EQ(textOf(view->part("lblTitle")), "Spring days");
        EXPECT_EQ(label(*view, "btnGo"), texts::get(Activity7::kTextGo));
        views.clear();
        ASSERT_TRUE(harness().tap(*view->part("btnGo")));
        if (g.system == 0) {
            EXPECT_TRUE(views.empty()) << g.rows.dump();
        } else {
            const auto target = g_viewInfo->getViewInfoByID(static_cast<int>(g.system));
            ASSERT_TRUE(target) << g.system;
            ASSERT_EQ(views.size(), 1u) << g.system;
            EXPECT_EQ(views[0].value("view", ""), target->view) << g.system;
        }
        // This page is not kept in _page, so the destructor would not detach it, and the next turn
        // would add another beside it.
        view->removeFromParent();
    }
}

}  // namespace
