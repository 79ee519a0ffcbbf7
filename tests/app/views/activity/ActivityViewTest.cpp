// The activity hub against the local world, with stand-in pages: it asks for the daily
// data (and first the configuration when the store's is stale), lists an icon and a page
// per activity that has a page, builds only the current page and its neighbours, tells
// the page that stops being current before it drops any page, keeps the red points with
// the activity events and the top-ups, and opens on the activity its entrance names.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_TopItemListView.h"
#include "app/views/TopView.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/ActivityPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/ActivityView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SceneManager.h"
#include "platform/core/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageView.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

constexpr int64_t kFakeType = 9900;    // a type only these tests give a page
constexpr int64_t kNoPageType = 9999;  // a type nobody gives a page
constexpr int64_t kFirst = 7700;       // activity kFirst + i stands at place i

// What the stand-in pages did, in order: "build 3", "update 3", "disappear 3", "drop 3".
std::vector<std::string>& pageLog() {
    static std::vector<std::string> lines;
    return lines;
}

class FakePage : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    explicit FakePage(Json entry) : ActivityPage(std::move(entry)), serial(++made) { note("build"); }
    ~FakePage() override { note("drop"); }
    const char* kind() const override { return "FakePage"; }
    void updateView() override { note("update"); }
    void onDisappear() override {
        // A page tidies its own nodes here: it must still be whole.
        EXPECT_NE(getParent(), nullptr) << "told after it was dropped";
        note("disappear");
    }
    void note(const char* what) const {
        const int64_t id = activityID();
        pageLog().push_back(std::string(what) + " " + std::to_string(id > kFirst && id < kFirst + 100 ? id - kFirst : id));
    }
    static inline int made = 0;
    const int serial;
};

Json entry(int64_t activity, int64_t tp, int64_t order) {
    return {{"activity", activity},       {"tp", tp},
            {"needLevel", 1},             {"time_type", 0},
            {"bianhao", order},           {"start_time", "20260101000000"},
            {"to_end_time", "20991231235959"}, {"activity_icon", "act_00" + std::to_string(order % 10)},
            {"activity_name", "Activity " + std::to_string(order)}};
}

class ActivityViewTest : public ViewWorldFixture {
protected:
    ActivityViewTest() : ViewWorldFixture(nullptr, {&g_activityManager}) {
        pageLog().clear();
        standIn(kFakeType);
    }
    ~ActivityViewTest() override {
        if (_view) _view->removeFromParent();
        _view.reset();
        for (auto& [tp, factory] : _saved) ActivityPageTable::add(tp, factory);
    }
    // The stand-in page serves `tp` for this test; the type's own page comes back after.
    void standIn(int64_t tp) {
        if (!_saved.count(tp)) _saved[tp] = ActivityPageTable::factoryOf(tp);
        ActivityPageTable::add(tp, [](const Json& e) -> std::shared_ptr<platform::Node> {
            return platform::ui::create<FakePage>(e);
        });
    }
    // The world's activity configuration from now on: these entries and reward rows.
    void configure(const std::vector<Json>& entries, Json cases = Json::object()) {
        Json control = Json::object();
        for (const Json& e : entries) control[std::to_string(e["activity"].get<int64_t>())] = e;
        Json reply = {{"code", "success"},
                      {"data", {{"activityControlConfig", control}, {"activityCaseConfig", cases}}}};
        std::ofstream(_folder.path() + "acts/queryActivityConfig.json") << reply.dump();
    }
    // `count` stand-in activities, kFirst + 1 to kFirst + count.
    void configureFakes(int count) {
        std::vector<Json> entries;
        for (int i = 1; i <= count; ++i) entries.push_back(entry(kFirst + i, kFakeType, i));
        configure(entries);
    }
    std::shared_ptr<ActivityView> open(Json data = Json::object()) {
        auto view = openView<ActivityView>(data);
        EXPECT_TRUE(world.pumpUntil([&] { return view->acts().size() > 0; })) << "no daily data";
        harness().advance(0.1);
        return view;
    }
    static int64_t activityAt(const ActivityView& view, int index) {
        return view.acts()[size_t(index - 1)].value("activity", int64_t(0));
    }
    static int indexOf(const ActivityView& view, int64_t activity) {
        for (size_t i = 0; i < view.acts().size(); ++i)
            if (view.acts()[i].value("activity", int64_t(0)) == activity) return static_cast<int>(i) + 1;
        return 0;
    }
    static std::vector<int> built(const ActivityView& view) {
        std::vector<int> at;
        for (int i = 1; i <= static_cast<int>(view.acts().size()); ++i)
            if (view.pageContent(i)) at.push_back(i);
        return at;
    }
    static int serialAt(const ActivityView& view, int index) {
        auto page = std::dynamic_pointer_cast<FakePage>(view.pageContent(index));
        return page ? page->serial : 0;
    }
    // A swipe across the page view: -1 to the next page, 1 to the previous.
    void swipe(const ActivityView& view, int direction) {
        harness().drag(*view.pageView(), platform::Vec2(400.0f * direction, 0));
        harness().advance(1);
    }
    std::vector<std::string> logSince(size_t from) const {
        return {pageLog().begin() + static_cast<long>(std::min(from, pageLog().size())), pageLog().end()};
    }
    std::vector<std::string> log() const { return pageLog(); }

    std::map<int64_t, ActivityPageTable::Factory> _saved;
};

TEST_F(ActivityViewTest, OpeningOnTheNinthOfTwelveKeepsItsNeighboursAndTellsTheFirstBeforeDroppingIt) {
    configureFakes(12);
    auto view = open({{"activity", kFirst + 9}});
    ASSERT_EQ(view->acts().size(), 12u);
    EXPECT_EQ(log(), (std::vector<std::string>{"build 1", "build 2", "update 1", "disappear 1", "drop 1", "drop 2",
                                               "build 8", "build 9", "update 9", "build 10"}));
    EXPECT_EQ(built(*view), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(view->getCurPageIndex(), 9);
    EXPECT_EQ(view->pageView()->getCurrentPageIndex(), 8);
    ASSERT_TRUE(view->strip());
    EXPECT_EQ(view->strip()->getIndexSelected(), 9);
    auto effect = view->strip()->effectAt(9);
    ASSERT_TRUE(effect) << "the selected icon carries the effect";
    EXPECT_EQ(std::string(c_TopItemListView::effectName()), ActivityView::kEffect);
}

TEST_F(ActivityViewTest, SwipingOnAndBackRebuildsTheDroppedPageAsANewOne) {
    configureFakes(6);
    auto view = open({{"activity", kFirst + 3}});
    ASSERT_EQ(built(*view), (std::vector<int>{2, 3, 4}));
    const int firstTwo = serialAt(*view, 2);
    std::weak_ptr<platform::Node> oldTwo = view->pageContent(2);

    size_t mark = log().size();
    swipe(*view, -1);
    EXPECT_EQ(view->getCurPageIndex(), 4);
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"disappear 3", "drop 2", "update 4", "build 5"}));
    EXPECT_EQ(built(*view), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(oldTwo.expired());
    EXPECT_EQ(view->strip()->getIndexSelected(), 4);

    mark = log().size();
    swipe(*view, 1);
    EXPECT_EQ(view->getCurPageIndex(), 3);
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"disappear 4", "build 2", "update 3", "drop 5"}));
    EXPECT_EQ(built(*view), (std::vector<int>{2, 3, 4}));
    EXPECT_GT(serialAt(*view, 2), firstTwo) << "a fresh page object";

    // An icon's tap jumps there and selects it, with the click sound.
    mark = log().size();
    view->onIndexChanged(6);
    EXPECT_EQ(view->getCurPageIndex(), 6);
    EXPECT_EQ(built(*view), (std::vector<int>{5, 6}));
    EXPECT_EQ(logSince(mark).front(), "disappear 3");
}

TEST_F(ActivityViewTest, AnEntryWithoutAPageIsLeftOutOfTheStripAndThePages) {
    configure({entry(kFirst + 1, kFakeType, 1), entry(kFirst + 2, kNoPageType, 2), entry(kFirst + 3, kFakeType, 3)});
    auto view = open({{"activity", kFirst + 2}});
    ASSERT_EQ(view->acts().size(), 2u);
    EXPECT_EQ(activityAt(*view, 1), kFirst + 1);
    EXPECT_EQ(activityAt(*view, 2), kFirst + 3);
    EXPECT_EQ(view->pageView()->getPageCount(), 2u);
    EXPECT_EQ(view->getCurPageIndex(), 1) << "an activity not listed opens the first page";
}

TEST_F(ActivityViewTest, TheConfigurationIsAskedAgainOnlyOnAnotherDay) {
    configureFakes(2);
    const size_t configs = received("queryActivityConfig"), dailies = received("queryDailyDB");
    open();
    open();
    EXPECT_EQ(received("queryActivityConfig"), configs) << "the login's configuration is fresh";
    EXPECT_EQ(received("queryDailyDB"), dailies + 2);

    // The last configuration came a minute before local midnight.
    const double now = platform::SystemClock::current().epochSeconds();
    const double midnight = std::floor(now / 86400) * 86400;  // TZ=UTC
    g_activityManager->setQueryActivityConfigTimestamp(midnight - 60);
    world.server().clearRequests();
    open();
    const auto requests = world.server().requests();
    std::vector<std::string> acts;
    for (const auto& request : requests)
        if (request.act == "queryActivityConfig" || request.act == "queryDailyDB") acts.push_back(request.act);
    EXPECT_EQ(acts, (std::vector<std::string>{"queryActivityConfig", "queryDailyDB"}));
}

TEST_F(ActivityViewTest, AnActivityEventRedrawsItsOwnRedPointAndATopUpRedrawsAll) {
    standIn(2);
    // Two login-day activities and a stand-in. The world counts a new role's first day, so
    // both open with day 1 to take.
    const Json rows = {{"1", {{"number_days", 1}, {"rewardid1", 43001}, {"reward_number1", 10}}},
                       {"2", {{"number_days", 2}, {"rewardid1", 43001}, {"reward_number1", 10}}}};
    configure({entry(kFirst + 1, kFakeType, 1), entry(kFirst + 21, 2, 2), entry(kFirst + 22, 2, 3)},
              {{std::to_string(kFirst + 21), rows}, {std::to_string(kFirst + 22), rows}});
    auto view = open();
    const int a = indexOf(*view, kFirst + 21), b = indexOf(*view, kFirst + 22), fake = indexOf(*view, kFirst + 1);
    ASSERT_TRUE(a && b && fake);
    EXPECT_TRUE(view->isRedPointShown(a));
    EXPECT_TRUE(view->isRedPointShown(b));
    const auto progress = [](int64_t day, Json taken) {
        return Json{{"activityDB",
                     {{std::to_string(kFirst + 21), {{"day", day}, {"take", taken}}},
                      {std::to_string(kFirst + 22), {{"day", day}, {"take", taken}}}}}};
    };
    // Both taken: nothing redrawn until something says so.
    g_activityManager->setData(progress(1, Json::array({1})));
    EXPECT_TRUE(view->isRedPointShown(a)) << "nothing redrawn yet";

    size_t mark = log().size();
    g_gameContext->dispatchEvt(Json{{"name", TOPUP_MSG::TOPUP}, {"data", Json::object()}});
    EXPECT_FALSE(view->isRedPointShown(a));
    EXPECT_FALSE(view->isRedPointShown(b));
    EXPECT_FALSE(view->isRedPointShown(fake));
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"update " + std::to_string(view->getCurPageIndex() == a ? 21
                                                                 : view->getCurPageIndex() == b          ? 22
                                                                                                         : 1)}))
        << "the current page redraws";

    // A second day to take for both; only the activity that said so shows its point.
    g_activityManager->setData(progress(2, Json::array({1})));
    ActivityPage::changed(kFirst + 21);
    EXPECT_TRUE(view->isRedPointShown(a));
    EXPECT_FALSE(view->isRedPointShown(b));
    g_gameContext->dispatchEvt(Json{{"name", TOPUP_MSG::TOPUP}, {"data", Json::object()}});
    EXPECT_TRUE(view->isRedPointShown(b));
}

TEST_F(ActivityViewTest, EachEntranceOpensOnItsActivity) {
    for (int64_t tp : {1, 105, 107, 108}) standIn(tp);
    // The check-in's entrance shows while a day is there to take.
    const Json checkIn = {{"1", {{"Display", 1}, {"number_days", 1}, {"rewardid1", 43001}, {"reward_number1", 10}}}};
    configure({entry(kFirst + 1, kFakeType, 1), entry(10207, 105, 2), entry(10003, kFakeType, 3),
               entry(8027, 107, 4), entry(1, 1, 5), entry(1080, 108, 6)},
              {{"1", checkIn}});
    const struct {
        int64_t sysID;
        Json data;       // as the header's icons pass it
        int64_t firstGift;  // the first-recharge step's state: 1803 shows once it is taken
        int64_t activity;
    } entrances[] = {
        {1802, {{"activity", 10207}}, 0, 10207}, {1803, Json(), 2, 10003}, {1804, Json(), 0, 8027},
        {1805, Json(), 0, 1},                    {1806, Json(), 0, 1080},
    };
    open();  // the store learns the configuration, and with it the type-108 activity
    for (const auto& e : entrances) {
        SCOPED_TRACE(e.sysID);
        g_activityManager->setData({{"topupDB", {{"10207", {{"s", e.firstGift}, {"v", 0}}}}},
                                    {"activityDB", {{"1", {{"checkNormal", 0}, {"normalTime", 0}}}}}});
        views.clear();
        harness().advance(0.5);
        if (e.data.is_null()) g_sceneManager->changeViewBySysID(e.sysID);
        else g_sceneManager->changeViewBySysID(e.sysID, e.data);
        ASSERT_EQ(views.size(), 1u) << "the view table names the hub";
        EXPECT_EQ(views.back().value("folder", ""), ActivityView::FOLDER);
        EXPECT_EQ(views.back().value("view", ""), ActivityView::VIEW);
        auto view = open(views.back().value("data", Json::object()));
        EXPECT_EQ(activityAt(*view, view->getCurPageIndex()), e.activity);
    }
}

TEST_F(ActivityViewTest, TheHeadersIconsOpenTheHubOnTheirActivities) {
    for (int64_t tp : {105, 108}) standIn(tp);
    configure({entry(kFirst + 1, kFakeType, 1), entry(kFirst + 2, kFakeType, 2), entry(10207, 105, 3),
               entry(1080, 108, 4)});
    open();  // the store learns the configuration: the header shows the entrances it opens
    _view->removeFromParent();
    _view.reset();
    auto top = platform::ui::create<TopView>();
    platform::Director::getInstance().getRunningScene()->addChild(top);
    harness().advance(2);  // the header fills and its strip slides in
    const struct {
        int64_t sysID;
        int64_t activity;  // the page the hub opens on
    } icons[] = {{1800, 0}, {1802, 10207}, {1806, 1080}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.sysID);
        auto button = top->iconButton(icon.sysID);
        ASSERT_TRUE(button) << "the header shows the icon";
        if (button->convertToWorldSpace(platform::Vec2(0, 0)).x > 600) {
            harness().drag(*top->widget("ListView_Main"), platform::Vec2(-700, 0));
            harness().advance(2);
        }
        views.clear();
        harness().advance(0.5);
        ASSERT_TRUE(harness().tap(*button));
        ASSERT_EQ(views.size(), 1u) << "the hub opens, not the not-open message";
        EXPECT_EQ(views.back().value("view", ""), ActivityView::VIEW);
        auto view = open(views.back().value("data", Json::object()));
        EXPECT_EQ(activityAt(*view, view->getCurPageIndex()), icon.activity ? icon.activity : activityAt(*view, 1));
        view->removeFromParent();  // the header again under the finger
        _view.reset();
    }
    top->removeFromParent();
}

TEST_F(ActivityViewTest, LeavingRecordsTheHubAsTheWayBackUnlessByItsReturnButton) {
    configureFakes(3);
    auto view = open();
    g_sceneManager->getLastLayerInfo(true);
    view->removeFromParent();
    _view.reset();
    const Json record = g_sceneManager->getLastLayerInfo(true);
    EXPECT_EQ(record.value("folder", ""), "activity");
    EXPECT_EQ(record.value("view", ""), "ActivityView");

    // The return button goes home and leaves nothing to come back to.
    view = open();
    views.clear();
    ASSERT_TRUE(harness().tap(*view->part("btnReturn")));
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "MainView");
    view->removeFromParent();
    _view.reset();
    EXPECT_FALSE(g_sceneManager->getLastLayerInfo().contains("view"));
}

TEST_F(ActivityViewTest, ATopUpButtonOpensTheTopUpPageUnlessTopUpIsOff) {
    // What the button hands the VIP panel, heard by a stand-in while the panel is not built.
    if (TipManager::hasOpener("VipTips")) GTEST_SKIP() << "the VIP panel's own tests cover its opening";
    std::vector<Json> modes;
    TipManager::setOpener("VipTips", [&](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        modes.push_back(args.arg("mode"));
        return platform::Node::create();
    });
    ActivityPage::openCharge();
    EXPECT_EQ(modes, std::vector<Json>{Json("CHARGE")});

    CHARGE_NOT_AVALIABLE = 1;
    harness().advance(0.5);
    ActivityPage::openCharge();
    CHARGE_NOT_AVALIABLE = 0;
    TipManager::setOpener("VipTips", {});
    EXPECT_EQ(modes.size(), 1u) << "no panel while top-up is off";
    const auto shown = floatingTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), texts::get(ActivityPage::kTextChargeOff)), shown.end());
}

}  // namespace
