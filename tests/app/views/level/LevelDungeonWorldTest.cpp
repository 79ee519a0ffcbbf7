// The dungeon record and a dungeon box through the client's replies, against a copy of the
// sample world whose role stands at level 40 with biography levels 101-103 won: the
// record's reply fills the dungeon model and marks it fetched, a box take marks the box
// taken and a second take is refused with nothing changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/network/ServerLinkFixture.h"
#include "managers/DungeonManager.h"
#include "managers/ModelBinding.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

class DungeonWorldFolder {
protected:
    DungeonWorldFolder() {
        namespace fs = std::filesystem;
        fs::copy(platform::test::sourceFolder() + "tools/devserver/world", _folder.path(), fs::copy_options::recursive);
        const std::string role = _folder.path() + "acts/roleInfo.json";
        Json reply = Json::parse(std::ifstream(role));
        reply["data"]["roleDB"]["level"] = 40;
        std::ofstream(role) << reply.dump();
        const std::string extras = _folder.path() + "acts/roleInfoEx.json";
        Json ex = Json::parse(std::ifstream(extras));
        ex["data"]["bioDB"] = {{"bio", {101, 102, 103}}, {"tdbio", {103}}, {"epic", Json::array()}, {"box", Json::array()}};
        std::ofstream(extras) << ex.dump();
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options made;
        made.worldDir = _folder.path();
        return made;
    }
    platform::test::TempDir _folder;
};

class LevelDungeonWorldTest : protected DungeonWorldFolder, public ServerLinkFixture {
protected:
    LevelDungeonWorldTest() : ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        singletons.create({&g_dungeonManager});
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
};

TEST_F(LevelDungeonWorldTest, TheRecordFillsTheModelAndABoxIsTakenOnce) {
    Heard query;
    send("QueryBioData", query);
    ASSERT_TRUE(world.pumpUntil([&] { return query.replies == 1; }));
    EXPECT_EQ(g_dungeonManager->getDungeonData()["bio"], Json::array({101, 102, 103}));
    EXPECT_EQ(g_dungeonManager->getFirstGetData(), Json(true));
    EXPECT_EQ(g_dungeonManager->getIsGetDungeonBox(103), 2);

    Heard take;
    send("BioGetReward", take, {{"bioID", 103}});
    ASSERT_TRUE(world.pumpUntil([&] { return take.replies == 1; }));
    EXPECT_EQ(g_dungeonManager->getIsGetDungeonBox(103), 1);

    Heard again;
    send("BioGetReward", again, {{"bioID", 103}});
    world.pumpUntil([&] { return again.replies + again.failures > 0 || received("bioGetReward") == 2; });
    world.pump();
    EXPECT_EQ(again.replies, 0) << "a taken box is refused";
    EXPECT_EQ(g_dungeonManager->getDungeonData()["box"], Json::array({103}));
}

}  // namespace
