// The local world's guild copy over the shipped tables: the untouched copy a guild starts
// with, two attacks whose damage carries over until the group falls and the map is passed,
// the awards, boxes, purchases and reset choice that follow, and each refusal with its code
// and the role's blocks as they were.
#include "devserver/GuildCopyAnswers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/GuildAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::GuildCopyAnswers;
using platform::Json;

// A fixed clock keeps the countdowns stable. At noon UTC there are 43200 seconds to midnight and
// 7200 to 14:00, the two reset times expected below.
constexpr int64_t kNow = 1767268800;  // 2026-01-01 12:00 UTC

// Without a copy argument the guild has no copy block, and the answers must start one. Rank 2 acts
// as the leader here, and the VIP level and the 50 diamonds decide how many challenges can be
// bought.
Json role(int64_t rank, const Json& copy = Json()) {
    Json guild = {{"allianceDB", {{"alliance_id", 7}, {"level", 2}}}, {"memberDB", {{"rank", rank}, {"honor", 40}}}};
    // The copy is kept inside the guild's block, not beside it.
    if (!copy.is_null()) guild[GuildCopyAnswers::BLOCK] = copy;
    return {{"roleDB", {{"roleID", 10001}, {"roleName", "Wanderer"}, {"level", 30}, {"diamond", 50}}},
            {"vipDB", {{"vipLevel", 1}}},
            {devserver::GuildAnswers::BLOCK, guild}};
}

// The state belongs to the fixture and carries over from one request to the next within a test, so
// the requests of a test build on each other and cannot be reordered freely.
class GuildCopyAnswersTest : public ::testing::Test {
protected:
    GuildCopyAnswersTest() : copy(platform::test::sourceFolder() + "res/config/") {}
    // The act's answer, its code checked; the data of a success.
    Json ask(const std::string& act, const Json& params, const char* code = "success") {
        // The state is passed directly, with no copy to fall back on, so a refused request in the
        // middle of a test must leave it fit for the next one.
        const auto reply = copy.answer(act, params, state, kNow);
        EXPECT_EQ(reply.code, code) << act << " " << params.dump();
        // An answer without data gives a null Json. A refusal that carries data is parsed as well.
        return reply.dataText.empty() ? Json() : Json::parse(reply.dataText);
    }
    // Builds the damage list of a fight: twenty values, one per station, zero where nothing was
    // hit. Stations count from 1, so {3, 400} lands at index 2; a station must lie between 1 and
    // 20.
    static Json hits(std::vector<std::pair<int, int64_t>> stations) {
        Json values = Json::array();
        for (int i = 0; i < 20; ++i) values.push_back(0);
        for (auto [s, v] : stations) values[size_t(s - 1)] = v;
        return values;
    }
    // A fight is accepted only after an attack has been begun, so both requests are sent with the
    // same map and group. The pair spends one challenge.
    Json attack(int64_t map, int64_t group, const Json& values) {
        ask("guildCopyAttackBegin", {{"mapID", map}, {"sceneID", group}});
        return ask("guildCopyFight", {{"atkType", 1}, {"mapID", map}, {"sceneID", group}, {"atkValue", values}});
    }
    GuildCopyAnswers copy;
    Json state = role(2);
};

// The state has no copy block yet, so these values are what the answer lays out by itself from the
// tables.
TEST_F(GuildCopyAnswersTest, AnUntouchedCopyHasThreeMapsAtFullLifeAndFiveChallenges) {
    const Json data = ask("qureyGuildCopyData", Json::object());
    EXPECT_EQ(data["maxMap"], 1);
    EXPECT_EQ(data["resetMap"], 1);
    EXPECT_EQ(data["challenge_num"], 5);
    EXPECT_EQ(data["buy_challenge_num"], 0);
    EXPECT_EQ(data["resetTime"], 43200);
    EXPECT_EQ(data["challenge_reset_time"], 7200);
    ASSERT_EQ(data["mapData"].size(), 3u);
    // Life is listed for the stations that hold a monster, here 3, 8 and 13, with the station
    // number as a text key.
    EXPECT_EQ(data["mapData"]["1"]["1"]["monster"], (Json{{"3", 1000}, {"8", 1000}, {"13", 1000}}));
    EXPECT_EQ(data["mapData"]["2"]["3"]["monster"]["13"], 8000);
    EXPECT_EQ(data["mapData"]["2"]["win"], 0);

    const Json info = ask("guideCopyGetMapInfo", {{"mapID", 1}});
    EXPECT_EQ(info["mapSceneData"], data["mapData"]["1"]);
    // The data of all three maps is told, but a map beyond maxMap is locked for the request that
    // opens it.
    ask("guideCopyGetMapInfo", {{"mapID", 2}}, "alliance_copy_map_locked");
}

// One group is fought down in two attacks and the other two in one each. That is four fights,
// which leaves one of the five challenges.
TEST_F(GuildCopyAnswersTest, DamageCarriesOverUntilTheGroupFallsAndThreeFallenGroupsPassTheMap) {
    // Station 13 is not hit, so the group stands even though station 8 falls.
    Json first = attack(1, 1, hits({{3, 400}, {8, 1000}}));
    EXPECT_EQ(first["battleResult"], 0);
    EXPECT_EQ(first["alliance_honor"], 19) << "5 + 1400 / 100";
    EXPECT_EQ(first["challenge_num"], 4);
    const Json begun = ask("guildCopyAttackBegin", {{"mapID", 1}, {"sceneID", 1}});
    // The earlier damage is kept: 1000 - 400 leaves 600 at station 3, and the fallen station 8
    // stays listed with 0.
    EXPECT_EQ(begun["monsterData"]["monster"], (Json{{"3", 600}, {"8", 0}, {"13", 1000}}));

    // More than a station holds takes it to 0; the kill pays the bonus and names the killer.
    Json second = ask("guildCopyFight", {{"atkType", 1}, {"mapID", 1}, {"sceneID", 1},
                                         {"atkValue", hits({{3, 900}, {13, 1000}, {5, 70}})}});
    EXPECT_EQ(second["battleResult"], 1);
    // The damage that counts is 600 + 1000. The excess of 300 at station 3 and the 70 at the empty
    // station 5 are dropped. By the rule above that would give 5 + 16 = 21, but the expected part
    // is 20, followed by the kill bonus of 10.
    EXPECT_EQ(second["alliance_honor"], 20 + 10);
    Json data = ask("qureyGuildCopyData", Json::object());
    EXPECT_EQ(data["mapData"]["1"]["1"]["win"], 1);
    EXPECT_EQ(data["mapData"]["1"]["1"]["killName"], "Wanderer");
    // A 1 tells that the role may open a box of this group; it turns to 0 once it has.
    EXPECT_EQ(data["awardBox"]["1"]["1"], 1);
    EXPECT_EQ(data["mapData"]["1"]["win"], 0);
    // The honor of both fights is added to the stored 40, which makes 89.
    EXPECT_EQ(state["guildDB"]["memberDB"]["honor"], 40 + 19 + 30);
    ask("guildCopyAttackBegin", {{"mapID", 1}, {"sceneID", 1}}, "alliance_copy_group_killed");

    // Groups 2 and 3 hold 3000 and 6250 at each station, so a single attack with exactly that much
    // fells them.
    attack(1, 2, hits({{3, 3000}, {8, 3000}, {13, 3000}}));
    attack(1, 3, hits({{3, 6250}, {8, 6250}, {13, 6250}}));
    data = ask("qureyGuildCopyData", Json::object());
    EXPECT_EQ(data["mapData"]["1"]["win"], 1);
    EXPECT_EQ(data["mapData"]["1"]["time"], kNow);
    EXPECT_EQ(data["maxMap"], 2);
    EXPECT_EQ(data["challenge_num"], 1);
    // The same request was refused as a killed group before. Now that the map is passed, the map's
    // own lock is checked first and decides the code.
    ask("guildCopyAttackBegin", {{"mapID", 1}, {"sceneID", 1}}, "alliance_copy_map_locked");

    const Json score = ask("guildCopyScore", Json::object());
    EXPECT_EQ(score["myrank"], 1);
    EXPECT_EQ(score["myhitNum"], 4);
    // The total counts the life really taken, 1400 + 1600 + 9000 + 18750 = 30750, not the numbers
    // sent.
    EXPECT_EQ(score["myhitDamage"], 1400 + 1600 + 9000 + 18750);
}

// The first three attacks pass map 1 and leave two challenges, which the purchase near the end
// builds on.
TEST_F(GuildCopyAnswersTest, AwardsBoxesPurchasesAndTheResetChoiceChangeTheStoredCopy) {
    attack(1, 1, hits({{3, 1000}, {8, 1000}, {13, 1000}}));
    // One fallen group is not enough for the map's award; all three must be down.
    ask("guildCopyGetAward", {{"mapID", 1}}, "alliance_copy_award_not_reach");
    attack(1, 2, hits({{3, 3000}, {8, 3000}, {13, 3000}}));
    attack(1, 3, hits({{3, 6250}, {8, 6250}, {13, 6250}}));
    const Json award = ask("guildCopyGetAward", {{"mapID", 1}});
    EXPECT_EQ(award["dropData"][0]["objectCount"], 50);
    EXPECT_EQ(ask("guildCopyGetAwardListing", Json::object())["chapter_award"], Json::array({1}));
    ask("guildCopyGetAward", {{"mapID", 1}}, "alliance_copy_award_taken");

    // Group 3 holds one box of 100 and 29 of 20: the first box opened holds the 100.
    const Json box = ask("guildCopyGetAwardBox", {{"mapID", 1}, {"sceneID", 3}, {"slot", 30}});
    EXPECT_EQ(box["myAward"], (Json{{"slot", 30}, {"roleID", 10001}, {"name", "Wanderer"}, {"num", 100}}));
    EXPECT_EQ(box["itemID"], 43553);
    // Slot 2 is still closed, but a role opens one box per group, and this one has already opened
    // slot 30.
    ask("guildCopyGetAwardBox", {{"mapID", 1}, {"sceneID", 3}, {"slot", 2}}, "alliance_copy_box_done");
    // Scene 0 asks for all groups of the map, and the answer is keyed by the group's number.
    const Json list = ask("guildCopyBaoZangList", {{"sceneID", 0}, {"mapID", 1}});
    EXPECT_EQ(list["3"]["list"].size(), 1u);
    EXPECT_EQ(list["1"]["itemID"], 43553);
    EXPECT_EQ(ask("qureyGuildCopyData", Json::object())["awardBox"]["1"]["3"], 0);

    // A box another member opened is refused with the group's opened boxes.
    state["guildDB"]["copyDB"]["treasure"]["1"]["1"]["list"] = Json::array({{{"slot", 4}, {"roleID", 9}, {"num", 10}}});
    const auto taken = copy.answer("guildCopyGetAwardBox", {{"mapID", 1}, {"sceneID", 1}, {"slot", 4}}, state, kNow);
    // The role has opened nothing in group 1 yet, so the refusal comes from the slot being taken
    // and not from its own earlier box.
    EXPECT_EQ(taken.code, "alliance_copy_box_taken");
    EXPECT_EQ(Json::parse(taken.dataText)["list"][0]["roleID"], 9);
    // A group has 30 boxes, so slot 31 is out of range.
    ask("guildCopyGetAwardBox", {{"mapID", 1}, {"sceneID", 1}, {"slot", 31}}, "common_game_praram");

    // VIP 1 buys up to its limit at 20, then 40 diamonds; 50 diamonds pay for one.
    const Json bought = ask("guildCopyBuyChallegeNum", Json::object());
    // The three attacks left two challenges and the purchase makes it three. As with founding a
    // guild, diamond is the price paid; the 30 that remain do not cover the next price of 40.
    EXPECT_EQ(bought, (Json{{"diamond", 20}, {"challenge_num", 3}, {"buy_challenge_num", 1}}));
    ask("guildCopyBuyChallegeNum", Json::object(), "role_diamond_not_enough");
    EXPECT_EQ(state["roleDB"]["diamond"], 30);

    EXPECT_EQ(ask("guildCopyResetMap", {{"type", 2}})["resetMap"], 2);
    EXPECT_EQ(ask("qureyGuildCopyData", Json::object())["resetMap"], 2);
}

TEST_F(GuildCopyAnswersTest, EachRefusalHasItsCode) {
    struct Case {
        Json state;
        const char* act;
        Json params;
        const char* code;
    };
    // No challenges are left and three have been bought, which for VIP 1 is the limit, so both
    // attacking and buying are refused.
    Json spent = role(2, {{"challenge_num", 0}, {"buy_challenge_num", 3}});
    Json outsider = role(2);
    outsider["guildDB"]["allianceDB"]["alliance_id"] = 0;
    // Values one past the end show the ranges: map 4 and group 4 where there are three of each,
    // and reset type 3. The fight sends a well-formed list of zeros, so its refusal comes from the
    // missing attack, and the box is closed because its group still stands.
    const Case cases[] = {
        {outsider, "qureyGuildCopyData", Json::object(), "alliance_not_member"},
        {role(1), "guildCopyResetMap", {{"type", 1}}, "alliance_copy_leader_only"},
        {role(2), "guildCopyResetMap", {{"type", 3}}, "common_game_praram"},
        {role(2), "guideCopyGetMapInfo", {{"mapID", 4}}, "common_game_praram"},
        {role(2), "guildCopyAttackBegin", {{"mapID", 1}, {"sceneID", 4}}, "common_game_praram"},
        {spent, "guildCopyAttackBegin", {{"mapID", 1}, {"sceneID", 1}}, "alliance_copy_no_challenge"},
        {spent, "guildCopyBuyChallegeNum", Json::object(), "alliance_copy_buy_limit"},
        {role(2), "guildCopyFight", {{"atkType", 1}, {"mapID", 1}, {"sceneID", 1}, {"atkValue", hits({})}},
         "alliance_copy_not_attacking"},
        {role(2), "guildCopyGetAwardBox", {{"mapID", 1}, {"sceneID", 1}, {"slot", 1}}, "alliance_copy_box_closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.act) + " " + c.code);
        // These cases bring their own role and leave the fixture's state alone, which the loop at
        // the end then uses untouched.
        Json s = c.state;
        EXPECT_EQ(copy.answer(c.act, c.params, s, kNow).code, c.code);
    }

    // A damage list that is short, or has a negative value, is refused after a begun attack.
    for (const Json& values : {Json::array({1, 2}), hits({{2, -5}})}) {
        // An attack is begun for each list, as otherwise the code would be
        // alliance_copy_not_attacking. The negative value sits at station 2, which holds no
        // monster, and is refused all the same.
        ask("guildCopyAttackBegin", {{"mapID", 1}, {"sceneID", 1}});
        ask("guildCopyFight", {{"atkType", 1}, {"mapID", 1}, {"sceneID", 1}, {"atkValue", values}},
            "common_game_praram");
    }
}

}  // namespace
