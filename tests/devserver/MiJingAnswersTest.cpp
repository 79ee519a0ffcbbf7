// The local world's secret realm over the world folder's starting record (floor 1: nodes 1
// and 2 beaten, node 3 open and damaged; floor 2: nodes 4 and 5 open, node 6 locked;
// floors 3 and 4 locked; five challenges, two resets): each refusal with its code and the
// record as it was, a fight that carries the defenders' life, a win that opens the nodes
// above and beside, the treasure's paid draws, the resets and the next scene, the role
// detail and the award centre's counters.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "devserver/MiJingAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::MiJingAnswers;
using platform::Json;

// The fixture keeps one realm object and the world's starting record. Each test owns its role
// state and passes it by reference, so what an act changes can be read straight from that state,
// and the steps of one test build on each other.
class MiJingAnswersTest : public ::testing::Test {
protected:
    // Only the record under data.theFameDB is kept. A missing or broken file makes the parse
    // throw, so a test fails here and not in its body.
    MiJingAnswersTest() : realm(platform::test::sourceFolder() + "res/config/") {
        std::ifstream file(platform::test::sourceFolder() + "tools/devserver/world/acts/queryTheFameInfo.json");
        start = Json::parse(file)["data"]["theFameDB"];
    }
    // The role has no theFameDB, so a test either queries first or puts the record in itself.
    // Level 40 passes the level gate that refuses 37.
    static Json role(int64_t level = 40, int64_t diamond = 1000) {
        return {{"roleDB", {{"level", level}, {"diamond", diamond}, {"gold", 0}}}};
    }
    // No copy is made here, so a change written before a refusal would stay in the state and be
    // seen. The last argument is null, as only the rank act is tested with data there.
    devserver::Reply ask(const char* act, Json& state, const Json& params = Json::object()) {
        return realm.answer(act, params, state, start, Json());
    }
    // Parsing runs with exceptions off: text that is not JSON gives a discarded value.
    static Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }
    // Floor and slot count from 1, the arrays from 0. The result is a reference into the state, so
    // theFameDB must be there before a test edits a node through it.
    static Json& node(Json& state, int floor, int slot) {
        return state["theFameDB"]["data"]["floorData"][floor - 1][slot - 1];
    }
    // Every defender of a node down: the fight's report of each pet type at 0.
    static Json allDown(const Json& nodeRecord) {
        Json values = Json::array();
        // The report names a pet by its id and not by its key in the record: a pet with id 7 gives
        // "7:0".
        for (const auto& [key, pet] : nodeRecord["detail"]["pet"].items())
            values.push_back(std::to_string(pet["id"].get<int64_t>()) + ":0");
        return values;
    }
    // The state of the node at index 1..12.
    static int64_t stateAt(const Json& db, int index) {
        // Three nodes make a floor, so index 5 is row 1, column 1: floor 2, slot 2. The states are
        // 0 locked, 1 open and 2 beaten.
        return db["data"]["floorData"][(index - 1) / 3][(index - 1) % 3]["state"].get<int64_t>();
    }

    MiJingAnswers realm;
    // The tests copy this record and never write to it, so it also serves as the value to compare
    // with.
    Json start;
};

TEST_F(MiJingAnswersTest, EachRefusalHasItsCodeAndLeavesTheRecordAsItWas) {
    struct Case {
        const char* act;
        Json params;
        int64_t level;
        // A nullptr here gives an empty function, which tests as false and is skipped.
        std::function<void(Json&)> prepare;
        const char* code;
    };
    // Rows of one act build on each other: a later row first meets the condition that an earlier
    // one failed. The next scene is refused for a closed box, then for no draw, then for being the
    // last. A beaten node and a locked one share a code.
    const Case cases[] = {
        {"queryTheFameInfo", Json::object(), 37, nullptr, "common_system_not_open"},
        {"theFameChallenge", Json::object(), 40, nullptr, "common_game_praram"},
        {"theFameChallenge", {{"floor", 5}, {"slot", 1}, {"atkValue", Json::array()}}, 40, nullptr, "common_game_praram"},
        {"theFameChallenge", {{"floor", 1}, {"slot", 3}, {"atkValue", {"x"}}}, 40, nullptr, "common_game_praram"},
        {"theFameChallenge", {{"floor", 2}, {"slot", 3}, {"atkValue", Json::array()}}, 40, nullptr, "TheFame_node_locked"},
        {"theFameChallenge", {{"floor", 1}, {"slot", 1}, {"atkValue", Json::array()}}, 40, nullptr, "TheFame_node_locked"},
        {"theFameChallenge", {{"floor", 1}, {"slot", 3}, {"atkValue", Json::array()}}, 40,
         [](Json& s) { s["theFameDB"]["challenge_num"] = 0; }, "TheFame_no_challenge"},
        {"theFameReset", Json::object(), 40, [](Json& s) { s["theFameDB"]["resetNum"] = 0; }, "TheFame_no_reset"},
        {"theFameEnterNextScene", Json::object(), 40, nullptr, "TheFame_box_closed"},
        {"theFameTakeAward", Json::object(), 40, nullptr, "TheFame_box_closed"},
        {"theFameEnterNextScene", Json::object(), 40, [](Json& s) { node(s, 4, 1)["state"] = 2; }, "TheFame_no_draw"},
        {"theFameEnterNextScene", Json::object(), 40,
         [](Json& s) {
             // One beaten node on floor 4 opens the box. The rows use slots 1 and 2 and the
             // treasure test uses slot 3, so none of the three is special.
             node(s, 4, 1)["state"] = 2;
             // One draw is enough to get past TheFame_no_draw, which leaves the scene number as
             // the reason to refuse.
             s["theFameDB"]["data"]["drawNum"] = 1;
             s["theFameDB"]["sceneID"] = 4;
         },
         "TheFame_last_scene"},
        {"theFameTakeAward", Json::object(), 40,
         [](Json& s) {
             node(s, 4, 2)["state"] = 2;
             // The role still has 1000 diamonds, so the number of draws is what refuses.
             s["theFameDB"]["data"]["drawNum"] = 5;
         },
         "TheFame_draw_done"},
        {"theFameTakeAward", Json::object(), 40,
         [](Json& s) {
             node(s, 4, 2)["state"] = 2;
             s["theFameDB"]["data"]["drawNum"] = 1;  // draw 2 of scene 1 costs 20
             // One diamond short of the price.
             s["roleDB"]["diamond"] = 19;
         },
         "role_diamond_not_enough"},
        {"queryRoleDetailInfo", {{"targetID", "x"}}, 40, nullptr, "common_game_praram"},
        // Neither a node of the realm nor a place of the arena's ladder.
        {"queryRoleDetailInfo", {{"targetID", 999999}}, 40, nullptr, "role_not_exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.act) + " " + c.params.dump());
        Json state = role(c.level);
        // A fresh copy for each row keeps one row's preparation out of the next.
        state["theFameDB"] = start;
        if (c.prepare) c.prepare(state);
        // Taken after the preparation, so that only the act's own changes would show.
        const Json before = state;
        EXPECT_EQ(ask(c.act, state, c.params).code, c.code);
        // The caller drops a refused answer's changes; these refuse before changing any.
        EXPECT_EQ(state, before);
    }
}

TEST_F(MiJingAnswersTest, AFightCarriesTheLifeAndAWinOpensTheNodesAboveAndBeside) {
    Json state = role();
    // The query must come first: it puts the record into the state, where node() looks for it
    // below.
    Json db = dataOf(ask("queryTheFameInfo", state))["theFameDB"];
    ASSERT_EQ(db, start) << "a new role starts from the world's record";

    // Node 4 loses some life and stands.
    const Json pets = node(state, 2, 1)["detail"]["pet"];
    // The key finds the pet in the record, while the report needs its id, so both are kept.
    const std::string first = pets.begin().key();
    const int64_t type = pets[first]["id"];
    Json reply = dataOf(ask("theFameChallenge", state,
                            {{"floor", 2}, {"slot", 1}, {"atkValue", {std::to_string(type) + ":-5"}}}));
    // A fight uses up a challenge, 5 to 4, even when the node stands.
    EXPECT_EQ(reply["theFameDB"]["challenge_num"], 4);
    EXPECT_EQ(stateAt(reply["theFameDB"], 4), 1);
    EXPECT_EQ(node(state, 2, 1)["detail"]["pet"][first]["attr"]["hpValue"], 0) << "life below 0 is held at 0";
    EXPECT_TRUE(reply["dropData"].empty());

    // Node 5 beaten: 8 above it, 4 beside it (open already) and 6 beside it open.
    reply = dataOf(ask("theFameChallenge", state, {{"floor", 2}, {"slot", 2}, {"atkValue", allDown(node(state, 2, 2))}}));
    db = reply["theFameDB"];
    EXPECT_EQ(stateAt(db, 5), 2);
    EXPECT_EQ(stateAt(db, 6), 1);
    EXPECT_EQ(stateAt(db, 8), 1);
    // Node 7 lies above node 4, which is open but not beaten. Beating 5 opens only the node
    // straight above it.
    EXPECT_EQ(stateAt(db, 7), 0);
    EXPECT_EQ(db["challenge_num"], 3);
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(reply["dropData"].size(), 1u);
    EXPECT_EQ(reply["dropData"][0]["objectCount"], 500) << "the node's award";
    // The role began with 0 gold, so this is the award itself, credited as well as reported.
    EXPECT_EQ(state["roleDB"]["gold"], 500);
    // The first counter is a flag and not a count: three challenges are left and it says 1. The
    // reset counter stays 0 while challenges remain.
    EXPECT_EQ(MiJingAnswers::counters(state), Json({{"mijingLeftTime", 1}, {"mijingReset", 0}, {"mijingBaoZang", 0}}));
}

TEST_F(MiJingAnswersTest, TheTreasureIsDrawnFiveTimesAtItsCostsAndOpensTheNextScene) {
    Json state = role(40, 1000);
    state["theFameDB"] = start;
    node(state, 4, 3)["state"] = 2;
    // The counter is 1 while the box is open with draws left, and falls back to 0 after the fifth
    // draw.
    EXPECT_EQ(MiJingAnswers::counters(state)["mijingBaoZang"], 1);
    // Draw n costs entry n - 1, so the first is free. All five come to 300, well within the role's
    // 1000.
    const int64_t costs[] = {0, 20, 40, 80, 160};  // scene 1 of the sample table
    int64_t spent = 0;
    for (int draw = 1; draw <= 5; ++draw) {
        SCOPED_TRACE(draw);
        Json reply = dataOf(ask("theFameTakeAward", state));
        spent += costs[draw - 1];
        // The reply gives the price of this draw, and the state holds what is left: after draw 3,
        // 40 and 940.
        EXPECT_EQ(reply["diamond"], costs[draw - 1]);
        EXPECT_EQ(reply["theFameDB"]["data"]["drawNum"], draw);
        EXPECT_EQ(state["roleDB"]["diamond"], 1000 - spent);
        ASSERT_EQ(reply["dropData"].size(), 1u);
    }
    EXPECT_EQ(ask("theFameTakeAward", state).code, "TheFame_draw_done");
    EXPECT_EQ(MiJingAnswers::counters(state)["mijingBaoZang"], 0);

    Json next = dataOf(ask("theFameEnterNextScene", state))["theFameDB"];
    EXPECT_EQ(next["sceneID"], 2);
    EXPECT_EQ(next["data"]["drawNum"], 0);
    // Node 12 was set to beaten above, so a 0 here shows that the old floors were not carried
    // over.
    EXPECT_EQ(stateAt(next, 12), 0) << "the next scene starts afresh";
    // Entering a scene neither uses nor refills challenges.
    EXPECT_EQ(next["challenge_num"], start["challenge_num"]);
}

TEST_F(MiJingAnswersTest, AResetGoesBackToSceneOneAndTheRankAndDetailAnswer) {
    Json state = role();
    state["theFameDB"] = start;
    state["theFameDB"]["sceneID"] = 3;
    // With no challenges left, the refill to 5 can be seen, and the reset counter turns to 1.
    state["theFameDB"]["challenge_num"] = 0;
    EXPECT_EQ(MiJingAnswers::counters(state)["mijingReset"], 1);
    Json db = dataOf(ask("theFameReset", state))["theFameDB"];
    EXPECT_EQ(db["sceneID"], 1);
    EXPECT_EQ(db["resetNum"], 1);
    EXPECT_EQ(db["challenge_num"], 5);

    // The target may be text holding a number, here "9005"; the refusals above cover text that is
    // no number.
    const Json detail = dataOf(ask("queryRoleDetailInfo", state, {{"targetID", "9005"}}));
    EXPECT_EQ(detail["baseInfo"]["name"], "Pike");
    EXPECT_TRUE(MiJingAnswers::counters(Json::object()).empty()) << "no record, no counters";
    // Called without ask() because the board goes in as the last argument. That board has no
    // myrank, and the answer still carries one, 0.
    Json rank = dataOf(realm.answer("theFameRank", Json::object(), state, start, Json{{"data", {{"rankinfo", {1}}}}}));
    EXPECT_EQ(rank["rankinfo"], Json::array({1}));
    EXPECT_EQ(rank["myrank"], 0);
}

}  // namespace
