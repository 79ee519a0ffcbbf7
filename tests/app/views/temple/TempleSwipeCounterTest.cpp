// The swipe task's strokes: right, left and right in one touch finish it, one straight
// stroke of 750 px counts once, three separate swipes to the right finish it, and strokes
// of 200 px or less count nothing.
#include <gtest/gtest.h>

#include <vector>

#include "app/views/temple/TempleSwipeCounter.h"

namespace {

// One touch from `from` through each point of `to` in 10 px moves; the strokes it counted.
int touch(TempleSwipeCounter& counter, float from, const std::vector<float>& to) {
    int counted = 0;
    counter.began(from);
    float x = from;
    for (float target : to)
        while (x != target) {
            x += target > x ? 10.f : -10.f;
            counted += counter.moved(x);
        }
    counted += counter.ended(x);
    return counted;
}

TEST(TempleSwipeCounterTest, StrokesCountWhenTheyAlternateOverMoreThan200Px) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> touches;  // each: the points after the start at 300
        int strokes;
    };
    for (const Case& c : std::vector<Case>{
             {"right, left, right in one touch", {{550, 300, 550}}, 3},
             {"one straight stroke of 750 px", {{1050}}, 1},
             {"three separate swipes right", {{550}, {550}, {550}}, 3},
             {"left first, then right", {{50, 300}}, 2},
             {"200 px is not enough", {{500}, {100}}, 0},
             {"back and forth short of a stroke", {{480, 320, 480}}, 0},
         }) {
        TempleSwipeCounter counter;
        int counted = 0;
        for (const auto& points : c.touches) counted += touch(counter, 300, points);
        EXPECT_EQ(counter.count(), c.strokes) << c.what;
        EXPECT_EQ(counted, c.strokes) << c.what;
        EXPECT_EQ(counter.finished(), c.strokes >= 3) << c.what;
    }
}

TEST(TempleSwipeCounterTest, AFinishedTaskCountsNoMoreAndMovesWithoutATouchCountNothing) {
    TempleSwipeCounter counter;
    EXPECT_FALSE(counter.moved(900));
    EXPECT_FALSE(counter.ended(900));
    touch(counter, 300, {550, 300, 550});
    ASSERT_TRUE(counter.finished());
    EXPECT_EQ(touch(counter, 300, {550, 300}), 0);
    EXPECT_EQ(counter.count(), 3);
}

}  // namespace
