// The robbing strip's relic item over the world's login (no fragments held): its red
// point follows the one composable rule, and it carries the relic's frame and type badge.
#include <gtest/gtest.h>

#include "app/views/equip/GearWorldFixture.h"
#include "app/views/holy/HolyIcon.h"
#include "managers/HolyManager.h"

namespace {

class HolyIconTest : public GearWorldFixture {};

TEST_F(HolyIconTest, TheRedPointShowsWhileEveryFragmentOfTheRelicIsHeld) {
    auto before = holy::HolyIcon::create(60001);
    ASSERT_NE(before->getRedPoint(), nullptr);
    EXPECT_FALSE(before->getRedPoint()->isVisible()) << "no fragment held";
    EXPECT_FLOAT_EQ(before->getScale(), holy::HolyIcon::kScale);
    ASSERT_NE(before->getChildByName("holyType"), nullptr);
    EXPECT_FLOAT_EQ(before->getChildByName("holyType")->getScale(), holy::HolyIcon::kBadgeScale);
    EXPECT_NE(before->getChildByName("holyFrame"), nullptr);

    g_holyManager->updHolyFragment(70011, 1);
    EXPECT_FALSE(holy::HolyIcon::create(60001)->getRedPoint()->isVisible()) << "one of two fragments";
    g_holyManager->updHolyFragment(70012, 1);
    struct Case {
        int64_t relic;
        bool red;
    };
    // 60021 is made of the same two fragments; 60002 of two others.
    for (Case c : {Case{60001, true}, Case{60021, true}, Case{60002, false}}) {
        auto item = holy::HolyIcon::create(c.relic);
        ASSERT_NE(item->getRedPoint(), nullptr) << c.relic;
        EXPECT_EQ(item->getRedPoint()->isVisible(), c.red) << c.relic;
    }
    EXPECT_FALSE(before->getRedPoint()->isVisible()) << "an item shows the state it was built in";

    auto unknown = holy::HolyIcon::create(99999);
    EXPECT_EQ(unknown->getRedPoint(), nullptr) << "no row, no red point";
}

}  // namespace
