// The pirate boss manager's defaults before any reply, the own places a leaderboard
// stores (the honour and damage boards only for the own camp, the guild board always) and
// the rewards recorded as taken under their kind, and the event's weekly window read on
// the server's clock face under two device time zones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "managers/PirateBossManager.h"

namespace {

using platform::Json;

class PirateBossManagerTest : public ::testing::Test {
protected:
    PirateBossManager boss;
};

TEST_F(PirateBossManagerTest, BeforeAnyReplyTheEventIsClosedWithAFreshRecord) {
    EXPECT_FALSE(boss.checkIsOpen());
    EXPECT_EQ(boss.getSvrBossLevel(), 1);
    EXPECT_EQ(boss.getSvrBossMonsterHp(), Json::array({2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}));
    EXPECT_EQ(boss.getBossInfo(), Json::object());
    EXPECT_EQ(boss.getBossReviveCD(), 0);
    EXPECT_EQ(boss.getChallengeResetTime(), 0);
    EXPECT_EQ(boss.getDamageLan(), Json::array());
    EXPECT_EQ(boss.getKillerName(), "");
    for (int64_t v : {boss.getHonorRank(), boss.getHonorScore(), boss.getDamageRank(), boss.getDamageScore(),
                      boss.getAllianceHonorRank(), boss.getAllianceHonorScore()})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(boss.getSelectedCamp(), 0) << "the record made on first read has camp 0";
    EXPECT_EQ(boss.getBossRoleInfo()["achieve"], Json::object());
}

TEST_F(PirateBossManagerTest, OpenIsAnyValueButFalse) {
    struct Case {
        Json value;
        bool open;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}, Case{1, true}, Case{0, true}, Case{"x", true}}) {
        boss.setValue("isOpen", c.value);
        EXPECT_EQ(boss.checkIsOpen(), c.open) << c.value.dump();
    }
}

TEST_F(PirateBossManagerTest, ARecordWithoutCampReadsCampOne) {
    boss.setValue("pirateBossRoleInfo", {{"challenge_num", 3}});
    EXPECT_EQ(boss.getSelectedCamp(), 1);
    boss.setValue("pirateBossRoleInfo", {{"camp", 2}});
    EXPECT_EQ(boss.getSelectedCamp(), 2);
}

TEST_F(PirateBossManagerTest, OnlyTheOwnCampsBoardsAndTheGuildBoardStoreTheOwnPlace) {
    boss.setValue("pirateBossRoleInfo", {{"camp", 2}});
    struct Case {
        int64_t type;
        int64_t camp;
        int64_t honorRank, damageRank, guildRank;
    };
    const Json reply = {{"myRank", 7}, {"myScore", 900}, {"list", Json::array()}};
    const Case cases[] = {
        {1, 1, 0, 0, 0},  // another camp's honour board
        {2, 3, 0, 0, 0},  // another camp's damage board
        {1, 2, 7, 0, 0},  // own honour
        {2, 2, 7, 7, 0},  // own damage
        {3, 1, 7, 7, 7},  // the guild board whatever the camp
    };
    for (const Case& c : cases) {
        boss.storeLeaderBoard(c.type, c.camp, reply);
        EXPECT_EQ(boss.getHonorRank(), c.honorRank) << c.type << "/" << c.camp;
        EXPECT_EQ(boss.getDamageRank(), c.damageRank) << c.type << "/" << c.camp;
        EXPECT_EQ(boss.getAllianceHonorRank(), c.guildRank) << c.type << "/" << c.camp;
    }
    EXPECT_EQ(boss.getHonorScore(), 900);
    EXPECT_EQ(boss.getDamageScore(), 900);
    EXPECT_EQ(boss.getAllianceHonorScore(), 900);
}

TEST_F(PirateBossManagerTest, TakenRewardsAppendUnderTheirKind) {
    boss.addTakenAward(PirateBossManager::kHonorAward, 3);
    boss.addTakenAward(PirateBossManager::kHonorAward, 5);
    boss.addTakenAward(PirateBossManager::kServerKillAward, 1);
    EXPECT_EQ(boss.getBossRoleInfo()["achieve"], (Json{{"1", {3, 5}}, {"2", {1}}}));
    EXPECT_TRUE(boss.isAwardTaken(1, 5));
    EXPECT_FALSE(boss.isAwardTaken(2, 5));

    // A record whose achieve came in another shape is mended, not thrown away.
    boss.setValue("pirateBossRoleInfo", {{"camp", 1}, {"achieve", Json::array()}});
    boss.addTakenAward(2, 4);
    EXPECT_EQ(boss.getBossRoleInfo()["achieve"], (Json{{"2", {4}}}));
    EXPECT_EQ(boss.getSelectedCamp(), 1);
}

TEST(PirateBossSchedule, WeekdaysAndWindowParseStrictly) {
    EXPECT_EQ(PirateBossManager::parseWeekdays("1;3"), (std::vector<int>{1, 3}));
    EXPECT_EQ(PirateBossManager::parseWeekdays("7;0;8;x;;2"), (std::vector<int>{7, 2}));
    EXPECT_TRUE(PirateBossManager::parseWeekdays("").empty());
    const auto window = PirateBossManager::parseWindow("20:00:00-21:30:05");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->start, 72000);
    EXPECT_EQ(window->end, 77405);
    for (const char* bad : {"", "20:00:00", "20:00-21:00:00", "24:00:00-25:00:00", "20:61:00-21:00:00", "a:b:c-d:e:f"})
        EXPECT_FALSE(PirateBossManager::parseWindow(bad)) << bad;
}

// The window's first second is open and its last second closed, on the listed days only,
// on the server's clock (offset +8) whatever zone the device is set to.
TEST(PirateBossSchedule, TheWindowIsReadOnTheServersClockUnderAnyDeviceZone) {
    const char* kept = std::getenv("TZ");
    const std::string before = kept ? kept : "";
    ::setenv("PETCLIENT_SERVER_UTC_OFFSET", "8", 1);
    // Monday 4 January 2027, 20:00:00 at +8 = 12:00:00 UTC.
    const int64_t mondayEight = 1799064000;
    const PirateBossManager::Window window{20 * 3600, 21 * 3600};
    const std::vector<int> days{1, 3};
    struct Case {
        int64_t at;
        bool open;
    };
    const Case cases[] = {
        {mondayEight, true},                       // first second
        {mondayEight - 1, false},                  // just before
        {mondayEight + 3599, true},                // last open second
        {mondayEight + 3600, false},               // the end second is closed
        {mondayEight + 86400, false},              // Tuesday
        {mondayEight + 2 * 86400 + 10, true},      // Wednesday
        {mondayEight + 6 * 86400, false},          // Sunday
    };
    for (const char* zone : {"EST5EDT", "JST-9"}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        for (const Case& c : cases)
            EXPECT_EQ(PirateBossManager::isInWindow(c.at, days, window), c.open) << zone << " " << c.at;
    }
    if (kept) ::setenv("TZ", before.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
    ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
}

}  // namespace

