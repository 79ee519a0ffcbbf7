// The progress bar on the virtual clock: its animated changes, the trailing middle bar,
// the "full" and "empty" reports at their ends, and the drawings made at once.
#include "app/utility/ProgressBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/utility/lazy.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

namespace {

// Changes a ProgressBar in simulated time and compares the drawn percentages, the stored value and
// the strings its callback received. The fixture supplies a running scene, makeBar puts a bar on
// it and collects its reports in one list, and the tests alternate a change with an advance of the
// clock. The expected times follow from two speeds: the front bar covers 100 points in 0.5 s and
// the middle bar needs twice as long.
constexpr float kTolerance = 0.5f;
// How far the middle bar moves in half a frame at its quickest (the whole bar in 1 s).
constexpr float kHalfFrameOfMiddle = 100.0f / 60 / 2 + kTolerance;

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override { scene = harness.runScene(); }

    // A bar with a middle bar on the stage, reporting into `reports`.
    std::shared_ptr<ProgressBar> makeBar(double value = 0) {
        ProgressBar::Options options;
        options.mid = "ui/hp_mid.png";
        options.value = value;
        // The callback writes into the fixture, so one list holds the reports of every bar a test
        // makes through here, in order of arrival.
        options.func = [this](const std::string& state) { reports.push_back(state); };
        auto bar = ProgressBar::create(options);
        scene->addChild(bar);
        return bar;
    }
    // Reads what is drawn, not getValue(), which holds the target as soon as a change starts.
    static float front(const ProgressBar& bar) { return bar.getFrontBar()->getPercentage(); }
    static float middle(const ProgressBar& bar) { return bar.getMiddleBar()->getPercentage(); }

    // Declared first, so it is constructed before the harness and the scene and destroyed after
    // them.
    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
    std::shared_ptr<platform::Scene> scene;
    std::vector<std::string> reports;
};

TEST_F(ProgressBarTest, ARiseToTheTopEndsFullAndTheMiddleBarTrailsAtHalfSpeed) {
    auto bar = makeBar();
    bar->setValue(99.2);  // the ceiling: 100, over 0.5 s
    EXPECT_EQ(bar->getValue(), 100);  // at once, before the bars get there

    // Half of the front bar's 0.5 s gives 50; the same 0.25 s is a quarter of the middle bar's 1 s
    // and gives 25.
    harness.advance(0.25);
    EXPECT_NEAR(front(*bar), 50, kTolerance);
    EXPECT_NEAR(middle(*bar), 25, kTolerance);
    EXPECT_TRUE(reports.empty());

    // Stops half a frame short of the 0.5 s end, and the next step of one frame crosses it, so the
    // check does not depend on a frame landing exactly on the end.
    harness.advance(0.25 - harness.kFrame / 2);
    EXPECT_TRUE(reports.empty());
    harness.advance(harness.kFrame);  // half a frame past the end
    EXPECT_NEAR(front(*bar), 100, kTolerance);
    EXPECT_NEAR(middle(*bar), 50, kHalfFrameOfMiddle);
    EXPECT_EQ(reports, (std::vector<std::string>{"full"}));

    // The middle bar arrives at 1 s. Its arrival must add no second "full", as the front bar alone
    // decides the report.
    harness.advance(0.5);
    EXPECT_NEAR(middle(*bar), 100, kTolerance);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ProgressBarTest, AFallToTheBottomEndsEmpty) {
    auto bar = makeBar(40);
    EXPECT_EQ(front(*bar), 40);  // a starting value is drawn at once
    EXPECT_EQ(middle(*bar), 40);
    bar->setValue(0);  // 40 points: 0.2 s for the front bar, 0.4 s for the middle bar

    harness.advance(0.2 - harness.kFrame / 2);
    EXPECT_TRUE(reports.empty());
    harness.advance(harness.kFrame);
    EXPECT_NEAR(front(*bar), 0, kTolerance);
    EXPECT_NEAR(middle(*bar), 20, kHalfFrameOfMiddle);
    EXPECT_EQ(reports, (std::vector<std::string>{"empty"}));
    // Brings the total to half a frame past 0.4 s, the end of the middle bar's fall.
    harness.advance(0.2);
    EXPECT_NEAR(middle(*bar), 0, kTolerance);
}

TEST_F(ProgressBarTest, ChangesThatEndBetweenTheEndsOrAtOnceReportNothing) {
    struct Case {
        const char* what;
        double start, target;
        // Without a value the bar works the duration out from the distance.
        std::optional<double> duration;
        bool instant;
        float shown;  // both bars, once everything has run
    };
    // 62.4 is rounded up to 63, which is neither end. The two instant rows do reach an end, but
    // without an animation to finish, and the fourth row has no distance to cover.
    const Case cases[] = {
        {"to the middle", 0, 62.4, std::nullopt, false, 63},
        {"to the top at once", 30, 100, std::nullopt, true, 100},
        {"to the bottom at once", 30, 0, std::nullopt, true, 0},
        {"to the value it has", 100, 100, std::nullopt, false, 100},
        {"with a duration of its own", 0, 50, 2.0, false, 50},
    };
    for (const auto& c : cases) {
        // The list is shared by all rows, so a report from one row must not be counted against the
        // next.
        reports.clear();
        auto bar = makeBar(c.start);
        bar->setValue(c.target, c.duration, c.instant);
        if (c.instant) {
            EXPECT_EQ(front(*bar), c.shown) << c.what;  // drawn before any frame
        }
        // Outlasts the slowest row: 2 s for its front bar and 4 s for its middle bar.
        harness.advance(5);
        EXPECT_TRUE(reports.empty()) << c.what;
        EXPECT_NEAR(front(*bar), c.shown, kTolerance) << c.what;
        EXPECT_NEAR(middle(*bar), c.shown, kTolerance) << c.what;
        // The scene would otherwise keep the bars of earlier rows while the later ones run.
        bar->removeFromParent();
    }
}

TEST_F(ProgressBarTest, AGivenDurationIsTheFrontBarsAndTwiceThatTheMiddleBars) {
    auto bar = makeBar();
    bar->setValue(50, 2.0);
    // 1 s is half of the front bar's 2 s, so 25 of 50 points, and a quarter of the middle bar's 4
    // s, so 12.5.
    harness.advance(1);
    EXPECT_NEAR(front(*bar), 25, kTolerance);
    EXPECT_NEAR(middle(*bar), 12.5f, kTolerance);
    harness.advance(3);
    EXPECT_NEAR(middle(*bar), 50, kTolerance);
}

TEST_F(ProgressBarTest, ANewerChangeCutsTheOlderShortAndStartsFromItsTarget) {
    auto bar = makeBar();
    bar->setValue(100);
    harness.advance(0.1);
    bar->setValue(0);  // from 100 (the value), not from where the bar stands: 0.5 s
    // 0.55 s after the first change its rise would have ended at 0.5 s, so a rise still alive
    // would have reported "full". A fall from where the bar stood, about 20, would need only 0.1 s
    // and would have reported "empty" by now.
    harness.advance(0.45);
    EXPECT_TRUE(reports.empty()) << "the rise to the top was cut short";
    harness.advance(0.1);
    EXPECT_EQ(reports, (std::vector<std::string>{"empty"}));
}

TEST_F(ProgressBarTest, ADrawingAtOnceStopsAChangeUnderWay) {
    auto bar = makeBar(100);
    bar->setValue(0);
    harness.advance(0.2);
    bar->setValue(100, std::nullopt, true);
    // Longer than the fall had left, 0.3 s for the front bar and 0.8 s for the middle bar, so a
    // fall still running would show in the percentages or as "empty".
    harness.advance(1);
    EXPECT_EQ(front(*bar), 100);
    EXPECT_EQ(middle(*bar), 100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ProgressBarTest, ResetValueDrawsButTheNextChangeStartsFromTheValue) {
    auto bar = makeBar(80);
    bar->resetValue(30);
    EXPECT_EQ(front(*bar), 30);
    EXPECT_EQ(middle(*bar), 30);
    EXPECT_EQ(bar->getValue(), 80);
    bar->setValue(100);  // 20 points from 80: 0.1 s
    // Had the change started from the drawn 30, its 70 points would need 0.35 s and no report
    // would be in yet.
    harness.advance(0.1 + harness.kFrame);
    EXPECT_EQ(reports, (std::vector<std::string>{"full"}));

    bar->setPercent(10);  // moves the value too, and reports nothing
    EXPECT_EQ(bar->getValue(), 10);
    EXPECT_EQ(front(*bar), 10);
    harness.advance(1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ProgressBarTest, TheCallbackMayStartTheNextChange) {
    // The callback holds the bar weakly because the bar holds the callback; a strong pointer would
    // make the two keep each other alive.
    std::weak_ptr<ProgressBar> weak;
    ProgressBar::Options options;
    options.value = 20;
    options.func = [this, &weak](const std::string& state) {
        reports.push_back(state);
        // Only "empty" starts another change, so the chain ends with the "full" of the second one.
        if (auto bar = weak.lock(); bar && state == "empty") bar->setValue(100);
    };
    auto bar = ProgressBar::create(options);
    weak = bar;
    scene->addChild(bar);
    bar->setValue(0);
    harness.advance(0.1 + harness.kFrame);
    EXPECT_EQ(reports, (std::vector<std::string>{"empty"}));
    harness.advance(0.5);
    EXPECT_EQ(reports, (std::vector<std::string>{"empty", "full"}));
    EXPECT_NEAR(front(*bar), 100, kTolerance);
}

TEST_F(ProgressBarTest, ABarLetGoWhileAnimatingReportsNothing) {
    auto bar = makeBar();
    bar->setValue(100);
    harness.advance(0.1);
    bar->removeFromParent();
    // The scene's hold went with removeFromParent and this drops the test's own, so the bar goes
    // in the middle of its rise.
    bar.reset();
    harness.advance(1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ProgressBarTest, PartsStandInOrderAtTheOffsetAndShareDepthAndOpacity) {
    ProgressBar::Options options;
    options.beh = platform::test::fixturesFolder() + "sheets/grid.png";  // 40 x 40
    options.mid = "ui/hp_mid.png";
    options.oft = {3, -2};
    auto bar = ProgressBar::create(options);
    EXPECT_EQ(bar->getBackground()->getLocalZOrder(), 0);
    EXPECT_EQ(bar->getMiddleBar()->getLocalZOrder(), 1);
    EXPECT_EQ(bar->getFrontBar()->getLocalZOrder(), 2);
    EXPECT_EQ(bar->getFrontBar()->getPosition(), (platform::Vec2{3, -2}));
    EXPECT_EQ(bar->getMiddleBar()->getPosition(), (platform::Vec2{3, -2}));
    EXPECT_EQ(bar->getFrontBar()->getSprite()->getResourceName(), "ui/hp.png");
    EXPECT_EQ(bar->getFrontBar()->getMidpoint(), (platform::Vec2{0, 0.5f}));
    EXPECT_EQ(bar->getFrontBar()->getBarChangeRate(), (platform::Vec2{1, 0}));

    // The front bar takes the given depth, the middle bar one less and the background two less,
    // which keeps their drawing order.
    bar->setGlobalZOrder(10);
    EXPECT_EQ(bar->getBackground()->getGlobalZOrder(), 8);
    EXPECT_EQ(bar->getMiddleBar()->getGlobalZOrder(), 9);
    EXPECT_EQ(bar->getFrontBar()->getGlobalZOrder(), 10);
    bar->setAlpha(120);
    EXPECT_EQ(bar->getBackground()->getOpacity(), 120);
    EXPECT_EQ(bar->getMiddleBar()->getOpacity(), 120);
    EXPECT_EQ(bar->getFrontBar()->getOpacity(), 120);

    bar->setTxt("12/40");
    bar->setTxt("13/40");  // replaces the first
    ASSERT_TRUE(bar->getLabel());
    EXPECT_EQ(bar->getLabel()->getString(), "13/40");
    EXPECT_FLOAT_EQ(bar->getLabel()->getFontSize(), 13);
    EXPECT_EQ(bar->getLabel()->getLocalZOrder(), 5);
    // Background, middle bar, front bar and one label: the second text must not leave a second
    // label behind.
    EXPECT_EQ(bar->getChildrenCount(), 4u);
    float height = bar->getLabel()->getContentSize().height;
    // The label sits at a fifth of the height the 40-point background leaves free; a label 15 high
    // would stand at 5.
    EXPECT_FLOAT_EQ(bar->getLabel()->getPositionY(), (40 - height) * 0.2f);
    EXPECT_EQ(bar->getLabel()->getPositionX(), 0);
}

TEST_F(ProgressBarTest, ABareBarHasOnlyItsFrontAndIsOfferedThroughLazy) {
    std::shared_ptr<lazy::ProgressBar> bar = lazy::ProgressBar::create();
    EXPECT_FALSE(bar->getBackground());
    EXPECT_FALSE(bar->getMiddleBar());
    EXPECT_EQ(bar->getChildrenCount(), 1u);
    // With no background or middle bar, depth and opacity must still reach the front bar.
    bar->setGlobalZOrder(4);
    bar->setAlpha(9);
    EXPECT_EQ(bar->getFrontBar()->getGlobalZOrder(), 4);
    bar->setTxt("x");
    // The same rule with a background height of 0 gives a negative position.
    EXPECT_FLOAT_EQ(bar->getLabel()->getPositionY(), -bar->getLabel()->getContentSize().height * 0.2f);
    scene->addChild(bar);
    bar->setValue(100);  // no callback to tell
    harness.advance(1);
    EXPECT_EQ(bar->getFrontBar()->getPercentage(), 100);
}

}  // namespace
