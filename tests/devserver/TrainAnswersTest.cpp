// The local world's culture and potential acts over a small role: what each refuses, with
// its code and the role left as it was, what a culture costs and proposes, what a take-over
// and a one-key try write, and how potential experience gathers, rises and lapses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/TrainAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::TrainAnswers;
using platform::Json;

// Twelve hours from midnight on either side, so an offset of a few seconds stays on the same day
// and twelve hours more reaches the next.
constexpr int64_t kNoon = 1767268800;  // 2026-01-01 12:00 UTC

class TrainAnswersTest : public ::testing::Test {
protected:
    TrainAnswersTest() : train(platform::test::sourceFolder() + "res/config/") {
        // Potential experience lapses by calendar day, so the zone decides where a day ends.
        // tzset() makes the C library take up the new TZ. The setting belongs to the process and
        // outlasts this test.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // Pet 101 (10001 at level 5), 60 culture herbs, 100 diamonds, 3 potential pills.
    static Json role() {
        // Each culture field is a pair: the trained value first, then the proposed change that
        // waits for a take-over.
        return {{"roleDB", {{"level", 40}, {"diamond", 100}}},
                {"itemDB", {{"40531", 60}, {"40541", 3}}},
                {"petDB",
                 {{"101",
                   {{"id", 10001},
                    {"level", 5},
                    {"culture", {{"hp", {0, 0}}, {"atk", {0, 0}}, {"def", {0, 0}}, {"spe", {0, 0}}}},
                    {"potential", {{"level", 1}, {"exp", 0}, {"time", 0}}}}}}}};
    }
    static Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText); }

    TrainAnswers train;
};

TEST_F(TrainAnswersTest, EachRefusalHasItsCodeAndLeavesTheRoleAsItWas) {
    // The states below each sit one unit under a price, with enough of everything else, so the
    // code returned can only come from that shortage. A normal culture takes 5 herbs, ten take 50;
    // a diamond culture takes 10 diamonds, ten take 100.
    Json fewHerbs = role();
    fewHerbs["itemDB"]["40531"] = 4;  // one below a normal culture
    Json fewForTen = role();
    fewForTen["itemDB"]["40531"] = 49;  // one below ten normal cultures
    Json fewDiamonds = role();
    fewDiamonds["roleDB"]["diamond"] = 9;  // one below a diamond culture
    Json fewForTenDiamonds = role();
    fewForTenDiamonds["roleDB"]["diamond"] = 99;  // one below ten diamond cultures
    Json atMax = role();
    // maxima() gives the four limits in the order hp, atk, def, spe, and the field list below must
    // keep that order because both are read with the same index.
    const auto top = train.maxima(atMax["petDB"]["101"]);
    const char* fields[] = {"hp", "atk", "def", "spe"};
    for (int i = 0; i < 4; ++i) atMax["petDB"]["101"]["culture"][fields[i]] = {top[i], 0};
    Json potentialMax = role();
    potentialMax["petDB"]["101"]["potential"]["level"] = 10;
    Json noPills = role();
    // The entry is erased, not set to 0: a bag without the key must count as holding no pills.
    noPills["itemDB"].erase("40541");

    // Parameters are checked as well as stocks: senior must be 0 or 1, accu must be present, and a
    // one-key try is refused unless accu is 1.
    const struct {
        const char* act;
        Json params;
        Json state;
        const char* code;
    } cases[] = {
        {"cultureRand", {{"petID", 999}, {"senior", 0}, {"accu", 0}}, role(), "common_game_praram"},
        {"cultureRand", {{"petID", 101}, {"senior", 2}, {"accu", 0}}, role(), "common_game_praram"},
        {"cultureRand", {{"petID", 101}, {"senior", 0}}, role(), "common_game_praram"},
        {"cultureRand", {{"petID", 101}, {"senior", 0}, {"accu", 0}}, fewHerbs, "pet_culture_item"},
        {"cultureRand", {{"petID", 101}, {"senior", 0}, {"accu", 1}}, fewForTen, "pet_culture_item"},
        {"cultureRand", {{"petID", 101}, {"senior", 1}, {"accu", 0}}, fewDiamonds, "role_diamond_not_enough"},
        {"cultureReplace", {{"petID", 101}}, role(), "pet_culture_none"},
        {"cultureReplace", {{"petID", "x"}}, role(), "common_game_praram"},
        {"petOneKeyTrain", {{"petID", 101}, {"senior", 0}, {"accu", 0}, {"oneKey", 1}}, role(), "common_game_praram"},
        {"petOneKeyTrain", {{"petID", 101}, {"senior", 0}, {"accu", 1}, {"oneKey", 1}}, atMax, "pet_culture_max"},
        {"petOneKeyTrain", {{"petID", 101}, {"senior", 1}, {"accu", 1}, {"oneKey", 1}}, fewForTenDiamonds, "role_diamond_not_enough"},
        {"petPotential", {{"petID", 101}}, potentialMax, "pet_potential_max"},
        {"petPotential", {{"petID", 101}}, noPills, "item_not_enough"},
        {"petPotential", {{"petID", 555}}, role(), "common_game_praram"},
    };
    for (const auto& c : cases) {
        Json state = c.state;
        auto reply = train.answer(c.act, c.params, state, kNoon);
        // The reply may be empty, so this has to stop the test before the reply is dereferenced
        // below.
        ASSERT_TRUE(reply) << c.act;
        EXPECT_EQ(reply->code, c.code) << c.act << " " << c.params.dump();
        // Compares the complete role, so a partial charge or a changed pet would show up too.
        EXPECT_EQ(state, c.state) << c.act << " " << c.params.dump();
    }
    Json untouched = role();
    // An act that this class does not handle gives an empty reply, which differs from a refusal
    // with a code.
    EXPECT_FALSE(train.answer("petUpgrade", {{"petID", 101}}, untouched, kNoon));
}

TEST_F(TrainAnswersTest, ACultureChargesItsModeAndProposesChangesWithinTheMaxima) {
    // accu 1 multiplies the cost by ten. A senior culture takes 3 herbs and 10 diamonds, so with
    // accu it takes 30 and 100, which uses up all the diamonds of the sample role.
    const struct {
        int senior, accu;
        int64_t herbs, diamonds;
    } cases[] = {{0, 0, 5, 0}, {0, 1, 50, 0}, {1, 0, 3, 10}, {1, 1, 30, 100}};
    for (const auto& c : cases) {
        Json state = role();
        // The pet ID is sent as text here and is accepted like the number; the refusal cases show
        // that text such as "x" is not.
        auto reply = train.answer("cultureRand", {{"petID", "101"}, {"senior", c.senior}, {"accu", c.accu}}, state, kNoon);
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->code, "success") << c.senior << c.accu;
        const Json data = dataOf(*reply);
        EXPECT_EQ(data["itemID"], 40531);
        EXPECT_EQ(data["itemNum"], c.herbs);
        EXPECT_EQ(data["diamondExpend"], c.diamonds);
        EXPECT_EQ(state["itemDB"]["40531"], 60 - c.herbs);
        EXPECT_EQ(state["roleDB"]["diamond"], 100 - c.diamonds);
        const auto top = train.maxima(state["petDB"]["101"]);
        int i = 0;
        for (const char* field : {"hp", "atk", "def", "spe"}) {
            const Json& pair = state["petDB"]["101"]["culture"][field];
            EXPECT_EQ(pair[0], 0) << "the trained value waits for the take-over";
            // The change itself may be negative, but it may not bring the trained value below 0.
            // These values start at 0, so here no proposal can be under 0.
            EXPECT_GE(pair[1].get<int64_t>(), 0) << "never below 0";
            EXPECT_LE(pair[1].get<int64_t>(), top[i++]);
        }
        EXPECT_EQ(data["petData"], state["petDB"]["101"]);
    }
}

TEST_F(TrainAnswersTest, TheTakeOverAndTheOneKeyTryWriteTheTrainedValues) {
    Json state = role();
    // One field for each case: 10 + 5 gives 15, 4 - 2 gives 2, 0 stays 0 and 3 + 1 gives 4.
    // Afterwards every pending change is 0.
    state["petDB"]["101"]["culture"] = {{"hp", {10, 5}}, {"atk", {4, -2}}, {"def", {0, 0}}, {"spe", {3, 1}}};
    auto reply = train.answer("cultureReplace", {{"petID", 101}}, state, kNoon);
    ASSERT_EQ(reply->code, "success");
    EXPECT_EQ(state["petDB"]["101"]["culture"],
              (Json{{"hp", {15, 0}}, {"atk", {2, 0}}, {"def", {0, 0}}, {"spe", {4, 0}}}));

    // Runs on the values just taken over and costs as much as ten normal cultures, 50 herbs. The
    // results are not fixed, so the loop below checks only the upper limits and that nothing is
    // left pending.
    reply = train.answer("petOneKeyTrain", {{"petID", 101}, {"senior", 0}, {"accu", 1}, {"oneKey", 1}}, state, kNoon);
    ASSERT_EQ(reply->code, "success");
    EXPECT_EQ(dataOf(*reply)["itemNum"], 50);
    const auto top = train.maxima(state["petDB"]["101"]);
    int i = 0;
    for (const char* field : {"hp", "atk", "def", "spe"}) {
        const Json& pair = state["petDB"]["101"]["culture"][field];
        EXPECT_EQ(pair[1], 0) << "applied at once, nothing pending";
        EXPECT_LE(pair[0].get<int64_t>(), top[i++]);
    }
}

TEST_F(TrainAnswersTest, PotentialGathersExperienceRisesAndLapsesOnALaterDay) {
    Json state = role();
    // The test makes seven tries at one pill each, more than the three pills of the sample role.
    state["itemDB"]["40541"] = 10;
    // Level 2 needs 80 points: four tries of 20, the fourth rises.
    for (int n = 1; n <= 4; ++n) {
        auto reply = train.answer("petPotential", {{"petID", 101}}, state, kNoon + n);
        ASSERT_EQ(reply->code, "success");
        const Json data = dataOf(*reply);
        // The reply's exp is what this try gained, not the total stored, so it is the same on the
        // try that raises the level.
        EXPECT_EQ(data["exp"], TrainAnswers::kExpPerTry);
        EXPECT_EQ(data["itemNum"], 1);
        EXPECT_EQ(data["upgrade"], n == 4 ? 1 : 0) << n;
        EXPECT_EQ(state["petDB"]["101"]["potential"]["level"], n == 4 ? 2 : 1);
        // The stored total goes 20, 40, 60; the fourth try reaches 80, which is spent on level 2
        // and leaves 0.
        EXPECT_EQ(state["petDB"]["101"]["potential"]["exp"], n == 4 ? 0 : 20 * n);
    }
    EXPECT_EQ(state["itemDB"]["40541"], 6);
    train.answer("petPotential", {{"petID", 101}}, state, kNoon + 10);
    train.answer("petPotential", {{"petID", 101}}, state, kNoon + 11);
    // Both tries fall on the same day, so their 20 points each add up from the 0 left by the rise.
    EXPECT_EQ(state["petDB"]["101"]["potential"]["exp"], 40);
    // The next calendar day starts the experience afresh.
    train.answer("petPotential", {{"petID", 101}}, state, kNoon + 12 * 3600 + 1);
    // The try came at 00:00:01 on the following day. The 40 points gathered before are dropped
    // first and then 20 are added, so 20 remain and not 60.
    EXPECT_EQ(state["petDB"]["101"]["potential"]["exp"], 20);
    // time holds the moment of the latest try, not the start of the day.
    EXPECT_EQ(state["petDB"]["101"]["potential"]["time"], kNoon + 12 * 3600 + 1);
}

}  // namespace
