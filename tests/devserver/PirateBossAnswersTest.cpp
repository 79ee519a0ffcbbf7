// The local world's pirate boss over a small role and the sample tables: the event data
// open and closed, with and without a boss, with the countdowns the block holds; the
// event log; the three leaderboards with the own place only for the own camp; a camp
// chosen once; rewards taken once when reached, their objects credited; purchases priced
// from those made today within the VIP level's count; and every refusal with its code,
// changing nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/PirateBossAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::PirateBossAnswers;
using devserver::Reply;
using platform::Json;

// GoogleTest builds a new fixture for each test, so no test sees another's answers object. The
// role lives in a Json local to the test and is passed by reference, which is why a later ask in
// the same test sees what an earlier one stored.
class PirateBossAnswersTest : public ::testing::Test {
protected:
    PirateBossAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}

    // Sample VIP level 2 allows four purchases a day.
    static Json role(int64_t level = 50, int64_t diamond = 1000) {
        return {{"roleDB", {{"roleID", 7}, {"level", level}, {"diamond", diamond}}}, {"vipDB", {{"vipLevel", 2}}}};
    }
    // Takes the state by value, so the caller's role stays as it was. Fields replace whole entries
    // of the block one key at a time; with an empty object the loop never runs and the block is
    // not created at all, which is how the refusal cases ask with a role that has never met the
    // boss.
    static Json withBoss(Json state, const Json& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it) state[PirateBossAnswers::BLOCK][it.key()] = it.value();
        return state;
    }
    // Puts the inner parameters under "params", where the answers look for them. A wrong code only
    // records a failure and goes on, so the parse runs with exceptions off and yields a discarded
    // value instead of throwing on a text that is not JSON.
    Json ask(const std::string& act, Json& state, const Json& inner = Json::object()) {
        Reply reply = answers.answer(act, Json{{"params", inner}}, state);
        EXPECT_EQ(reply.code, "success") << act << " " << inner.dump();
        return Json::parse(reply.dataText, nullptr, false);
    }
    // Returns a copy, so changing the result does not change the state. The parameter cannot be
    // const: operator[] on a mutable Json inserts a null for a missing key, so calling this before
    // a record exists would add one.
    static Json record(Json& state) { return state[PirateBossAnswers::BLOCK]["record"]; }

    PirateBossAnswers answers;
};

TEST_F(PirateBossAnswersTest, TheEventDataOpenAndClosedWithTheBlocksCountdowns) {
    Json fresh = role();
    // The role has no block here, so these are the defaults: a level 1 boss with nine monster
    // places, the full number of challenges and camp 0 for none chosen.
    const Json closed = ask("getPirateBossData", fresh);
    EXPECT_EQ(closed["isOpen"], false);
    EXPECT_EQ(closed["bossInfo"]["level"], 1);
    EXPECT_EQ(closed["bossInfo"]["monster"].size(), 9u);
    EXPECT_EQ(closed["pirateBossRoleInfo"]["challenge_num"], PirateBossAnswers::kChallenges);
    EXPECT_EQ(closed["pirateBossRoleInfo"]["camp"], 0);
    EXPECT_TRUE(closed["campHonorList"].is_object()) << "closed: keyed by camp";
    EXPECT_EQ(closed["campHonorList"]["1"]["name"], "Brisk");

    // Six pairs of countdowns, zero included, show that each value is passed on by itself and that
    // a 0 is still sent as a number.
    for (int64_t revive : {0, 5, 20})
        for (int64_t reset : {0, 30}) {
            Json state = withBoss(role(), {{"open", true}, {"bossReviveCD", revive}, {"challenge_reset_time", reset}});
            const Json open = ask("getPirateBossData", state);
            EXPECT_EQ(open["isOpen"], true);
            EXPECT_TRUE(open["campHonorList"].is_array()) << "open: a list";
            EXPECT_EQ(open["bossReviveCD"], revive);
            EXPECT_EQ(open["challenge_reset_time"], reset);
        }

    // A stored boss with a level but no bossID drops bossInfo from the reply, unlike the fresh
    // role above, which has no stored boss and gets the level 1 one.
    Json noBoss = withBoss(role(), {{"boss", {{"level", 4}}}});
    EXPECT_FALSE(ask("getPirateBossData", noBoss).contains("bossInfo")) << "a boss without id is not sent";
}

TEST_F(PirateBossAnswersTest, TheEventLogGivesTheBlocksEventsAndTimeLeft) {
    for (int64_t left : {1, 60}) {
        // The events are compared as a whole, so the keys of both levels and the markup in the
        // text must come back unchanged.
        const Json events = {{"2", {{"100", "[fontColor=ff0000]Ann[/fontColor]"}}}};
        Json state = withBoss(role(), {{"events", events}, {"lastEndTime", left}});
        const Json log = ask("bossRecordEvent", state);
        EXPECT_EQ(log["list"], events);
        EXPECT_EQ(log["lastEndTime"], left);
    }
    Json fresh = role();
    // Without a block the list is an empty object, not null or an empty array.
    EXPECT_EQ(ask("bossRecordEvent", fresh)["list"], Json::object());
}

TEST_F(PirateBossAnswersTest, LeaderboardsGiveTheOwnPlaceOnlyForTheOwnCamp) {
    // The honour and damage boards share one stored rank, while the score comes from the field of
    // the board's own type: 700 for type 1 and 900 for type 2.
    Json state = withBoss(role(), {{"record", {{"camp", 2}}}, {"rank", 4}, {"honor", 700}, {"damage", 900},
                                   {"guildRank", 3}});
    const Json honour = ask("bossLeaderBoards", state, {{"type", 1}, {"campID", 2}});
    ASSERT_EQ(honour["list"].size(), 3u);
    EXPECT_TRUE(honour["list"][0].contains("honor"));
    EXPECT_EQ(honour["myRank"], 4);
    EXPECT_EQ(honour["myScore"], 700);
    const Json damage = ask("bossLeaderBoards", state, {{"type", 2}, {"campID", 2}});
    EXPECT_TRUE(damage["list"][0].contains("damage"));
    EXPECT_EQ(damage["myScore"], 900);
    // The role's camp is 2, so for camp 1 the stored rank 4 and honour 700 give way to place 21
    // and score 0.
    const Json other = ask("bossLeaderBoards", state, {{"type", 1}, {"campID", 1}});
    EXPECT_EQ(other["myRank"], 21);
    EXPECT_EQ(other["myScore"], 0);
    const Json guild = ask("bossLeaderBoards", state, {{"type", 3}, {"campID", 1}});
    EXPECT_EQ(guild["myRank"], 3) << "the guild board whatever the camp";
    EXPECT_EQ(guild["list"][0]["alliance_name"], "Anchors");
    EXPECT_EQ(guild["sentAllianceAward"], 0);
}

TEST_F(PirateBossAnswersTest, ACampIsChosenOnceWhileOpen) {
    // No record is stored yet, which counts as no camp chosen; the event must be open for the
    // choice to be accepted.
    Json state = withBoss(role(), {{"open", true}});
    EXPECT_EQ(ask("bossSelectCamp", state, {{"campID", 3}})["pirateBossRoleInfo"]["camp"], 3);
    // The reply alone would not prove the choice was kept, and the refusal of a second choice
    // depends on the stored record.
    EXPECT_EQ(record(state)["camp"], 3);
}

TEST_F(PirateBossAnswersTest, RewardsAreTakenOnceWhenReachedAndCredited) {
    // Type 1 rewards are measured against the honour, type 2 rewards against the boss level.
    // Honour 1500 reaches reward 1, which 999 does not, and boss level 5 reaches kill reward 2,
    // which level 4 does not.
    Json state = withBoss(role(), {{"honor", 1500}, {"boss", {{"bossID", 1}, {"level", 5}}}});
    const Json honour = ask("bossTakeAward", state, {{"type", 1}, {"awardID", 1}});
    EXPECT_EQ(honour["awardID"], 1);
    EXPECT_EQ(honour["dropData"][0]["objectID"], 47001);
    const Json kill = ask("bossTakeAward", state, {{"type", 2}, {"awardID", 2}});  // level 4 < 5
    EXPECT_EQ(kill["dropData"][0]["objectCount"], 200);
    EXPECT_EQ(state["roleDB"]["diamond"], 1200) << "the kill reward's diamonds";
    // Taken rewards are listed by type, with the type as a text key, so the same awardID can be
    // taken once under each type. The extra parentheses keep the commas inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(record(state)["achieve"], (Json{{"1", {1}}, {"2", {2}}}));
}

TEST_F(PirateBossAnswersTest, PurchasesArePricedFromThoseMadeToday) {
    // One purchase is already made, so three more bring the day to exactly 4, the most that VIP
    // level 2 allows.
    Json state = withBoss(role(), {{"record", {{"challenge_num", 0}, {"buy_challenge_num", 1}, {"camp", 1}}},
                                   {"challenge_reset_time", 30}});
    const Json bought = ask("boosBuyChallengeNum", state, {{"buyNum", 3}});
    // The prices start at the second purchase, not the first: 20 + 40 + 40 = 100, which leaves 900
    // of the 1000 diamonds.
    EXPECT_EQ(bought["diamond"], 20 + 40 + 40) << "buys 2 and 3, then the last listed price";
    EXPECT_EQ(bought["pirateBossRoleInfo"]["challenge_num"], 3);
    EXPECT_EQ(bought["pirateBossRoleInfo"]["buy_challenge_num"], 4);
    EXPECT_EQ(bought["challenge_reset_time"], 30);
    EXPECT_EQ(state["roleDB"]["diamond"], 900);
}

TEST_F(PirateBossAnswersTest, EveryRefusalHasItsCodeAndChangesNothing) {
    // Level and diamonds come last with defaults, so a case names them only when the refusal
    // depends on them.
    struct Case {
        const char* act;
        Json block;
        Json params;
        const char* code;
        int64_t level = 50;
        int64_t diamond = 1000;
    };
    const Json open = {{"open", true}};
    // Each limit is missed by little: 2 purchases made plus 3 asked is 5 against 4 allowed, and 29
    // diamonds do not pay for the first two. Honour 5000 in the taken case rules out a refusal for
    // not reaching the reward.
    const Case cases[] = {
        {"getPirateBossData", Json::object(), Json::object(), "common_system_not_open", 34},
        {"bossLeaderBoards", Json::object(), {{"type", 4}, {"campID", 1}}, "common_game_praram"},
        {"bossLeaderBoards", Json::object(), {{"type", 1}, {"campID", 0}}, "common_game_praram"},
        {"bossLeaderBoards", Json::object(), {{"type", "1"}}, "common_game_praram"},
        {"bossSelectCamp", open, {{"campID", 4}}, "common_game_praram"},
        {"bossSelectCamp", Json::object(), {{"campID", 1}}, "pirateboss_not_open"},
        {"bossSelectCamp", {{"open", true}, {"record", {{"camp", 2}}}}, {{"campID", 1}}, "pirateboss_camp_chosen"},
        {"bossTakeAward", Json::object(), {{"type", 3}, {"awardID", 1}}, "common_game_praram"},
        {"bossTakeAward", Json::object(), {{"type", 1}, {"awardID", 99}}, "common_game_praram"},
        {"bossTakeAward", {{"honor", 5000}, {"record", {{"achieve", {{"1", {2}}}}}}}, {{"type", 1}, {"awardID", 2}},
         "pirateboss_award_taken"},
        {"bossTakeAward", {{"honor", 999}}, {{"type", 1}, {"awardID", 1}}, "pirateboss_award_not_reach"},
        {"bossTakeAward", {{"boss", {{"bossID", 1}, {"level", 4}}}}, {{"type", 2}, {"awardID", 2}},
         "pirateboss_award_not_reach"},
        {"boosBuyChallengeNum", Json::object(), {{"buyNum", 0}}, "common_game_praram"},
        {"boosBuyChallengeNum", {{"record", {{"buy_challenge_num", 2}}}}, {{"buyNum", 3}},
         "pirateboss_buy_num_not_enough"},
        {"boosBuyChallengeNum", Json::object(), {{"buyNum", 2}}, "role_diamond_not_enough", 50, 29},
    };
    for (const Case& c : cases) {
        Json state = withBoss(role(c.level, c.diamond), c.block);
        // Calls the answers directly because ask expects success.
        Reply reply = answers.answer(c.act, Json{{"params", c.params}}, state);
        EXPECT_EQ(reply.code, c.code) << c.act << " " << c.params.dump();
        // A refused answer's changes are dropped by the caller; what matters is the code and
        // that no currency moved before it.
        EXPECT_EQ(state["roleDB"]["diamond"], c.diamond) << c.act;
    }
}

}  // namespace
