#include "app/utility/Clock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/Harness.h"

namespace {

// The entry table belongs to the class, so each test removes the keys it used.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& key : keys) Clock::removeTimeFunc(key);
    }
    platform::test::Harness harness;
    std::vector<std::string> keys = {"5", "a", "b", "c", "self", "other", "late"};
};

TEST_F(ClockTest, NumberAndTextKeysAreOneKey) {
    Clock::addTimeFunc(5, [] {});
    EXPECT_TRUE(Clock::getKeyIsExist("5"));
    EXPECT_TRUE(Clock::getKeyIsExist(5));
    Clock::removeTimeFunc("5");
    EXPECT_FALSE(Clock::getKeyIsExist(5));
    Clock::removeTimeFunc("5");  // no entry: nothing happens
    EXPECT_FALSE(Clock::getKeyIsExist("never"));
}

TEST_F(ClockTest, EntriesAreCalledOncePerSecondWhileTheTickerLives) {
    int calls = 0;
    {
        Clock ticker;
        Clock::addTimeFunc("a", [&] { ++calls; });
        harness.advance(0.9);
        EXPECT_EQ(calls, 0);
        harness.advance(3.0);
        EXPECT_EQ(calls, 3);
    }
    harness.advance(3.0);  // the ticker is gone: no more ticks
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(Clock::getKeyIsExist("a"));  // the table outlives the instance
}

TEST_F(ClockTest, AnEntryThatThrowsIsDroppedAndTheOthersGoOn) {
    Clock ticker;
    platform::LogCapture capture;
    int failing = 0, steady = 0;
    Clock::addTimeFunc("a", [&] {
        if (++failing == 3) throw std::runtime_error("broken");
    });
    Clock::addTimeFunc("b", [&] { ++steady; });
    Clock::addTimeFunc("c", [&] { throw 42; });  // not even an exception class

    harness.advance(10.5);
    EXPECT_EQ(failing, 3);
    EXPECT_EQ(steady, 10);
    EXPECT_FALSE(Clock::getKeyIsExist("a"));
    EXPECT_FALSE(Clock::getKeyIsExist("c"));
    EXPECT_TRUE(Clock::getKeyIsExist("b"));
    EXPECT_EQ(capture.count("捕获到异常,从计时器删除"), 2u);
    EXPECT_TRUE(capture.contains("计时器中方法:\ta\t"));
}

TEST_F(ClockTest, ASecondFunctionUnderAKeyReplacesTheFirst) {
    Clock ticker;
    platform::LogCapture capture;
    int first = 0, second = 0;
    Clock::addTimeFunc("a", [&] { ++first; });
    harness.advance(1.5);
    Clock::addTimeFunc("a", [&] { ++second; });
    EXPECT_TRUE(capture.contains("当前定时器\ta\t已更新"));
    harness.advance(2.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(ClockTest, EntriesMayChangeTheTableWhileTheTickRuns) {
    Clock ticker;
    int a = 0, b = 0, c = 0;
    // The ticker happens to walk its keys in text order, so "a" runs before "b": it
    // removes itself and "b" and adds "c" on its first call.
    Clock::addTimeFunc("a", [&] {
        ++a;
        Clock::removeTimeFunc("a");
        Clock::removeTimeFunc("b");
        Clock::addTimeFunc("c", [&] { ++c; });
    });
    Clock::addTimeFunc("b", [&] { ++b; });
    harness.advance(1.5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);  // removed before its turn
    EXPECT_EQ(c, 0);  // added during the tick: first called by the next
    harness.advance(2.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2);
}

}  // namespace
