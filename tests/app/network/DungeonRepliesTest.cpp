// The dungeon and daily-copy fight replies through the client's link, against a copy of
// the sample world whose role stands at level 40 on a Monday's daily record: a first win
// keeps its diamonds and adds the level, a win without diamonds keeps 0, a lost fight
// changes no progress, an epic is added after a win, and a daily win replaces the daily
// record so that the map counts as passed today; a daily record the server pushes
// replaces the daily record too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "platform/fs/FileUtils.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

class DungeonRepliesWorld {
protected:
    DungeonRepliesWorld() {
        namespace fs = std::filesystem;
        fs::copy(platform::test::sourceFolder() + "tools/devserver/world", _folder.path(), fs::copy_options::recursive);
        const std::string role = _folder.path() + "acts/roleInfo.json";
        Json reply = Json::parse(std::ifstream(role));
        reply["data"]["roleDB"]["level"] = 40;
        std::ofstream(role) << reply.dump();
        const std::string extras = _folder.path() + "acts/roleInfoEx.json";
        Json ex = Json::parse(std::ifstream(extras));
        ex["data"]["dailyCopyDB"] = {{"dc_time", 1}, {"dc_record", Json::array()}};
        std::ofstream(extras) << ex.dump();
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options made;
        made.worldDir = _folder.path();
        return made;
    }
    platform::test::TempDir _folder;
};

class DungeonRepliesTest : protected DungeonRepliesWorld, public ServerLinkFixture {
protected:
    DungeonRepliesTest() : ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        singletons.create({&g_dungeonManager, &g_dailyCopyManager});
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    static Json fight(const char* idName, int64_t id, int win) {
        return {{"battleReport", "battle"}, {"win", win}, {idName, id}, {"checkList", Json::object()}, {"checkFP", 1}};
    }
    Heard fightOnce(const char* key, const char* idName, int64_t id, int win) {
        if (std::string(key) != "DailyCopyChallenge") g_dungeonManager->setFightRes(win);
        Heard heard;
        send(key, heard, fight(idName, id, win));
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    Json bio(const char* list) const { return g_dungeonManager->getDungeonData().value(list, Json::array()); }
};

TEST_F(DungeonRepliesTest, AWinKeepsItsDiamondsAndAddsTheLevelALossChangesNoProgress) {
    Heard first = fightOnce("BioChallenge", "bioID", 101, 1);
    ASSERT_EQ(first.replies, 1);
    EXPECT_EQ(first.result["bioID"], 101) << "the reply goes on to the battle flow";
    EXPECT_EQ(g_dungeonManager->getDiamond(), 30);
    EXPECT_EQ(bio("bio"), Json::array({101}));
    EXPECT_EQ(bio("tdbio"), Json::array({101}));
    EXPECT_EQ(g_dungeonManager->getNextLevel(), 102);

    ASSERT_EQ(fightOnce("BioChallenge", "bioID", 102, 1).replies, 1);
    EXPECT_EQ(g_dungeonManager->getDiamond(), 0) << "a reply without diamonds";
    EXPECT_EQ(bio("bio"), Json::array({101, 102}));

    ASSERT_EQ(fightOnce("BioChallenge", "bioID", 103, 0).replies, 1);
    EXPECT_EQ(bio("bio"), Json::array({101, 102}));
    EXPECT_EQ(bio("tdbio"), Json::array({101, 102}));

    ASSERT_EQ(fightOnce("BioChallenge", "bioID", 103, 1).replies, 1);
    EXPECT_EQ(g_dungeonManager->getEpicStatusByMapId(1), 1);
    ASSERT_EQ(fightOnce("EpicChallenge", "epicID", 1, 1).replies, 1);
    EXPECT_EQ(bio("epic"), Json::array({1}));
    EXPECT_EQ(g_dungeonManager->getEpicStatusByMapId(1), 0);

    // The day's three attempts are used: the world refuses a fourth.
    Heard refused = fightOnce("BioChallenge", "bioID", 201, 1);
    EXPECT_EQ(refused.replies, 0);
    EXPECT_EQ(bio("bio"), Json::array({101, 102, 103}));
}

TEST_F(DungeonRepliesTest, ADailyWinReplacesTheDailyRecord) {
    ASSERT_EQ(g_dailyCopyManager->getFirstOpenMap(), 1);
    Heard begin;
    send("DailyCopyFBeginChallenge", begin, {{"mapID", 11}});
    ASSERT_TRUE(world.pumpUntil([&] { return begin.replies == 1; }));
    Heard won = fightOnce("DailyCopyChallenge", "mapID", 11, 1);
    ASSERT_EQ(won.replies, 1);
    EXPECT_EQ(won.result["hpExpend"], 6);
    EXPECT_TRUE(g_dailyCopyManager->isMapPass(1));
    EXPECT_FALSE(g_dailyCopyManager->isRedPoint());
    Heard again;
    send("DailyCopyFBeginChallenge", again, {{"mapID", 12}});
    world.pumpUntil([&] { return again.replies + again.failures > 0 || received("dailyCopyFBeginChallenge") == 2; });
    world.pump();
    EXPECT_EQ(again.replies, 0) << "passed today";
}

}  // namespace

namespace {

// The daily record the server pushes on its own: no key of the request table is sent for
// it, so the test's own copy of the table names its handler for a key of its own, over
// the daily fight's start, which the world answers with the new record.
class DailyCopyPushTest : public ServerLinkFixture {
protected:
    DailyCopyPushTest() : _paths(platform::FileUtils::getInstance().getSearchPaths()) {
        namespace fs = std::filesystem;
        fs::create_directories(_folder.path() + "protocol");
        Json table = Json::parse(std::ifstream(platform::test::sourceFolder() + "res/protocol/requestCmd.json"));
        table["DailyCopyPushed"] = {{"act", "dailyCopyFBeginChallenge"}, {"mod", "DailyCopy"}, {"cbk", "s_QueryDailyCopyDataCbk"}};
        std::ofstream(_folder.path() + "protocol/requestCmd.json") << table.dump();
        platform::FileUtils::getInstance().addSearchPath(_folder.path(), true);
        singletons.create({&g_dailyCopyManager});
    }
    ~DailyCopyPushTest() override { platform::FileUtils::getInstance().setSearchPaths(_paths); }

    platform::test::TempDir _folder;
    std::vector<std::string> _paths;
};

TEST_F(DailyCopyPushTest, APushedDailyRecordReplacesTheDailyRecordAndOnlyARecordDoes) {
    const Json record = {{"dc_time", 3}, {"dc_record", Json::array({11})}};
    Heard pushed = answered("DailyCopyPushed", "dailyCopyFBeginChallenge", Reply::success({{"mapDB", record}}));
    ASSERT_EQ(pushed.replies, 1);
    EXPECT_TRUE(pushed.result.is_null()) << "the caller hears nothing";
    EXPECT_EQ(g_dailyCopyManager->getSvrDailyMapData(), record);
    ASSERT_EQ(answered("DailyCopyPushed", "dailyCopyFBeginChallenge", Reply::success({{"mapDB", 7}})).replies, 1);
    EXPECT_EQ(g_dailyCopyManager->getSvrDailyMapData(), record);
}

}  // namespace
