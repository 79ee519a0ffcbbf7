// The local world's league over a small role and the sample tables: the league data in
// each phase with the block's leaders; a camp chosen once and only while the race runs;
// refreshes free and then paid; purchases priced from those made so far within the VIP
// level's count; rank boards with the player in his own camp; reach rewards taken once
// when reached; recorded fights that beat opponents and draw new ones after the third;
// and every refusal with its code, changing nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/ArenaAnswers.h"
#include "devserver/LeagueAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::LeagueAnswers;
using devserver::Reply;
using platform::Json;

// A fixed time handed to every call, from which the ends of the phases are counted.
constexpr int64_t kNow = 1'000'000;

class LeagueAnswersTest : public ::testing::Test {
protected:
    LeagueAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // Sample VIP level 1 allows two purchases in the league.
    static Json role(int64_t diamond = 1000, int64_t level = 40) {
        // There is no league block here; the first request for the league data creates it. The
        // level of 40 is high enough for the league, and the last test lowers it to 10 to be
        // refused.
        return {{"roleDB", {{"roleID", 7}, {"name", "Me"}, {"level", level}, {"diamond", diamond}, {"medal", 0}}},
                {"vipDB", {{"vipLevel", 1}}}};
    }
    // Works on a copy and writes single fields into the league block, creating it if it is absent.
    // It is meant for the phase, its end and the leaders.
    static Json withLeague(Json state, const Json& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it) state[LeagueAnswers::BLOCK][it.key()] = it.value();
        return state;
    }
    // The league data is asked for first so that the world fills in a complete record with its
    // opponents, and only then are single fields replaced. Writing the fields straight into an
    // empty role would leave a record with nothing else in it. A static method cannot use the
    // fixture's answers, so it makes its own.
    static Json withRecord(Json state, const Json& fields) {
        Json probe = state;
        const LeagueAnswers world(platform::test::sourceFolder() + "res/config/");
        world.answer("leagueGetData", Json::object(), probe, kNow);
        state = probe;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            state[LeagueAnswers::BLOCK]["record"][it.key()] = it.value();
        return state;
    }
    // For requests that must succeed: wraps the fields in "params", as a request carries them, and
    // returns the data. Refusals are tested by calling answers.answer directly.
    Json ask(const std::string& act, Json& state, const Json& inner = Json::object(), int64_t now = kNow) {
        Reply reply = answers.answer(act, Json{{"params", inner}}, state, now);
        EXPECT_EQ(reply.code, "success") << act << " " << inner.dump() << " " << reply.dataText;
        return Json::parse(reply.dataText, nullptr, false);
    }
    // A fight's result with a complete check list; a win unless told otherwise.
    static Json fight(int64_t opponent, int win = 1) {
        return {{"win", win}, {"OpponetID", opponent}, {"start", 3},
                {"checkList", {{"1", {1, 2, 3, 4, 5, 6, 7}}}}, {"checkFP", 100}};
    }
    static int64_t opponentID(const Json& info, size_t place) {
        return info["opponentM"][place]["roleInfo"]["roleID"].get<int64_t>();
    }

    LeagueAnswers answers;
};

TEST_F(LeagueAnswersTest, TheLeagueDataInEachPhaseWithTheLeaders) {
    Json fresh = role();
    const Json data = ask("leagueGetData", fresh);
    // A role that has never asked gets a running race with its full time, no camp, and all its
    // challenges and refreshes.
    EXPECT_EQ(data["state"], 1);
    EXPECT_EQ(data["time"], LeagueAnswers::kPhaseSeconds);
    const Json& info = data["ScoreMatchInfo"];
    EXPECT_EQ(info["CampID"], 0);
    EXPECT_EQ(info["ChallengeNum"], LeagueAnswers::kChallenges);
    EXPECT_EQ(info["RefreshNum"], LeagueAnswers::kRefreshes);
    ASSERT_EQ(info["opponentM"].size(), 3u);
    for (const Json& opponent : info["opponentM"]) {
        // State 0 marks an opponent not yet beaten; a win turns it to 1.
        EXPECT_EQ(opponent["state"], 0);
        EXPECT_GT(opponent["roleInfo"]["power"].get<int64_t>(), 0);
        EXPECT_TRUE(devserver::ArenaAnswers::ladderDetail(opponent["roleInfo"]["roleID"].get<int64_t>()))
            << "the role detail answers for every opponent";
    }
    // The same role asks 100 seconds later and sees 100 seconds less, so the end is stored on the
    // first request and not set anew on each.
    EXPECT_EQ(ask("leagueGetData", fresh, Json::object(), kNow + 100)["time"], LeagueAnswers::kPhaseSeconds - 100);

    const Json leaders = {{"1", {{"name", "Ann"}, {"server", 1}}}, {"2", {{"name", "Bo"}, {"server", 2}}}};
    // Phases 0 and 2 are the ones around the race. The time left is counted from the stored end,
    // (kNow + 60) - kNow = 60, and the leaders are passed on as stored.
    for (int64_t phase : {0, 2}) {
        Json state = withLeague(role(), {{"state", phase}, {"end", kNow + 60}, {"firstRank", leaders}});
        const Json over = ask("leagueGetData", state);
        EXPECT_EQ(over["state"], phase);
        EXPECT_EQ(over["time"], 60);
        EXPECT_EQ(over["firstRank"], leaders);
        EXPECT_FALSE(over["firstRank"].contains("3")) << "an empty third place stays absent";
    }
}

TEST_F(LeagueAnswersTest, ACampIsChosenOnceAndOnlyWhileTheRaceRuns) {
    Json state = role();
    EXPECT_EQ(ask("leagueChoiceCamp", state, {{"CampID", 2}})["ScoreMatchInfo"]["CampID"], 2);
    EXPECT_EQ(answers.answer("leagueChoiceCamp", {{"params", {{"CampID", 3}}}}, state, kNow).code,
              "league_camp_chosen");
    // Camps run from 1 to 3, so 0 and 4 are the values just outside, and a text is refused in the
    // same way.
    for (const Json& bad : {Json(0), Json(4), Json("x")}) {
        Json other = role();
        EXPECT_EQ(answers.answer("leagueChoiceCamp", {{"params", {{"CampID", bad}}}}, other, kNow).code,
                  "common_game_praram");
    }
    // The last entry is still in state 1 but ends at this very second, which already counts as
    // closed.
    for (const Json& phase : {Json{{"state", 0}}, Json{{"state", 2}}, Json{{"state", 1}, {"end", kNow}}}) {
        Json closed = withLeague(role(), phase);
        EXPECT_EQ(answers.answer("leagueChoiceCamp", {{"params", {{"CampID", 1}}}}, closed, kNow).code,
                  "league_not_open")
            << phase.dump();
    }
}

TEST_F(LeagueAnswersTest, RefreshesAreFreeWhileTheyLastThenCostTheControlValue) {
    // One free refresh and 25 diamonds: the first refresh is free, the second costs 20 and leaves
    // 5, and the third can no longer be paid.
    Json state = withRecord(role(25), {{"CampID", 1}, {"RefreshNum", 1}});
    const int64_t first = opponentID(ask("leagueGetData", state)["ScoreMatchInfo"], 0);
    Json reply = ask("leagueRefreshOpponent", state);
    EXPECT_EQ(reply["diamondExpend"], 0);
    EXPECT_EQ(reply["ScoreMatchInfo"]["RefreshNum"], 0);
    EXPECT_NE(opponentID(reply["ScoreMatchInfo"], 0), first) << "new opponents";
    reply = ask("leagueRefreshOpponent", state);
    EXPECT_EQ(reply["diamondExpend"], 20);
    EXPECT_EQ(state["roleDB"]["diamond"], 5);
    EXPECT_EQ(answers.answer("leagueRefreshOpponent", Json::object(), state, kNow).code, "role_diamond_not_enough");

    // A fresh role has free refreshes, so it is the missing camp that refuses this one.
    Json noCamp = role();
    EXPECT_EQ(answers.answer("leagueRefreshOpponent", Json::object(), noCamp, kNow).code, "league_no_camp");
}

TEST_F(LeagueAnswersTest, PurchasesArePricedFromThoseMadeWithinTheVipCount) {
    struct Case {
        int64_t bought, num, diamonds;
        std::string code;
        int64_t price;
    };
    // Prices 10, 20, 30 for purchases 1 to 3; VIP 1 allows two, VIP 3 four.
    for (const Case& c : {Case{0, 2, 1000, "success", 30}, Case{1, 1, 1000, "success", 20},
                          Case{0, 3, 1000, "league_buy_num_not_enough", 0}, Case{0, 1, 5, "role_diamond_not_enough", 0},
                          Case{0, 0, 1000, "common_game_praram", 0}}) {
        // The price depends on the purchases made before. From 0, two cost 10 + 20 = 30; from 1, a
        // single one costs 20. Three from 0 go past the two that VIP 1 allows, and 5 diamonds do
        // not pay the first price of 10.
        Json state = withRecord(role(c.diamonds), {{"BuyChallengeNum", c.bought}, {"ChallengeNum", 1}});
        const Json before = state;
        Reply reply = answers.answer("leagueBuychallengeNum", {{"params", {{"num", c.num}}}}, state, kNow);
        EXPECT_EQ(reply.code, c.code) << c.bought << "+" << c.num;
        if (c.code != "success") continue;
        const Json data = Json::parse(reply.dataText);
        EXPECT_EQ(data["diamondExpend"], c.price);
        EXPECT_EQ(data["ScoreMatchInfo"]["BuyChallengeNum"], c.bought + c.num);
        EXPECT_EQ(data["ScoreMatchInfo"]["ChallengeNum"], 1 + c.num);
        EXPECT_EQ(state["roleDB"]["diamond"], c.diamonds - c.price);
    }
    // VIP 3 allows four, so purchases 3 and 4 are possible. The price list ends at 30, which is
    // used again for the fourth: 30 + 30 = 60.
    Json rich = withRecord(role(), {{"BuyChallengeNum", 2}});
    rich["vipDB"]["vipLevel"] = 3;
    EXPECT_EQ(ask("leagueBuychallengeNum", rich, {{"num", 2}})["diamondExpend"], 60) << "30, then the last price";
}

TEST_F(LeagueAnswersTest, RankBoardsListTheCampWithThePlayerInHisOwn) {
    Json state = withRecord(role(), {{"CampID", 2}, {"Score", 50}, {"MyRank", 4}});
    const Json own = ask("leagueGetRank", state, {{"campID", 2}})["rankinfo"];
    // Each camp's board has three others. In his own camp the player is added at the rank in his
    // record, which is 4 and so index 3; the board of camp 1 stays at three.
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(own[3]["roleID"], 7);
    EXPECT_EQ(own[3]["Score"], 50);
    EXPECT_EQ(own[3]["MyRank"], 4);
    EXPECT_EQ(ask("leagueGetRank", state, {{"campID", 1}})["rankinfo"].size(), 3u);
    EXPECT_EQ(answers.answer("leagueGetRank", {{"params", {{"campID", 4}}}}, state, kNow).code, "common_game_praram");
}

TEST_F(LeagueAnswersTest, ReachRewardsAreTakenOnceWhenReached) {
    // Three wins are enough for reward 2 but not for reward 3. The record has no camp, so taking a
    // reward does not depend on one.
    Json state = withRecord(role(), {{"WinNum", 3}});
    const Json reply = ask("leagueTakeAward", state, {{"awardID", 2}});
    EXPECT_EQ(reply["awardID"], 2);
    ASSERT_EQ(reply["dropData"].size(), 1u);
    EXPECT_EQ(reply["dropData"][0]["objectID"], 44501);
    // The rewards taken are kept by ID in the record, and this list is what refuses the second
    // request.
    EXPECT_EQ(state["league"]["record"]["RankAward"], Json::array({2}));
    EXPECT_EQ(answers.answer("leagueTakeAward", {{"params", {{"awardID", 2}}}}, state, kNow).code,
              "league_award_taken");
    EXPECT_EQ(answers.answer("leagueTakeAward", {{"params", {{"awardID", 3}}}}, state, kNow).code,
              "league_award_not_reach");
    EXPECT_EQ(answers.answer("leagueTakeAward", {{"params", {{"awardID", 99}}}}, state, kNow).code,
              "common_game_praram");
}

TEST_F(LeagueAnswersTest, FightsBeatOpponentsAndTheThirdDrawsNewOnes) {
    Json state = withRecord(role(), {{"CampID", 1}, {"ChallengeNum", 5}});
    const Json info = ask("leagueGetData", state)["ScoreMatchInfo"];
    // The IDs are noted before the first fight, because the third win replaces the opponents.
    const int64_t a = opponentID(info, 0), b = opponentID(info, 1), c = opponentID(info, 2);

    Json lost = ask("leagueChallenge", state, fight(a, 0));
    EXPECT_EQ(lost["battleResult"], 0);
    EXPECT_EQ(lost["ScoreMatchInfo"]["ChallengeNum"], 4) << "a loss spends a challenge too";
    EXPECT_EQ(lost["ScoreMatchInfo"]["opponentM"][0]["state"], 0);

    // An opponent who won can be fought again, and this win takes the challenges from 4 to 3.
    Json won = ask("leagueChallenge", state, fight(a));
    EXPECT_EQ(won["ScoreMatchInfo"]["opponentM"][0]["state"], 1);
    EXPECT_EQ(won["ScoreMatchInfo"]["isNewOpponet"], 0);
    EXPECT_EQ(won["ScoreMatchInfo"]["WinNum"], 1);
    EXPECT_EQ(won["Score"], LeagueAnswers::kWinScore);
    EXPECT_EQ(state["roleDB"]["medal"], LeagueAnswers::kWinMedal);
    EXPECT_EQ(answers.answer("leagueChallenge", {{"params", fight(a)}}, state, kNow).code, "ScoreMatch_noOpponet")
        << "a beaten opponent";
    // 5 is not the ID of any opponent drawn, and it is refused with the same code as one already
    // beaten.
    EXPECT_EQ(answers.answer("leagueChallenge", {{"params", fight(5)}}, state, kNow).code, "ScoreMatch_noOpponet");
    // Opponent b is still unbeaten, so the missing check list is the only reason to refuse.
    Json noCheck = fight(b);
    noCheck.erase("checkList");
    EXPECT_EQ(answers.answer("leagueChallenge", {{"params", noCheck}}, state, kNow).code, "common_game_praram");

    ask("leagueChallenge", state, fight(b));
    const Json third = ask("leagueChallenge", state, fight(c));
    // With the third win all opponents are beaten and new ones are drawn in the same reply, each
    // in state 0 again.
    EXPECT_EQ(third["ScoreMatchInfo"]["isNewOpponet"], 1);
    for (const Json& opponent : third["ScoreMatchInfo"]["opponentM"]) EXPECT_EQ(opponent["state"], 0);
    // Of 5 challenges the loss and the three wins used 4. The refused fights in between used none.
    EXPECT_EQ(third["ScoreMatchInfo"]["ChallengeNum"], 1);

    // With no challenges left, the fight is refused for that before the opponent matters.
    Json empty = withRecord(role(), {{"CampID", 1}, {"ChallengeNum", 0}});
    EXPECT_EQ(answers.answer("leagueChallenge", {{"params", fight(a)}}, empty, kNow).code, "league_no_challenge");
    Json low = role(1000, 10);
    EXPECT_EQ(answers.answer("leagueGetData", Json::object(), low, kNow).code, "common_system_not_open");
}

}  // namespace
