// The hub's web gift-code page against the sample world (its activity 10 asks for level
// 20): the period's dates, a code already held, the take at the needed level and the
// refusal one level below, and the dates of period times that are not of 14 digits.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/Activity10.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"

namespace {

using platform::Json;

constexpr int64_t kAct = 10;
// Set by the sample world's own configuration, not by this test. If that level changes there, both
// the role levels derived from this constant and the expected refusal text go wrong.
constexpr int64_t kNeedLevel = 20;

class Activity10Test : public ViewWorldFixture {
protected:
    // The base class logs in while it is being constructed, so the level has to be written into
    // the stored role through the edit callback; a test body would be too late. The default of 20
    // is exactly the needed level, the lowest that may take the code.
    explicit Activity10Test(int64_t level = kNeedLevel)
        : ViewWorldFixture([level](Json& data) { data["roleDB"]["level"] = level; }, {&g_activityManager}) {
        // The daily records are requested and their answer awaited here, so that it cannot arrive
        // in the middle of a test that has put its own records in the store.
        Heard daily;
        send("queryDailyDB", daily);
        EXPECT_TRUE(world.pumpUntil([&] { return daily.replies == 1; }));
    }
    // The page is kept apart from the base's `_view`, so the base does not take it off the stage.
    ~Activity10Test() override {
        if (_page) _page->removeFromParent();
    }
    // Period times given by the caller are kept, while the id, type and name are always
    // overwritten. The former page leaves the stage but lives on as long as a test holds it.
    std::shared_ptr<Activity10> page(Json entry = Json::object()) {
        entry["activity"] = kAct;
        entry["tp"] = Activity10::kType;
        if (!entry.contains("start_time")) entry["start_time"] = "20260101000000";
        if (!entry.contains("to_end_time")) entry["to_end_time"] = "20270131235959";
        entry["name"] = "Web gift code";
        if (_page) _page->removeFromParent();
        _page = platform::ui::create<Activity10>(entry);
        platform::Director::getInstance().getRunningScene()->addChild(_page);
        _page->updateView();
        harness().advance(0.5);
        return _page;
    }
    bool shown(const char* name) const { return _page->part(name)->isVisible(); }
    // Needs a page opened before. ASSERT requires a void function and leaves only this helper, not
    // the test that called it.
    void take() {
        ASSERT_TRUE(harness().tap(*_page->part("btnDraw")));
        ASSERT_TRUE(world.settle());
    }

    std::shared_ptr<Activity10> _page;
};

class Activity10BelowItsLevel : public Activity10Test {
protected:
    // A class of its own, because the level must be in the world before the login: 20 - 1 = 19.
    Activity10BelowItsLevel() : Activity10Test(kNeedLevel - 1) {}
};

TEST_F(Activity10Test, ThePeriodShowsItsDatesWithoutLeadingZeros) {
    auto view = page();
    EXPECT_EQ(textOf(view->part("lblTitle")), "Web gift code");
    EXPECT_EQ(textOf(view->part("lblTime")), "2026/1/1-2027/1/31");
    // A time that is not 14 digits gives no date, and nothing is read past it.
    for (const char* time : {"2027013", "", "2027013123595", "202701312359590", "2027o131235959"})
        EXPECT_EQ(Activity10::getFormatTime(time), "") << time;
    // "2026" is too short and gives an empty date, but the dash stays. The end time is given as a
    // number here and is read like its text form.
    EXPECT_EQ(textOf(page({{"start_time", "2026"}, {"to_end_time", 20270131235959}})->part("lblTime")), "-2027/1/31");
}

TEST_F(Activity10Test, AtTheNeededLevelTheCodeIsTakenAndReplacesTheButton) {
    auto view = page();
    EXPECT_TRUE(shown("btnDraw"));
    for (const char* part : {"imgCodeBg", "lblCodeTitle", "lblCode"}) EXPECT_FALSE(shown(part)) << part;
    take();
    auto request = world.server().lastRequest("takeWebGiftCode");
    ASSERT_TRUE(request);
    // The world receives the activity's id under the name actID.
    EXPECT_EQ(Json::parse(request->paramsText, nullptr, false)["actID"], kAct);
    EXPECT_TRUE(view->hasCode());
    EXPECT_FALSE(shown("btnDraw"));
    for (const char* part : {"imgCodeBg", "lblCodeTitle", "lblCode"}) EXPECT_TRUE(shown(part)) << part;
    EXPECT_EQ(textOf(view->part("lblCode")), view->code());
    EXPECT_EQ(view->code().front(), 'W') << "the world's code";

    // A page made anew finds the code in the store at once.
    page();
    EXPECT_FALSE(shown("btnDraw"));
    // `view` is still the first page, now off the stage, while `_page` is the new one. Equal codes
    // show that the new page read the store and made no second claim.
    EXPECT_EQ(textOf(_page->part("lblCode")), view->code());
}

TEST_F(Activity10Test, ACodeAlreadyHeldShowsAtOnce) {
    // This replaces the stored records, which are keyed by the activity's id as text.
    g_activityManager->setValue("activityDB", Json{{std::to_string(kAct), {{"webGiftCode", "WEB-7731"}}}});
    page();
    EXPECT_FALSE(shown("btnDraw"));
    EXPECT_EQ(textOf(_page->part("lblCode")), "WEB-7731");
}

TEST_F(Activity10BelowItsLevel, OneLevelBelowFloatsTheNeededLevelAndSendsNothing) {
    page();
    // The tap itself must succeed: the button stays usable below the level, and the page refuses
    // after the tap without asking the server.
    take();
    EXPECT_EQ(received("takeWebGiftCode"), 0u);
    bool floated = false;
    // The text is looked for among all floating texts, so another one floating at the same time
    // does not disturb the check.
    for (const auto& text : floatingTexts()) floated = floated || text == texts::get(Activity10::kTextLevelLow, kNeedLevel);
    EXPECT_TRUE(floated);
    EXPECT_TRUE(shown("btnDraw"));
}

}  // namespace
