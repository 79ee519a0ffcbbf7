// The local world's mine acts over the sample role's stored mine base (its own sites in
// every state, two friends, the boards): what each act answers and changes, and each
// refusal with its code, the state as it was and, for a reward or tax, the base's sites.
#include "devserver/MineAnswers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonField.h"
#include "support/SourceTree.h"

namespace {

using devserver::MineAnswers;
using devserver::Reply;
using platform::Json;
using platform::JsonField;

// A fixed clock that the tests hand in, so times left and heartbeats can be checked as exact
// numbers.
constexpr int64_t kNow = 1000000;

// The fixture loads the sample role anew for each test. Within a test, acts change that one state
// directly, so the order of the calls matters: a dig must come before its reward, and a first look
// before a snapshot.
class MineAnswersTest : public ::testing::Test {
protected:
    // The whole data block of the role's information becomes the state, with its role record and
    // mine block side by side. A missing file makes the parse throw.
    MineAnswersTest() : mines(platform::test::sourceFolder() + "res/config/") {
        state = Json::parse(std::ifstream(platform::test::sourceFolder() + "tools/devserver/world/acts/roleInfo.json"))["data"];
    }
    // Time stands still unless a test passes its own, so acts asked without one all happen at
    // kNow.
    Reply ask(const char* act, const Json& params = Json::object(), int64_t now = kNow) {
        return mines.answer(act, params, state, now);
    }
    // An answer may carry no data at all, and empty text would make the parse throw, so it is read
    // as an empty object.
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText.empty() ? "{}" : reply.dataText); }
    // A reference to the stored block, used to compare what was kept with what was answered.
    Json& db() { return state[MineAnswers::BLOCK]; }
    int64_t role(const char* field) { return JsonField::wholeOr(state["roleDB"], field, 0); }

    MineAnswers mines;
    Json state;
};

TEST_F(MineAnswersTest, TheBaseCountsItsDiggingsFromTheFirstLook) {
    const Json first = dataOf(ask("mineGetData"));
    EXPECT_EQ(first["MineDB"].size(), 7u);
    // At the first look the full 3000 seconds are left; 100 seconds later 2900 are, as the clock
    // runs from that look.
    EXPECT_EQ(first["MineDB"]["1"]["achieveTime"], 3000);
    // The reply gives the time left and leaves out the field with the start.
    EXPECT_FALSE(first["MineDB"]["1"].contains("digStart"));
    EXPECT_EQ(first["allScore"], 600);
    // Pet state 1 means out digging, and 0 means at home. Pet 101 is the one the refusals below
    // use as already busy.
    EXPECT_EQ(first["petArray"]["101"]["state"], 1);
    const Json later = dataOf(ask("mineGetData", Json::object(), kNow + 100));
    EXPECT_EQ(later["MineDB"]["1"]["achieveTime"], 2900);

    const Json friends = dataOf(ask("mineGetFriendMine"));
    ASSERT_EQ(friends["friendInfo"].size(), 2u);
    // Heartbeats are answered relative to the time of the request: this friend was seen a minute
    // ago, the next one 25 hours ago.
    EXPECT_EQ(friends["friendInfo"][0]["Heartbeat"], kNow - 60);
    EXPECT_EQ(friends["friendInfo"][1]["Heartbeat"], kNow - 90000);
    // The role, 10001, digs at a site of this friend, and the reward test collects from it.
    EXPECT_EQ(friends["friendInfo"][0]["MineDB"]["11"]["dig_roleId"], 10001);

    EXPECT_EQ(dataOf(ask("mineGetRank", {{"ranktype", 1}}))["myrank"], 3);
    // The board type is accepted as text as well as a number. On this board the role's rank is 0.
    EXPECT_EQ(dataOf(ask("mineGetRank", {{"ranktype", "0"}}))["myrank"], 0);
}

TEST_F(MineAnswersTest, EachRefusalHasItsCodeAndChangesNothing) {
    // Each digging row spoils one thing. The site rows use pet 102, which is free, and the pet
    // rows use site 2, which is idle, so the code can only come from the part under test.
    const struct {
        const char* name;
        const char* act;
        Json params;
        const char* code;
    } cases[] = {
        {"upgrade of no site", "mineUpgrade", {{"mineID", 99}}, "Mine_not"},
        {"upgrade of a locked site", "mineUpgrade", {{"mineID", 14}}, "Mine_not"},
        {"upgrade at the limit", "mineUpgrade", {{"mineID", 3}}, "Mine_max_level"},
        {"dig on a digging site", "mineDigMine", {{"opponetID", 10001}, {"mineID", 1}, {"petID", 102}}, "Mine_not"},
        {"own dig on a public site", "mineDigMine", {{"opponetID", 10001}, {"mineID", 13}, {"petID", 102}}, "Mine_not"},
        {"dig on a friend's private site", "mineDigMine", {{"opponetID", 20002}, {"mineID", 1}, {"petID", 102}}, "Mine_not"},
        {"dig on a stranger's base", "mineDigMine", {{"opponetID", 777}, {"mineID", 13}, {"petID", 102}}, "Mine_not"},
        {"dig with a pet not the role's", "mineDigMine", {{"opponetID", 10001}, {"mineID", 2}, {"petID", 999}}, "common_game_praram"},
        {"dig with a digging pet", "mineDigMine", {{"opponetID", 10001}, {"mineID", 2}, {"petID", 101}}, "Mine_oum_out"},
        {"repair of an idle site", "mineFixMine", {{"opponetID", 10001}, {"mineID", 13}}, "Mine_not"},
        {"reward not the role's digging", "mineGetReward", {{"roleID", 10001}, {"mineID", 11}}, "Mine_reward_error"},
        {"reward of an idle site", "mineGetReward", {{"roleID", 10001}, {"mineID", 2}}, "Mine_reward_error"},
        {"tax on a private site", "mineTax", {{"mineID", 1}}, "Mine_reward_error"},
        {"no such act", "mineNothing", Json::object(), "common_game_praram"},
    };
    ask("mineGetData");  // the diggings' clocks start
    // Taken after the first look, which starts the clocks. An earlier copy would differ from the
    // state for that reason alone.
    const Json before = state;
    // The state is not restored between rows, so a change by one refusal would also fail the rows
    // after it.
    for (const auto& c : cases) {
        const Reply reply = ask(c.act, c.params);
        EXPECT_EQ(reply.code, c.code) << c.name;
        // Turned into a string so that the text is compared and not two pointers.
        if (std::string(c.code) == "Mine_reward_error") {
            const Json data = dataOf(reply);
            EXPECT_TRUE(data["MineDB"].contains("1")) << c.name << ": the base's sites travel with it";
            EXPECT_TRUE(data.contains("petArray")) << c.name;
            EXPECT_FALSE(reply.message) << c.name;
        }
        // The world keeps changes only on a success; these answers change nothing anyway.
        EXPECT_EQ(state, before) << c.name;
    }
}

TEST_F(MineAnswersTest, DigMpSlotsAndTheProtectionTime) {
    // The dig costs 5, so 4 is one short. The refusal leaves site 2 idle, and the same dig
    // succeeds below.
    state["roleDB"]["mp"] = 4;
    EXPECT_EQ(ask("mineDigMine", {{"opponetID", 10001}, {"mineID", 2}, {"petID", 102}}).code, "Mine_mp");
    state["roleDB"]["mp"] = 12;
    // The same ids as text, which is accepted like numbers.
    const Reply dig = ask("mineDigMine", {{"opponetID", "10001"}, {"mineID", "2"}, {"petID", "102"}});
    ASSERT_EQ(dig.code, "success");
    const Json data = dataOf(dig);
    // The reply's mp is what the dig cost; the role keeps 12 - 5 = 7.
    EXPECT_EQ(data["mp"], 5);
    EXPECT_EQ(role("mp"), 7);
    // Site state 2 means being dug and 1 means idle.
    EXPECT_EQ(data["MineDB"]["2"]["state"], 2);
    // This field holds 10002 and not the 102 that the request named.
    EXPECT_EQ(data["MineDB"]["2"]["petID2"], 10002);
    EXPECT_EQ(data["MineDB"]["2"]["achieveTime"], 3600);
    EXPECT_EQ(data["petArray"]["102"]["state"], 1);
    // Three slots at 600 points, three pets digging now.
    EXPECT_EQ(ask("mineDigMine", {{"opponetID", 20002}, {"mineID", 13}, {"petID", 103}}).code, "Mine_oum_out");

    // The protection time (100 s) must be passed, strictly.
    EXPECT_EQ(ask("mineGetReward", {{"roleID", 10001}, {"mineID", 2}}, kNow + 100).code, "Mine_reward_error");
    // The dig began at kNow, so at 100 seconds the reward is refused and at 101 it is paid, long
    // before the full 3600 have run.
    const Reply reward = ask("mineGetReward", {{"roleID", 10001}, {"mineID", 2}}, kNow + 101);
    ASSERT_EQ(reward.code, "success");
    // Collecting ends the digging: the site is idle and the pet is home, so both can be used
    // again.
    EXPECT_EQ(dataOf(reward)["MineDB"]["2"]["state"], 1);
    EXPECT_EQ(dataOf(reward)["petArray"]["102"]["state"], 0);
    // The score rises from 600 to 700 with this reward.
    EXPECT_EQ(dataOf(reward)["allScore"], 700);
}

TEST_F(MineAnswersTest, RewardsTaxAndRepairsOnBothBases) {
    // The first look starts the clocks of the stored diggings before rewards are asked for.
    ask("mineGetData");
    const Reply own = ask("mineGetReward", {{"roleID", 10001}, {"mineID", 1}});
    ASSERT_EQ(own.code, "success");
    Json drops = dataOf(own)["dropData"];
    // 800 of 43001, 5 + 3 of 43501, 2 crystals.
    ASSERT_EQ(drops.size(), 3u);
    // Amounts of the same object are merged into one entry, so 5 and 3 arrive as a single 8.
    EXPECT_EQ(drops[1], (Json{{"objectID", 43501}, {"objectCount", 8}}));

    // Site 11 is the role's own but a friend digs there, which is why it can be taxed. Halves are
    // rounded down: 5 gives 2, 3 gives 1, and a single piece gives nothing and is left out.
    const Reply tax = ask("mineTax", {{"mineID", 11}});
    ASSERT_EQ(tax.code, "success");
    // Half of 5 and of 3; the single 43501 and the crystals are not taxed.
    EXPECT_EQ(dataOf(tax)["dropData"],
              (Json{{{"objectID", 43001}, {"objectCount", 2}}, {{"objectID", 44001}, {"objectCount", 1}}}));
    // The tax also ends the friend's digging and leaves the site idle.
    EXPECT_EQ(dataOf(tax)["MineDB"]["11"]["state"], 1);

    // Here roleID names the owner of the base and not the one who digs.
    const Reply theirs = ask("mineGetReward", {{"roleID", 20002}, {"mineID", 11}});
    ASSERT_EQ(theirs.code, "success");
    EXPECT_EQ(dataOf(theirs)["MineDB"]["1"]["role_id"], 20002) << "the friend's sites answer";
    // The friend's sites go into the reply only; the role's own block must not be overwritten by
    // them.
    EXPECT_EQ(db()["MineDB"]["1"]["role_id"], 10001);

    // Read at this point because the rewards above may have changed the purse; the repairs are
    // checked as a difference from it.
    const int64_t diamonds = role("diamond");
    const Reply ownFix = ask("mineFixMine", {{"opponetID", 10001}, {"mineID", 12}});
    ASSERT_EQ(ownFix.code, "success");
    // Repairing one's own site is free, while a friend's costs 20 diamonds.
    EXPECT_EQ(dataOf(ownFix)["diamondExpend"], 0);
    const Reply friendFix = ask("mineFixMine", {{"opponetID", 20002}, {"mineID", 12}});
    ASSERT_EQ(friendFix.code, "success");
    EXPECT_EQ(dataOf(friendFix)["diamondExpend"], 20);
    EXPECT_EQ(role("diamond"), diamonds - 20);
    EXPECT_EQ(dataOf(friendFix)["MineDB"]["12"]["state"], 1);
    // The friend's base is kept inside the role's own block, and the repair must be stored there
    // too.
    EXPECT_EQ(db()["friends"][0]["MineDB"]["12"]["state"], 1);

    // The upgrade costs 20, so 5 is refused and 100 leaves 80.
    state["roleDB"]["diamond"] = 5;
    EXPECT_EQ(ask("mineUpgrade", {{"mineID", 2}}).code, "role_diamond_not_enough");
    state["roleDB"]["diamond"] = 100;
    const Reply up = ask("mineUpgrade", {{"mineID", 2}});
    ASSERT_EQ(up.code, "success");
    EXPECT_EQ(dataOf(up)["diamondExpend"], 20);
    EXPECT_EQ(dataOf(up)["MineDB"]["2"]["level"], 1);
    EXPECT_EQ(role("diamond"), 80);
}

}  // namespace

namespace {

// A role made from the world's template (another id and name) owns the starting base and
// digs where the template's role dug.
TEST_F(MineAnswersTest, ARoleMadeFromTheTemplateOwnsItsBase) {
    // Only the role record is changed. The stored base still carries the template's id and name,
    // and the mine acts must put the new ones in.
    state["roleDB"]["roleID"] = 4242;
    state["roleDB"]["roleName"] = "Brisk";
    const Json base = dataOf(ask("mineGetData"));
    for (const auto& site : base["MineDB"]) EXPECT_EQ(site["role_id"], 4242);
    EXPECT_EQ(base["MineDB"]["1"]["dig_roleId"], 4242);
    EXPECT_EQ(base["MineDB"]["1"]["role_name"], "Brisk");
    EXPECT_EQ(base["MineDB"]["11"]["dig_roleId"], 20002) << "a friend's digging stays his";
    const Json friends = dataOf(ask("mineGetFriendMine"));
    // Friends' bases are corrected too, but just where the template's role dug; their owner stays
    // the friend.
    EXPECT_EQ(friends["friendInfo"][0]["MineDB"]["11"]["dig_roleId"], 4242);
    EXPECT_EQ(friends["friendInfo"][0]["MineDB"]["1"]["role_id"], 20002);
    // The reward is asked for under the new id, so the change of owner holds for acts and not only
    // for what is shown.
    EXPECT_EQ(ask("mineGetReward", {{"roleID", 4242}, {"mineID", 1}}).code, "success");
}

// A role saved before it had a base (none, or one without a site) is given the world's
// starting base on its next mine request; a role with sites of its own keeps them.
TEST_F(MineAnswersTest, ARoleSavedWithoutABaseIsGivenTheStartingOne) {
    // An untouched copy, used both to restore the state for each save and as the world's template.
    const Json starting = state;
    // The null value stands for a save with no mine block at all, the other for a block without a
    // site.
    for (const Json& saved : {Json(), Json{{"MineDB", Json::object()}, {"allScore", 0}}}) {
        state = starting;
        if (saved.is_null()) state.erase(MineAnswers::BLOCK);
        else state[MineAnswers::BLOCK] = saved;
        MineAnswers::giveStartingBase(state, starting);
        const Json base = dataOf(ask("mineGetData"));
        EXPECT_EQ(base["MineDB"].size(), 7u) << saved.dump();
        // The starting base replaces the saved block as a whole, so the saved score of 0 gives way
        // to 600.
        EXPECT_EQ(base["allScore"], 600) << saved.dump();
    }
    Json own = starting;
    // One site is taken out so that a base kept as it was, with six sites, can be told from one
    // replaced or filled up to seven.
    own[MineAnswers::BLOCK]["MineDB"].erase("2");
    MineAnswers::giveStartingBase(own, starting);
    EXPECT_EQ(own[MineAnswers::BLOCK]["MineDB"].size(), 6u);
}

}  // namespace
