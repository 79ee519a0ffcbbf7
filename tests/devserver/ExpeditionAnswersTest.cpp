// The local world's expedition over the sample tables (four groups of three barriers, one
// free reset, paid resets by VIP level): the climb's fights, stars and buff offers, each
// refusal with its code and the run as it was, the reset's free-first rule, the sweep of
// a group won at the top difficulty before (one currency entry per barrier), the treasure
// and the rank.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "devserver/ExpeditionAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::ExpeditionAnswers;
using platform::Json;

// Drives ExpeditionAnswers over a JSON role and checks both the reply and the role it changes in
// place. A test builds a role, sends expeditionGetData first so that the run exists under
// expeditionDB, then plays barriers through win or sends acts through ask. Later steps build on
// the run the earlier ones left, and some fields are written by hand to reach a state without
// playing up to it. Reply data comes as text and is parsed into a separate copy, so it keeps its
// values when the role changes later.
class ExpeditionAnswersTest : public ::testing::Test {
protected:
    ExpeditionAnswersTest() : climb(platform::test::sourceFolder() + "res/config/") {}
    static Json role(int64_t level = 60, int64_t diamond = 1000) {
        return {{"roleDB", {{"roleID", 7001}, {"name", "Ivo"}, {"level", level}, {"diamond", diamond}, {"gold", 0},
                            {"titan", 0}}},
                {"vipDB", {{"vipLevel", 0}}}};
    }
    devserver::Reply ask(const char* act, Json& state, const Json& params = Json::object()) {
        return climb.answer(act, params, state);
    }
    // With exceptions turned off, text that is no JSON gives a discarded value, so the caller's
    // checks fail instead of the parse throwing.
    static Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }
    // Wins the next barrier at `star`; fails the test on a refusal.
    void win(Json& state, int64_t star) {
        // The count of barriers passed gives the next ID: group n / 3 + 1, place n % 3 + 1. With 4
        // passed that is 2 * 100 + 1 + 1 = 202.
        const int64_t n = int64_t(state["expeditionDB"]["barrier"].size());
        auto reply = ask("expeditionChallenge", state, {{"win", 1}, {"barrierID", (n / 3 + 1) * 100 + n % 3 + 1}, {"star", star}});
        // ASSERT_EQ leaves only this helper, so after a refusal the calling test still runs on,
        // with the failure recorded.
        ASSERT_EQ(reply.code, "success") << n;
    }

    ExpeditionAnswers climb;
};

TEST_F(ExpeditionAnswersTest, WinsPassBarriersAndAFinishedGroupOffersBuffs) {
    Json state = role();
    ASSERT_EQ(ask("expeditionGetData", state).code, "success");
    win(state, 2);
    win(state, 3);
    // Sent directly and not through win, because the reply that closes the group is examined
    // below.
    auto third = ask("expeditionChallenge", state, {{"win", 1}, {"barrierID", 103}, {"star", 1}});
    ASSERT_EQ(third.code, "success");
    const Json data = dataOf(third);
    EXPECT_EQ(data["gold"], 500 * 3) << "barrier 3's gold at difficulty 1";
    EXPECT_EQ(data["expeditionReward"], 1);
    const Json& db = data["expeditionDB"];
    // The stars of the three wins add up: 2 + 3 + 1.
    EXPECT_EQ(db["starCurr"], 6);
    EXPECT_EQ(db["choose"].size(), 3u);
    // Best stars are kept by barrier ID as a text key, apart from the running total.
    EXPECT_EQ(db["starFull"]["102"], 3);
    // Gold grows with both the barrier's place and the star: 500 * 1 * 2, then 500 * 2 * 3, then
    // 500 * 3 * 1.
    EXPECT_EQ(state["roleDB"]["gold"], 1000 + 3000 + 1500);

    // Offer 2 costs 6 stars: bought; nothing else is offered then.
    const int64_t second = db["choose"][1];
    ASSERT_EQ(ask("expeditionChooseBuff", state, {{"buffID", second}}).code, "success");
    // Spent stars are counted in a field of their own. All six earned so far go on this one offer.
    EXPECT_EQ(state["expeditionDB"]["starUse"], 6);
    EXPECT_EQ(state["expeditionDB"]["buff"], Json::array({second}));
    EXPECT_TRUE(state["expeditionDB"]["choose"].empty());

    // A loss ends the run on the barrier lost, with a treasure to buy.
    auto lost = ask("expeditionChallenge", state, {{"win", 0}, {"barrierID", 201}, {"star", 3}});
    ASSERT_EQ(lost.code, "success");
    // A run ends in one of two ways: 1 here after a loss, 2 once the last group is passed. The
    // lost barrier is not added to the three passed.
    EXPECT_EQ(state["expeditionDB"]["completed"], 1);
    EXPECT_EQ(state["expeditionDB"]["barrier"].size(), 3u);
    EXPECT_GT(state["expeditionDB"]["treasureID"], 0);
}

TEST_F(ExpeditionAnswersTest, EachRefusalHasItsCode) {
    struct Case {
        const char* act;
        Json params;
        // Changes the fresh run so that it meets the refusal. A nullptr in the table makes an
        // empty function, which the loop tests before calling.
        std::function<void(Json&)> prepare;
        const char* code;
    };
    const Case cases[] = {
        {"expeditionGetData", Json::object(), [](Json& s) { s["roleDB"]["level"] = 10; }, "common_system_not_open"},
        {"expeditionChallenge", {{"win", 1}, {"barrierID", 101}, {"star", 4}}, nullptr, "common_game_praram"},
        {"expeditionChallenge", {{"win", 1}, {"barrierID", 102}, {"star", 1}}, nullptr, "expedition_wrong_barrier"},
        {"expeditionChallenge", {{"win", 1}, {"barrierID", 101}, {"star", 1}},
         [](Json& s) { s["expeditionDB"]["completed"] = 1; }, "expedition_run_over"},
        {"expeditionChooseBuff", {{"buffID", 1}}, nullptr, "expedition_buff_not_offered"},
        {"expeditionChooseBuff", {{"buffID", 3}},
         [](Json& s) {
             // Offer 3 is put on the list so that the refusal is about its price, which five stars
             // do not reach, and not about an offer that was never made.
             s["expeditionDB"]["choose"] = {1, 2, 3};
             s["expeditionDB"]["starCurr"] = 5;
         },
         "expedition_star_not_enough"},
        {"expeditionReset", Json::object(), nullptr, "expedition_run_not_over"},
        {"expeditionReset", Json::object(),
         [](Json& s) {
             // The run must be over and the free reset used before the limit is reached. At VIP
             // level 0 no paid reset remains.
             s["expeditionDB"]["completed"] = 1;
             s["expeditionDB"]["freeResetNum"] = 1;
         },
         "expedition_reset_limit"},
        {"expeditionMopup", {{"mapNum", 1}}, [](Json& s) { s["roleDB"]["level"] = 51; }, "expedition_mopup_level"},
        {"expeditionMopup", {{"mapNum", 2}}, nullptr, "expedition_mopup_group"},
        {"expeditionMopup", {{"mapNum", 1}}, nullptr, "expedition_mopup_not_perfect"},
        {"expeditionBuyTreasure", {{"treasureID", 1}}, nullptr, "expedition_no_treasure"},
        {"expeditionBuyTreasure", {{"treasureID", 3}},
         [](Json& s) {
             // A cleared run with treasure 3 waiting, and 299 diamonds, which fall short of its
             // price.
             s["expeditionDB"]["completed"] = 2;
             s["expeditionDB"]["treasureID"] = 3;
             s["roleDB"]["diamond"] = 299;
         },
         "role_diamond_not_enough"},
    };
    for (const auto& c : cases) {
        Json state = role();
        // The run is created at level 60 before prepare lowers the level, so the level refusals
        // are met by a role that already has a run.
        ASSERT_EQ(ask("expeditionGetData", state).code, "success");
        if (c.prepare) c.prepare(state);
        // Taken after prepare, so the comparison covers what the refused act did and not the
        // set-up.
        const Json before = state;
        EXPECT_EQ(ask(c.act, state, c.params).code, c.code) << c.act << " " << c.params.dump();
        EXPECT_EQ(state, before) << c.act << " changed the run it refused";
    }
}

TEST_F(ExpeditionAnswersTest, TheFreeResetComesFirstThenPaidOnesUpToTheLimit) {
    Json state = role(60, 1000);
    ASSERT_EQ(ask("expeditionGetData", state).code, "success");
    win(state, 3);
    // A reset is refused while the run is still going, so the end is written by hand.
    state["expeditionDB"]["completed"] = 1;
    // The VIP level allows no paid reset, but the free one is there.
    auto free = ask("expeditionReset", state);
    ASSERT_EQ(free.code, "success");
    EXPECT_EQ(dataOf(free)["diamondExpend"], 0);
    EXPECT_EQ(state["expeditionDB"]["freeResetNum"], 1);
    EXPECT_TRUE(state["expeditionDB"]["barrier"].empty());
    EXPECT_EQ(state["expeditionDB"]["starFull"]["101"], 3) << "the best stars outlive the run";
    state["expeditionDB"]["completed"] = 1;
    // The role still holds its 1000 diamonds, so it is the count of resets that refuses here and
    // not the price.
    EXPECT_EQ(ask("expeditionReset", state).code, "expedition_reset_limit");
}

TEST_F(ExpeditionAnswersTest, ASweepPassesTheRestOfAPerfectGroupOneEntryPerBarrier) {
    Json state = role(60);
    ASSERT_EQ(ask("expeditionGetData", state).code, "success");
    // Ten wins pass groups 1 to 3 and barrier 401. The buff offers after each group are left
    // unchosen, and the next challenge is accepted all the same.
    for (int i = 0; i < 10; ++i) win(state, 3);
    // Barriers 402 and 403 were never fought, so their best stars are planted. Barrier 401 has its
    // three from the last win, which makes the whole group perfect.
    state["expeditionDB"]["starFull"]["402"] = 3;
    state["expeditionDB"]["starFull"]["403"] = 3;
    const Json gold = state["roleDB"]["gold"];
    auto sweep = ask("expeditionMopup", state, {{"mapNum", 4}});
    ASSERT_EQ(sweep.code, "success");
    const Json data = dataOf(sweep);
    // Only 402 and 403 are swept; 401 was already passed in this run and is not paid again.
    ASSERT_EQ(data["currencyArr"].size(), 2u);
    // The place counts through the whole climb: 402 is the 11th barrier, and 500 * 3 stars * 11
    // gives 16500.
    EXPECT_EQ(data["currencyArr"][0]["gold"], 1500 * 11);
    EXPECT_EQ(data["currencyArr"][1]["titan"], 15 * 12);
    EXPECT_EQ(state["roleDB"]["gold"], gold.get<int64_t>() + 1500 * 11 + 1500 * 12);
    EXPECT_EQ(state["expeditionDB"]["completed"], 2) << "group 4 is the last";
    EXPECT_EQ(state["expeditionDB"]["barrier"].size(), 12u);

    // The cleared climb's treasure, once.
    const int64_t treasure = state["expeditionDB"]["treasureID"];
    ASSERT_EQ(ask("expeditionBuyTreasure", state, {{"treasureID", treasure}}).code, "success");
    EXPECT_EQ(state["expeditionDB"]["treasureTake"], 1);
    // The second purchase names the same treasure, and treasureTake alone turns it away.
    EXPECT_EQ(ask("expeditionBuyTreasure", state, {{"treasureID", treasure}}).code, "expedition_treasure_taken");

    auto rank = dataOf(ask("expeditionGetRank", state));
    ASSERT_EQ(rank["rank"].size(), 1u);
    EXPECT_EQ(rank["rank"][0]["memberID"], 7001);
    // Swept barriers count like fought ones: 12 barriers at 3 stars each.
    EXPECT_EQ(rank["rank"][0]["star"], 36);
}

}  // namespace
