// The boss report: the strict reading of the server's event descriptions, their
// layout at the description width, the log of an open boss opened from the boss
// view's report button (levels and events rising, the countdown), the close and
// refresh of the boss view once the period ends, and a report whose boss view
// has gone refreshing nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/corsair/CorsairBossDialogFixture.h"
#include "app/views/corsair/CorsairReport.h"
#include "config/Texts.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Color3B;

struct MarkupCase {
    const char* name;
    std::string description;
    std::vector<std::pair<std::string, Color3B>> runs;  // text and colour of each run kept
};

TEST(CorsairReportMarkup, DescriptionsAreReadStrictly) {
    const Color3B red(255, 0, 0), green(0, 255, 0), beige(240, 221, 188), white(255, 255, 255);
    const std::vector<MarkupCase> cases = {
        {"two good runs",
         "[fontColor=ff0000]Brisk[/fontColor][fontColor=00FF00] hit "
         "it[/fontColor]",
         {{"Brisk", red}, {" hit it", green}}},
        {"text outside the runs is dropped", "lead [fontColor=ff0000]a[/fontColor] tail", {{"a", red}}},
        {"an unclosed run is dropped", "[fontColor=ff0000]a[/fontColor][fontColor=00ff00]never closed", {{"a", red}}},
        {"a run opening another before it closes",
         "[fontColor=ff0000]a[fontColor=00ff00]b[/fontColor]",
         {{"b", green}}},
        {"digits that are no hexadecimal",
         "[fontColor=ff00zz]x[/fontColor][fontColor=00ff00]b[/fontColor]",
         {{"b", green}}},
        {"too few digits", "[fontColor=fff]x[/fontColor]", {}},
        {"too many digits", "[fontColor=ff00001]x[/fontColor]", {}},
        {"no closing bracket of the colour", "[fontColor=ff0000 x[/fontColor]", {}},
        {"an empty run", "[fontColor=ff0000][/fontColor]", {}},
        {"markup inside a run is text",
         "[fontColor=ffffff][image=ui/x.png][/image][/fontColor]",
         {{"[image=ui/x.png][/image]", white}}},
        {"multi-byte text", "[fontColor=f0ddbc]海盗王来了[/fontColor]", {{"海盗王来了", beige}}},
        {"nothing but text", "plain words", {}},
    };
    for (const MarkupCase& c : cases) {
        const auto runs = CorsairReport::parseDescription(c.description);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.name;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text(), c.runs[i].first) << c.name;
            EXPECT_EQ(runs[i].color, c.runs[i].second) << c.name;
        }
    }
    // Split by characters, not bytes.
    const auto runs = CorsairReport::parseDescription("[fontColor=f0ddbc]海盗a[/fontColor]");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].characters, (std::vector<std::string>{"海", "盗", "a"}));
}

class CorsairReportWorldTest : public CorsairBossDialogFixture {
protected:
    CorsairReportWorldTest() : CorsairBossDialogFixture(Json{{"open", true}}) {}

    // Answers the log with `list` and `lastEndTime`.
    void scriptLog(const Json& list, int64_t lastEndTime) {
        world.server().onAct("bossRecordEvent", [list, lastEndTime](const Json&, const devserver::Request&) {
            return Reply::success(Json{{"list", list}, {"lastEndTime", lastEndTime}});
        });
    }
    // Answers the boss data with an open boss: 7 challenges for a request without
    // `refreshTime` (the report's refresh; the view's own carry the time of its
    // last reply), 1 for the others.
    void scriptData() {
        world.server().onAct("getPirateBossData", [](const Json&, const devserver::Request& request) {
            const bool plain = request.paramsText.find("refreshTime") == std::string::npos;
            return Reply::success(Json{{"isOpen", true},
                                       {"bossInfo", {{"bossID", 1}, {"level", 2}, {"monster", {100}}}},
                                       {"challenge_reset_time", 100},
                                       {"pirateBossRoleInfo", {{"challenge_num", plain ? 7 : 1}, {"camp", 1}}}});
        });
    }
    // The boss data requests without `refreshTime`.
    size_t plainRefreshes() {
        size_t n = 0;
        for (const auto& r : world.server().requests())
            if (r.act == "getPirateBossData" && r.paramsText.find("refreshTime") == std::string::npos) ++n;
        return n;
    }
    std::shared_ptr<CorsairReport> openReport(const std::shared_ptr<CorsairBossView>& view) {
        EXPECT_TRUE(tapBoss(view, "btnReport"));
        return tipOf<CorsairReport>();
    }
    static std::string countdownOf(const CorsairReport& report) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(report.part("lblCountdown"));
        return label ? label->getString() : "";
    }
};

// Long runs wrap inside the width, each piece of a run in the run's colour;
// every run but the second is outlined; the lines stand 5 points apart and the
// pieces read as the text.
TEST_F(CorsairReportWorldTest, DescriptionsWrapInsideTheirWidth) {
    const std::string longText(60, 'w');
    const auto runs = CorsairReport::parseDescription(
        "[fontColor=ff0000]" + longText + "[/fontColor][fontColor=00ff00]" +
        "海盗王海盗王海盗王海盗王海盗王海盗王海盗王海盗王[/fontColor]" + "[fontColor=0000ff]end[/fontColor]");
    ASSERT_EQ(runs.size(), 3u);
    auto node = CorsairReport::layoutDescription(runs, CorsairReport::kDescriptionWidth);
    std::string joined;
    std::vector<float> tops;
    for (const auto& child : node->getChildren()) {
        auto piece = std::dynamic_pointer_cast<platform::ui::Text>(child);
        ASSERT_TRUE(piece);
        joined += piece->getString();
        EXPECT_LE(piece->getPositionX() + piece->getContentSize().width, CorsairReport::kDescriptionWidth + 0.01f);
        const bool second = piece->getTextColor() == platform::Color4B(0, 255, 0, 255);
        EXPECT_EQ(piece->isOutlined(), !second) << piece->getString();
        if (tops.empty() || tops.back() != piece->getPositionY()) tops.push_back(piece->getPositionY());
    }
    EXPECT_EQ(joined, runs[0].text() + runs[1].text() + runs[2].text());
    ASSERT_GE(tops.size(), 3u) << "the long runs go on over several lines";
    const float line = tops[0] - tops[1];
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_FLOAT_EQ(tops[i - 1] - tops[i], line);
    EXPECT_GT(line, CorsairReport::kLineGap);
    EXPECT_FLOAT_EQ(node->getContentSize().height, tops[0]) << "the first line stands at the top";
}

TEST_F(CorsairReportWorldTest, TheLogShowsLevelsAndEventsRisingAndCountsDown) {
    scriptLog(Json{{"2",
                    {{"1700000100", "[fontColor=ff0000]late[/fontColor]"},
                     {"1700000000", "[fontColor=ff0000]early[/fontColor]"}}},
                   {"1", {{"1700000050", "[fontColor=00ff00]first level[/fontColor]"}}}},
              3700);
    auto view = openBoss();
    auto report = openReport(view);
    ASSERT_TRUE(report);
    EXPECT_EQ(world.server().requestCount("bossRecordEvent"), 1u);
    const auto& items = report->list()->getItems();
    ASSERT_EQ(items.size(), 2u);
    auto texts1 = platform::test::Harness::labelTexts(*items[0], true);
    auto texts2 = platform::test::Harness::labelTexts(*items[1], true);
    auto has = [](const std::vector<std::string>& all, const std::string& t) {
        return std::find(all.begin(), all.end(), t) != all.end();
    };
    EXPECT_TRUE(has(texts1, "LV.1"));
    EXPECT_TRUE(has(texts1, "[22:14]"));
    EXPECT_TRUE(has(texts2, "LV.2"));
    // Level 2's events by time: 22:13 "early" above 22:15 "late".
    const auto early = std::find(texts2.begin(), texts2.end(), "early");
    const auto late = std::find(texts2.begin(), texts2.end(), "late");
    ASSERT_NE(early, texts2.end());
    ASSERT_NE(late, texts2.end());
    EXPECT_LT(early, late);
    EXPECT_TRUE(has(texts2, "[22:13]"));
    // The reply ran two steps: 3700 and 3699 shown, 3698 left.
    EXPECT_EQ(countdownOf(*report), texts::get(122137, 1, 1, 39));
    EXPECT_EQ(report->lastEndTime(), 3698);
    harness().advance(1.0);
    EXPECT_EQ(countdownOf(*report), texts::get(122137, 1, 1, 38));
}

TEST_F(CorsairReportWorldTest, AnEmptyLogShowsTheCountdown) {
    scriptLog(Json::object(), 120);
    auto view = openBoss();
    auto report = openReport(view);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->list()->getItems().empty());
    EXPECT_EQ(countdownOf(*report), texts::get(122137, 0, 1, 59));
    EXPECT_FALSE(report->closing());
}

// One second left: the reply's two steps reach 0, the report closes and the
// boss view takes the new boss data.
TEST_F(CorsairReportWorldTest, ThePeriodsEndClosesTheReportAndRefreshesTheBossView) {
    scriptLog(Json::object(), 1);
    scriptData();
    auto view = openBoss();
    ASSERT_EQ(plainRefreshes(), 0u) << "the view's own requests carry the time of its last reply";
    auto report = openReport(view);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->closing());
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<CorsairReport>()) << "closed";
    EXPECT_EQ(plainRefreshes(), 1u) << "one refresh";
    EXPECT_EQ(textOf(view->part("lblChallenges")), texts::get(122095, int64_t(7))) << "the view drew the refresh";
}

// The boss view left the stage while the log was on its way: the report still
// closes at the period's end but asks nothing for a view that has gone.
TEST_F(CorsairReportWorldTest, AReportWhoseBossViewHasGoneRefreshesNothing) {
    // The log is held until the view has gone.
    world.server().onAct("bossRecordEvent", [](const Json&, const devserver::Request&) {
        Reply reply = Reply::success(Json{{"list", Json::object()}, {"lastEndTime", 1}});
        reply.neverAnswer = true;
        return reply;
    });
    scriptData();
    auto view = openBoss();
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnReport"));
    ASSERT_TRUE(button && harness().tap(*button));
    ASSERT_TRUE(tipOf<CorsairReport>());
    view->removeFromParent();
    ASSERT_TRUE(world.awaitServer([&] { return world.server().requestCount("bossRecordEvent") == 1; }));
    world.pumpFor(0.5);  // the world holds the log
    world.server().releaseHeld();
    ASSERT_TRUE(world.pumpUntil([] { return !tipOf<CorsairReport>(); })) << "closed at the period's end";
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(plainRefreshes(), 0u) << "no refresh for a view that has gone";
}

class CorsairReportClosedWorldTest : public CorsairBossDialogFixture {
protected:
    CorsairReportClosedWorldTest() : CorsairBossDialogFixture(Json{{"open", false}}) {}
};

// The report button opens the report only while the boss is open.
TEST_F(CorsairReportClosedWorldTest, TheReportButtonIsIdleWhileTheBossIsClosed) {
    auto view = openBoss();
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnReport"));
    ASSERT_TRUE(button);
    harness().tap(*button);
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(tipOf<CorsairReport>());
    EXPECT_EQ(world.server().requestCount("bossRecordEvent"), 0u);
}

}  // namespace

namespace {

// The log of two boss levels over the open boss, with the time left of the period.
TEST_F(CorsairReportWorldTest, TheReportOverTheBoss) {
    platform::test::ScreenshotCheck shots;
    scriptLog(Json{{"1",
                    {{"1700000050",
                      "[fontColor=f0ddbc]Brisk[/fontColor][fontColor=ff0000] struck the boss for "
                      "12000 damage and drove it back to its ship[/fontColor]"}}},
                   {"2",
                    {{"1700000100",
                      "[fontColor=f0ddbc]Coral[/fontColor][fontColor=00ff00] dealt the killing "
                      "blow[/fontColor]"}}}},
              5400);
    auto view = openBoss();
    ASSERT_TRUE(openReport(view));
    harness().advance(0.5);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/h72b-boss_report.png"));
}

}  // namespace
