// The local world's equipment and relic acts over a small role: what each refuses, with
// its code and the role left as it was, and the robbing sweep that decides each fight
// itself whatever the client claims.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/GearAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::GearAnswers;
using platform::Json;

// Checks GearAnswers, which changes a JSON role for equipment, relic and relic robbing acts. Each
// test starts from the small role below, or replaces parts of it, calls gear.answer and compares
// the reply's data with the role afterwards. The reply is optional: it is empty for an act or a
// form that GearAnswers does not take, which differs from a reply that carries a refusal code.
// Several tests go on with the same state, so the costs of earlier calls decide what later ones
// can pay.
class GearAnswersTest : public ::testing::Test {
protected:
    GearAnswersTest() : gear(platform::test::sourceFolder() + "res/config/") {}

    // Level 5 (bags of 100), 3000 gold, 4 energy; piece 1 (30001, quality 4) worn by 101 at
    // level 5, piece 2 (30012) free at level 1, piece 3 (30002) at its refine cap 5, piece 4
    // (30041, stars without a diamond cost); relics 10 (60001) on 101 and 11 (60002) free.
    static Json role() {
        // Built anew on each call, so a test may change its copy freely. The stocks are small on
        // purpose: 9 fragments, 4 MP and one stone are each just short for some refusal below.
        return {{"roleDB", {{"level", 5}, {"gold", 3000}, {"diamond", 0}, {"mp", 4}}},
                {"equipDB",
                 {{"1", {{"id", 30001}, {"enhance", 5}, {"owner", 101}}},
                  {"2", {{"id", 30012}, {"enhance", 1}}},
                  {"3", {{"id", 30002}, {"refine", 5}}},
                  {"4", {{"id", 30041}}}}},
                {"fragmentDB", {{"50001", 9}}},
                {"holyDB", {{"10", {{"id", 60001}, {"enhance", 1}, {"owner", 101}}}, {"11", {{"id", 60002}}}}},
                {"holyFragmentDB", {{"70011", 1}}},
                {"itemDB", {{"45505", 1}}}};
    }

    GearAnswers gear;
};

TEST_F(GearAnswersTest, EachRefusalHasItsCodeAndLeavesTheRoleAsItWas) {
    Json bagFull = role();
    // IDs 100 to 199 stay clear of the role's own pieces, and the hundred of them fill the bag by
    // themselves.
    for (int i = 100; i < 200; ++i) bagFull["equipDB"][std::to_string(i)] = {{"id", 30001}};
    // Raised from the 9 that is too few in the first case, so that the full bag is what refuses
    // here.
    bagFull["fragmentDB"]["50001"] = 10;
    Json relicsFull = role();
    for (int i = 100; i < 200; ++i) relicsFull["holyDB"][std::to_string(i)] = {{"id", 60001}};
    // Joined to the 70011 the role already holds, this completes relic 60001's fragments, leaving
    // the full relic bag as the reason to refuse.
    relicsFull["holyFragmentDB"]["70012"] = 1;

    // Each case carries its own whole role, so no case depends on the one before it. The codes
    // overlap, so why a case is refused lies in its params and role.
    const struct {
        const char* act;
        Json params;
        Json state;
        const char* code;
    } cases[] = {
        {"summonEquip", {{"fragmentID", 50001}}, role(), "equip_fragment_not_enough"},
        {"summonEquip", {{"fragmentID", 50001}}, bagFull, "equip_max_equip"},
        {"summonEquip", {{"fragmentID", 59999}}, role(), "common_game_praram"},
        {"equipEnhance", {{"equipID", 1}, {"enhanceNum", 1}}, role(), "equip_level_max"},
        {"equipEnhance", {{"equipID", 9}, {"enhanceNum", 1}}, role(), "common_game_praram"},
        {"equipEnhance", {{"equipID", 2}, {"enhanceNum", 0}}, role(), "common_game_praram"},
        {"equipEnhance", {{"equipID", 2}, {"enhanceNum", 3}}, role(), "common_game_praram"},
        {"equipStar", {{"equipID", 1}, {"type", 1}}, role(), "equip_star_max"},  // 30001 has no star rows
        {"equipStar", {{"equipID", 2}, {"type", 2}}, role(), "role_diamond_not_enough"},
        {"equipPurify", {{"equipID", 2}, {"itemID", "45505"}, {"itemCnt", "2"}}, role(), "item_not_enough"},
        {"equipPurify", {{"equipID", 2}, {"itemID", "45505,45510"}, {"itemCnt", "1"}}, role(), "common_game_praram"},
        {"equipPurify", {{"equipID", 3}, {"itemID", "45505"}, {"itemCnt", "1"}}, role(), "equip_refine_max"},  // at 5
        {"equipStar", {{"equipID", 4}, {"type", 2}}, role(), "common_game_praram"},  // 30041 offers no diamonds
        {"equipStar", {{"equipID", 4}, {"type", 3}}, role(), "equip_fragment_not_enough"},
        {"holyEnhance", {{"holyID", 11}, {"material", {10}}}, role(), "common_game_praram"},  // worn food
        {"holyEnhance", {{"holyID", 11}, {"material", {11}}}, role(), "common_game_praram"},  // itself
        {"holyRefine", {{"holyID", 10}}, role(), "item_not_enough"},                          // no spare copy
        {"holySummon", {{"protoID", 60001}}, role(), "holy_fragment_not_enough"},
        {"holySummon", {{"protoID", 60001}}, relicsFull, "holy_box_holy"},
        {"robHoly", {{"num", 3}, {"opponentID", 1}, {"fragmentID", {70011}}}, role(), "role_mp_not_enough"},
        {"robHoly", {{"num", 1}, {"opponentID", 1}, {"fragmentID", {79999}}}, role(), "common_game_praram"},
    };
    for (const auto& c : cases) {
        Json state = c.state;
        auto reply = gear.answer(c.act, c.params, state);
        // An empty reply would mean the act was not taken at all; the check also guards the
        // dereference that follows.
        ASSERT_TRUE(reply) << c.act;
        EXPECT_EQ(reply->code, c.code) << c.act << " " << c.params.dump();
        // Compared with the case's own untouched state: nothing may be spent before every check
        // has passed.
        EXPECT_EQ(state, c.state) << c.act << " " << c.params.dump();
    }
}

TEST_F(GearAnswersTest, APurifyTakesTheOneKeyFormAndStopsAtThePiecesCap) {
    // Stones of 10, 50 and 200 exp against quality 2's 200, 400, 600 ... per level.
    Json state = role();
    state["itemDB"] = {{"45505", 5}, {"45510", 4}, {"45515", 90}};
    // The two lists pair up by position: 5 stones of 45505, 4 of 45510, 1 of 45515 and none of
    // 45520, which the role does not even hold.
    auto reply = gear.answer("equipPurify", {{"equipID", 2}, {"itemID", "45505,45510,45515,45520"}, {"itemCnt", "5,4,1,0"}},
                             state);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->code, "success") << reply->dataText;
    Json data = Json::parse(reply->dataText);
    EXPECT_EQ(data["itemID"], (Json{45505, 45510, 45515, 45520}));
    EXPECT_EQ(data["itemCnt"], (Json{5, 4, 1, 0})) << "zero counts are named back";
    EXPECT_EQ(data["equipData"]["refine"], 1);
    // 5 * 10 + 4 * 50 + 1 * 200 = 450 exp. Level 1 takes 200, and the 250 left do not reach the
    // 400 of level 2.
    EXPECT_EQ(data["equipData"]["exp"], 50 + 200 + 200 - 200);
    // A stock that falls to zero loses its key, so only the third stone remains, at 90 - 1.
    EXPECT_EQ(state["itemDB"], (Json{{"45515", 89}}));

    // A single stone may be given as plain numbers in place of text lists. Here the counts add up
    // to zero, which is refused.
    reply = gear.answer("equipPurify", {{"equipID", 2}, {"itemID", 45515}, {"itemCnt", 0}}, state);
    EXPECT_EQ(reply->code, "common_game_praram") << "nothing fed";
    // 60 stones of 200 pass the cap of 10 (quality 2): what is left over is spent there.
    reply = gear.answer("equipPurify", {{"equipID", 2}, {"itemID", 45515}, {"itemCnt", 60}}, state);
    ASSERT_EQ(reply->code, "success");
    data = Json::parse(reply->dataText);
    EXPECT_EQ(data["equipData"]["refine"], 10);
    // 60 * 200 = 12000 exp join the 250 kept. If each level asks 200 more than the last, levels 2
    // to 10 take 10800, and the rest is dropped, not stored.
    EXPECT_EQ(data["equipData"]["exp"], 0);
    reply = gear.answer("equipPurify", {{"equipID", 2}, {"itemID", 45515}, {"itemCnt", 1}}, state);
    EXPECT_EQ(reply->code, "equip_refine_max");
    // 89 - 60 = 29: all sixty stones were spent, those beyond the cap included.
    EXPECT_EQ(state["itemDB"], (Json{{"45515", 29}})) << "the refusal kept the stone";
}

TEST_F(GearAnswersTest, AStarRisePaysTheRowsChosenPairAndGathersLuckUntilTheStar) {
    // 30012's first star: 1000 gold, 20 diamonds or one of its fragments; effectExp 10 of 100.
    Json state = role();
    // Enough for one payment in diamonds with 20 left over, and one fragment for the third way of
    // paying.
    state["roleDB"]["diamond"] = 40;
    state["fragmentDB"]["50012"] = 1;
    for (int type : {1, 2, 3}) {
        auto reply = gear.answer("equipStar", {{"equipID", 2}, {"type", type}}, state);
        ASSERT_EQ(reply->code, "success") << type;
        const Json data = Json::parse(reply->dataText);
        // Item and count by type, in the order 1, 2, 3. Gold and diamonds are named by item IDs
        // too, although they are taken from roleDB.
        const Json paid[] = {{43001, 1000}, {43501, 20}, {50012, 1}};
        EXPECT_EQ((Json{data["itemID"], data["itemCnt"]}), paid[type - 1]) << type;
        // The piece is kept between the rounds, so exp and luck add up to 10, 20 and 30 whichever
        // way was paid.
        EXPECT_EQ(data["equipData"]["star"]["exp"], 10 * type);
        EXPECT_EQ(data["equipData"]["star"]["luck"], 10 * type);
    }
    EXPECT_EQ(state["roleDB"]["gold"], 2000);
    EXPECT_EQ(state["roleDB"]["diamond"], 20);
    // The last fragment was spent, and its key goes with it.
    EXPECT_FALSE(state["fragmentDB"].contains("50012"));

    // Close to the star: 95 + 10 = 105 passes the 100 needed, so the level rises, 5 exp carry over
    // and the luck starts again from 0.
    state["equipDB"]["2"]["star"] = {{"level", 0}, {"exp", 95}, {"luck", 70}};
    auto reply = gear.answer("equipStar", {{"equipID", 2}, {"type", 1}}, state);
    ASSERT_EQ(reply->code, "success");
    EXPECT_EQ(state["equipDB"]["2"]["star"], (Json{{"level", 1}, {"exp", 5}, {"luck", 0}, {"time", 0}}));
}

TEST_F(GearAnswersTest, TheSweepDecidesEachFightAndTheBattleFormIsLeftToTheResults) {
    Json state = role();
    // The role's one 70011 is removed, since a fragment already held does not drop.
    state["holyFragmentDB"] = Json::object();
    auto reply = gear.answer("robHoly", {{"num", 2}, {"win", 0}, {"opponentID", 1}, {"fragmentID", {70011}}}, state);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->code, "success");
    const Json data = Json::parse(reply->dataText);
    ASSERT_EQ(data["dropArr"].size(), 2u);
    EXPECT_EQ(data["dropArr"][0]["fragmentID"], 70011) << "won although the client claimed a loss";
    EXPECT_EQ(data["dropArr"][1]["fragmentID"], 0) << "held once, it drops no more";
    EXPECT_EQ(state["holyFragmentDB"]["70011"], 1);
    // A fight costs 2 MP, so the 4 MP pay for exactly these two.
    EXPECT_EQ(state["roleDB"]["mp"], 0);
    // Each fight pays 150 gold, with or without a fragment: the second dropped nothing.
    EXPECT_EQ(state["roleDB"]["gold"], 3000 + 2 * 150);
    // The reply carries the role's values after both fights.
    EXPECT_EQ(data["roleDB"], state["roleDB"]);

    // A one-key batch names every missing fragment; each fight drops the first not held,
    // and the batch after an MP item, without `num`, is one fight.
    state = role();
    state["holyFragmentDB"] = Json::object();
    // Enough for four fights at 2 MP: the batch of three and the single one after it.
    state["roleDB"]["mp"] = 8;
    reply = gear.answer("robHoly", {{"num", 3}, {"win", 1}, {"opponentID", 1}, {"fragmentID", {70011, 70012}}}, state);
    ASSERT_EQ(reply->code, "success");
    Json batch = Json::parse(reply->dataText)["dropArr"];
    // One entry per fight, not per fragment named, so three fights over two fragments give three
    // entries.
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0]["fragmentID"], 70011);
    EXPECT_EQ(batch[1]["fragmentID"], 70012);
    EXPECT_EQ(batch[2]["fragmentID"], 0) << "the relic is complete";
    reply = gear.answer("robHoly", {{"win", 1}, {"opponentID", 9}, {"fragmentID", {70011, 70012}}}, state);
    ASSERT_EQ(reply->code, "success");
    EXPECT_EQ(Json::parse(reply->dataText)["dropArr"].size(), 1u);
    EXPECT_EQ(state["roleDB"]["mp"], 0);
    Json kept = state;
    reply = gear.answer("robHoly", {{"num", 1}, {"opponentID", 9}, {"fragmentID", {70011, 79999}}}, state);
    // No MP is left either, yet the code is about the parameter, so the list is checked before the
    // cost.
    EXPECT_EQ(reply->code, "common_game_praram") << "an unknown fragment in the list";
    EXPECT_EQ(state, kept);

    Json untouched = role();
    // With a checkList there is no reply at all, not even a refusal, although the act has the same
    // name as the sweep.
    EXPECT_FALSE(gear.answer("robHoly", {{"checkList", Json::object()}, {"win", 1}}, untouched));
    EXPECT_FALSE(gear.answer("useEquip", {{"equipID", 2}}, untouched));
}

}  // namespace

// Relic 1 (60001, quality 3, cap 60) at level 3 fed relics 2 (60032, enhance 1) and 3
// (60002, risen to level 2 with 20 exp): their offer exp, the gold of the level, levels
// by the holyLevel rows of the level reached.
TEST_F(GearAnswersTest, EnhanceFeedsTheOfferExpAndPaysByLevel) {
    Json state = role();
    state["roleDB"]["gold"] = 100000;
    // None of the three has an owner, because a worn relic is refused as food.
    state["holyDB"] = {{"1", {{"id", 60001}, {"enhance", 3}, {"exp", 0}}},
                       {"2", {{"id", 60032}, {"enhance", 1}}},
                       {"3", {{"id", 60002}, {"enhance", 2}, {"exp", 20}}}};
    auto reply = gear.answer("holyEnhance", {{"holyID", 1}, {"material", {3, 2}}}, state);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->code, "success");
    // 60002: 100 + need(1) of quality 3 (200) + 20; 60032: 60.
    const int64_t exp = 100 + 200 + 20 + 60;
    EXPECT_EQ(Json::parse(reply->dataText)["goldExpend"], exp) << "level 3: one gold per exp";
    // The material comes back in the order sent, not sorted.
    EXPECT_EQ(Json::parse(reply->dataText)["material"], (Json{3, 2}));
    // need(3) = 400 of quality 3: not reached.
    EXPECT_EQ(Json::parse(reply->dataText)["holyData"]["enhance"], 3);
    // 380 of the 400 needed stay on the relic as exp, and the level does not move.
    EXPECT_EQ(Json::parse(reply->dataText)["holyData"]["exp"], exp);
    EXPECT_FALSE(state["holyDB"].contains("2"));
    EXPECT_FALSE(state["holyDB"].contains("3"));
    EXPECT_EQ(state["roleDB"]["gold"], 100000 - exp);

    // Above level 20 the gold doubles; at the cap the relic refuses.
    state["holyDB"]["1"]["enhance"] = 21;
    // Without an enhance value the relic offers 60, the same as relic 2 did at level 1; at two
    // gold per exp that makes 120.
    state["holyDB"]["4"] = {{"id", 60032}};
    reply = gear.answer("holyEnhance", {{"holyID", 1}, {"material", {4}}}, state);
    ASSERT_TRUE(reply);
    EXPECT_EQ(Json::parse(reply->dataText)["goldExpend"], 120);
    state["holyDB"]["1"]["enhance"] = 60;
    // A new relic serves as food, since relics that were fed are removed from holyDB.
    state["holyDB"]["5"] = {{"id", 60032}};
    reply = gear.answer("holyEnhance", {{"holyID", 1}, {"material", {5}}}, state);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, "holy_level_max");
}

// Relic 1 (60011): refine 1 costs two of item 45041; refine 2 two more and a copy, which
// must be unworn and unrefined.
TEST_F(GearAnswersTest, RefineSpendsItsRowsItemsAndCopiesAndStopsAtTheLimit) {
    Json state = role();
    state["roleDB"]["gold"] = 10000;
    // Three cover the first refine and leave one, which is too few for the second.
    state["itemDB"] = {{"45041", 3}};
    // Relics 2, 3 and 4 are copies of the relic refined: one already refined, one worn and one
    // free to be spent.
    state["holyDB"] = {{"1", {{"id", 60011}}},
                       {"2", {{"id", 60011}, {"refine", 1}}},
                       {"3", {{"id", 60011}, {"owner", 101}}},
                       {"4", {{"id", 60011}}}};
    auto reply = gear.answer("holyRefine", {{"holyID", 1}}, state);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->code, "success");
    EXPECT_EQ(Json::parse(reply->dataText)["itemExpend"], (Json{{"45041", 2}}));
    // The first refine asks for no copy, so the list is empty but present.
    EXPECT_EQ(Json::parse(reply->dataText)["holyExpend"], Json::array());
    EXPECT_EQ(Json::parse(reply->dataText)["holyData"]["refine"], 1);
    EXPECT_EQ(state["itemDB"]["45041"], 1);
    // The row also costs 1000 gold.
    EXPECT_EQ(state["roleDB"]["gold"], 9000);

    const Json before = state;
    reply = gear.answer("holyRefine", {{"holyID", 1}}, state);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, "item_not_enough") << "one dust left of two";
    // The free copy must still be there: a shortage of items may not cost the relic that would
    // have been spent with them.
    EXPECT_EQ(state, before);
    // Exactly the two that are needed, so the copy is now the only open question.
    state["itemDB"]["45041"] = 2;
    reply = gear.answer("holyRefine", {{"holyID", 1}}, state);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->code, "success");
    EXPECT_EQ(Json::parse(reply->dataText)["holyExpend"], (Json{4})) << "not the refined 2, not the worn 3";
    EXPECT_FALSE(state["holyDB"].contains("4"));
    EXPECT_EQ(state["holyDB"]["1"]["refine"], 2);

    // Both items went on the last refine, yet the answer below is the limit's code and not
    // item_not_enough, so the limit is checked before the cost.
    state["holyDB"]["1"]["refine"] = 5;
    reply = gear.answer("holyRefine", {{"holyID", 1}}, state);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, "holy_refine_max");
}
