#include "managers/SvrManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/Harness.h"

namespace {

// The server's clock is its last reported time plus the local seconds since; a time at
// either end of the 64-bit range is held to the range and the seconds never overflow it.
TEST(ServerClockTest, ServerTimesAtTheEndsOfTheRangeStayWithinIt) {
    constexpr int64_t kTop = int64_t(1) << 53;
    platform::test::Harness harness;
    struct Case {
        int64_t reported, last, afterTenSeconds;
    };
    const Case cases[] = {
        {1'767'225'600, 1'767'225'600, 1'767'225'610},
        {std::numeric_limits<int64_t>::max(), kTop, kTop},
        {kTop, kTop, kTop},
        {std::numeric_limits<int64_t>::min(), -kTop, -kTop + 10},
    };
    for (const auto& c : cases) {
        SvrManager server;
        server.setServerTime(c.reported);
        EXPECT_EQ(server.getLastServerTime(), c.last) << c.reported;
        harness.advance(10);
        EXPECT_EQ(server.getNowServerTime(), c.afterTenSeconds) << c.reported;
    }
}

}  // namespace
