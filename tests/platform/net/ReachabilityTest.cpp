#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Reachability, AnswersWithTheInstalledProbeAndFallsBackToTheInterfaces) {
    Reachability::setProbe([] { return false; });
    EXPECT_FALSE(Reachability::isReachable());
    Reachability::setProbe([] { return true; });
    EXPECT_TRUE(Reachability::isReachable());
    Reachability::setProbe({});
    EXPECT_EQ(Reachability::isReachable(), Reachability::hasActiveInterface());
}
