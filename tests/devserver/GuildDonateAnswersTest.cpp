// The local world's guild donation over the shipped tables: a donation pays its level's cost
// and raises the guild's progress, experience and the member's honour once a day, a chest
// opens once its threshold is reached and is taken once, a new day starts it all again, and
// each refusal leaves the role as it was.
#include "devserver/GuildDonateAnswers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/GuildAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::GuildAnswers;
using devserver::GuildDonateAnswers;
using platform::Json;

// Noon is 43200 seconds into day 20454 counted from the epoch, so adding 86400 lands at noon on
// the next day and moves the day number by exactly one.
constexpr int64_t kNow = 1767268800;  // 2026-01-01 12:00 UTC

// Builds a plain member with 40 honour, no guild experience and one donation left. VIP level, gold
// and diamonds vary because the refusals turn on them.
Json role(int64_t vip, int64_t gold, int64_t diamond, const Json& charge = Json()) {
    Json guild = {{"allianceDB", {{"alliance_id", 7}, {"level", 1}, {"exp", 0}, {"alliance_name", "Tide"}}},
                  {"memberDB", {{"rank", 0}, {"honor", 40}}},
                  {"signal", {{"charge_times", 1}}}};
    // A null `charge` leaves the donation block out altogether, which is how a role that has never
    // donated looks.
    if (!charge.is_null()) guild[GuildDonateAnswers::BLOCK] = charge;
    return {{"roleDB",
             {{"roleID", 10001}, {"roleName", "Wanderer"}, {"level", 30}, {"gold", gold}, {"diamond", diamond}}},
            {"vipDB", {{"vipLevel", vip}}},
            {GuildAnswers::BLOCK, guild}};
}

class GuildDonateAnswersTest : public ::testing::Test {
protected:
    GuildDonateAnswersTest() : donate(platform::test::sourceFolder() + "res/config/") {}
    // Sends one act against the fixture's `state`, which the answer may change, and checks the
    // code here so that callers need not. A reply without data gives a null Json.
    Json ask(const std::string& act, const Json& params, const char* code = "success", int64_t now = kNow) {
        const auto reply = donate.answer(act, params, state, now);
        EXPECT_EQ(reply.code, code) << act << " " << params.dump();
        return reply.dataText.empty() ? Json() : Json::parse(reply.dataText);
    }
    // Reads through GuildAnswers rather than `donate`, so the tests also show that both work on
    // the same stored donation block.
    Json info(int64_t now = kNow) {
        const auto reply = GuildAnswers::answer("allianceChargeInfo", Json::object(), state, now);
        EXPECT_EQ(reply.code, "success");
        return Json::parse(reply.dataText);
    }
    // The reference points into `state`, so take it afresh after `state` is assigned a new role.
    Json& guild() { return state[GuildAnswers::BLOCK]; }
    GuildDonateAnswers donate;
    Json state = role(2, 5000, 300);
};

TEST_F(GuildDonateAnswersTest, ADonationPaysItsCostAndRaisesProgressExperienceAndHonourOnceADay) {
    EXPECT_EQ(info(), (Json{{"allianceLvl", 1}, {"point", 0}, {"chargeLvl", 0}, {"chargeList", Json::array()},
                            {"chargeAward", Json::array()}}));
    const Json data = ask("allianceCharge", {{"level", 3}});
    // The reply carries the amount spent, not the balance: 300 diamonds less 200 leaves the 100
    // checked in `state` below.
    EXPECT_EQ(data["diamond"], 200);
    EXPECT_FALSE(data.contains("gold"));
    EXPECT_EQ(data["point"], 30);
    // The first number is the progress gained. Experience goes from 0 to 250 and honour from 40 to
    // 290, so the other two are 250 each.
    EXPECT_EQ(data["chargeReward"], Json::array({30, 250, 250}));
    EXPECT_EQ(data["allianceDB"]["exp"], 250);
    EXPECT_EQ(data["memberDB"]["honor"], 290);
    ASSERT_EQ(data["chargeList"].size(), 1u);
    EXPECT_EQ(data["chargeList"][0]["name"], "Wanderer");
    EXPECT_EQ(state["roleDB"]["diamond"], 100);
    EXPECT_EQ(state["roleDB"]["gold"], 5000);
    EXPECT_EQ(guild()["signal"]["charge_times"], 0);
    EXPECT_EQ(info()["chargeLvl"], 3);

    const Json before = state;
    // Level 1 would be affordable with the 5000 gold still held, so only the day's used donation
    // can refuse it.
    ask("allianceCharge", {{"level", 1}}, "alliance_charge_times");
    EXPECT_EQ(state, before) << "the second donation of the day changed the role";

    // The next day the progress, donors and chests start again and the member may give.
    const Json tomorrow = info(kNow + 86400);
    EXPECT_EQ(tomorrow["point"], 0);
    EXPECT_EQ(tomorrow["chargeLvl"], 0);
    EXPECT_TRUE(tomorrow["chargeList"].empty());
    // Nothing but the info request ran on the new day before this check, so reading the info is
    // enough to give the donation back.
    EXPECT_EQ(guild()["signal"]["charge_times"], 1);
    // The later time must be passed again, since `ask` falls back to kNow, the day on which the
    // donation is already used.
    EXPECT_EQ(ask("allianceCharge", {{"level", 1}}, "success", kNow + 86400)["gold"], 2000);
    EXPECT_EQ(state["roleDB"]["gold"], 3000);
}

TEST_F(GuildDonateAnswersTest, TheGuildRisesALevelWhenItsExperienceReachesTheNextRow) {
    state = role(2, 5000, 300);
    // The level 3 donation adds 250, giving 5150. Reaching level 2 uses up 5000 of it and the
    // remaining 150 is carried over.
    guild()["allianceDB"]["exp"] = 4900;  // level 2 asks 5000
    const Json data = ask("allianceCharge", {{"level", 3}});
    EXPECT_EQ(data["allianceDB"]["level"], 2);
    EXPECT_EQ(data["allianceDB"]["exp"], 150);
}

TEST_F(GuildDonateAnswersTest, RefusalsLeaveTheRoleAsItWas) {
    // The amounts sit just below a limit where there is one: 1999 gold against a cost of 2000, VIP
    // 1 where VIP 2 may give, 49 progress for chest 1. The row for a donation made today stores
    // the day as whole days since the epoch, and the last row holds the taken chest as text while
    // the request names it as a number.
    const struct {
        const char* name;
        Json role;
        const char* act;
        Json params;
        const char* code;
    } cases[] = {
        {"level 0", role(2, 5000, 300), "allianceCharge", {{"level", 0}}, "common_game_praram"},
        {"level 4", role(2, 5000, 300), "allianceCharge", {{"level", 4}}, "common_game_praram"},
        {"no level", role(2, 5000, 300), "allianceCharge", Json::object(), "common_game_praram"},
        {"VIP 1 for level 3", role(1, 5000, 300), "allianceCharge", {{"level", 3}}, "alliance_charge_vip"},
        {"too little gold", role(2, 1999, 300), "allianceCharge", {{"level", 1}}, "role_gold_not_enough"},
        {"too few diamonds", role(2, 5000, 49), "allianceCharge", {{"level", 2}}, "role_diamond_not_enough"},
        {"donated today", role(2, 5000, 300, {{"day", kNow / 86400}, {"chargeLvl", 2}}), "allianceCharge",
         {{"level", 1}}, "alliance_charge_times"},
        {"chest 0", role(0, 0, 0), "allianceChargeAward", {{"box", 0}}, "common_game_praram"},
        {"chest 5", role(0, 0, 0), "allianceChargeAward", {{"box", 5}}, "common_game_praram"},
        {"chest 1 at 49", role(0, 0, 0, {{"point", 49}}), "allianceChargeAward", {{"box", 1}},
         "alliance_charge_award_not_reach"},
        {"chest 2 taken as text", role(0, 0, 0, {{"point", 100}, {"chargeAward", {"2"}}}), "allianceChargeAward",
         {{"box", 2}}, "alliance_charge_award_taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state = c.role;
        // A full copy of the role, so a refusal that touched the purse, the signal or the donation
        // block would show.
        const Json before = state;
        ask(c.act, c.params, c.code);
        EXPECT_EQ(state, before);
    }
    // The last two refusals need a role that `role` cannot build from its arguments, so they are
    // changed by hand. An empty allianceDB means no guild.
    state = role(2, 5000, 300);
    guild()["allianceDB"] = Json::object();
    ask("allianceCharge", {{"level", 1}}, "alliance_not_member");
    state = role(2, 5000, 300);
    // This role has no progress towards chest 1 either, so the code also shows that the level
    // check comes before the threshold.
    state["roleDB"]["level"] = 19;
    ask("allianceChargeAward", {{"box", 1}}, "common_system_not_open");
}

TEST_F(GuildDonateAnswersTest, AReachedChestPaysItsRewardsOnceAndTheHallSignalFollows) {
    // The block has no day stored, and its 100 points still count at kNow instead of being cleared
    // as an older day's would be.
    state = role(0, 100, 10, {{"point", 100}, {"chargeAward", Json::array()}});
    const Json data = ask("allianceChargeAward", {{"box", 2}});
    EXPECT_EQ(data["chargeAward"], Json::array({2}));
    ASSERT_EQ(data["dropData"].size(), 2u);
    EXPECT_EQ(data["dropData"][0]["objectID"], 43001);
    EXPECT_EQ(data["dropData"][0]["objectCount"], 3000);
    // The chest's 3000 gold joins the 100 held, and its 10 diamonds join the 10 held.
    EXPECT_EQ(state["roleDB"]["gold"], 3100);
    EXPECT_EQ(state["roleDB"]["diamond"], 20);
    EXPECT_EQ(guild()["signal"]["charge_award"], 1) << "chest 1 is reached and still waits";
    ask("allianceChargeAward", {{"box", 2}}, "alliance_charge_award_taken");
    ask("allianceChargeAward", {{"box", 1}});
    EXPECT_EQ(guild()["signal"]["charge_award"], 0);
    // Taken chests are listed in the order they were taken, not sorted by number.
    EXPECT_EQ(info()["chargeAward"], Json::array({2, 1}));
}

}  // namespace
