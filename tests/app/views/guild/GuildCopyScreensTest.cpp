// The guild copy as a member of "Tide" sees it at noon on the server's clock, with map 1
// passed, map 2 a third down and 2 challenges left: the chapter list (maps 1 to 3 in view,
// the fight mark on map 2), the stage screen of map 2 with group 1 felled by "Ash", and the
// treasure of map 2's first group with two boxes opened by "Birch" and "Mira" herself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/components/SourceListView.h"
#include "app/views/CityScreens.h"
#include "app/views/guild/GuildCopy.h"
#include "app/views/guild/GuildBaoZangLayer.h"
#include "app/views/guild/GuildCopyType.h"
#include "managers/GuildManager.h"
#include "managers/MonsterManager.h"

namespace {

using platform::Json;

// 1767225600 is 2026-01-01 00:00 UTC. Taking off 8 hours gives midnight at UTC+8, and adding 12
// gives noon there: 1767240000, or 04:00 UTC.
constexpr int64_t kNoon = 1767225600 - 8 * 3600 + 12 * 3600;  // 2026-01-01 12:00 on the server's clock (UTC+8)

// A group's life is the sum over its three stations, so stations(2000) is a group with 6000 left
// and stations(0) a fallen one.
Json stations(int64_t hp) { return {{"3", hp}, {"8", hp}, {"13", hp}}; }

class GuildCopyScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        // The base set-up has to run first, because _singletons is used here. The monster manager
        // is in place before the guild manager is made below.
        _singletons->create({&g_monsterManager});
        ::setenv("PETCLIENT_SERVER_UTC_OFFSET", "8", 1);
        // The clock stands still at kNoon, so whatever a screen draws from the hour comes out the
        // same in each run.
        lazy::setServerTimeSource([] { return kNoon; });
        // Role 77 is also the second opener in the treasure test, which makes that box the
        // player's own.
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        g_guildManager = std::make_unique<GuildManager>();  // over the loaded tables
        g_guildManager->setBaseInfo({{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}});
        g_guildManager->setSelfInfo({{"rank", 1}, {"honor", 40}});
        Json map1 = {{"win", 1}, {"time", kNoon - 3600}};
        Json map2 = {{"win", 0}, {"time", 0}};
        // Both maps get groups 1 to 3 here: all fallen on map 1, all untouched on map 2.
        for (const char* g : {"1", "2", "3"}) {
            map1[g] = {{"win", 1}, {"killName", "Ash"}, {"monster", stations(0)}};
            map2[g] = {{"win", 0}, {"killName", ""}, {"monster", stations(2000)}};
        }
        // This replaces what the loop wrote for group 1, so it has to stay after the loop.
        map2["1"] = {{"win", 1}, {"killName", "Ash"}, {"monster", stations(0)}};
        g_guildManager->setSvrGuildCopyData({{"mapData", {{"1", map1}, {"2", map2}}},
                                             {"maxMap", 2},
                                             {"resetMap", 1},
                                             {"resetTime", 36000},
                                             {"challenge_num", 2},
                                             {"buy_challenge_num", 0},
                                             {"challenge_reset_time", 3600},
                                             {"awardBox", {{"1", {{"2", 1}}}}}});
        // The city opens only after the role, the guild and the copy's state are in the managers.
        openCity();
    }
    void TearDown() override {
        // The fixed clock is taken away before the base fixture tears down, so it does not outlast
        // the test.
        lazy::setServerTimeSource(nullptr);
        ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
        CityScreens::TearDown();
    }
};

TEST_F(GuildCopyScreens, TheChapterListAtMapTwo) {
    auto view = show<GuildCopy>(GuildCopy::FOLDER, GuildCopy::VIEW);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->list()->numberOfRows(), 5);
    harness().advance(1.0);
    EXPECT_TRUE(looksLike("guild_copy_chapters"));
}

TEST_F(GuildCopyScreens, TheStageOfMapTwoWithItsFirstGroupFallen) {
    // The stage is told only the map's index below. The map's own record goes through the manager,
    // and has to be there before the view is made.
    g_guildManager->setClickCellMapData({{"mapSceneData", g_guildManager->getSvrMapDataById(2).value()}}, 2);
    auto view = show<GuildCopyType>(GuildCopyType::FOLDER, GuildCopyType::VIEW);
    ASSERT_TRUE(view);
    view->receive({{"index", 2}});
    harness().advance(1.0);
    EXPECT_FALSE(view->part("imgTreasureRed")->isVisible()) << g_guildManager->getMapRedPoint(2);
    EXPECT_TRUE(looksLike("guild_copy_stage"));
}

TEST_F(GuildCopyScreens, TheTreasureOfMapTwosFirstGroup) {
    // The treasure type is set to 0 and the boxes are stored under the same 0. Json::array() keeps
    // an untouched group's list an empty array, where bare braces would give null.
    g_guildManager->setTreasureType(0);
    g_guildManager->updateTreasureInfo(
        0, {{"1", {{"itemID", 43553},
                   {"list", Json::array({{{"slot", 2}, {"roleID", 9}, {"name", "Birch"}, {"num", 50}},
                                         {{"slot", 4}, {"roleID", 77}, {"name", "Mira"}, {"num", 10}}})}}},
            {"2", {{"itemID", 43001}, {"list", Json::array()}}},
            {"3", {{"itemID", 43553}, {"list", Json::array()}}}});
    auto view = show<GuildBaoZangLayer>(GuildBaoZangLayer::FOLDER, GuildBaoZangLayer::VIEW);
    ASSERT_TRUE(view);
    // Unlike the stage, this layer receives the map's whole configuration row and not an index.
    view->receive(*g_guildManager->getConfigMapDataById(2));
    harness().advance(1.0);
    EXPECT_TRUE(looksLike("guild_copy_treasure"));
}

}  // namespace
