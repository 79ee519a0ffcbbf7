// The local world's plunder contest over the sample role raised to team level 40: the
// record while open, after the close in each reward state, and read in the reward phase;
// the regains on the world's clock; refreshes, purchases, claims, the boards, robbers and
// reports; a recorded battle result; and each refusal with its code, changing nothing.
#include "devserver/EnergyAnswers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonField.h"
#include "support/SourceTree.h"

namespace {

using devserver::EnergyAnswers;
using devserver::Reply;
using platform::Json;
using platform::JsonField;

// Plays the plunder contest at a fixed moment, so countdowns and regains come out as exact
// numbers. The first energyGetOpponentData request sets up the stored contest, and later requests
// read and change that record and the role in the same state. Tests move through the phases either
// by passing a later time or by rewriting the stored end times. A score is the regular energy,
// which regains with time, plus the extra energy won from others.
constexpr int64_t kNow = 1000000;

// The fixture keeps the state between requests, as the contest and the role's diamonds and honor
// build on earlier answers.
class EnergyAnswersTest : public ::testing::Test {
protected:
    // Level 40 is the lowest that may enter, as the last refusal case shows with 39, and 1000
    // diamonds cover the purchases. Parsing throws if the sample file cannot be read, so a missing
    // file fails every test here.
    EnergyAnswersTest() : energy(platform::test::sourceFolder() + "res/config/") {
        state = Json::parse(std::ifstream(platform::test::sourceFolder() + "tools/devserver/world/acts/roleInfo.json"))["data"];
        state["roleDB"]["level"] = 40;
        state["roleDB"]["diamond"] = 1000;
    }
    // The answer works on the fixture's state itself, not on a copy, so a refusal has to leave it
    // alone by its own order of checks.
    Reply ask(const char* act, const Json& params = Json::object(), int64_t now = kNow) {
        return energy.answer(act, params, state, now);
    }
    // An empty reply becomes an empty object, so fields can still be looked up; malformed text
    // throws.
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText.empty() ? "{}" : reply.dataText); }
    // Indexing creates a null block when there is none, so ask for the opponent data before using
    // it.
    Json& db() { return state[EnergyAnswers::BLOCK]; }
    // Type 1 is an attack on an offered opponent and type 2 a revenge on a listed robber; the id
    // must come from the matching list.
    static Json result(int64_t type, int64_t opponent, int win = 1) {
        return {{"win", win}, {"type", type}, {"opponentID", opponent}, {"checkList", Json::object()}, {"checkFP", 1}};
    }
    // Closes the open phase `ago` seconds before kNow.
    void close(int64_t ago) {
        // The record must exist before its end times are overwritten. With `ago` 10 the contest
        // closed ten seconds before kNow and the reward phase has 90 left.
        ask("energyGetOpponentData");
        db()["endAt"] = kNow - ago;
        db()["rewardEndAt"] = kNow - ago + 100;
    }

    EnergyAnswers energy;
    Json state;
};

TEST_F(EnergyAnswersTest, TheOpenRecordRegainsOnTheWorldsClock) {
    const Json first = dataOf(ask("energyGetOpponentData"));
    EXPECT_EQ(first["isOpen"], true);
    EXPECT_EQ(first["endTime"], EnergyAnswers::kOpenSeconds);
    EXPECT_EQ(first["rankRewardEndTime"], EnergyAnswers::kRewardSeconds);
    // 40 regular energy plus 245 extra.
    EXPECT_EQ(first["myScore"], 285);
    EXPECT_EQ(first["myRank"], 4);
    EXPECT_EQ(first["regularEnergyResetTime"], 60);
    EXPECT_EQ(first["challengeResetTime"], 1800);
    ASSERT_EQ(first["opponentInfo"].size(), 4u);
    EXPECT_EQ(first["opponentInfo"][2]["robEnergy"], 2500);
    EXPECT_FALSE(first.contains("rankAwardStatus"));
    EXPECT_EQ(first["rankList"][0]["name"], "Brisk");
    EXPECT_EQ(first["energyRoleInfo"]["achieve"]["2"]["s"], 1) << "the goal of 50 is met";
    EXPECT_EQ(first["energyRoleInfo"]["achieve"]["3"]["s"], 0);

    // 1810 seconds hold 30 full minutes of 5 energy each and one full 1800-second challenge
    // period. The 10 seconds left over count towards the next step, leaving 50 and 1790 to wait.
    const Json later = dataOf(ask("energyGetOpponentData", Json::object(), kNow + 1810));
    EXPECT_EQ(later["energyRoleInfo"]["regular_energy"], 40 + 30 * 5);
    EXPECT_EQ(later["energyRoleInfo"]["challenge_num"], 4);
    EXPECT_EQ(later["regularEnergyResetTime"], 50);
    EXPECT_EQ(later["challengeResetTime"], 1790);

    db()["extra_energy"] = 1000000;
    // Asked again at the same moment, the regular energy stays at 190: time already credited is
    // not credited twice.
    EXPECT_EQ(dataOf(ask("energyGetOpponentData", Json::object(), kNow + 1810))["myScore"], 1000000 + 190);
}

TEST_F(EnergyAnswersTest, AfterTheCloseTheRecordNamesTheRankRewardState) {
    close(10);
    Json data = dataOf(ask("energyGetOpponentData"));
    EXPECT_EQ(data["isOpen"], false);
    EXPECT_EQ(data["rankRewardEndTime"], 90);
    EXPECT_EQ(data["rankAwardStatus"], 1) << "rank 4 is in the bracket 4-10";
    EXPECT_EQ(data["energyRoleInfo"]["regular_energy"], 40) << "nothing regains after the open phase";

    // Award 1 belongs to another bracket than rank 4, so it is refused even in the reward phase;
    // award 2 is the matching one.
    EXPECT_EQ(ask("energyTakeAward", {{"type", 2}, {"awardID", 1}}).code, "energy_award_not_reach");
    const Json taken = dataOf(ask("energyTakeAward", {{"type", 2}, {"awardID", 2}}));
    EXPECT_EQ(taken["dropData"].size(), 5u);
    // The status runs 0 for no bracket, 1 for claimable and 2 for taken.
    EXPECT_EQ(dataOf(ask("energyGetOpponentData"))["rankAwardStatus"], 2);
    EXPECT_EQ(ask("energyTakeAward", {{"type", 2}, {"awardID", 2}}).code, "energy_award_taken");

    db()["board"] = Json::array();
    // Sixty scores above the role's 285 push it to rank 61.
    for (int i = 0; i < 60; ++i) db()["board"].push_back({{"roleID", 2000 + i}, {"name", "x"}, {"score", 99999}});
    // Clears the earlier claim, so the status asked for next depends on the rank alone.
    db()["rankTaken"] = false;
    EXPECT_EQ(dataOf(ask("energyGetOpponentData"))["rankAwardStatus"], 0) << "rank 61 is in no bracket";
}

TEST_F(EnergyAnswersTest, PurchasesClaimsAndTheListsChangeTheStoredContest) {
    ask("energyGetOpponentData");
    const Json bought = dataOf(ask("energyBuyChallengeNum", {{"type", 1}}));
    EXPECT_EQ(bought["diamond"], 50);
    EXPECT_EQ(bought["energyRoleInfo"]["challenge_num"], 4);
    EXPECT_EQ(bought["energyRoleInfo"]["buy_challenge_num"], 1);
    EXPECT_EQ(dataOf(ask("energyBuyChallengeNum", {{"type", 2}}))["energyRoleInfo"]["revenge_num"], 4);
    // Two purchases at 50 each, one for challenges and one for revenges, with separate counts.
    EXPECT_EQ(state["roleDB"]["diamond"], 900);

    const Json refreshed = dataOf(ask("energyRefreshOpponent"));
    EXPECT_EQ(refreshed["opponentInfo"][0]["roleID"], 15);
    // The new opponents must be stored as well as sent, because an attack is accepted only on one
    // of those offered.
    EXPECT_EQ(db()["opponents"], refreshed["opponentInfo"]);

    const Json claim = dataOf(ask("energyTakeAward", {{"type", 1}, {"awardID", 2}}));
    EXPECT_EQ(claim["awardID"], 2);
    // A claimed goal moves from 1 to 2.
    EXPECT_EQ(dataOf(ask("energyGetOpponentData"))["energyRoleInfo"]["achieve"]["2"]["s"], 2);

    const Json board = dataOf(ask("energyLeaderBoards"));
    ASSERT_EQ(board["rankList"].size(), 4u);
    EXPECT_EQ(board["rankList"][0]["face"], 7);
    EXPECT_EQ(board["myRank"], 4);
    const Json revengers = dataOf(ask("energyGetRevengeList"))["revengerList"];
    ASSERT_EQ(revengers.size(), 7u);
    EXPECT_EQ(revengers[6]["position1"], 19999);
    const Json reports = dataOf(ask("energyGetBattleReport"))["reportList"];
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["robEnergy"], 0);
}

TEST_F(EnergyAnswersTest, ABattleResultTakesAChallengeOrARevengeAndAWinsEnergy) {
    ask("energyGetOpponentData");
    const Json won = dataOf(ask("energyAttackOpponent", result(1, 13)));
    EXPECT_EQ(won["battleResult"], 1);
    EXPECT_EQ(won["honor"], 10);
    EXPECT_EQ(db()["challenge_num"], 2);
    // Opponent 13 was listed with 2500 to rob, and a win adds all of it to the extra energy.
    EXPECT_EQ(db()["extra_energy"], 245 + 2500);
    EXPECT_EQ(state["roleDB"]["honor"], 10);

    EXPECT_EQ(dataOf(ask("energyAttackOpponent", result(2, 101, 0)))["honor"], 0);
    // A lost revenge still uses up one of the three.
    EXPECT_EQ(db()["revenge_num"], 2);
    EXPECT_EQ(db()["revengers"].size(), 7u) << "a lost revenge keeps the robber";
    ask("energyAttackOpponent", result(2, 102));
    // Winning removes robber 102 from the list and brings back 20 energy.
    EXPECT_EQ(db()["revengers"].size(), 6u);
    EXPECT_EQ(db()["extra_energy"], 245 + 2500 + 20);
}

TEST_F(EnergyAnswersTest, EachRefusalHasItsCodeAndChangesNothing) {
    // Creates the contest record that the shapes below edit.
    ask("energyGetOpponentData");
    const struct {
        const char* name;
        const char* act;
        Json params;
        const char* code;
        // Puts the state into the condition a case needs, such as an end time one second before
        // kNow; nullptr leaves it as it is.
        std::function<void(Json&)> shape;
    } cases[] = {
        {"purchase of no kind", "energyBuyChallengeNum", {{"type", 3}}, "common_game_praram", nullptr},
        {"purchase past the last row", "energyBuyChallengeNum", {{"type", 2}}, "energy_buy_num_not_enough",
         [](Json& s) { s["energyDB"]["buy_revenge_num"] = 3; }},
        {"purchase without diamonds", "energyBuyChallengeNum", {{"type", 1}}, "role_diamond_not_enough",
         [](Json& s) { s["roleDB"]["diamond"] = 10; }},
        {"claim of no row", "energyTakeAward", {{"type", 1}, {"awardID", 99}}, "common_game_praram", nullptr},
        {"claim of a goal not met", "energyTakeAward", {{"type", 1}, {"awardID", 3}}, "energy_award_not_reach", nullptr},
        {"rank claim while open", "energyTakeAward", {{"type", 2}, {"awardID", 2}}, "energy_not_reward_time", nullptr},
        {"attack on one not offered", "energyAttackOpponent", result(1, 99), "common_game_praram", nullptr},
        {"attack of no kind", "energyAttackOpponent", result(3, 11), "common_game_praram", nullptr},
        {"attack without its check fields", "energyAttackOpponent", {{"win", 1}, {"type", 1}, {"opponentID", 11}},
         "common_game_praram", nullptr},
        {"attack without challenges", "energyAttackOpponent", result(1, 11), "energy_challenge_not_enough",
         [](Json& s) { s["energyDB"]["challenge_num"] = 0; }},
        {"revenge without revenges", "energyAttackOpponent", result(2, 101), "energy_revenge_not_enough",
         [](Json& s) { s["energyDB"]["revenge_num"] = 0; }},
        {"refresh after the close", "energyRefreshOpponent", Json::object(), "energy_not_open",
         [](Json& s) { s["energyDB"]["endAt"] = kNow - 1; }},
        {"attack after the close", "energyAttackOpponent", result(1, 11), "energy_not_open",
         [](Json& s) { s["energyDB"]["endAt"] = kNow - 1; }},
        {"below team level 40", "energyGetOpponentData", Json::object(), "common_system_not_open",
         [](Json& s) { s["roleDB"]["level"] = 39; }},
    };
    const Json clean = state;
    for (const auto& c : cases) {
        // Starts each case from the same contest, so one shape cannot leak into the next.
        state = clean;
        if (c.shape) c.shape(state);
        // Taken after the shape, so the edit itself does not count as a change.
        const Json before = state;
        EXPECT_EQ(ask(c.act, c.params).code, c.code) << c.name;
        EXPECT_EQ(state["roleDB"], before["roleDB"]) << c.name;
        EXPECT_EQ(state["energyDB"]["challenge_num"], before["energyDB"]["challenge_num"]) << c.name;
    }
}

}  // namespace
