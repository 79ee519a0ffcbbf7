// The elite barrier dialog's numbers and the sweep results dialog's progress: what a sweep
// takes and costs for a given stamina and fight count, and that a reply whose end leads on
// by two ways asks for the rest once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/views/elite/EliteTipCounts.h"
#include "app/tips/SweepProgress.h"
#include "config/Texts.h"

namespace {

TEST(EliteRulesTest, TheDialogCountsFollowStaminaFightsAndTheCapOfTen) {
    struct Case {
        int64_t stamina, hpExpend, timeLimit, made;
        int64_t sweeps;
        std::optional<int64_t> cost;
        int64_t labelText;
        int64_t left;
    };
    const std::vector<Case> cases{
        {23, 6, 5, 3, 2, 12, EliteTipCounts::kSweepCountText, 2},
        {100, 6, 20, 0, 10, 60, EliteTipCounts::kSweepCountText, 20},
        {4, 6, 5, 0, 0, 60, EliteTipCounts::kSweepNoStaminaText, 5},
        // Fights used up: the cost line stays unfilled and the button offers a reset.
        {100, 6, 5, 5, 0, std::nullopt, EliteTipCounts::kSweepUsedUpText, 0},
        // A barrier costing no stamina is limited by its fights alone, and costs nothing.
        {0, 0, 5, 1, 4, 0, EliteTipCounts::kSweepCountText, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stamina) + "/" + std::to_string(c.hpExpend) + "/" + std::to_string(c.timeLimit) +
                     "/" + std::to_string(c.made));
        const EliteTipCounts counts = EliteTipCounts::of(c.stamina, c.hpExpend, c.timeLimit, c.made);
        EXPECT_EQ(counts.sweeps(), c.sweeps);
        EXPECT_EQ(counts.sweepCost(), c.cost);
        EXPECT_EQ(counts.fightCost(), c.hpExpend);
        EXPECT_EQ(counts.attemptsLeft(), c.left);
        const std::string label = c.labelText == EliteTipCounts::kSweepCountText
                                      ? texts::get(c.labelText, c.sweeps)
                                      : texts::get(c.labelText);
        EXPECT_EQ(counts.sweepLabel(), label);
        EXPECT_EQ(counts.attemptsLabel(), texts::get(EliteTipCounts::kAttemptsText) + std::to_string(c.left) + "/" +
                                              std::to_string(c.timeLimit));
    }
    // A reward of one pet swept five times asks the bag for five times its count.
    EXPECT_EQ(EliteTipCounts::of(100, 6, 5, 0).sweepBagFactor(), 5);
}

TEST(EliteRulesTest, TenResultsNumberOnAndSlideFromTheThird) {
    SweepProgress progress(10);
    progress.beginReply();
    std::vector<double> delays;
    std::vector<bool> shifts;
    for (int64_t i = 1; i <= 10; ++i) {
        shifts.push_back(progress.shiftsBeforeReveal());
        EXPECT_EQ(progress.reveal(), i);
        delays.push_back(progress.stepDelay());
    }
    EXPECT_DOUBLE_EQ(delays[0], 0.11);
    EXPECT_DOUBLE_EQ(delays[1], 0.11);
    for (size_t i = 2; i < delays.size(); ++i) EXPECT_DOUBLE_EQ(delays[i], 0.35) << i;
    EXPECT_FALSE(shifts[2]);
    EXPECT_TRUE(shifts[3]);
    EXPECT_EQ(progress.remaining(), 0);
    EXPECT_FALSE(progress.wantsMore());
    EXPECT_FALSE(progress.claimContinuation()) << "nothing is left to ask for";
}

TEST(EliteRulesTest, AnEarlyEndAsksForTheRestOnceAndTheNumberingGoesOn) {
    SweepProgress progress(5);
    progress.beginReply();
    progress.reveal();
    progress.reveal();
    ASSERT_TRUE(progress.wantsMore());
    EXPECT_EQ(progress.remaining(), 3);
    // The pirate notice's button and the level-up layer's dismissal both lead on.
    EXPECT_TRUE(progress.claimContinuation());
    EXPECT_FALSE(progress.claimContinuation());
    // The next reply brings the rest: its own continuation is open again, numbering goes on.
    progress.beginReply();
    EXPECT_EQ(progress.reveal(), 3);
    EXPECT_TRUE(progress.claimContinuation());
    progress.beginReply();
    EXPECT_EQ(progress.reveal(), 4);
    EXPECT_EQ(progress.reveal(), 5);
    EXPECT_FALSE(progress.claimContinuation());
}

}  // namespace
