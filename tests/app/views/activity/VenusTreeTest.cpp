// The energy tree page against the sample world (slots 12 to 14 and 18 to 20, in the
// device's zone, UTC unless a test pins another):
// what each slot shows for the last take, both end hours inside, the tick on the virtual
// clock and when it stops, a take through the world and the two shapes of its reply, and
// a slot value that is not four hours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tips/STipGetReward.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/VenusTree.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/Button.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Places the page at a chosen server time with a chosen last take and checks which of its two
// controls, the take button or the taken label, is visible. The slot in force follows from the
// clock and the last take stored in the daily data, so both are set before the page is refreshed.
// Each refresh and each tick raises the activity's event, which the fixture collects; the counts
// of that list show whether the tick runs once, twice or not at all. Takes go through the world's
// server, either by its own act or by a scripted reply.
constexpr int64_t kAct = 103;

// A moment in January 2027 read in the device's zone, so the result changes with TZ.
int64_t at(int day, int hour, int minute = 0, int second = 0) {
    return platform::LocalTime::toEpoch(2027, 1, day, hour, minute, second);
}

class VenusTreeTest : public ViewWorldFixture {
protected:
    VenusTreeTest() : ViewWorldFixture([](Json&) {}, {&g_activityManager}) {
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
    }
    ~VenusTreeTest() override {
        if (_page) _page->removeFromParent();
    }

    // The page at server time `now` after a take at `hpTime` (0: none).
    std::shared_ptr<VenusTree> page(int64_t now, int64_t hpTime = 0) {
        // The server and the client's clock get the same time; if they differed, the page could
        // offer a take that the server judges by another hour.
        world.server().setServerTime(now);
        g_svrManager->setServerTime(now);
        g_activityManager->setValue("dailyDB", {{"hpTime", hpTime}});
        // The old page leaves the stage first, which stops its tick, so it adds no events to the
        // new page's count.
        if (_page) _page->removeFromParent();
        _page = platform::ui::create<VenusTree>(Json{{"activity", kAct}, {"tp", VenusTree::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(_page);
        _page->updateView();
        return _page;
    }
    enum class Shows { Nothing, Button, Taken };
    // Button and label exclude each other, and this is checked on each call. Neither being visible
    // means that no slot is open.
    Shows shows() const {
        const bool button = _page->part("btnDraw")->isVisible(), taken = _page->part("lblDraw")->isVisible();
        EXPECT_FALSE(button && taken);
        return button ? Shows::Button : taken ? Shows::Taken : Shows::Nothing;
    }
    // The amounts are gains, not new totals, and hpTime is what marks the slot as taken. The
    // values are captured by copy because the handler runs after this call has returned.
    void answerTake(int64_t hp, int64_t diamonds, int64_t hpTime) {
        world.server().onAct("takeHP", [=](const Json&, const devserver::Request&) {
            return devserver::Reply::success(Json{{"dailyDB", {{"hpTime", hpTime}}}, {"hp", hp}, {"diamond", diamonds}});
        });
    }
    void take() {
        ASSERT_EQ(shows(), Shows::Button);
        ASSERT_TRUE(harness().tap(*_page->part("btnDraw")));
        world.settle();
        // Well under a second, so no tick falls into this wait and the eating effect is still on
        // the tree afterwards.
        harness().advance(0.1);
    }

    std::vector<Json> heard;
    platform::Registration events;
    std::shared_ptr<VenusTree> _page;
};

// A take counts only for its own slot on its own day: at 13:00 on the 2nd, a take at 12:30 that
// day shows the label, while one at 12:30 on the 1st leaves the button.
TEST_F(VenusTreeTest, EachSlotOffersItsTakeUntilTakenThatDayAndHoldsBothEndHours) {
    struct Case {
        const char* name;
        int64_t now, hpTime;
        Shows expected;
    };
    const std::vector<Case> cases = {
        {"outside both slots", at(2, 10), 0, Shows::Nothing},
        {"outside both, taken today", at(2, 16), at(2, 13), Shows::Nothing},
        {"slot 1, taken in it today", at(2, 13), at(2, 12, 30), Shows::Taken},
        {"slot 1, taken in it the day before", at(2, 13), at(1, 12, 30), Shows::Button},
        {"slot 2 after a take in slot 1", at(2, 19), at(2, 12, 30), Shows::Button},
        {"slot 2, taken in it", at(2, 19, 30), at(2, 18), Shows::Taken},
        {"exactly at slot 1's end hour", at(2, 14), 0, Shows::Button},
        {"exactly at slot 2's start hour", at(2, 18), 0, Shows::Button},
        {"one second past slot 1's end", at(2, 14, 0, 1), 0, Shows::Nothing},
    };
    for (const Case& c : cases) {
        page(c.now, c.hpTime);
        EXPECT_EQ(shows(), c.expected) << c.name;
    }
    // The last case lies outside both slots, so the hours are shown even while nothing can be
    // taken.
    EXPECT_EQ(textOf(_page->part("lblTime1")), texts::get(VenusTree::kTextTime1, "12", "14"));
    EXPECT_EQ(textOf(_page->part("lblTime2")), texts::get(VenusTree::kTextTime2, "18", "20"));
}

TEST_F(VenusTreeTest, TheSlotsAreHoursOfTheDevicesZone) {
    // POSIX counts the offset westwards, so -9 means east of UTC. Both moments below would give
    // the opposite result if the page read its hours in UTC.
    setenv("TZ", "JST-9", 1);  // nine hours east of UTC
    page(platform::LocalTime::toEpoch(2027, 1, 2, 13, 0, 0));
    EXPECT_EQ(shows(), Shows::Button) << "13:00 here, 04:00 in UTC";
    page(platform::LocalTime::toEpoch(2027, 1, 2, 23, 0, 0));
    EXPECT_EQ(shows(), Shows::Nothing) << "23:00 here, 14:00 in UTC";
    // TZ belongs to the whole process; left changed, it would shift the hours of tests that run
    // later.
    setenv("TZ", "UTC", 1);
}

TEST_F(VenusTreeTest, TheTickFollowsTheClockEverySecondAndRaisesTheEventEachTime) {
    page(at(2, 13, 59, 58));
    EXPECT_EQ(shows(), Shows::Button);
    ASSERT_EQ(heard.size(), 1u) << "the refresh ticks at once";
    EXPECT_EQ(heard[0], Json({{"activity", kAct}}));
    // Two ticks, up to 14:00:00; the extra 0.05 keeps the check clear of the second's edge.
    harness().advance(2.05);
    EXPECT_EQ(shows(), Shows::Button) << "14:00:00 is still inside";
    harness().advance(1);
    EXPECT_EQ(shows(), Shows::Nothing) << "the slot closed while the page was shown";
    // One event from the refresh, two from the first wait and one from the last second.
    EXPECT_EQ(heard.size(), 4u);

    // A top-up refreshes the current page again: still one tick a second.
    _page->updateView();
    _page->updateView();
    // Cleared after the refreshes, as each of them ticks at once. Three timers running side by
    // side would give nine events in three seconds instead of three.
    heard.clear();
    harness().advance(3.05);
    EXPECT_EQ(heard.size(), 3u);

    _page->onDisappear();
    EXPECT_FALSE(_page->ticking());
    heard.clear();
    harness().advance(3);
    EXPECT_TRUE(heard.empty());
    _page->updateView();
    ASSERT_TRUE(_page->ticking());
    _page->removeFromParent();
    // The test still holds the page, so it can be asked after it has left the scene.
    EXPECT_FALSE(_page->ticking()) << "leaving the stage stops the tick";
}

TEST_F(VenusTreeTest, ATakeThroughTheWorldFloatsTheEnergyAndStopsTheTick) {
    page(at(2, 13));
    const int64_t hp = g_selfModel->getHp();
    heard.clear();
    take();
    EXPECT_EQ(world.server().requestCount("takeHP"), 1u);
    EXPECT_TRUE(showsText(texts::get(VenusTree::kTextEnergy, 60)));
    EXPECT_FALSE(tipOf<STipGetReward>());
    EXPECT_EQ(g_selfModel->getHp(), hp + 60);
    EXPECT_EQ(shows(), Shows::Taken);
    EXPECT_FALSE(_page->ticking());
    EXPECT_TRUE(_page->part("Panel_Effect_Eat")->getChildByName(VenusTree::kTakeMovement)) << "the tree eats";
    EXPECT_EQ(heard.size(), 1u);
    // Past the slot's end the taken label stays: nothing ticks until the next refresh.
    g_svrManager->setServerTime(at(2, 14, 30));
    // Long enough for a tick, which at 14:30 would have found the slot closed and hidden the
    // label.
    harness().advance(1.5);
    EXPECT_EQ(shows(), Shows::Taken);
    EXPECT_FALSE(_page->part("Panel_Effect_Eat")->getChildByName(VenusTree::kTakeMovement)) << "the effect took itself away";
}

TEST_F(VenusTreeTest, ATakeWithDiamondsShowsThemInTheRewardDialogAndOneWithoutFloatsTheEnergy) {
    page(at(2, 13));
    answerTake(60, 0, at(2, 13));
    take();
    EXPECT_TRUE(showsText(texts::get(VenusTree::kTextEnergy, 60)));
    EXPECT_FALSE(tipOf<STipGetReward>());

    // The take at 13:00 belongs to slot 1, so a new page in slot 2 offers the button again.
    page(at(2, 19));
    // 30 energy instead of 60, so a message still floating from the first take cannot be mistaken
    // for this one.
    answerTake(30, 20, at(2, 19));
    const int64_t diamonds = g_selfModel->getDiamond();
    take();
    EXPECT_TRUE(tipOf<STipGetReward>()) << "the diamonds in the reward dialog";
    EXPECT_FALSE(showsText(texts::get(VenusTree::kTextEnergy, 30)));
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 20);
}

TEST_F(VenusTreeTest, ASlotValueThatIsNotFourHoursGivesNoSlot) {
    EXPECT_FALSE(VenusTree::slotsOf("12;14;18"));
    EXPECT_FALSE(VenusTree::slotsOf("12;14;x;20"));
    EXPECT_FALSE(VenusTree::slotsOf(""));
    // Hours may have fractions, and the text is kept as it was written for the labels.
    const auto halves = VenusTree::slotsOf("11.5;13.5;18;20");
    ASSERT_TRUE(halves);
    EXPECT_DOUBLE_EQ((*halves)[0].from, 11.5);
    EXPECT_EQ((*halves)[0].toText, "13.5");

    // The new table holds this single row, so no sample slot value can be found in its place.
    ConfigTable control = ConfigTable::list();
    control.append(Json{{"id", 1}, {"name", VenusTree::kControl}, {"value", "12;14"}});
    g_clientDB->setTable("control", std::move(control));
    page(at(2, 13));
    // 13:00 lies between the two hours given, yet half a value opens no slot at all. The labels
    // are still filled from the parts that exist.
    EXPECT_FALSE(_page->slots());
    EXPECT_EQ(shows(), Shows::Nothing) << "no slot is ever open";
    EXPECT_EQ(textOf(_page->part("lblTime1")), texts::get(VenusTree::kTextTime1, "12", "14"));
    EXPECT_EQ(textOf(_page->part("lblTime2")), texts::get(VenusTree::kTextTime2, "", ""));
}

}  // namespace
