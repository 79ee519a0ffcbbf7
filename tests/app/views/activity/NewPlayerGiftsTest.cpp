// The new player's gifts against the sample world, on its pinned clock: the level login
// gift page (its day states, its countdown, a claim of day 2), the register-day page (its
// countdown, the window's sum, the reward choice and its claim, a window's end, the days
// after the sixth) and the two adverts (their clocks, the level login claim, "clickAd" on
// leaving, the way to the register-day page). The role registered at 22:00 on 2 January
// 2027; the tests run in UTC.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/RichLabel.h"
#include "app/layer/l_RewardChoose.h"
#include "app/tips/localAds/LocalAdTips1.h"
#include "app/tips/localAds/LocalAdTips2.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/Activity108.h"
#include "app/views/activity/EpicWear.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;

// Both numbers serve as string keys in the store's `activityDB` and as `actID` in the claims the
// pages send.
constexpr int64_t kLevelLogin = 8027, kRegisterReward = 108;
// In seconds, like the world's clock and the countdowns.
constexpr int64_t kDay = 86400;

// Register day `day` at that local time.
int64_t at(int64_t day, int hour, int minute = 0, int second = 0) {
    // Day 1 is 2 January, so at(2, 20) is 20:00 on 3 January. Adding whole days as seconds is
    // right because in UTC each day has 86400 of them.
    return platform::LocalTime::toEpoch(2027, 1, 2, hour, minute, second) + (day - 1) * kDay;
}

// A test reaches its state in two ways: daily() pins the world's clock and lets the reply fill the
// store, while levelLogin() and setValue() write the store directly and leave the world as it was.
// The refusal test depends on that difference, since there the store and the world have to
// disagree.
class NewPlayerGiftsTest : public ViewWorldFixture {
protected:
    // Register days follow the calendar and not spans of 24 hours: with a registration at 22:00,
    // midnight two hours later already begins day 2, and noon on 2 January still counts as day 1.
    NewPlayerGiftsTest()
        : ViewWorldFixture([](Json& data) { data["roleDB"]["registerTime"] = at(1, 22); }, {&g_activityManager},
                           // The role has topped up 12 toward the register-day reward.
                           [](Json& ex) { ex["dailyDB"]["activityDB"][std::to_string(kRegisterReward)] = {{"accu", 12}}; }) {
        // Both activities report into the same list, so a test tells them apart by the `activity`
        // in the param.
        for (int64_t act : {kLevelLogin, kRegisterReward})
            events.push_back(g_gameContext->addEvt(ActivityPage::eventName(act), [this](Json& e) { heard.push_back(e["param"]); }));
    }
    // The scene holds the pages as children, so they have to go before the next test. Some were
    // already taken off by their test, so this also runs on pages without a parent.
    ~NewPlayerGiftsTest() override {
        for (auto& page : _pages) page->removeFromParent();
    }
    // The daily data the world gives at `now`, its clock pinned there.
    void daily(int64_t now) {
        // The clock is pinned before the query, because the register day and the claim states in
        // the reply follow from it.
        world.server().setServerTime(now);
        // This local counter hides the member of the same name on purpose: it counts the replies
        // to this one query, while the member collects page events.
        Heard heard;
        send("queryDailyDB", heard);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    }
    template <class Page>
    std::shared_ptr<Page> page(int64_t activity) {
        auto made = platform::ui::create<Page>(Json{{"activity", activity}, {"tp", Page::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(made);
        // Drawn once by hand after joining the scene, so the page shows the store as the test has
        // just set it.
        made->updateView();
        _pages.push_back(made);
        return made;
    }
    // The store's progress of the level login gift, and the store's clock, as set.
    static void levelLogin(const Json& progress, int64_t now) {
        // The whole `activityDB` is replaced, so the register-day progress goes too. A null
        // progress becomes an empty object, which means no entry for the activity and not an entry
        // holding null.
        g_activityManager->setValue("activityDB", progress.is_null() ? Json::object() : Json{{std::to_string(kLevelLogin), progress}});
        // This moves the store's clock alone. The world keeps the time daily() gave it, and a
        // later reply can bring that time back.
        g_svrManager->setServerTime(now);
    }
    // A missing part counts as not visible, so a false here does not prove that the part exists.
    static bool visible(const platform::ui::Screen<platform::Node>& view, const char* name) {
        auto node = view.part(name);
        return node && node->isVisible();
    }
    // As with visible(), a missing widget reads as disabled.
    static bool enabled(const platform::ui::Screen<platform::Node>& view, const char* name) {
        auto widget = view.part<platform::ui::Widget>(name);
        return widget && widget->isEnabled();
    }
    // Gives the file the image is drawn with, or "" when there is no such image view.
    static std::string picture(const platform::ui::Screen<platform::Node>& view, const char* name) {
        auto image = view.part<platform::ui::ImageView>(name);
        return image ? image->getRenderFile() : "";
    }
    static std::string clock(const Activity108& view) {
        return textOf(view.part("lblHour")) + ":" + textOf(view.part("lblMinute")) + ":" + textOf(view.part("lblSecond"));
    }
    // Counts the visible reward slots among four. A layout without the fourth is no error here,
    // since optionalPart() is asked and a null slot is skipped.
    static int icons(const platform::ui::Screen<platform::Node>& view) {
        int shown = 0;
        for (int i = 1; i <= 4; ++i)
            if (auto icon = view.optionalPart("ProjectNode_" + std::to_string(i)); icon && icon->isVisible()) ++shown;
        return shown;
    }
    // Finds the text as a whole and without arguments, so it suits texts that have no numbers to
    // fill in.
    bool floats(int id) const {
        const auto all = floatingTexts();
        return std::find(all.begin(), all.end(), texts::get(id)) != all.end();
    }
    // `act` and `mod` are taken out so the rest can be compared exactly: an extra or missing
    // parameter fails the test. Without such a request the result is a null Json, which equals no
    // expected object.
    Json lastParams(const std::string& act) {
        auto request = world.server().lastRequest(act);
        Json params = request ? Json::parse(request->paramsText, nullptr, false) : Json();
        if (params.is_object()) {
            params.erase("act");
            params.erase("mod");
        }
        return params;
    }
    // Lists every request in order, so one comparison proves both the sequence and that nothing
    // else was asked.
    std::vector<std::string> actsReceived() {
        std::vector<std::string> acts;
        for (const auto& request : world.server().requests()) acts.push_back(request.act);
        return acts;
    }

    std::vector<Json> heard;
    std::vector<platform::Registration> events;
    // Kept for the destructor. It also keeps pages alive that a test has taken off the scene.
    std::vector<std::shared_ptr<platform::Node>> _pages;
};

// ---- the level login gift ----

TEST_F(NewPlayerGiftsTest, TheLevelLoginGiftShowsTheDaysRewardItsButtonAndTheTimeLeftToday) {
    daily(at(1, 23));  // the reward sets
    const std::string laterPicture = EpicWear::kLaterPicture;
    // In `take`, keyed by the day, `s` 1 means claimable and 2 means taken. `set` is the reward
    // set on show, and an empty `button` stands for the end, when all is taken.
    struct Case {
        const char* what;
        Json progress;
        const char* button;  // "btnDraw", "Button_1" or ""
        const char* set;
        bool later;  // the day's picture says "later"
    };
    // The set changes when day 2 is taken, not when day 3 comes: "day 2" still shows set 1, "day 2
    // taken" already shows set 2 with the "later" picture. On day 3 the set stays and the draw
    // button returns; once that is taken, both buttons and the countdown are gone.
    for (const Case& c : std::vector<Case>{
             {"no progress", Json(), "Button_1", "1", false},
             {"day 1", {{"day", 1}, {"take", Json::object()}}, "Button_1", "1", false},
             {"day 2", {{"day", 2}, {"take", {{"2", {{"s", 1}}}}}}, "btnDraw", "1", false},
             {"day 2 taken", {{"day", 2}, {"take", {{"2", {{"s", 2}}}}}}, "Button_1", "2", true},
             {"day 3", {{"day", 3}, {"take", {{"2", {{"s", 2}}}, {"3", {{"s", 1}}}}}}, "btnDraw", "2", true},
             {"day 3 taken", {{"day", 3}, {"take", {{"2", {{"s", 2}}}, {"3", {{"s", 2}}}}}}, "", "2", true}}) {
        SCOPED_TRACE(c.what);
        levelLogin(c.progress, at(2, 20));  // four hours left today
        auto view = page<EpicWear>(kLevelLogin);
        const std::string button = c.button;
        EXPECT_EQ(visible(*view, "btnDraw"), button == "btnDraw");
        EXPECT_EQ(visible(*view, "Button_1"), button == "Button_1");
        EXPECT_EQ(view->shownSet(), c.set);
        // The first set fills three slots, the second four.
        EXPECT_EQ(icons(*view), std::string(c.set) == "1" ? 3 : 4);
        EXPECT_EQ(picture(*view, "Image_35") == laterPicture, c.later);
        auto taken = view->part("panelTop")->getChildByName("lblTaken");
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->isVisible(), button.empty());
        EXPECT_EQ(view->allTaken(), button.empty());
        ASSERT_TRUE(view->countdown());
        EXPECT_EQ(view->countdown()->isVisible(), !button.empty());
        // At 20:00 there are 4 hours, 0 minutes and 0 seconds left today. The wording depends on
        // the button: one text counts down the time left to draw, the other the wait.
        if (!button.empty())
            EXPECT_EQ(view->countdown()->getTextStr().value_or(""),
                      texts::get(button == "btnDraw" ? EpicWear::kTextDrawCountdown : EpicWear::kTextWaitCountdown, 4, 0, 0));
    }
}

TEST_F(NewPlayerGiftsTest, TheLevelLoginButtonsSayNotYetAndAllTakenWithoutAsking) {
    daily(at(1, 23));
    // A progress without any `take` is valid input: day 1 has nothing to claim.
    levelLogin({{"day", 1}}, at(1, 23));
    auto view = page<EpicWear>(kLevelLogin);
    ASSERT_TRUE(harness().tap(*view->part("Button_1")));
    EXPECT_TRUE(floats(EpicWear::kTextNotYet));
    levelLogin({{"day", 3}, {"take", {{"2", {{"s", 2}}}, {"3", {{"s", 2}}}}}}, at(3, 12));
    view->updateView();
    harness().advance(1);
    // Called directly because the draw button is hidden once everything is taken and could not be
    // tapped.
    view->onDrawClicked();
    EXPECT_TRUE(floats(EpicWear::kTextAllTaken));
    // The requests are counted after settling, so one sent by either click would have arrived by
    // now.
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("takeRoleLevelLoginGift"), 0u);
}

TEST_F(NewPlayerGiftsTest, DayTwoIsClaimedThroughTheWorldAndTheCountdownRunsOnTheStage) {
    // Ten seconds before midnight, so the first countdown text is 0, 0, 10 and three seconds on
    // the stage bring it to 0, 0, 7.
    daily(at(2, 23, 59, 50));
    auto view = page<EpicWear>(kLevelLogin);
    ASSERT_TRUE(visible(*view, "btnDraw")) << "the world marked day 2 claimable";
    EXPECT_EQ(view->countdown()->getTextStr().value_or(""), texts::get(EpicWear::kTextDrawCountdown, 0, 0, 10));
    harness().advance(3);
    EXPECT_EQ(view->countdown()->getTextStr().value_or(""), texts::get(EpicWear::kTextDrawCountdown, 0, 0, 7));

    // Read before the claim, since the reward is checked as a difference of 100 and not as a
    // total.
    const int64_t diamonds = g_selfModel->getDiamond();
    ASSERT_TRUE(harness().tap(*view->part("btnDraw")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(lastParams("takeRoleLevelLoginGift"), (Json{{"actID", kLevelLogin}, {"day", 2}}));
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 100);
    // Taking day 2 moves the page on at once: the wait button replaces the draw button and the
    // second set appears, as in the "day 2 taken" case above.
    EXPECT_TRUE(visible(*view, "Button_1"));
    EXPECT_FALSE(visible(*view, "btnDraw"));
    EXPECT_EQ(view->shownSet(), "2");
    EXPECT_EQ(heard, (std::vector<Json>{Json{{"activity", kLevelLogin}}}));
    // The reply brought the world's pinned clock back: ten seconds left, or nine.
    const std::string wait = view->countdown()->getTextStr().value_or("");
    EXPECT_TRUE(wait == texts::get(EpicWear::kTextWaitCountdown, 0, 0, 10) ||
                wait == texts::get(EpicWear::kTextWaitCountdown, 0, 0, 9))
        << wait;

    // Off the stage the countdown stands still.
    view->removeFromParent();
    // `view` still owns the page after its removal, so its label can be read. Two seconds on a
    // running countdown would have changed the text.
    const std::string shown = view->countdown()->getTextStr().value_or("");
    harness().advance(2);
    EXPECT_EQ(view->countdown()->getTextStr().value_or(""), shown);
}

// ---- the register-day reward ----

TEST_F(NewPlayerGiftsTest, TheRegisterDayCountdownRunsToTheEndOfTheWindow) {
    struct Case {
        int64_t day, secondsToday, cd;
    };
    // The windows are day 1, days 2 to 3 and days 4 to 6, and the result is the seconds to the end
    // of the current one. Day 3 at 3600 gives 86400 - 3600 = 82800, and day 4 at midnight gives
    // three full days, 259200. Days outside 1 to 6 give 0, never a negative number.
    for (const Case& c : std::vector<Case>{{1, 86390, 10},          // 23:59:50 on day 1
                                           {2, 0, 2 * kDay},        // midnight starting day 2
                                           {3, 3600, kDay - 3600},  // day 3 ends the second window
                                           {4, 0, 3 * kDay},
                                           {6, 43200, 43200},       // noon on day 6
                                           {7, 0, 0}, {0, 0, 0}, {8, 100, 0}})
        EXPECT_EQ(ActivityManager::registerWindowLeft(c.day, c.secondsToday), c.cd) << "day " << c.day << " at " << c.secondsToday;

    struct Shown {
        int64_t now;
        int64_t cd;
        const char* clock;
    };
    // Hours do not wrap at 24, hence "48:00:00". In the last case 1:01:01 is left of day 2, 3661
    // seconds, and day 3 adds 86400, which makes 90061 and reads "25:01:01".
    for (const Shown& c : std::vector<Shown>{{at(1, 23, 59, 50), 10, "00:00:10"},
                                             {at(2, 0), 2 * kDay, "48:00:00"},
                                             {at(6, 12), 12 * 3600, "12:00:00"},
                                             {at(2, 22, 58, 59), 90061, "25:01:01"}}) {
        daily(c.now);
        auto view = page<Activity108>(kRegisterReward);
        EXPECT_EQ(view->getCD(), c.cd);
        EXPECT_EQ(view->cd(), c.cd);
        EXPECT_EQ(clock(*view), c.clock);
        EXPECT_TRUE(view->timerRunning());
        // Also clears the scene for the next case, whose page is built for another time.
        view->removeFromParent();
        EXPECT_FALSE(view->timerRunning()) << "leaving the stage stops it";
    }
}

TEST_F(NewPlayerGiftsTest, TheRewardIsWithinReachOnceTheWindowsSumIsToppedUp) {
    daily(at(1, 12));
    struct Case {
        int64_t day;
        double accu;
        bool taken;
        const char* control;
        const char* picture;
    };
    // The sums asked for are 12, 18 and 24, one a window, and reaching the sum exactly is enough.
    // `accu` is a fraction, so 11.9 must not be rounded up to 12. On day 7 no window is open, so
    // even 999 leaves the recharge button and no picture.
    for (const Case& c : std::vector<Case>{{1, 12, false, "btnDraw", "ui/activity/activity_088.png"},
                                           {1, 11.9, false, "btnRecharge", "ui/activity/activity_088.png"},
                                           {3, 18, false, "btnDraw", "ui/activity/activity_089.png"},
                                           {3, 17.9, false, "btnRecharge", "ui/activity/activity_089.png"},
                                           {5, 24, false, "btnDraw", "ui/activity/activity_090.png"},
                                           {5, 24, true, "lblDraw", "ui/activity/activity_090.png"},
                                           {7, 999, false, "btnRecharge", ""}}) {
        SCOPED_TRACE(c.day);
        SCOPED_TRACE(c.accu);
        // The day is set in the store alone; the world stays on day 1, which does no harm because
        // this test sends no claim.
        g_activityManager->setValue("registerDay", c.day);
        Json progress = {{"accu", c.accu}, {"awardNum", Json::object()}};
        // An entry under "1" in `awardNum` marks the reward as taken.
        if (c.taken) progress["awardNum"]["1"] = 1;
        g_activityManager->setValue("activityDB", Json{{std::to_string(kRegisterReward), progress}});
        auto view = page<Activity108>(kRegisterReward);
        // The names are joined without a separator, so two controls visible at once could match no
        // expected value.
        std::string shown;
        for (const char* name : {"btnRecharge", "btnDraw", "lblDraw"})
            if (visible(*view, name)) shown += name;
        EXPECT_EQ(shown, c.control);
        // This tells whether the sum is reached, not whether the claim is still open: for day 5
        // with 24 and the reward taken it is true although "lblDraw" shows.
        EXPECT_EQ(view->canDrawReward(), std::string(c.control) != "btnRecharge");
        // An empty expected name means the picture has to be hidden; its first character is then
        // the closing zero.
        EXPECT_EQ(visible(*view, "imgYuan"), *c.picture != 0);
        if (*c.picture) EXPECT_EQ(picture(*view, "imgYuan"), c.picture);
        EXPECT_EQ(icons(*view), 3);
        view->removeFromParent();
    }
}

TEST_F(NewPlayerGiftsTest, TheClaimOffersTheObjectsWithACountAndSendsTheChosenOne) {
    daily(at(1, 12));
    // The row as the store has it, its second object without a count.
    Json cases = g_activityManager->getValue("activityCaseConfig");
    // A count of 0 takes the object out of the choice. `cases` is a changed copy, so it has to be
    // put back into the store before the page is built.
    cases[std::to_string(kRegisterReward)]["1"]["reward_number2"] = 0;
    g_activityManager->setValue("activityCaseConfig", cases);
    auto view = page<Activity108>(kRegisterReward);
    ASSERT_TRUE(visible(*view, "btnDraw"));
    ASSERT_TRUE(harness().tap(*view->part("btnDraw")));
    harness().advance(0.5);
    auto choice = tipOf<l_RewardChoose>();
    ASSERT_TRUE(choice);
    // Items are numbered from 1 over the objects on offer, so with one of three left out there is
    // an item 2 but no item 3.
    EXPECT_TRUE(choice->itemAt(2));
    EXPECT_FALSE(choice->itemAt(3)) << "only the two objects with a count";
    // handlerBtn() is the dialog's confirm step. Without a chosen item nothing may go out, and the
    // count after settling proves it.
    choice->handlerBtn();  // nothing chosen: refused by the dialog
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("takeTopupAccuAward"), 0u);
    choice->ChooseItem(2);
    choice->handlerBtn();
    ASSERT_TRUE(world.settle());
    // `choose` carries 45116, not the item's number 2, so leaving an object out of the dialog
    // cannot shift which reward is asked for.
    EXPECT_EQ(lastParams("takeTopupAccuAward"), (Json{{"actID", kRegisterReward}, {"topupID", 1}, {"choose", 45116}}));
    EXPECT_FALSE(visible(*view, "btnDraw"));
    EXPECT_TRUE(visible(*view, "lblDraw"));
    EXPECT_EQ(heard, (std::vector<Json>{Json{{"activity", kRegisterReward}}}));
    // The store itself now holds the taken mark, so a later redraw shows the reward as taken too.
    EXPECT_TRUE(g_activityManager->getActivityDB()[std::to_string(kRegisterReward)]["awardNum"].contains("1"));
}

TEST_F(NewPlayerGiftsTest, AWindowsEndAsksTheConfigurationThenTheDailyDataAndCountsTheNextWindow) {
    daily(at(1, 23, 59, 58));
    auto view = page<Activity108>(kRegisterReward);
    ASSERT_EQ(view->cd(), 2);
    // The world has to be past midnight before the page asks, or its daily data would still say
    // day 1. Clearing the requests leaves just those that the window's end sends.
    world.server().setServerTime(at(2, 0, 0, 1));
    world.server().clearRequests();
    // Two ticks bring the clock from 2 to 0 within these 2.5 seconds. The third, in the next
    // advance, is the one that ends the window.
    harness().advance(2.5);
    EXPECT_EQ(clock(*view), "00:00:00");
    EXPECT_TRUE(actsReceived().empty()) << "the window ends at the tick after 0";
    harness().advance(1);
    ASSERT_TRUE(world.settle());
    // The configuration is asked first and the daily data after it; the refusal test shows that
    // the second request depends on the first one's success.
    EXPECT_EQ(actsReceived(), (std::vector<std::string>{"queryActivityConfig", "queryDailyDB"}));
    EXPECT_EQ(JsonField::whole(g_activityManager->getRegisterDay()), 2);
    // One second after midnight 172799 seconds are left, which is the upper bound. The lower bound
    // leaves room for ticks that pass while the world settles.
    EXPECT_GT(view->cd(), 2 * kDay - 30);
    EXPECT_LE(view->cd(), 2 * kDay - 1);
    EXPECT_TRUE(view->timerRunning());
    EXPECT_EQ(picture(*view, "imgYuan"), "ui/activity/activity_089.png");
    EXPECT_TRUE(visible(*view, "btnRecharge")) << "12 is short of the second window's 18";
}

TEST_F(NewPlayerGiftsTest, OutsideTheFirstSixDaysThePageCountsNothingAndAsksNothing) {
    daily(at(8, 12));
    ASSERT_EQ(JsonField::whole(g_activityManager->getRegisterDay()), 8);
    auto view = page<Activity108>(kRegisterReward);
    EXPECT_EQ(clock(*view), "00:00:00");
    EXPECT_FALSE(view->timerRunning());
    EXPECT_FALSE(visible(*view, "imgYuan"));
    EXPECT_FALSE(enabled(*view, "btnDraw"));
    EXPECT_FALSE(enabled(*view, "btnRecharge"));
    world.server().clearRequests();
    // Ten minutes in steps of ten seconds, so a timer still running would have had many chances to
    // tick and ask.
    for (int step = 0; step < 60; ++step) harness().advance(10);
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(actsReceived().empty());
    // The hub's redraw changes none of it.
    view->updateView();
    // updateView() chooses among the controls again, so it must not enable a button that the
    // closed days have disabled.
    EXPECT_FALSE(enabled(*view, "btnRecharge"));
}

TEST_F(NewPlayerGiftsTest, WhenDaySixEndsBothButtonsAreDisabledAndNothingIsAsked) {
    // One second is left of the last window. The recharge button is the one to watch, since the 12
    // topped up are short of the 24 for days 4 to 6.
    daily(at(6, 23, 59, 59));
    auto view = page<Activity108>(kRegisterReward);
    ASSERT_TRUE(enabled(*view, "btnRecharge"));
    world.server().clearRequests();
    // Long enough for the tick to 0 and the one after it, which in the earlier windows would send
    // the configuration request.
    harness().advance(3);
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(enabled(*view, "btnDraw"));
    EXPECT_FALSE(enabled(*view, "btnRecharge"));
    EXPECT_FALSE(view->timerRunning());
    // No window follows day 6, so unlike the end of day 1 this one asks for nothing.
    EXPECT_TRUE(actsReceived().empty());
}

// ---- the adverts ----

TEST_F(NewPlayerGiftsTest, TheLevelLoginAdvertClaimsDayTwoAndSaysItWasSeenWhenItCloses) {
    daily(at(2, 20));
    auto tip = std::dynamic_pointer_cast<LocalAdTips1>(g_tipManager->showTipLayer(LocalAdTips1::NAME));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->actID(), kLevelLogin);
    harness().advance(0.5);
    // The three fields are joined without separators: "040000" is 4 hours, 0 minutes and 0
    // seconds, and a second later it is "035959".
    const auto shownClock = [&] { return textOf(tip->part("Text_1")) + textOf(tip->part("Text_2")) + textOf(tip->part("Text_3")); };
    EXPECT_EQ(shownClock(), "040000");
    harness().advance(1);
    EXPECT_EQ(shownClock(), "035959");
    // What this button does depends on the state: while day 2 is claimable it claims and leaves
    // the advert open, and once that is taken it closes the advert.
    ASSERT_TRUE(harness().tap(*tip->part("Button_1")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(lastParams("takeRoleLevelLoginGift"), (Json{{"actID", kLevelLogin}, {"day", 2}}));
    EXPECT_TRUE(tip->getParent()) << "the advert stays after the claim";
    EXPECT_EQ(heard, (std::vector<Json>{Json{{"activity", kLevelLogin}}}));
    // The claim alone does not count as having seen the advert; that report goes out when it
    // closes.
    EXPECT_EQ(received("clickAd"), 0u);
    // Taken: the get button now closes it.
    ASSERT_TRUE(harness().tap(*tip->part("Button_1")));
    harness().advance(0.5);
    EXPECT_FALSE(tip->getParent());
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("clickAd"), 1u);
    EXPECT_EQ(g_activityManager->getValue("epicSuitAd"), 1);
    // Still one: the second tap closed the advert without claiming again.
    EXPECT_EQ(received("takeRoleLevelLoginGift"), 1u);
}

// On day 1 there is nothing to claim, so the get button closes the advert just as the close button
// does.
TEST_F(NewPlayerGiftsTest, TheLevelLoginAdvertOnDayOneOnlyClosesAndItsCloseButtonToo) {
    daily(at(1, 23));
    for (const char* button : {"Button_1", "Button_2"}) {
        auto tip = std::dynamic_pointer_cast<LocalAdTips1>(g_tipManager->showTipLayer(LocalAdTips1::NAME));
        ASSERT_TRUE(tip);
        harness().advance(0.5);
        ASSERT_TRUE(harness().tap(*tip->part(button)));
        harness().advance(0.5);
        EXPECT_FALSE(tip->getParent()) << button;
        ASSERT_TRUE(world.settle());  // the "clickAd" that leaving sent
    }
    // One report for each advert that closed, whichever button closed it.
    EXPECT_EQ(received("clickAd"), 2u);
    EXPECT_EQ(received("takeRoleLevelLoginGift"), 0u);
}

TEST_F(NewPlayerGiftsTest, TheRegisterDayAdvertShowsTheWindowAndLeadsToItsPage) {
    // Day 3 lies in the second window, so the advert shows the same picture as the page does for
    // days 2 and 3.
    daily(at(3, 12));
    auto tip = std::dynamic_pointer_cast<LocalAdTips2>(g_tipManager->showTipLayer(LocalAdTips2::NAME));
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    EXPECT_EQ(tip->actID(), kRegisterReward);
    auto image = tip->part<platform::ui::ImageView>("Image_2");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getRenderFile(), "ui/activity/activity_089.png");
    // Emptied so that what is counted below was opened by this tap.
    views.clear();
    ASSERT_TRUE(harness().tap(*tip->part("Button_3")));
    harness().advance(0.5);
    EXPECT_FALSE(tip->getParent());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(JsonField::wholeOr(views[0]["data"], "activity", 0), kRegisterReward) << views[0].dump();

    for (const char* button : {"Button_1", "Button_2"}) {
        auto again = std::dynamic_pointer_cast<LocalAdTips2>(g_tipManager->showTipLayer(LocalAdTips2::NAME));
        ASSERT_TRUE(again);
        harness().advance(0.5);
        ASSERT_TRUE(harness().tap(*again->part(button)));
        harness().advance(0.5);
        EXPECT_FALSE(again->getParent()) << button;
    }
    // The other two buttons close the advert without opening the page, so the count stays at the
    // one from "Button_3".
    EXPECT_EQ(views.size(), 1u);
}

// ---- refusals: the page keeps its state ----

TEST_F(NewPlayerGiftsTest, RefusedClaimsAndARefusedWindowChangeLeaveThePagesAsTheyWere) {
    // The store says day 2 has come; the world counts day 1.
    daily(at(1, 23));
    // Written after daily(), whose reply would otherwise overwrite it. The page believes the
    // store, so it offers the claim and the refusal has to come from the world.
    levelLogin({{"day", 2}, {"take", {{"2", {{"s", 1}}}}}}, at(1, 23));
    auto login = page<EpicWear>(kLevelLogin);
    ASSERT_TRUE(visible(*login, "btnDraw"));
    ASSERT_TRUE(harness().tap(*login->part("btnDraw")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("takeRoleLevelLoginGift"), 1u);
    // The button stays as it was because the page changes on a successful reply, not on the tap.
    EXPECT_TRUE(visible(*login, "btnDraw"));
    EXPECT_EQ(login->shownSet(), "1");

    // The register-day reward taken once: a second claim the store still offers is refused.
    daily(at(1, 12));
    auto reward = page<Activity108>(kRegisterReward);
    // Runs the whole claim, from the page's button through the dialog to the reply. A failed
    // ASSERT inside leaves just this lambda, so the checks after each call matter.
    const auto claim = [&] {
        ASSERT_TRUE(harness().tap(*reward->part("btnDraw")));
        harness().advance(0.5);
        auto choice = tipOf<l_RewardChoose>();
        ASSERT_TRUE(choice);
        choice->ChooseItem(1);
        choice->handlerBtn();
        ASSERT_TRUE(world.settle());
    };
    claim();
    ASSERT_TRUE(visible(*reward, "lblDraw"));
    Json progress = g_activityManager->getActivityDB();
    // The taken mark is wiped in the store alone; the world still remembers the first claim. That
    // makes the page offer the reward again.
    progress[std::to_string(kRegisterReward)]["awardNum"] = Json::object();
    g_activityManager->setValue("activityDB", progress);
    reward->updateView();
    ASSERT_TRUE(visible(*reward, "btnDraw"));
    harness().advance(1);
    claim();
    // Both claims reached the world, so the second was refused there and not held back by the
    // page.
    EXPECT_EQ(received("takeTopupAccuAward"), 2u);
    EXPECT_TRUE(visible(*reward, "btnDraw"));
    EXPECT_FALSE(visible(*reward, "lblDraw"));
    // One event, from the first claim; neither the refused level login claim nor the refused
    // second claim announced anything.
    EXPECT_EQ(heard, (std::vector<Json>{Json{{"activity", kRegisterReward}}}));

    // A window's end whose configuration is refused leaves the countdown stopped at 0.
    daily(at(1, 23, 59, 59));
    auto ending = page<Activity108>(kRegisterReward);
    // From here on the world answers this act with an error, in place of its usual reply.
    world.server().onAct("queryActivityConfig", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("common_server_error");
    });
    world.server().clearRequests();
    // One second was left: the first tick shows 0 and the second ends the window and asks.
    harness().advance(2.5);
    ASSERT_TRUE(world.settle());
    // The daily data is not asked for once the configuration has been refused, and the countdown
    // does not start again.
    EXPECT_EQ(actsReceived(), (std::vector<std::string>{"queryActivityConfig"}));
    EXPECT_EQ(clock(*ending), "00:00:00");
    EXPECT_FALSE(ending->timerRunning());
}

}  // namespace
