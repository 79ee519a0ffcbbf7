// The local world's ranking boards and contests over a role of level 30 with 100000
// fight power among the world's four players: each board orders them by its value and
// places the role, praises are counted and paid once a player a day, the slogan joins
// the role's record as typed, and a contest's award pays the reward tier of the role's place once;
// every refusal leaves the role as it was, and a role below the boards' level (8) is
// refused every act.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/RankAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::RankAnswers;
using devserver::Reply;
using platform::Json;

// The role is a member here, so it carries over from one ask to the next within a test; the order
// of the steps in each test matters.
class RankAnswersTest : public ::testing::Test {
protected:
    RankAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    // The act works on a copy of the role handed to the lambda, so what it changed before refusing
    // does not have to be undone by the act itself.
    Reply ask(const std::string& act, const Json& params = Json::object()) {
        return devserver::answerOnCopy(state, [&](Json& copy) {
            return answers.answer(act, {{"params", params}}, copy);
        });
    }
    // Parses with exceptions on: a reply whose text is not JSON ends the test by throwing.
    Json board(int64_t type) { return Json::parse(ask("rankGetRank", {{"rankType", type}}).dataText); }
    // Compares the whole role and not only its currencies, so a stray entry added to the record by
    // a refused act also fails.
    void refused(const char* act, const Json& params, const char* code) {
        const Json before = state;
        EXPECT_EQ(ask(act, params).code, code) << act << " " << params.dump();
        EXPECT_EQ(state, before) << act << " " << params.dump();
    }

    RankAnswers answers;
    // There is no diamond entry, so an act that pays diamonds has to cope with the missing key.
    Json state = {{"roleDB", {{"roleID", 7}, {"roleName", "Ann"}, {"level", 30}, {"power", 100000}, {"gold", 0}}}};
};

TEST_F(RankAnswersTest, EachBoardOrdersThePlayersByItsValueAndPlacesTheRole) {
    struct Case {
        int64_t type;
        Json ids;
        int64_t place;
    };
    // Places count from 1: on board 1 the role's id 7 is at index 2, so its place is 3. On boards
    // 2 and 3 it falls behind 900003 to place 4.
    for (const Case& c :
         {Case{1, {900001, 900002, 7, 900003, 900004}, 3}, Case{2, {900001, 900002, 900003, 7, 900004}, 4},
          Case{3, {900002, 900001, 900003, 7, 900004}, 4}}) {
        const Json data = board(c.type);
        EXPECT_EQ(data["rankArray"], c.ids) << c.type;
        EXPECT_EQ(data["myRank"], c.place) << c.type;
        EXPECT_EQ(data["hots"]["7"]["name"], "Ann");
        EXPECT_EQ(data["praiseCnt"], RankAnswers::kPraisesADay);
    }
    // Asked while the level is still 30, so the code can only be about the board type; level 7
    // afterwards is one below the limit.
    refused("rankGetRank", {{"rankType", 4}}, "common_game_praram");
    state["roleDB"]["level"] = 7;
    refused("rankGetRank", {{"rankType", 1}}, "common_system_not_open");
    refused("getPowerRank", Json::object(), "common_system_not_open");
}

TEST_F(RankAnswersTest, APraiseIsPaidOnceAPlayerADay) {
    const Reply praised = ask("rankPraise", {{"rid", 900001}, {"rankType", 1}});
    ASSERT_EQ(praised.code, "success") << praised.dataText;
    EXPECT_EQ(Json::parse(praised.dataText)["praiseArray"], Json::array({900001}));
    EXPECT_EQ(state["roleDB"]["gold"], RankAnswers::kPraiseGold);
    // The board differs but the player is the same: a praise is remembered by player, not by
    // board.
    refused("rankPraise", {{"rid", 900001}, {"rankType", 2}}, "rank_praise_done");
    refused("rankPraise", {{"rid", 123}, {"rankType", 1}}, "common_game_praram");
    ASSERT_EQ(ask("rankPraise", {{"rid", 7}, {"rankType", 3}}).code, "success");
    EXPECT_EQ(board(3)["praise"], 1) << "the role praised itself";
    for (int64_t rid : {900002, 900003, 900004})
        ASSERT_EQ(ask("rankPraise", {{"rid", rid}, {"rankType", 1}}).code, "success");
    // Five praises have been paid by now, 900001, the role itself and the three in the loop, and
    // the refused ones in between used up none.
    EXPECT_EQ(board(1)["praiseCnt"], 0);
    // Emptying the list of praised players makes 900001 new again, so the refusal must come from
    // the used-up count, which is kept apart from the list.
    state[RankAnswers::BLOCK]["praiseArray"] = Json::array();
    refused("rankPraise", {{"rid", 900001}, {"rankType", 1}}, "rank_praise_none");

}

// The slogan comes as the client encodes it (%XX, blanks as "+") and is kept as typed.
TEST_F(RankAnswersTest, TheSloganIsKeptDecodedByteForByteAndRefusedAboveItsWeight) {
    struct Case {
        const char* sent;
        std::string kept;
    };
    // Blanks must be restored from "+" before or together with the %XX codes: otherwise "%2B"
    // would become "+" and then a blank. Decoding happens once, so "%25d" ends as "%d". An empty
    // slogan is accepted.
    for (const Case& c : {Case{"Hi+all", "Hi all"}, Case{"a%26b%2Bc%25d", "a&b+c%d"},
                          Case{"%E5%A5%BD+1.5-x", "\xE5\xA5\xBD 1.5-x"}, Case{"", ""}}) {
        ASSERT_EQ(ask("rankSetRankNotice", {{"notice", c.sent}}).code, "success") << c.sent;
        EXPECT_EQ(state[RankAnswers::BLOCK]["notice"], c.kept) << c.sent;
        EXPECT_EQ(board(2)["hots"]["7"]["notice"], c.kept) << "shown back on every board";
    }
    // Each repeat is one three-byte character, nine characters long as sent. Fifteen of them are
    // accepted and sixteen refused, beside the plain letters that may fill kHeaviestNotice
    // exactly.
    std::string wide15, wide16;
    for (int i = 0; i < 15; ++i) wide15 += "%E5%A5%BD";
    wide16 = wide15 + "%E5%A5%BD";
    ASSERT_EQ(ask("rankSetRankNotice", {{"notice", std::string(RankAnswers::kHeaviestNotice, 'a')}}).code, "success");
    ASSERT_EQ(ask("rankSetRankNotice", {{"notice", wide15}}).code, "success");
    refused("rankSetRankNotice", {{"notice", std::string(RankAnswers::kHeaviestNotice + 1, 'a')}},
            "common_game_praram");
    refused("rankSetRankNotice", {{"notice", wide16}}, "common_game_praram");
    // The codes decode to bytes that are not UTF-8, which the JSON library refuses to write out by
    // default, so they must not reach the stored role.
    refused("rankSetRankNotice", {{"notice", "%FF%FE"}}, "common_text_invalid");
    // A missing slogan and a number are errors, unlike the empty text accepted above.
    refused("rankSetRankNotice", Json::object(), "common_game_praram");
    refused("rankSetRankNotice", {{"notice", 12}}, "common_game_praram");
}

TEST_F(RankAnswersTest, AContestAwardPaysTheTierOfThePlaceOnce) {
    const Json power = Json::parse(ask("getPowerRank").dataText);
    EXPECT_EQ(power["myRank"], 3);
    // State 1 means the reward can be taken and 2, after the taking, that it is gone.
    EXPECT_EQ(power["awardState"], 1);
    EXPECT_EQ(power["rankInfo"][2]["name"], "Ann");
    const Reply taken = ask("takePowerRankAward");
    ASSERT_EQ(taken.code, "success") << taken.dataText;
    EXPECT_EQ(state["roleDB"]["gold"], 10000);
    EXPECT_EQ(state["roleDB"]["diamond"], 100);
    EXPECT_EQ(Json::parse(ask("getPowerRank").dataText)["awardState"], 2);
    refused("takePowerRankAward", Json::object(), "prize_taken");
    // Place 0 means the role is not ranked in this contest, so no tier applies.
    EXPECT_EQ(Json::parse(ask("getTopupRank").dataText)["myRank"], 0);
    refused("takeTopupRankAward", Json::object(), "prize_not_reached");
    // The power award is already taken, so a single flag shared by the contests would refuse this
    // one.
    ASSERT_EQ(ask("takeLevelRankAward").code, "success") << "each contest pays its own";
}

}  // namespace
