/*
 * Checks that an installed probe decides the answer and that an empty one hands it back to the
 * interface check.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Reachability, AnswersWithTheInstalledProbeAndFallsBackToTheInterfaces) {
    Reachability::setCurrent([] { return false; });
    EXPECT_FALSE(Reachability::isReachable());
    Reachability::setCurrent([] { return true; });
    EXPECT_TRUE(Reachability::isReachable());
    // Also keeps the stub out of later tests.
    Reachability::setCurrent({});
    EXPECT_EQ(Reachability::isReachable(), Reachability::hasActiveInterface());
}
