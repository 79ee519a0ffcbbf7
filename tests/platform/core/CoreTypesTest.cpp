/*
 * Checks the small core types by known answers: transforms, seeded random sequences, a hand-driven
 * clock, local time and logging. Some tests change state that outlives them: the generator reached
 * by reference, the TZ variable and the remembered log keys. They therefore seed, set or clear
 * that state before relying on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/core/Geometry.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace platform;

TEST(AffineTransform, InverseUndoesRotationScaleAndTranslation) {
    float rad = 0.7f;
    // The linear part has determinant 6cos² + 6sin² = 6, so an inverse exists; unequal scales of 2
    // and 3 expose swapped axes.
    AffineTransform t{2 * std::cos(rad), -2 * std::sin(rad), 3 * std::sin(rad), 3 * std::cos(rad), 40, -7};
    Vec2 p{12.5f, -3};
    EXPECT_TRUE(t.inverse().apply(t.apply(p)).fuzzyEquals(p));
    EXPECT_TRUE(t.concat(t.inverse()).apply(p).fuzzyEquals(p));
}

TEST(Random, SameSeedGivesSameSequenceAndIntegersStayInRange) {
    auto& r = Random::current();
    r.seed(42);
    std::vector<int64_t> first;
    for (int i = 0; i < 50; ++i) first.push_back(r.random(3, 7));
    r.seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r.random(3, 7), first[i]);
    for (auto v : first) { EXPECT_GE(v, 3); EXPECT_LE(v, 7); }
    r.setSource([] { return 0.9999999; });
    EXPECT_EQ(r.random(1, 10), 10);
    r.setSource([] { return 1.5; });  // out of range is clamped below 1
    EXPECT_EQ(r.random(1, 10), 10);
    // An empty source removes the fixed one, so later users of this generator don't keep drawing
    // 1.5.
    r.setSource({});
}

TEST(Random, ADerivedGeneratorLeavesItsParentsSequenceAlone) {
    auto& r = Random::current();
    r.seed(7);
    std::vector<int64_t> plain;
    for (int i = 0; i < 20; ++i) plain.push_back(r.random(1, 10000));
    r.seed(7);
    auto derived = r.derive();
    auto again = r.derive();
    std::vector<int64_t> mixed;
    for (int i = 0; i < 20; ++i) {
        // Three derived draws precede each parent draw, so a shared state would shift the parent's
        // sequence at once.
        for (int k = 0; k < 3; ++k) {
            auto v = derived.random(1, 10000);
            EXPECT_EQ(v, again.random(1, 10000));  // derived twice from one state: one sequence
        }
        mixed.push_back(r.random(1, 10000));
    }
    EXPECT_EQ(mixed, plain);
    r.seed(7);
    auto fresh = r.derive();
    r.seed(8);
    EXPECT_NE(r.derive().random(1, 1000000), fresh.random(1, 1000000));
}

TEST(VirtualClock, MovesOnlyForwardWhenAdvanced) {
    VirtualClock c(1000);
    c.advance(1.5);
    // The step back is ignored: applying it would leave now() at -1.5.
    c.advance(-3);
    EXPECT_DOUBLE_EQ(c.now(), 1.5);
    EXPECT_DOUBLE_EQ(c.epochSeconds(), 1001.5);
}

TEST(LocalTime, FollowsTheProcessTimeZone) {
    setenv("TZ", "Asia/Shanghai", 1);
    EXPECT_EQ(LocalTime::hour(0), 8);
    EXPECT_EQ(LocalTime::strftime("%Y-%m-%d %H:%M", 0), "1970-01-01 08:00");
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(LocalTime::hour(0), 0);
    EXPECT_EQ(LocalTime::weekday(0), 4);  // a Thursday
}

TEST(LocalTime, ADaylightSavingDayCountsAsOneCivilDay) {
    setenv("TZ", "Europe/Berlin", 1);
    int64_t before = LocalTime::toEpoch(2026, 3, 28, 12);
    int64_t after = LocalTime::toEpoch(2026, 3, 29, 12);  // 23 hours later
    EXPECT_EQ(after - before, 23 * 3600);
    // Dividing the 82800 elapsed seconds by 86400 would give 0, so the count must compare calendar
    // dates.
    EXPECT_EQ(LocalTime::civilDaysBetween(before, after), 1);
    setenv("TZ", "UTC", 1);
}

TEST(Log, OnceLogsAKeyOnlyOnce) {
    LogCapture cap;
    // Remembered keys could come from earlier code in this process and would suppress even the
    // first line.
    Log::clearOnce();
    Log::once("missing:a.png", "missing a.png");
    Log::once("missing:a.png", "missing a.png");
    EXPECT_EQ(cap.count("missing a.png"), 1u);
}
