/*
 * Checks how ScreenSetup::compute turns a frame size, a configured design size and a policy name
 * into a DesignResolution. The function is static and its results are compared directly, so no
 * window is needed. A result carries the size to use, the policy, the configured size and whether
 * a resolution is to be set at all.
 */
#include "launcher/ScreenSetup.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

using platform::ResolutionPolicy;
using platform::Size;

TEST(ScreenSetupTest, ShowAllTakesTheScreensShapeKeepingTheDesignAreaVisible) {
    struct Case {
        Size frame, design;
    };
    const Case cases[] = {
        {{1080, 1920}, {640, 1137.78f}},
        {{1536, 2048}, {720, 960}},
        {{640, 960}, {640, 960}},
        {{1280, 1920}, {640, 960}},
    };
    // The smaller of the two scales rules, which keeps the whole design area visible. For
    // 1080x1920 they are 1080 / 640 = 1.6875 and 1920 / 960 = 2, so the height becomes 1920 /
    // 1.6875 = 1137.78. For 1536x2048 the height rules and the width becomes 720.
    for (const auto& c : cases) {
        DesignResolution r = ScreenSetup::compute(c.frame, 640, 960, "SHOW_ALL");
        EXPECT_EQ(r.policy, ResolutionPolicy::SHOW_ALL);
        EXPECT_NEAR(r.size.width, c.design.width, 0.01) << c.frame.width << "x" << c.frame.height;
        EXPECT_NEAR(r.size.height, c.design.height, 0.01) << c.frame.width << "x" << c.frame.height;
        EXPECT_EQ(r.configured, Size(640, 960));
        EXPECT_TRUE(r.set);
    }
}

TEST(ScreenSetupTest, OtherPoliciesAndMissingConfiguration) {
    DesignResolution fill = ScreenSetup::compute({1080, 1920}, 640, 960, "fill_all");  // names are upper-cased
    EXPECT_EQ(fill.policy, ResolutionPolicy::FILL_ALL);
    EXPECT_EQ(fill.size, Size(1080, 1920));

    DesignResolution width = ScreenSetup::compute({1080, 1920}, 640, 960, "FIXED_WIDTH");
    EXPECT_EQ(width.policy, ResolutionPolicy::NO_BORDER);
    EXPECT_NEAR(width.size.height, 1137.78, 0.01);

    // The height stays 960 and the width follows: 1920 * 960 / 1080 = 1706.67.
    DesignResolution height = ScreenSetup::compute({1920, 1080}, 640, 960, "FIXED_HEIGHT");
    EXPECT_NEAR(height.size.width, 1706.67, 0.01);

    // No policy: fixed height for a landscape frame, fixed width otherwise.
    EXPECT_NEAR(ScreenSetup::compute({1920, 1080}, 640, 960, "").size.width, 1706.67, 0.01);
    EXPECT_NEAR(ScreenSetup::compute({1080, 1920}, 640, 960, "").size.height, 1137.78, 0.01);
    // No design size: the frame's.
    EXPECT_EQ(ScreenSetup::compute({800, 1200}, 0, 0, "SHOW_ALL").size, Size(800, 1200));

    // With NONE nothing is to be set, and the configured size reported is the frame's instead of
    // 640x960.
    DesignResolution none = ScreenSetup::compute({800, 1200}, 640, 960, "NONE");
    EXPECT_FALSE(none.set);
    EXPECT_EQ(none.configured, Size(800, 1200));

    platform::LogCapture log;
    // An unknown name falls back to the configured size with NO_BORDER and is logged in upper
    // case.
    DesignResolution odd = ScreenSetup::compute({800, 1200}, 640, 960, "stretch");
    EXPECT_EQ(odd.size, Size(640, 960));
    EXPECT_EQ(odd.policy, ResolutionPolicy::NO_BORDER);
    EXPECT_TRUE(log.contains("Launcher - invalid CONFIG_SCREEN_AUTOSCALE \"STRETCH\""));
}

}  // namespace
