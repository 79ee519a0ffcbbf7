// The local world's guild territory and war over the role's stored guild block: each
// refusal with its code and the role as it was, and a donation that takes the items, raises
// the city through its levels and pays the member's honour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/GuildAnswers.h"
#include "devserver/GuildWarAnswers.h"

namespace {

using devserver::GuildAnswers;
using devserver::GuildWarAnswers;
using platform::Json;

// Parsing runs with exceptions turned off, so a reply that is no JSON gives a discarded value
// instead of throwing. The tests therefore check the reply's code first and look into the data
// afterwards.
Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

// One guild whose numbers the tests below count from. City 1 is built and 500 short of the 2000
// that level 1 needs, city 2 is unbuilt (state 0), and city 3 stands at level 10 with 10000, where
// donations stop. The bag holds 12 of 45201 and 30 of 45203, but no 45202.
Json territory() {
    return {{"roleDB", {{"level", 30}, {"roleID", 9}}},
            {"itemDB", {{"45201", 12}, {"45203", 30}}},
            {GuildAnswers::BLOCK,
             {{"allianceDB", {{"alliance_id", 7}, {"alliance_name", "Tide"}}},
              {"memberDB", {{"rank", 0}, {"honor", 40}, {"total_honor", 100}}},
              {"cityDB",
               {{"1", {{"cityID", 1}, {"state", 1}, {"level", 1}, {"exp", 1500}}},
                {"2", {{"cityID", 2}, {"state", 0}, {"level", 0}, {"exp", 0}}},
                {"3", {{"cityID", 3}, {"state", 1}, {"level", 10}, {"exp", 10000}}}}}}}};
}

TEST(GuildWarAnswersTest, ADonationIsRefusedWithItsCodeAndChangesNothing) {
    struct Case {
        const char* name;
        Json params;
        const char* code;
    };
    // Each row breaks one rule and keeps the rest of the request valid, so the code can come from
    // that rule alone. Two rows also fix the order of the checks: 40531 is not in the bag either,
    // yet it is refused as a bad parameter and not as item_not_enough. The row for the city at its
    // ceiling gives 45203, which is held, so the bag cannot be the cause.
    const Case cases[] = {
        {"no count", {{"itemID", 45201}, {"cityID", 1}}, "common_game_praram"},
        {"a count of 0", {{"itemID", 45201}, {"itemCnt", 0}, {"cityID", 1}}, "common_game_praram"},
        {"a count that is no number", {{"itemID", 45201}, {"itemCnt", "many"}, {"cityID", 1}}, "common_game_praram"},
        {"an item that builds nothing", {{"itemID", 40531}, {"itemCnt", 1}, {"cityID", 1}}, "common_game_praram"},
        {"a city the guild lacks", {{"itemID", 45201}, {"itemCnt", 1}, {"cityID", 9}}, "common_game_praram"},
        {"an unbuilt city", {{"itemID", 45201}, {"itemCnt", 1}, {"cityID", 2}}, "alliance_city_not_build"},
        {"a city at its ceiling", {{"itemID", 45203}, {"itemCnt", 1}, {"cityID", 3}}, "alliance_city_max"},
        {"more items than held", {{"itemID", 45201}, {"itemCnt", 13}, {"cityID", 1}}, "item_not_enough"},
        {"an item not held", {{"itemID", 45202}, {"itemCnt", 1}, {"cityID", 1}}, "item_not_enough"},
    };
    // Every row starts from a new territory, so nothing an earlier request did can hide a change
    // made by a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json state = territory();
        const Json before = state;
        EXPECT_EQ(GuildWarAnswers::answer("allianceBuildCity", c.params, state).code, c.code);
        // The whole role is compared, not just the bag and the city, so a half-made donation or a
        // key added while reading would show up too.
        EXPECT_EQ(state, before);
    }
    // This role has a bag with enough items but no guild block at all. The comparison below also
    // proves that asking does not create an empty block.
    Json outsider = {{"roleDB", {{"level", 30}}}, {"itemDB", {{"45201", 3}}}};
    const Json before = outsider;
    EXPECT_EQ(GuildWarAnswers::answer("allianceBuildCity", {{"itemID", 45201}, {"itemCnt", 1}, {"cityID", 1}}, outsider)
                  .code,
              "alliance_not_member");
    EXPECT_EQ(outsider, before);
}

TEST(GuildWarAnswersTest, ADonationTakesTheItemsRaisesTheCityAndPaysHonour) {
    Json state = territory();
    // 1500 + 12 x 100 = 2700: level 1 needs 2000 to leave, so level 2 with 700.
    auto reply = GuildWarAnswers::answer("allianceBuildCity", {{"itemID", "45201"}, {"itemCnt", 12}, {"cityID", 1}}, state);
    ASSERT_EQ(reply.code, "success");
    // The item's ID went in as the text "45201" and comes back as the number 45201, so both forms
    // are accepted in a request and the answer settles on one.
    const Json data = dataOf(reply);
    EXPECT_EQ(data["cityID"], 1);
    EXPECT_EQ(data["itemID"], 45201);
    EXPECT_EQ(data["itemCnt"], 12);
    // Twelve items pay 120 honour, 10 for each.
    EXPECT_EQ(data["honor"], 120);
    EXPECT_EQ(data["cityDB"]["1"]["level"], 2);
    EXPECT_EQ(data["cityDB"]["1"]["exp"], 700);
    EXPECT_FALSE(state["itemDB"].contains("45201")) << "every item given leaves the bag";
    // The same 120 goes onto both counters: 40 + 120 = 160 for the honour held and 100 + 120 = 220
    // for the total.
    const Json& member = state[GuildAnswers::BLOCK]["memberDB"];
    EXPECT_EQ(member["honor"], 160);
    EXPECT_EQ(member["total_honor"], 220);

    // Past several levels at once, and the top level's experience stops at its ceiling.
    state[GuildAnswers::BLOCK]["cityDB"]["1"] = {{"cityID", 1}, {"state", 1}, {"level", 9}, {"exp", 9000}};
    // The first donation took only 45201, so all thirty of 45203 are still in the bag. The city
    // ends with the level and experience that the fixture gives city 3, the one that refuses any
    // further donation.
    reply = GuildWarAnswers::answer("allianceBuildCity", {{"itemID", 45203}, {"itemCnt", 30}, {"cityID", 1}}, state);
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(dataOf(reply)["cityDB"]["1"]["level"], 10);
    EXPECT_EQ(dataOf(reply)["cityDB"]["1"]["exp"], 10000);
}

// Two guilds of three cities each, in the phase given, `battleTime` 3725 s left.
Json war(int64_t phase, bool opponent = true) {
    Json state = territory();
    // A reference into the state, so everything written below lands in the role that is returned.
    Json& block = state[GuildAnswers::BLOCK];
    // The two guilds are told apart by sid: 11 is the role's own and 22 the opponent's. The score
    // of 5 here differs on purpose from the war's 40, so a test can tell which of the two an
    // answer reports.
    block["allianceDB"]["sid"] = 11;
    block["allianceDB"]["battle_score"] = 5;
    // The phase is kept in the guild's signal and not in the war block. The tests use 3 for signed
    // up, 4 for waiting, 5 for fighting and 6 for finished.
    block["signal"] = {{"alliance_battle_state", phase}};
    // Each enemy city has a strength of 300 and one defender at position 1, who has no defendDB,
    // that is, no pets listed.
    Json enemyCities = Json::object();
    for (int k = 1; k <= 3; ++k)
        enemyCities[std::to_string(k)] = {{"cityID", k}, {"state", 1}, {"level", 1}, {"sid", 22}, {"hp", 300},
                                          {"map", {{"monsterTotalHP", 300}}},
                                          {"defendInfo", {{"1", {{"roleInfo", {{"roleID", 50}, {"name", "Ann"}}}}}}}};
    // The war has a record list and a role ranking but no guild ranking, which lets a later test
    // see what is answered when nothing is stored.
    block["war"] = {{"battleTime", 3725}, {"battleNum", 3}, {"role_score", 8}, {"battle_score", 40},
                    {"records", Json::array({{{"aid", 1}, {"destroy", 0}, {"name", "Ann"}}})},
                    {"roleRank", {{"rank", 2}, {"list", Json::array({{{"rank", 1}, {"name", "Bo"}, {"score", 9}}})}}}};
    // Without an opponent the "enemy" key is left out altogether instead of being stored empty.
    if (opponent)
        block["war"]["enemy"] = {{"alliance_id", 8}, {"alliance_name", "Ebb"}, {"battle_score", 30}, {"sid", 22},
                                 {"frame", 2}, {"symbol", 3}, {"cityDB", enemyCities}};
    return state;
}

TEST(GuildWarAnswersTest, TheWarInformationFollowsThePhaseAndTheOpponent) {
    struct Case {
        const char* name;
        int64_t phase;
        bool opponent;
        bool enemyShown;
    };
    // The opponent is shown when two things hold: one is stored and the phase is past signing up.
    // The first row has an opponent in phase 3 and must hide it, while "fighting alone" is in the
    // right phase but has none to show.
    const Case cases[] = {{"signed up", 3, true, false}, {"waiting", 4, true, true}, {"fighting", 5, true, true},
                          {"fighting alone", 5, false, false}, {"finished", 6, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json state = war(c.phase, c.opponent);
        // The war's overview is asked of GuildAnswers and the scouting below of GuildWarAnswers.
        // Both read the same state and must agree on whether there is an opponent.
        const Json fight = dataOf(GuildAnswers::answer("allianceFight", Json::object(), state));
        EXPECT_EQ(fight["status"], c.phase);
        EXPECT_EQ(fight["battleTime"], 3725);
        EXPECT_EQ(fight["battleNum"], 3);
        EXPECT_EQ(fight["role_score"], 8);
        EXPECT_EQ(fight["alliance_name"], "Tide");
        // 40 is the war's own score. A 5 here would mean that the value was read from allianceDB.
        EXPECT_EQ(fight["battle_score"], 40);
        EXPECT_EQ(fight["cityDB"].size(), 3u);
        // Presence is tested with contains because operator[] on a const Json requires the key to
        // exist.
        EXPECT_EQ(fight.contains("enemyDB"), c.enemyShown);
        if (c.enemyShown) {
            EXPECT_EQ(fight["enemyDB"]["sid"], 22);
            EXPECT_FALSE(fight["enemyDB"].contains("cityDB")) << "the opponent's cities come by scouting";
        }
        // Scouting follows the same rule as enemyDB above: where the overview hides the opponent,
        // scouting is refused with a code of its own instead of returning an empty list.
        const auto recce = GuildWarAnswers::answer("allianceRecce", Json::object(), state);
        if (c.enemyShown) {
            ASSERT_EQ(recce.code, "success");
            EXPECT_EQ(dataOf(recce)["enemyDB"]["2"]["sid"], 22);
        } else {
            EXPECT_EQ(recce.code, "alliance_battle_no_enemy");
        }
    }
}

TEST(GuildWarAnswersTest, AGarrisonIsAnsweredForACityOfEitherSideOnly) {
    Json state = war(5);
    // Both sides have a city 1, so cityID alone cannot name a garrison. The fixture's own cities
    // carry no sid, and this one gets the guild's 11 to match the request made below.
    state[GuildAnswers::BLOCK]["cityDB"]["1"]["sid"] = 11;
    auto reply = GuildWarAnswers::answer("allianceDefendInfo", {{"cityID", 2}, {"sid", 22}}, state);
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(dataOf(reply)["defendInfo"]["1"]["roleInfo"]["name"], "Ann");
    reply = GuildWarAnswers::answer("allianceDefendInfo", {{"cityID", 1}, {"sid", 11}}, state);
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(dataOf(reply)["defendInfo"], Json::object()) << "an own city nobody guards yet";
    // The three requests name a city the opponent lacks, a sid that belongs to neither side, and
    // no sid at all. The last is refused instead of being taken as the role's own side.
    for (const Json& params : {Json{{"cityID", 9}, {"sid", 22}}, Json{{"cityID", 1}, {"sid", 99}}, Json{{"cityID", 1}}})
        EXPECT_EQ(GuildWarAnswers::answer("allianceDefendInfo", params, state).code, "common_game_praram") << params;

    const Json ranks = dataOf(GuildWarAnswers::answer("allianceRoleRankScore", Json::object(), state));
    EXPECT_EQ(ranks["rank"], 2);
    EXPECT_EQ(ranks["list"][0]["name"], "Bo");
    // With no guild ranking stored, the answer is still a full one: rank 0 and an empty list. The
    // extra parentheses are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(dataOf(GuildWarAnswers::answer("allianceRankScore", Json::object(), state)),
              (Json{{"rank", 0}, {"list", Json::array()}}));
    EXPECT_EQ(dataOf(GuildWarAnswers::answer("allianceRecordBattle", Json::object(), state))["list"].size(), 1u);
}

TEST(GuildWarAnswersTest, APlacementKeepsThePositionsLimitsAndIsRefusedOtherwise) {
    // Phase 3 is the one in which defenders may be placed; the end of this test moves on to phase
    // 5 to see placing refused.
    Json state = war(3);
    state["roleDB"]["name"] = "Me";
    // City 2 is unbuilt in the fixture. It is built here so that the placements in it are judged
    // by their own rule and not by the missing city.
    state[GuildAnswers::BLOCK]["cityDB"]["2"]["state"] = 1;
    // Twelve pets, with uids 1 to 12 as keys and 10001 to 10012 as their kinds: ten fill a
    // position, and the other two serve the refusals.
    for (int id = 1; id <= 12; ++id) state["petDB"][std::to_string(id)] = {{"id", 10000 + id}, {"level", 2}};
    // The lambda works on the one state by reference, so placements add up from call to call and
    // their order matters.
    auto place = [&](int64_t city, int64_t position, int64_t pet, int64_t slot) {
        return GuildWarAnswers::answer("allianceDefendCity",
                                       {{"cityID", city}, {"position", position}, {"petID", pet}, {"slot", slot}}, state);
    };
    auto reply = place(1, 2, 1, 5);
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(dataOf(reply)["roleInfo"]["roleID"], 9);
    // A placed pet keeps its slot as formation_p.
    EXPECT_EQ(dataOf(reply)["defendDB"][0]["formation_p"], 5);
    EXPECT_EQ(dataOf(reply)["defendDB"][0]["uid"], 1) << "the pet's uid, which keys it in a battle";
    EXPECT_EQ(dataOf(reply)["defendDB"][0]["attr"]["hpValue"], 2000) << "a defender starts at its full life";
    const Json& city = state[GuildAnswers::BLOCK]["cityDB"]["1"];
    // The role is written into the city twice under its position: as part of a field name,
    // role_id2, and as the key "2" in dFlag. Position 2 was chosen in the request, so both carry a
    // 2.
    EXPECT_EQ(city["role_id2"], 9);
    EXPECT_EQ(city["dFlag"]["2"], 1);
    // Pets 2 to 10 go into slots 7 to 15, none of which is pet 1's slot 5. That makes ten pets at
    // one position, which is the limit.
    for (int pet = 2; pet <= 10; ++pet) ASSERT_EQ(place(1, 2, pet, pet + 5).code, "success") << pet;

    struct Case {
        const char* name;
        int64_t city, position, pet, slot;
        const char* code;
    };
    // The rows rely on the placements above. Slot 1 is still free at city 1, so the eleventh pet
    // is refused for the count alone. Pet 3 already stands in city 1 and cannot be placed in city
    // 2 too. Pet 11 is not placed anywhere, so the rows that use it fail on the position, slot or
    // city they name.
    const Case cases[] = {
        {"an eleventh pet", 1, 2, 11, 1, "alliance_defend_full"},
        {"a second position of one city", 1, 1, 11, 1, "alliance_defend_other_position"},
        {"a pet placed elsewhere", 2, 1, 3, 1, "alliance_pet_defending"},
        {"a pet the role lacks", 2, 1, 99, 1, "pet_not_exist"},
        {"a position outside 1 to 3", 2, 4, 11, 1, "common_game_praram"},
        {"a slot outside 1 to 20", 2, 1, 11, 21, "common_game_praram"},
        {"a city the guild lacks", 7, 1, 11, 1, "common_game_praram"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json before = state;
        EXPECT_EQ(place(c.city, c.position, c.pet, c.slot).code, c.code);
        EXPECT_EQ(state, before);
    }
    // A role may guard a second city with other pets. Slot 1 is then taken there, so pet 12 is
    // refused for the slot and not for the number of pets.
    ASSERT_EQ(place(2, 1, 11, 1).code, "success");
    EXPECT_EQ(place(2, 1, 12, 1).code, "alliance_defend_slot_taken");
    // Position 1 of city 3 now belongs to role 50, and role 9 cannot join it even though its slots
    // look free.
    state[GuildAnswers::BLOCK]["cityDB"]["3"]["defendInfo"] = {{"1", {{"roleInfo", {{"roleID", 50}, {"name", "Ann"}}}}}};
    EXPECT_EQ(place(3, 1, 12, 1).code, "alliance_defend_position_taken");
    // The last request names position 2, which nobody holds, so only the change of phase can
    // refuse it.
    state[GuildAnswers::BLOCK]["signal"]["alliance_battle_state"] = 5;
    EXPECT_EQ(place(3, 2, 12, 1).code, "alliance_battle_not_defend_time");
}

TEST(GuildWarAnswersTest, AnAttackWalksTheDefendersThenTheGuardAndLowersTheCitysStrength) {
    Json state = war(5);
    // Read afresh each time: a refused answer puts the whole guild block back.
    auto enemyCity = [&]() -> Json& { return state[GuildAnswers::BLOCK]["war"]["enemy"]["cityDB"]["1"]; };
    // Position 1 has a defender without pets, position 2 is left empty and position 3 has one pet
    // in slot 2. The walk must therefore go from 1 to 3 without stopping at 2.
    enemyCity()["defendInfo"] = {{"1", {{"roleInfo", {{"roleID", 50}, {"name", "Ann"}}}, {"state", 1}}},
                               {"3", {{"roleInfo", {{"roleID", 51}, {"name", "Cy"}}}, {"state", 1},
                                      {"defendDB", Json::array({{{"id", 10001}, {"formation_p", 2}}})}}}};
    // The guard is kept apart from the defenders and is met as position 4, after the last of them.
    enemyCity()["monster"] = {{"3", 500}};
    // The check list as the battle flow sends it: the records keyed by battle position.
    const Json check = {{"checkList", {{"3", {0, 0, 0, 0, 0, 0, 0}}}}, {"checkFP", 1}};
    // Builds the result of one fight; the damage is the first entry of atkValue, and the valid
    // check list is merged in so that a refusal comes from the other values.
    auto attack = [&](int64_t position, int win, double damage) {
        Json params = {{"cityID", 1}, {"position", position}, {"win", win}, {"atkValue", Json::array({damage, 0})}};
        params.update(check);
        return GuildWarAnswers::answer("allianceAttackCity", params, state);
    };
    const int64_t positions[] = {1, 3, 4};
    for (int64_t expected : positions) {
        SCOPED_TRACE(expected);
        // No position is sent with the request: the answer names the next one still to be beaten,
        // and this moves on because the previous pass reported a win.
        const auto battle = GuildWarAnswers::answer("allianceBattle", {{"cityID", 1}}, state);
        ASSERT_EQ(battle.code, "success");
        const Json data = dataOf(battle);
        EXPECT_EQ(data["position"], expected);
        if (expected == 3) EXPECT_EQ(data["enemyDB"]["2"]["formation_p"], 2) << "pets keyed as a battle takes them";
        if (expected == 4) EXPECT_EQ(data["enemyDB"]["monster"]["3"], 500);
        // Reports a win for a position other than the open one: 3 instead of 1, then 4 instead of
        // 3, then 5 instead of 4. The refusal must leave the fight open, because the right result
        // is accepted straight afterwards, and its damage of 1 must not count, or the total below
        // would not come to exactly 180.
        EXPECT_EQ(attack(expected == 1 ? 3 : expected + 1, 1, 1).code, "common_game_praram")
            << "a result of another battle";
        const auto result = attack(expected, 1, 40);
        ASSERT_EQ(result.code, "success");
        EXPECT_EQ(dataOf(result)["battleType"], 1);
        EXPECT_EQ(dataOf(result)["position"], expected);
    }
    EXPECT_EQ(enemyCity()["map"]["monsterTotalHP"], 180) << "300 less three attacks of 40";
    // The count went from 3 to 2 over three fights, so consecutive wins in one city are paid for
    // once.
    EXPECT_EQ(state[GuildAnswers::BLOCK]["war"]["battleNum"], 2) << "the chain used one attack";

    // A loss ends the chain at once; a negative damage and a check list that is no battle
    // positions' are refused.
    ASSERT_EQ(GuildWarAnswers::answer("allianceBattle", {{"cityID", 1}}, state).code, "success");
    EXPECT_EQ(attack(4, 1, -5).code, "common_game_praram");
    // The first list is empty, and the second has the key 21, one past the 20 slots that a pet can
    // be placed in.
    for (const Json& list : {Json::array(), Json({{"21", {0, 0, 0, 0, 0, 0, 0}}})}) {
        Json params = {{"cityID", 1}, {"position", 4}, {"win", 1}, {"atkValue", Json::array({1})},
                       {"checkList", list}, {"checkFP", 1}};
        EXPECT_EQ(GuildWarAnswers::answer("allianceAttackCity", params, state).code, "common_game_praram") << list.dump();
    }
    // The refused results above did not close the fight, so this loss still belongs to it.
    const auto lost = attack(4, 0, 10);
    ASSERT_EQ(lost.code, "success");
    EXPECT_EQ(dataOf(lost)["battleResult"], 0);
    // The second attack is spent although it was lost: 2 becomes 1.
    EXPECT_EQ(state[GuildAnswers::BLOCK]["war"]["battleNum"], 1);

    // Placing and fighting exclude each other: phase 3, which allows defenders to be placed,
    // refuses a battle. The pair's type is spelled out so that the code arrives as a const char*.
    for (const auto& [phase, code] : {std::pair<int64_t, const char*>{3, "alliance_battle_not_fight_time"}}) {
        Json other = war(phase);
        EXPECT_EQ(GuildWarAnswers::answer("allianceBattle", {{"cityID", 1}}, other).code, code);
    }
    state[GuildAnswers::BLOCK]["war"]["battleNum"] = 0;
    EXPECT_EQ(GuildWarAnswers::answer("allianceBattle", {{"cityID", 1}}, state).code, "alliance_battle_no_num");
    // One attack is given back so that the missing attacks cannot be what refuses the next
    // request; only the city's strength of 0 is left as a reason.
    state[GuildAnswers::BLOCK]["war"]["battleNum"] = 1;
    enemyCity()["map"]["monsterTotalHP"] = 0;
    EXPECT_EQ(GuildWarAnswers::answer("allianceBattle", {{"cityID", 1}}, state).code, "alliance_city_destroyed");
}

}  // namespace
