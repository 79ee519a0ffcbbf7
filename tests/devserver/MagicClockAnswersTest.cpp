// The local world's magic clock over a role with 1000 diamonds: no draw before the board
// is dealt, the free card first, a one-key draw opens every card still face down at the
// tiers of the paid draws made, the score opens the rank award, the shop takes its items
// up to a good's limit; every refusal leaves the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/MagicClockAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::MagicClockAnswers;
using devserver::Reply;
using platform::Json;

// Each test starts with no clock data and 1000 diamonds; the acts of a test then build on one
// another through state.
class MagicClockAnswersTest : public ::testing::Test {
protected:
    MagicClockAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    Reply ask(const std::string& act, const Json& params = Json::object()) {
        // The act gets a copy of the state, and a refusal must leave the original as it was.
        return devserver::answerOnCopy(state, [&](Json& copy) {
            return answers.answer(act, {{"params", params}}, copy);
        });
    }
    // For acts that have to succeed: a refusal is recorded as a failure and gives an empty object,
    // so its text is not parsed.
    Json done(const std::string& act, const Json& params = Json::object()) {
        const Reply reply = ask(act, params);
        EXPECT_EQ(reply.code, "success") << act << " " << reply.dataText;
        return reply.code == "success" ? Json::parse(reply.dataText) : Json::object();
    }
    void refused(const char* act, const Json& params, const char* code) {
        const Json before = state;
        EXPECT_EQ(ask(act, params).code, code) << act << " " << params.dump();
        EXPECT_EQ(state, before) << act << " " << params.dump();
    }
    // Call this only once an act has stored the block: operator[] on the non-const state would
    // insert missing keys as null.
    const Json& role() { return state[MagicClockAnswers::BLOCK]["roleInfo"]; }

    MagicClockAnswers answers;
    Json state = {{"roleDB", {{"roleID", 7}, {"diamond", 1000}}}};
};

TEST_F(MagicClockAnswersTest, CardsOpenFreeFirstThenAtTheirTiersAndTheScoreOpensTheAward) {
    const Json query = done("queryMagicClock");
    EXPECT_EQ(query["endTime"], MagicClockAnswers::kDrawingSeconds);
    // Without a score the role has no place, shown as 0.
    EXPECT_EQ(query["myRank"], 0);
    refused("draw", {{"type", 1}, {"slot", 1}}, "magic_clock_not_dealt");
    refused("magicClockTakeAward", Json::object(), "prize_not_reached");
    // Each card is an object of one key, its id, with 0 for face down and 1 for open.
    EXPECT_EQ(done("startDraw", {{"type", 1}})["roleInfo"]["truntable"]["data"][0], (Json{{"102", 0}}));

    const Json one = done("draw", {{"type", 1}, {"slot", 1}});
    EXPECT_FALSE(one.contains("diamond")) << "the free draw";
    // The drops are a list for each opened card, hence the two indexes.
    EXPECT_EQ(one["dropDataList"][0][0]["objectID"], 45071);
    EXPECT_EQ(one["roleInfo"]["truntable"]["data"][0], (Json{{"102", 1}}));
    refused("draw", {{"type", 1}, {"slot", 1}}, "magic_clock_card_open");
    // A one-key draw takes slot 0; naming a card with it is refused.
    refused("draw", {{"type", 2}, {"slot", 3}}, "common_game_praram");

    const Json all = done("draw", {{"type", 2}, {"slot", 0}});
    // Eight cards are dealt and one is open, so seven remain.
    EXPECT_EQ(all["dropDataList"].size(), 7u);
    // This is the amount spent, not the balance: 260, with the first paid card at 20 and the other
    // six at 40. The free card did not move the tier.
    EXPECT_EQ(all["diamond"], 20 + 40 * 6);
    EXPECT_EQ(all["roleInfo"]["score"], 230);
    // rank_award goes from 1, ready to take, to 2, taken, which is what refuses the second take
    // below.
    EXPECT_EQ(all["roleInfo"]["rank_award"], 1);
    EXPECT_EQ(all["myRank"], 2);
    // 1000 less 260; the award then adds 100.
    EXPECT_EQ(state["roleDB"]["diamond"], 740);
    // With every card open, a one-key draw has nothing left and is refused rather than answered
    // with an empty list.
    refused("draw", {{"type", 2}, {"slot", 0}}, "magic_clock_card_open");

    EXPECT_EQ(done("magicClockTakeAward")["roleInfo"]["rank_award"], 2);
    EXPECT_EQ(state["roleDB"]["diamond"], 840);
    refused("magicClockTakeAward", Json::object(), "prize_taken");
    EXPECT_EQ(done("refreshTurnTableData")["diamond"], MagicClockAnswers::kRefreshCost);
    // The first card was 102 and open; it is now 103 and face down, so a refresh deals new cards
    // as well as closing them.
    EXPECT_EQ(role()["truntable"]["data"][0], (Json{{"103", 0}})) << "dealt again";
}

TEST_F(MagicClockAnswersTest, TheShopTakesItsItemsUpToAGoodsLimit) {
    // The shop is paid in item 45071, the one the first card dropped in the test above.
    state["itemDB"] = {{"45071", 20}};
    const Json bought = done("magicClockShop", {{"slot", 1}, {"num", 2}});
    // Two pieces at 2 each make 4, leaving 16 of 20.
    EXPECT_EQ(bought["expend"], (Json{{"45071", 4}}));
    // shop_limit counts the pieces bought, keyed by the slot as text.
    EXPECT_EQ(bought["roleInfo"]["shop_limit"]["1"], 2);
    EXPECT_EQ(state["itemDB"]["45071"], 16);
    EXPECT_EQ(state["itemDB"]["40531"], 2);
    // Four more would cost 8 of the 16 items left, so the refusal comes from the limit: 2 bought
    // plus 4 exceeds it.
    refused("magicClockShop", {{"slot", 1}, {"num", 4}}, "shop_limit_not_enough");
    refused("magicClockShop", {{"slot", 2}, {"num", 9}}, "item_not_enough");
    refused("magicClockShop", {{"slot", 3}, {"num", 1}}, "common_game_praram");
    // No board was dealt in this test, and a refresh needs one.
    refused("refreshTurnTableData", Json::object(), "magic_clock_not_dealt");
    refused("magicClockRankinfo", {{"type", 3}}, "common_game_praram");
    EXPECT_EQ(done("magicClockRankinfo", {{"type", 1}})["lastRankScore"], 180);
}

}  // namespace
