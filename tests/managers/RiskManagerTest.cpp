// The adventure counters: each answer with its system closed and open, counters absent or
// sent as text, the tip icons in table order, the pirate windows on the server's clock
// and the footer's adventure red point that the system model asks by name.
#include "managers/RiskManager.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "managers/ActivityManager.h"
#include "managers/ArenaManager.h"
#include "managers/LeagueManager.h"
#include "managers/ShopManager.h"

namespace {

using platform::Json;

class RiskManagerTest : public ConfigFixture {
protected:
    // The store and its tables come before the managers, so that the managers find their tables
    // when they are made and asked.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadConfig(1);
        g_clientDB->loadConfig(2);
        _singletons->create({&g_gameContext, &g_selfModel, &g_svrManager, &g_systemModelManager, &g_holyManager,
                             &g_activityManager, &g_riskManager});
    }
    // Writes the level straight into the own role; the managers see it at their next question,
    // with no reply needed in between.
    void setLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }
    // Keeps the order of the tip list, so a comparison checks the order as well as which tips
    // apply.
    std::vector<int> tipIds() {
        std::vector<int> ids;
        for (const auto& row : g_riskManager->getTipList()) ids.push_back(row.id);
        return ids;
    }
};

// Every counter at 1: the answer holds exactly when its system is open for the level.
TEST_F(RiskManagerTest, EachAnswerNeedsItsSystemOpenAndItsCounter) {
    using Test = bool (RiskManager::*)() const;
    struct Case {
        const char* name;
        Test test;
        // The field of the reply, spelled exactly as the manager reads it; another spelling would
        // count as absent and read as 0.
        const char* counter;
        int64_t openLevel;  // 0: the answer asks no system
    };
    const Case cases[] = {
        {"expedition reset", &RiskManager::isExpeditionReset, "expeditionReset", 22},
        {"expedition reward", &RiskManager::isExpeditionReward, "expeditionReward", 0},
        {"arena shop", &RiskManager::isArenaShopReward, "arenaReward", 0},
        {"pirate feat", &RiskManager::isPirateFeatAward, "pirateFeatAward", 18},
        {"boss open", &RiskManager::isBossOpen, "pirateBossOpen", 35},
        {"boss award", &RiskManager::isBossAward, "pirateBossAward", 35},
        {"score award", &RiskManager::isScoreAward, "scoreMatchWimAward", 28},
        {"score open", &RiskManager::isScoreOpen, "scoreMatchState", 28},
        {"mine reward", &RiskManager::isMineReward, "mineReaward", 34},
        {"mine pet", &RiskManager::isMineFreePet, "mineFreePet", 34},
        {"realm left", &RiskManager::isMiJingLeftTime, "mijingLeftTime", 38},
        {"realm reset", &RiskManager::isMiJingReset, "mijingReset", 38},
        {"realm treasure", &RiskManager::isMiJingBaoZang, "mijingBaoZang", 38},
        {"sacred", &RiskManager::isSacredRedPoint, "wonderChallengeNum", 45},
        {"sacred invite", &RiskManager::isSacredWonderInvite, "wonderInvite", 45},
        {"sacred shop", &RiskManager::isSacredShopReward, "wonderShopReward", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty reply takes away the counter of the case before, so each answer is tested with
        // its own counter alone.
        g_riskManager->setRiskValues(Json::object());
        // Level 99 is above each of the levels in the table, so only the absent counter can make
        // the answer no.
        setLevel(99);
        EXPECT_FALSE((*g_riskManager.*c.test)()) << "no reply field, no red point";
        g_riskManager->setRiskValues({{c.counter, 1}});
        EXPECT_TRUE((*g_riskManager.*c.test)());
        // The counter stays at 1 while the level moves around the edge: the expedition reset is
        // closed at 21 and open at 22. No new reply is sent, so the level has to be checked when
        // the question is asked and not when the counters are taken.
        if (c.openLevel) {
            setLevel(c.openLevel - 1);
            EXPECT_FALSE((*g_riskManager.*c.test)()) << "closed below level " << c.openLevel;
            setLevel(c.openLevel);
            EXPECT_TRUE((*g_riskManager.*c.test)());
        } else {
            // An answer that asks no system holds even at level 1.
            setLevel(1);
            EXPECT_TRUE((*g_riskManager.*c.test)());
        }
    }
    EXPECT_FALSE(g_riskManager->isEnergyOpen());
}

TEST_F(RiskManagerTest, CountersReadNumbersAndDigitTextsAndAnythingElseAsZero) {
    setLevel(99);
    // The kinds of value a field can bring: "3" reads as 3, true as 1, while "x" and null read as
    // 0, as does the absent wonderInvite. None of them may throw, or one odd field would cost the
    // whole reply.
    g_riskManager->setRiskValues({{"arenaReward", "3"}, {"pirateBossOpen", true}, {"mijingReset", "x"},
                                  {"friendAskNum", 4}, {"expeditionReset", nullptr}});
    EXPECT_EQ(g_riskManager->_arenaReward, 3);
    EXPECT_EQ(g_riskManager->pirateBossOpen, 1);
    EXPECT_EQ(g_riskManager->mijingReset, 0);
    EXPECT_EQ(g_riskManager->_expeditionReset, 0);
    EXPECT_EQ(g_riskManager->wonderInvite, 0);
    // The reply itself is kept too, so a field can also be read from it by name.
    EXPECT_EQ(g_riskManager->data()["friendAskNum"], 4);
    // A later reply replaces every counter.
    g_riskManager->setRiskValues({{"mijingReset", 2}});
    EXPECT_EQ(g_riskManager->_arenaReward, 0);
    EXPECT_EQ(g_riskManager->pirateBossOpen, 0);
    // getValue finds a counter by its name, the way a caller without the field at hand has to ask.
    EXPECT_EQ(g_riskManager->getValue("mijingReset"), 2);
}

TEST_F(RiskManagerTest, TipIconsApplyInTableOrderWithTheirSystemsOpen) {
    setLevel(99);
    EXPECT_EQ(tipIds(), std::vector<int>{}) << "before the first reply nothing applies";
    // Two counters are set and both tips apply; the list gives them by their place in the table.
    g_riskManager->setRiskValues({{"pirateBossOpen", 1}, {"pirateBossAward", 1}});
    EXPECT_EQ(tipIds(), (std::vector<int>{9, 10}));
    // The reward flag of 2 counts for the expedition's shop button, not for tip 4.
    g_riskManager->setRiskValues({{"expeditionReward", 2}});
    EXPECT_TRUE(g_riskManager->isExpeditionReward());
    EXPECT_EQ(tipIds(), std::vector<int>{});
    // The expedition brings tips 3 and 4 and the realm tip 18, and a level above all their systems
    // lets the three stand together.
    g_riskManager->setRiskValues({{"expeditionReward", 1}, {"expeditionReset", 1}, {"mijingBaoZang", 1}});
    EXPECT_EQ(tipIds(), (std::vector<int>{3, 4, 18}));
    // Below the expedition (22) and the realm (38) their tips go; the shop's fourth tab
    // (1404) names no level of its own.
    setLevel(21);
    EXPECT_EQ(tipIds(), std::vector<int>{4});
    // Tip 1 follows the activity entry of activity 7.
    setLevel(99);
    g_riskManager->setRiskValues(Json::object());
    // The counters are empty here, so tip 1 can come from the activity entry alone. The entry
    // gives its activity as the text "7", which has to match the number.
    g_activityManager->setValue("activityControlConfig", {{"a", {{"activity", "7"}, {"tp", 7}}}});
    EXPECT_EQ(tipIds(), (std::vector<int>{1}));
    // The size has to hold before index 17 is read.
    ASSERT_EQ(RiskManager::tipIcons().size(), 19u);
    EXPECT_EQ(RiskManager::tipIcons()[17].icon, "ui/mijing/baozang.png");
}

// "12-14" holds from 12:00 to 13:59 of the server's day, whatever the device's zone.
TEST_F(RiskManagerTest, TheTimeWindowsReadTheServersHourNotTheDevices) {
    // The value is copied because a later setenv may overwrite the text behind the pointer; after
    // that the pointer is only tested for null. The device's zone is then set far from both server
    // offsets, so a window read from the device's hour gives wrong answers.
    const char* tzBefore = std::getenv("TZ");
    const std::string savedTz = tzBefore ? tzBefore : "";
    ::setenv("TZ", "America/Los_Angeles", 1);
    ::tzset();
    const int64_t midnightUtc = 1780272000;  // 2026-06-01 00:00:00 UTC
    struct Case {
        const char* offset;
        int hour, minute;
        bool inside;
    };
    // The start of the window is included and its end is not: 13:59 is inside, 14:00 outside.
    // Server noon at offset 8 is 04:00 UTC, which is 21:00 of the day before on the device, so
    // only the server's hour gives yes.
    const Case cases[] = {
        {"8", 12, 0, true}, {"8", 13, 59, true}, {"8", 14, 0, false}, {"8", 11, 59, false},
        {"-5", 12, 0, true}, {"-5", 13, 59, true}, {"-5", 14, 0, false}, {"-5", 0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offset) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        ::setenv("PETCLIENT_SERVER_UTC_OFFSET", c.offset, 1);
        const int64_t offsetSeconds = std::stoll(c.offset) * 3600;
        // Turns a time of the server's day into an epoch second. For offset 8 and 12:00 it is
        // midnight - 28800 + 43200, which is 04:00 UTC; for -5 the offset is added, giving 17:00
        // UTC.
        const int64_t at = midnightUtc - offsetSeconds + c.hour * 3600 + c.minute * 60;
        EXPECT_EQ(g_riskManager->isInActivityTime("pirate_wp_half_time", at), c.inside);
        // half_time is read as a plain field, so the server's clock is set first and a reply is
        // taken after it; the other way round the field could still hold the answer of the case
        // before.
        g_svrManager->setServerTime(at);
        g_riskManager->setRiskValues(Json::object());
        EXPECT_EQ(g_riskManager->half_time, c.inside);
    }
    // A window name without a row answers no.
    EXPECT_FALSE(g_riskManager->isInActivityTime("no_such_window", midnightUtc + 13 * 3600));
    ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
    // A TZ that was not set before is removed and not left empty, since the C library treats the
    // two differently. The tzset after it makes the library read the zone again, so later tests
    // run in the device's own zone.
    if (tzBefore)
        ::setenv("TZ", savedTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// The system model asks the counters by name for the footer's adventure button and the
// friends' button.
TEST_F(RiskManagerTest, TheAdventureRedPointAsksTheCountersByName) {
    setLevel(99);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(900));
    // Each of these counters lights the adventure button by itself; every reply replaces the one
    // before, so no other counter can help.
    for (const char* counter : {"pirateFeatAward", "arenaReward", "expeditionReset", "expeditionReward",
                                "pirateBossOpen", "pirateBossAward", "mijingLeftTime", "mijingReset",
                                "mijingBaoZang"}) {
        SCOPED_TRACE(counter);
        g_riskManager->setRiskValues({{counter, 1}});
        EXPECT_TRUE(g_systemModelManager->isRedPoint(900));
    }
    // Their systems are open at level 99 as well, so the no shows that the button does not ask
    // these counters.
    for (const char* counter : {"scoreMatchState", "mineReaward", "wonderChallengeNum"}) {
        g_riskManager->setRiskValues({{counter, 1}});
        EXPECT_FALSE(g_systemModelManager->isRedPoint(900)) << counter;
    }
    // The friends' button reads its count from a digit text too.
    g_riskManager->setRiskValues({{"friendAskNum", "2"}});
    EXPECT_TRUE(g_systemModelManager->isRedPoint(1500));
    g_riskManager->setRiskValues(Json::object());
    EXPECT_FALSE(g_systemModelManager->isRedPoint(1500));
    // Gone with its manager, the answer says no.
    g_riskManager->setRiskValues({{"mijingReset", 1}});
    // The counter is at 1 when the manager goes, so the question would be a yes if it could still
    // be asked. The system model has to check that the manager exists before it asks.
    g_riskManager.reset();
    EXPECT_FALSE(g_systemModelManager->isRedPoint(900));
}

TEST_F(RiskManagerTest, TheShellsAnswerWhatTheHubAndRealmAsk) {
    _singletons->create({&g_arenaManager, &g_leagueManager, &g_shopManager});
    // The server names come from the launcher's server list, so it has to exist before the list is
    // filled.
    g_launcher = std::make_unique<Launcher>();  // the scope drops it again
    // Gives the arena manager data and a top list first, so that clear() has something to drop.
    g_arenaManager->setArenaData({{"rank", 9}, {"topN", {{"7", {{"rank", 3}}}}}});
    g_arenaManager->setTopRankList(Json::array({1}));
    g_arenaManager->clear();
    EXPECT_FALSE(g_arenaManager->hasPlayerList());
    EXPECT_FALSE(g_arenaManager->hasTopRankList());
    // The shown name is put together from the server's id and name. The id may be asked for as a
    // number or as digit text; an unknown id and a text that is no number both give an empty name.
    g_launcher->GameSvrList() = Json::array({{{"gameID", 3}, {"name", "North"}}});
    EXPECT_EQ(LeagueManager::getServerNameById(3), "[S3 North]");
    EXPECT_EQ(LeagueManager::getServerNameById("3"), "[S3 North]");
    EXPECT_EQ(LeagueManager::getServerNameById(4), "");
    EXPECT_EQ(LeagueManager::getServerNameById("north"), "");
    EXPECT_TRUE(g_shopManager->isPetShopShow(5));
    // An activity without an entry gives an empty optional, which a caller has to test before
    // using it.
    EXPECT_FALSE(g_activityManager->getActivityConfigByID(9).has_value());
}

}  // namespace
