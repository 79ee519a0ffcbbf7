// The local world's pirates over a role that sees its own pirate 12, a friend's beaten 15,
// a friend's shared 16 that fled at 8200, a friend's unshared 17 (finder sent as text),
// and holds 150 feats: the fight check, sharing once and only one's own, a feat reward once
// and only with the feats it needs, each refusal with its code and the pirates as they were.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "devserver/PirateAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::PirateAnswers;
using platform::Json;

class PirateAnswersTest : public ::testing::Test {
protected:
    PirateAnswersTest() : pirates(platform::test::sourceFolder() + "res/config/") {}
    static Json role() {
        return {{"roleDB", {{"level", 40}, {"gold", 0}, {"roleID", 10001}}},
                {"corsairDB",
                 {{"pirateArr",
                   {{"12", {{"id", 1}, {"hp", {300}}, {"finder", 10001}, {"time", 5000}}},
                    {"15", {{"id", 4}, {"hp", {0, 0, 0}}, {"finder", 20}, {"share", 1}, {"time", 5000}}},
                    {"16", {{"id", 4}, {"hp", {1, 2, 3}}, {"finder", 21}, {"share", 1}, {"time", 4600}}},
                    {"17", {{"id", 1}, {"hp", {9}}, {"finder", "22"}, {"share", 0}, {"time", 5000}}}}},
                  {"featDB", {{"feat", 150}, {"award", Json::array()}}},
                  {"featRank", 200},
                  {"damageRank", 201}}}};
    }
    // The world's clock stands at 8200: pirate 16 (row 4 flees after 3600 s) has fled.
    devserver::Reply ask(const char* act, Json& state, const Json& params = Json::object()) {
        return pirates.answer(act, params, state, 8200);
    }
    PirateAnswers pirates;
};

TEST_F(PirateAnswersTest, EachActAnswersOrRefusesWithItsCode) {
    const struct {
        const char* act;
        Json params;
        const char* code;
    } cases[] = {
        {"corsairQueryPirate", Json::object(), "success"},
        {"corsairQueryRank", Json::object(), "success"},
        {"corsairQueryFight", {{"pirateID", 12}}, "success"},
        {"corsairQueryFight", {{"pirateID", 15}}, "corsair_pirate_dead"},
        {"corsairQueryFight", {{"pirateID", 99}}, "corsair_pirate_not_exist"},
        {"corsairQueryFight", {{"pirateID", 16}}, "corsair_pirate_fled"},
        {"corsairQueryFight", {{"pirateID", "17"}}, "corsair_pirate_not_shared"},
        {"corsairSharePirate", {{"pirateID", 99}}, "corsair_pirate_not_exist"},
        {"corsairSharePirate", {{"pirateID", 17}}, "corsair_pirate_not_own"},
        {"corsairTakeAward", {{"awardID", 2}}, "corsair_feat_not_enough"},
        {"corsairTakeAward", {{"awardID", 77}}, "common_game_praram"},
    };
    for (const auto& c : cases) {
        Json state = role();
        ASSERT_EQ(ask("corsairQueryPirate", state).code, "success");
        const Json before = state;
        EXPECT_EQ(ask(c.act, state, c.params).code, c.code) << c.act << " " << c.params.dump();
        EXPECT_EQ(state, before) << c.act;
    }
}

TEST_F(PirateAnswersTest, TheListAndTheRanksAnswerTheStoredPlaces) {
    Json state = role();
    const Json list = Json::parse(ask("corsairQueryPirate", state).dataText);
    EXPECT_EQ(list["pirateArr"].size(), 4u);
    EXPECT_EQ(list["featRank"], 200);
    EXPECT_EQ(list["damageRank"], 201);
    EXPECT_TRUE(list["hots"].is_object());
    const Json ranks = Json::parse(ask("corsairQueryRank", state).dataText);
    EXPECT_EQ(ranks["featRank"], 200);
    EXPECT_TRUE(ranks["featTopN"].is_array());
    EXPECT_TRUE(ranks["hots"].is_object());
}

// The ranks place the role where it stands in a top list, else at its stored place, else
// at 0; a role below the pirates' team level is refused.
TEST_F(PirateAnswersTest, TheRanksPlaceRankedAndUnrankedRolesAndRefuseALowRole) {
    const struct {
        const char* what;
        std::function<void(Json&)> edit;
        const char* code;
        Json featRank, damageRank;
    } cases[] = {
        {"stored places", [](Json&) {}, "success", 200, 201},
        {"in the feat list",
         [](Json& s) { s["corsairDB"]["featTopN"] = {30001, "10001", 30003}; },
         "success", 2, 201},
        {"no place at all",
         [](Json& s) {
             s["corsairDB"].erase("featRank");
             s["corsairDB"].erase("damageRank");
         },
         "success", 0, 0},
        {"below level 5", [](Json& s) { s["roleDB"]["level"] = 4; }, "corsair_not_open", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Json state = role();
        c.edit(state);
        const Json before = state;
        const auto reply = ask("corsairQueryRank", state);
        ASSERT_EQ(reply.code, c.code) << c.what;
        EXPECT_EQ(state, before) << c.what;
        if (reply.code != "success") continue;
        const Json data = Json::parse(reply.dataText);
        EXPECT_EQ(data["featRank"], c.featRank) << c.what;
        EXPECT_EQ(data["damageRank"], c.damageRank) << c.what;
    }
}

// A won elite barrier fight turns up a pirate only for a role of level 5 and up without a
// live pirate of its own (its pirate 12 flees at 12200); the level-40 role gets row 4
// (level 35: factor 2 + 0.5 L + 0.01 L^2 + 0.001 L^3 = 74.625) at full life.
TEST_F(PirateAnswersTest, AWonEliteFightTurnsUpAPirateForARoleWithoutALiveOne) {
    const Json elite{{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}};
    const struct {
        const char* what;
        int64_t now;
        Json params;
        int64_t level;
        bool finds;
    } cases[] = {
        {"own pirate still alive", 8200, elite, 40, false},
        {"own pirate fled", 12200, elite, 40, true},
        {"a campaign barrier", 12200, {{"mapID", 1}, {"sceneID", 1}}, 40, false},
        {"a lost fight", 12200, {{"mapType", 2}, {"win", 0}}, 40, false},
        {"below level 5", 12200, elite, 4, false},
    };
    for (const auto& c : cases) {
        Json state = role();
        state["roleDB"]["level"] = c.level;
        state["roleDB"]["roleName"] = "Wanderer";
        const Json before = state;
        const Json found = pirates.findOnBarrier(state, c.params, c.now);
        ASSERT_TRUE(found.is_array()) << c.what;
        if (!c.finds) {
            EXPECT_TRUE(found.empty()) << c.what;
            EXPECT_EQ(state, before) << c.what;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_EQ(found[0], Json({{"id", 4}, {"level", 35}, {"pID", "7001"}}));
        const Json pirate = state["corsairDB"]["pirateArr"]["7001"];
        EXPECT_EQ(pirate["finder"], 10001);
        EXPECT_EQ(pirate["share"], 0);
        EXPECT_EQ(pirate["time"], c.now);
        ASSERT_EQ(pirate["hp"].size(), 3u) << "stations 2, 5 and 9";
        EXPECT_EQ(pirate["hp"][0], 74625) << "monster 401's 1000 life times 74.625";
        EXPECT_EQ(state["corsairDB"]["hots"]["10001"]["name"], "Wanderer");
        EXPECT_FALSE(state["corsairDB"]["pirateArr"].contains("12")) << "the fled own pirate leaves the list";
        EXPECT_TRUE(state["corsairDB"]["pirateArr"].contains("16")) << "a friend's fled pirate stays";
        EXPECT_EQ(pirates.answer("corsairQueryFight", {{"pirateID", 7001}}, state, c.now).code, "success");
        EXPECT_TRUE(pirates.findOnBarrier(state, c.params, c.now).empty()) << "one live pirate at a time";
    }
}

TEST_F(PirateAnswersTest, ASharedPirateAndATakenRewardStayThatWay) {
    Json state = role();
    ASSERT_EQ(ask("corsairSharePirate", state, {{"pirateID", 12}}).code, "success");
    EXPECT_EQ(state["corsairDB"]["pirateArr"]["12"]["share"], 1);
    EXPECT_EQ(ask("corsairSharePirate", state, {{"pirateID", 12}}).code, "corsair_pirate_shared");

    auto award = ask("corsairTakeAward", state, {{"awardID", 1}});
    ASSERT_EQ(award.code, "success");
    EXPECT_EQ(Json::parse(award.dataText)["dropData"][0]["objectCount"], 20);
    EXPECT_EQ(state["corsairDB"]["featDB"]["award"], Json::array({1}));
    EXPECT_EQ(ask("corsairTakeAward", state, {{"awardID", 1}}).code, "corsair_award_taken");
}

}  // namespace
