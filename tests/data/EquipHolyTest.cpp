// Equipment and relic values: effect caps, refine values, stars, offers, prices and skills.
#include <nlohmann/json.hpp>

#include "data/Equip.h"
#include "data/Holy.h"
#include "data/RecordsFixture.h"
#include "serviceModel/EventNames.h"

namespace {

using EquipHolyTest = RecordsFixture;

TEST_F(EquipHolyTest, EquipmentEffectIsCappedAtTwiceTheRoleLevelCap) {
    Equip sword(30011);  // effectValue1 10, effectGrow1 2; role_level_max 50
    struct Case {
        int64_t level;
        double value;
    };
    // The value is 10 + 2 x (level - 1), with level 0 read as 1. Level 11 gives 30. The cap is
    // level 100, twice 50, so 100 and 150 both give 10 + 2 x 99 = 208.
    const std::vector<Case> cases = {{0, 10}, {1, 10}, {11, 30}, {100, 208}, {150, 208}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(sword.getEffectValue(c.level), c.value) << c.level;
    sword.setData(7, {{"enhance", 11}, {"refine", 3}});
    EXPECT_DOUBLE_EQ(sword.getEffectValue(), 30);
    // Without arguments the stored refine level 3 is used, at 100 a level. The second argument
    // picks which value is read, and this piece gives 0 for the second.
    EXPECT_DOUBLE_EQ(sword.getJinglianValue(), 300);
    EXPECT_DOUBLE_EQ(sword.getJinglianValue(5, 1), 500);
    EXPECT_DOUBLE_EQ(sword.getJinglianValue(std::nullopt, 2), 0);
}

TEST_F(EquipHolyTest, EnhancementCapAndValueCapAreSeparateLimits) {
    // The highest pet level is 3: enhancement stops at 6 while the value grows to 100.
    Equip sword(30011);
    sword.setEnhance(5);
    EXPECT_FALSE(sword.isEnhanceMax());
    sword.setEnhance(6);
    EXPECT_TRUE(sword.isEnhanceMax());
    // Six levels of enhancement give 10 + 2 x 5 = 20, far below the 208 of the value cap.
    EXPECT_DOUBLE_EQ(sword.getEffectValue(), 20);
}

TEST_F(EquipHolyTest, StarsAddEveryStarReachedAndTheProgressTowardTheNext) {
    struct Case {
        const char* what;
        int64_t level, exp;
        double value;
    };
    // The sums list the stars reached, worth 30, 60, 90, 120 and 150 in turn, then the progress,
    // which comes to one point per ten exp: 150 gives 15, 50 gives 5 and 99 gives 9.9, cut to 9.
    // Half way to the third star is thus worth 15, not half of its 90. At five stars the 400 exp
    // held adds nothing.
    const std::vector<Case> cases = {
        {"two stars, half way to the third", 2, 150, 30 + 60 + 15},
        {"no star yet: only the progress toward the first", 0, 50, 5},
        {"every star, nothing left to grow toward", 5, 400, 30 + 60 + 90 + 120 + 150},
        {"progress rounds down", 1, 99, 30 + 9},
    };
    for (const auto& c : cases) {
        Equip sword(30011);
        sword.setData(7, {{"star", {{"level", c.level}, {"exp", c.exp}}}});
        auto star = sword.getStarEffect();
        // The result is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(star) << c.what;
        EXPECT_EQ(star->effect, 1) << c.what;
        EXPECT_DOUBLE_EQ(star->value, c.value) << c.what;
    }
    EXPECT_FALSE(Equip(30013).getStarEffect());  // no star rows at all
}

TEST_F(EquipHolyTest, OnlyPiecesAboveTheStarTabsQualityHaveStars) {
    Equip sword(30011);  // quality 2: the star tab exists
    EXPECT_TRUE(sword.isStarAllowed());
    EXPECT_EQ(sword.getMaxStarLevel(), 5);
    sword.setData(7, {{"star", {{"level", 5}}}});
    EXPECT_TRUE(sword.isMaxStarLevel());
    Equip mail(30012);  // quality 4: no star tab, though the table has a row for it
    EXPECT_FALSE(mail.isStarAllowed());
    // The quality check decides before the table does, so the row for this piece does not raise
    // its maximum above 0.
    EXPECT_EQ(mail.getMaxStarLevel(), 0);
}

TEST_F(EquipHolyTest, EquipmentPriceAddsTheGoldSpent) {
    Equip sword(30011);
    EXPECT_EQ(sword.getPrice(), 500);
    sword.setData(7, {{"feeds", {{"gold", 120}, {"item", Json::array()}}}});
    EXPECT_EQ(sword.getPrice(), 620);
    EXPECT_EQ(sword.getStarLevel(), 0);  // a server piece without stars
}

TEST_F(EquipHolyTest, EquipmentOwnerChangeAsksForTheTeamsRedPoints) {
    std::vector<Json> redPoints;
    auto listening = g_gameContext->addEvt(CITY_MSG::RED_POINT, [&](Json& e) { redPoints.push_back(e["sysID"]); });
    Equip sword(30011);
    sword.setOwner(501);
    Holy idol(60001);
    idol.setOwner(501);
    EXPECT_EQ(sword.getOwner(), 501);
    EXPECT_EQ(idol.getOwner(), 501);
    // Nothing advances the clock between the calls and this check, so the events must be delivered
    // before setOwner returns. Equipment and relic send the same sysID, one event each.
    EXPECT_EQ(redPoints, (std::vector<Json>{500, 500}));
}

TEST_F(EquipHolyTest, RelicEffectLevelStaysWithinOneAndThreeHundred) {
    Holy star(60011);  // value 1: 10 + (L - 1); value 2: 100 + 10 (L - 1)
    struct Case {
        int64_t level;
        double first, second;
    };
    // Levels below 1 count as 1 and levels above 300 as 300: the first value ends at 10 + 299 =
    // 309, the second at 100 + 10 x 299 = 3090.
    const std::vector<Case> cases = {{0, 10, 100}, {1, 10, 100}, {5, 14, 140}, {300, 309, 3090}, {301, 309, 3090}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(star.getEffectValue(c.level), c.first) << c.level;
        EXPECT_DOUBLE_EQ(star.getEffectValue(c.level, 2), c.second) << c.level;
    }
    star.setRefine(4);
    EXPECT_DOUBLE_EQ(star.getPurifyValue(), 400);
    // An empty level means the stored refine 4, so the second value is 4 x 50 = 200; a level that
    // is given overrides it.
    EXPECT_DOUBLE_EQ(star.getPurifyValue(std::nullopt, 2), 200);
    EXPECT_DOUBLE_EQ(star.getPurifyValue(1, 2), 50);
}

TEST_F(EquipHolyTest, RelicOffersItsSupportAndTheExpOfTheLevelsItRose) {
    Holy moon(60002);  // quality 2, expSupport 100, sellGold 300
    EXPECT_EQ(moon.getOfferExp(), 100);
    EXPECT_EQ(moon.getPrice(), 300);
    // Enhancement 3: the needExp2 of holyLevel rows 2 and 3, and the exp held.
    moon.setData(9, {{"enhance", 3}, {"exp", 7}});
    // Row 1 is not counted, as a relic starts there. The offer is 182, and the price adds the same
    // 82 to the 300 of sellGold.
    EXPECT_EQ(moon.getOfferExp(), 100 + 30 + 45 + 7);
    EXPECT_EQ(moon.getPrice(), 300 + 30 + 45 + 7);
    // A level past the table adds nothing for the missing rows.
    moon.setData(9, {{"enhance", 5}});
    // This record has no exp, and the 7 held before does not carry over.
    EXPECT_EQ(moon.getOfferExp(), 100 + 30 + 45);
}

TEST_F(EquipHolyTest, RelicSkillsComeByRefineLevel) {
    // No refine level was set on this relic, yet both skills are listed: the result shows what
    // refining can grant, not what has been reached.
    auto skills = Holy(60001).getSkills();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]["holyRefineLevel"], 2);
    EXPECT_EQ(skills[1]["holyRefineLevel"], 4);
    EXPECT_TRUE(Holy(60002).getSkills().empty());
}

}  // namespace
