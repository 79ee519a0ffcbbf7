// The replies of the seven-day and half-month events, the daily tasks and the lucky
// turntable through the client's link, against a copy of the sample world whose role is
// of daily level 1 on event day 9 (registered 1 January 2026, the world's clock at noon on the 9th) with
// claimable items 10101, 10102, 20102, 80101 and 100101, missions at 15 points with mission 2 claimable,
// achievement 1 claimable, and two running turntable periods with a draw waiting on each.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/network/EditedWorldFolder.h"
#include "app/network/ServerLinkFixture.h"
#include "managers/ActivityManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/ModelBinding.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

constexpr int64_t kRegistered = 1767225600;                 // 2026-01-01 00:00 UTC
// Eight full days after registration plus twelve hours, so the clock stands in day 9 with 43200
// seconds of it left. The remaining-time checks below build on that half day, so moving this
// constant changes their numbers.
constexpr int64_t kNoonOfDay9 = kRegistered + 8 * 86400 + 43200;
constexpr const char* kPhone = "555-0100-77";

// The sample world with the role of daily level 1 and the event blocks above in its extras.
class ActivityEventWorld : protected EditedWorldFolder {
protected:
    ActivityEventWorld() : EditedWorldFolder([](Json& data) { data["roleDB"]["daily_level"] = 1; }) {
        // Only the keys assigned below are replaced, each as a whole block; the rest of the sample
        // extras stays as it was.
        const std::string extras = _folder.path() + "acts/roleInfoEx.json";
        Json ex = Json::parse(std::ifstream(extras));
        Json& data = ex["data"];
        // An item's `s` is 1 while its reward waits and becomes 2 once it is taken, as the claims
        // below show.
        data["sevenDB"] = {{"sevenDB", {{"10101", {{"s", 1}}}, {"10102", {{"s", 1}}}, {"20102", {{"s", 1}}}}}, {"shopValue", Json::object()}};
        data["halfMonthDB"] = {{"halfMonthDB", {{"80101", {{"s", 1}}}, {"100101", {{"s", 1}}}}}, {"shopValue", Json::object()}};
        // With 15 points and an empty `box` list no box has been taken. Mission 2 is worth 20
        // points, so claiming it gives 35 and passes the 30 that box 1 needs, while mission 3 is
        // there to be refused.
        data["missionDB"] = {{"score", 15}, {"box", Json::array()}, {"data", {{"2", {{"s", 1}}}, {"3", {{"s", 0}}}}}, {"level", 1}};
        data["achieveDB"] = {{"data", {{"1", {{"s", 1}}}}}};
        // The period covers all of January, so the clock at noon on the 9th falls inside it. Both
        // turntables copy it and differ only in the `id` set afterwards.
        const Json period = {{"start_time", "20260101000000"}, {"to_end_time", "20260131235959"}, {"condType", 1302}};
        data["turntableConfig"] = {{"1", period}, {"2", period}};
        data["turntableConfig"]["1"]["id"] = 1;
        data["turntableConfig"]["2"]["id"] = 2;
        // Position 1 pays 50 of object 43501, which the draw on turntable 2 credits as diamonds.
        // Position 2 is marked `actual` and names no object; after the draw on turntable 1 the
        // stored `actual` is 1 and a winner's record is accepted.
        data["turntablePositionConfig"] = {{"1", {{"position", 1}, {"group", 1}, {"actual", 0}, {"objID", 43501}, {"objNum", 50}}},
                                           {"2", {{"position", 2}, {"group", 1}, {"actual", 1}}}};
        data["turntableDB"] = {{"data", {{"1", {{"s", 1}}}, {"2", {{"s", 1}}}}}};
        // The record is there before any draw, so the first turntable query already carries a
        // phone number that must not show in the log.
        data["turntableRecordDB"] = {{"name", "Ann"}, {"phoneCode", kPhone}};
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the next base class is constructed.
        std::ofstream(extras) << ex.dump();
    }
};

// The order of the bases matters: they are constructed as listed, so the world's files are edited
// before `ServerLinkFixture` starts with `options()`.
class ActivityEventRepliesTest : protected ActivityEventWorld, public ServerLinkFixture {
protected:
    ActivityEventRepliesTest() : ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        singletons.create({&g_itemManager, &g_levelManager, &g_activityManager});
        ModelBinding::install();
        // Stands in for the real reward dialog: it keeps the rewards it was asked to show and
        // returns an empty node. It captures `this`, so the destructor has to take it out again.
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs& args) {
            rewardDialogs.push_back(args.arg("rewards"));
            return platform::Node::create();
        });
        // The clock must be set before the logins, because the event day and the open offers are
        // judged by the server's time.
        world.server().setServerTime(kNoonOfDay9);
        // Each login is pumped to its reply before the next is sent, so `RoleInfoEx` follows an
        // answered `RoleInfo`. A constructor cannot use the ASSERT macros, which return from the
        // function, hence EXPECT.
        for (const char* key : {"RoleInfo", "RoleInfoEx"}) {
            Heard login;
            send(key, login, {{"device_id", "d"}});
            EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; })) << key;
        }
    }
    ~ActivityEventRepliesTest() override {
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }

    // Waits for a reply or a failure, so a refused request also ends the wait and comes back with
    // `replies` at 0. That is how the tests below recognise a refusal.
    Heard ask(const std::string& key, const Json& params = Json::object()) {
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    // Asks the manager afresh on each call, so the same expression can be compared before and
    // after a claim.
    static Json seven(int64_t id) { return g_activityManager->getOneSevenActivity(id); }
    static Json half(int64_t id) { return g_activityManager->getOneHalfMonthActivity(id); }
    static int64_t diamonds() { return g_selfModel->getDiamond(); }

    std::vector<Json> rewardDialogs;
};

TEST_F(ActivityEventRepliesTest, TheLoginAppliesTheEventsOnDayNine) {
    EXPECT_EQ(g_activityManager->getSevenActivityInfo()["day"], 9);
    EXPECT_EQ(seven(10101)["state"], 1);
    EXPECT_EQ(half(80101)["state"], 1);
    EXPECT_TRUE(g_activityManager->isSevenDayPrize(1, 1));
    // The state of 80101 is still 1 here, so a state of 1 alone does not make the day count as
    // having a prize.
    EXPECT_FALSE(g_activityManager->isHalfMonthPrize(8)) << "80101 asks for a login on day 8, which has passed";
    EXPECT_TRUE(g_activityManager->isHalfMonthPrize(9)) << "today's half-price offer";
    // Mission 2 is what waits in this tab, since 15 points do not reach the first box; the second
    // tab has achievement 1.
    EXPECT_TRUE(g_activityManager->isDailyTaskPrize(1));
    EXPECT_TRUE(g_activityManager->isDailyTaskPrize(2));
    EXPECT_TRUE(g_activityManager->isInTurntableTime());
}

TEST_F(ActivityEventRepliesTest, SevenDayClaimsAndPurchasesMoveTheItemsAndTheDiamonds) {
    const int64_t before = diamonds();
    Heard taken = ask("TakeSevenAward", {{"actID", 10101}});
    ASSERT_EQ(taken.replies, 1);
    // The claim hands back its drops as an array, and the ten units of 43501 are the ten diamonds
    // checked below.
    EXPECT_EQ(taken.result, (Json::array({{{"dropType", 0}, {"objectID", 43501}, {"objectCount", 10}}})));
    EXPECT_EQ(seven(10101)["state"], 2);
    EXPECT_EQ(diamonds(), before + 10);
    EXPECT_EQ(rewardDialogs.size(), 1u);

    // A reward to choose pays only the chosen one.
    ASSERT_EQ(ask("TakeSevenAward", {{"actID", 10102}, {"choose", 2}}).replies, 1);
    // The second choice pays 20, on top of the 10 from the first claim.
    EXPECT_EQ(diamonds(), before + 30);

    Heard bought = ask("BuyServenHalf", {{"actID", 10901}});
    ASSERT_EQ(bought.replies, 1);
    // Unlike a claim, this purchase hands back one drop object and not an array. Its price of 100
    // and its drop of 300 leave the player 230 above the start, counting the 30 claimed before.
    EXPECT_EQ(bought.result["objectCount"], 300) << "the first drop";
    EXPECT_EQ(diamonds(), before + 30 - 100 + 300);
    EXPECT_EQ(seven(10901)["state"], 2);
    EXPECT_EQ(seven(10901)["curCount"], 1);
    EXPECT_EQ(rewardDialogs.size(), 2u) << "a purchase opens no reward dialog";

    struct Case {
        const char* what;
        const char* key;
        Json params;
    };
    // Each row fails for a reason of its own, and the first and fourth rely on the claim and the
    // purchase made above. A new row must be refused too, as the loop expects no reply.
    const Case refused[] = {
        {"taken already", "TakeSevenAward", {{"actID", 10101}}},
        {"not claimable", "TakeSevenAward", {{"actID", 20101}}},
        {"no choice made", "TakeSevenAward", {{"actID", 20102}}},
        {"bought already", "BuyServenHalf", {{"actID", 10901}}},
        {"a half-month offer", "BuyServenHalf", {{"actID", 80901}}},
        {"no such item", "TakeSevenAward", {{"actID", 123}}},
    };
    // Taken after the successful requests and before the refused ones, so the comparison below
    // covers the states and counts of this whole list.
    const Json items = g_activityManager->getSevenDayActivity(1);
    const int64_t held = diamonds();
    for (const Case& c : refused) {
        Heard heard = ask(c.key, c.params);
        EXPECT_EQ(heard.replies, 0) << c.what;
    }
    EXPECT_EQ(diamonds(), held);
    EXPECT_EQ(g_activityManager->getSevenDayActivity(1), items);

    // The query hands its caller null; its effect is read from the manager's stored info instead.
    // The claim and the purchase must survive this reload from the server.
    Heard query = ask("QuerySevenDB");
    ASSERT_EQ(query.replies, 1);
    EXPECT_TRUE(query.result.is_null());
    const Json& info = g_activityManager->getSevenActivityInfo();
    EXPECT_EQ(info["sevenDB"]["10101"]["s"], 2);
    EXPECT_EQ(info["shopValue"]["10901"], 1);
    // 43200 seconds of day 9 and 86400 of day 10 make 129600.
    EXPECT_EQ(info["awardRemainTime"], 86400 + 43200) << "the rest of day 9 and day 10";
    EXPECT_EQ(seven(10901)["curCount"], 1);
}

TEST_F(ActivityEventRepliesTest, HalfMonthClaimsAndPurchasesAndADayNotComeIsRefused) {
    const int64_t before = diamonds();
    // Day 8 has passed, yet its reward can still be taken on day 9; the refusal further down
    // concerns a day still ahead.
    Heard taken = ask("halfMonthTakeAward", {{"actID", 80101}});
    ASSERT_EQ(taken.replies, 1);
    EXPECT_EQ(taken.result[0]["objectCount"], 80);
    EXPECT_EQ(half(80101)["state"], 2);
    Heard bought = ask("halfMonthBuySpecial", {{"actID", 90901}});
    ASSERT_EQ(bought.replies, 1);
    EXPECT_EQ(half(90901)["state"], 2);
    EXPECT_EQ(half(90901)["curCount"], 1);
    // The claim pays 80, the offer costs 100 and drops 300, so the player ends 280 above the
    // start.
    EXPECT_EQ(diamonds(), before + 80 - 100 + 300);
    EXPECT_EQ(rewardDialogs.size(), 2u) << "the special offer shows its rewards";

    // The item was seeded with `s` at 1, so the day is what holds it back, and the refusal must
    // leave that state alone.
    Heard early = ask("halfMonthTakeAward", {{"actID", 100101}});
    EXPECT_EQ(early.replies, 0) << "day 10 has not come";
    EXPECT_EQ(half(100101)["state"], 1);

    ASSERT_EQ(ask("halfMonthQueryDB").replies, 1);
    EXPECT_EQ(g_activityManager->getHalfMonthActivityInfo()["halfMonthDB"]["80101"]["s"], 2);
    // Half of day 9 and five whole days, 475200 seconds, which runs to the end of day 14.
    EXPECT_EQ(g_activityManager->getHalfMonthActivityInfo()["actRemainTime"], 5 * 86400 + 43200);
}

TEST_F(ActivityEventRepliesTest, DailyTasksAddTheirPointsAndABoxNeedsThem) {
    const int64_t gold = g_selfModel->getGold();
    // This has to come before the mission's claim, which lifts the score past the box's mark.
    ASSERT_EQ(ask("DailyTakeBox", {{"boxID", 1}}).replies, 0) << "15 points of 30";
    Heard mission = ask("DailyTakeMissionAward", {{"actID", 2}});
    ASSERT_EQ(mission.replies, 1);
    EXPECT_EQ(mission.result["score"], 35);
    EXPECT_EQ(g_activityManager->getDailyData()["missionDB"]["score"], 35);
    EXPECT_EQ(g_selfModel->getGold(), gold + 1000);
    // The mission is taken by now, so the box alone keeps this true: 35 points reach its 30. Once
    // the box is taken the same call turns false.
    EXPECT_TRUE(g_activityManager->isDailyTaskPrize(1)) << "the 30-point box waits";

    Heard box = ask("DailyTakeBox", {{"boxID", 1}});
    ASSERT_EQ(box.replies, 1);
    EXPECT_EQ(box.result["box"], Json::array({1}));
    EXPECT_FALSE(g_activityManager->isDailyTaskPrize(1));

    // Mission 2 has been taken, mission 3 is seeded with `s` at 0, and 101 has no entry in the
    // seeded data.
    for (const Json& params : {Json{{"actID", 2}}, Json{{"actID", 3}}, Json{{"actID", 101}}})
        EXPECT_EQ(ask("DailyTakeMissionAward", params).replies, 0) << params;
    EXPECT_EQ(ask("DailyTakeBox", {{"boxID", 1}}).replies, 0) << "taken";
    EXPECT_EQ(ask("DailyTakeBox", {{"boxID", 11}}).replies, 0) << "another band";
    EXPECT_EQ(g_activityManager->getDailyData()["missionDB"]["score"], 35);
    EXPECT_EQ(g_selfModel->getGold(), gold + 1000);

    const int64_t held = diamonds();
    Heard achieved = ask("DailyTakeAchieveAward", {{"achieveID", 1}});
    ASSERT_EQ(achieved.replies, 1);
    EXPECT_EQ(achieved.result["data"]["1"]["s"], 2);
    EXPECT_EQ(diamonds(), held + 20);
    EXPECT_FALSE(g_activityManager->isDailyTaskPrize(2));
    EXPECT_EQ(ask("DailyTakeAchieveAward", {{"achieveID", 1}}).replies, 0);
    EXPECT_EQ(diamonds(), held + 20);
}

TEST_F(ActivityEventRepliesTest, ABoxThatBringsAVipRecordIsATopUp) {
    // Declared before the registration, so it is destroyed after it and the listener never refers
    // to a vector that is gone.
    std::vector<Json> topups;
    platform::Registration listening =
        g_gameContext->addEvt(TOPUP_MSG::TOPUP, [&](Json& event) { topups.push_back(event); });
    const Json vip = {{"vipExp", 300}, {"mcard", Json::object()}};
    // The reply is scripted here, as the point is a box whose answer also carries `vipDB`. The
    // request's key and the server's act have different names, and both are needed.
    Heard box = answered("DailyTakeBox", "Daily.dailyTakeBox",
                         Reply::success(Json{{"missionDB", {{"score", 90}, {"box", {1, 2, 3}}}}, {"vipDB", vip}, {"dropData", Json::array()}}),
                         {{"boxID", 3}});
    ASSERT_EQ(box.replies, 1);
    EXPECT_EQ(box.result["box"].size(), 3u);
    EXPECT_EQ(g_selfModel->getVipDB()["vipExp"], 300);
    ASSERT_EQ(topups.size(), 1u);
    // The event passes the VIP record on unchanged, under `data`.
    EXPECT_EQ(topups[0]["data"]["vipDB"], vip);
}

TEST_F(ActivityEventRepliesTest, TheTurntableMergesItsStateDrawsSilentlyAndKeepsTheWinnersRecordOutOfTheLog) {
    // The capture starts after the logins of the constructor, so the lines examined come from this
    // test's own requests.
    platform::LogCapture log;
    Heard query = ask("queryTurntableDB");
    ASSERT_EQ(query.replies, 1);
    EXPECT_EQ(g_activityManager->getTurnTablePersonInfo()["phoneCode"], kPhone);
    EXPECT_EQ(g_activityManager->getTurnTableDB()["data"]["2"]["s"], 1);
    // Without this flag the search for the phone number would also pass if the reply had not been
    // logged at all.
    bool logged = false;
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(kPhone), std::string::npos) << line.substr(0, 200);
        logged = logged || line.find("queryTurntableDB") != std::string::npos;
    }
    EXPECT_TRUE(logged) << "the reply is logged, masked";

    EXPECT_EQ(ask("recordPersonalInfo", {{"name", "Ann"}, {"IDCode", "X1"}, {"phoneCode", "1"}, {"address", "Road"}}).replies, 0)
        << "no real-world prize won";
    const int64_t before = diamonds();
    Heard draw = ask("drawTurntable", {{"turntableID", 2}});
    ASSERT_EQ(draw.replies, 1);
    EXPECT_EQ(draw.result["position"], 1);
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_TRUE(rewardDialogs.empty()) << "the wheel shows its own prize";
    EXPECT_EQ(ask("drawTurntable", {{"turntableID", 2}}).replies, 0) << "drawn";
    EXPECT_EQ(diamonds(), before + 50);

    // This draw wins the prize that the personal record is for, so the same kind of record refused
    // above can now be stored.
    ASSERT_EQ(ask("drawTurntable", {{"turntableID", 1}}).replies, 1);
    // Differs from the accepted request below only in its empty `IDCode`, so that field alone
    // causes the refusal.
    EXPECT_EQ(ask("recordPersonalInfo", {{"name", "Ann"}, {"IDCode", ""}, {"phoneCode", "1"}, {"address", "Road"}}).replies, 0);
    ASSERT_EQ(ask("recordPersonalInfo", {{"name", "Ann"}, {"IDCode", "X1"}, {"phoneCode", "1"}, {"address", "Road"}}).replies, 1);
    ASSERT_EQ(ask("queryTurntableDB").replies, 1);
    EXPECT_EQ(g_activityManager->getTurnTablePersonInfo()["IDCode"], "X1");
    EXPECT_EQ(g_activityManager->getTurnTableDB()["actual"], 1);
    EXPECT_EQ(g_activityManager->getTurnTableDB()["data"]["1"]["s"], 2);
}

}  // namespace
