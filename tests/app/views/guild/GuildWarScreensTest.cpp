// The guild war and territory in the city as a member of "Tide" sees them: the war map of
// the fight against "Ebb" on the own camp with its flags and strengths, the territory with
// two built cities and an unbuilt one, and the garrison dialog of an own city in the sign-up
// with the player on position 2. The enemy camp is pictured on the road.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/CityScreens.h"
#include "app/views/guild/GuildBattleInfoView.h"
#include "app/views/guild/GuildDefend.h"
#include "app/views/guild/GuildTerritoryInfoView.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"

namespace {

using platform::Json;

// City data keyed by "1" to "3" as strings, the form both the fight's cityDB and setCityInfo are
// given here. Cities 1 and 2 carry state 1 and city 3 state 0. The monster strength falls by 120 a
// city, so against hp 300 the values are 300, 180 and 60, which gives the pictures three different
// fillings. Role 77 in city 1 is the player that SetUp creates; role 50 in city 2 is someone else.
Json cities() {
    Json own = Json::object();
    for (int k = 1; k <= 3; ++k)
        own[std::to_string(k)] = {{"cityID", k}, {"state", k < 3 ? 1 : 0}, {"level", k}, {"exp", 600 * k}, {"sid", 11},
                                  {"hp", 300}, {"map", {{"monsterTotalHP", 300 - 120 * (k - 1)}}},
                                  {"role_id1", k == 1 ? 77 : 0}, {"role_id2", k == 2 ? 50 : 0},
                                  {"dFlag", {{"1", 1}}}};
    return own;
}

class GuildWarScreens : public CityScreens {
protected:
    // The order matters: the base fixture comes first, then the role and guild data, and openCity
    // last, so that the city opens on data already in place. The roleID 77 has to stay equal to
    // role_id1 of city 1 and to the roleID in the garrison test.
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        g_guildManager->setBaseInfo({{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}, {"sid", 11},
                                     {"battle_score", 12}, {"frame", 1}, {"symbol", 1}});
        g_guildManager->setSelfInfo({{"rank", 1}, {"honor", 40}, {"total_honor", 90}});
        g_guildManager->updateShopRefleshSignal();
        openCity();
    }
    // Puts the guild into a war whose status is the given phase; the tests use 5 for the fight and
    // 3 for the sign-up. Call it before showing a view or tip that reads the war.
    void fight(int64_t phase) {
        g_guildManager->setAllianceFight({{"status", phase}, {"battleTime", 5400}, {"battleNum", 3}, {"role_score", 7},
                                          {"alliance_name", "Tide"}, {"battle_score", 40}, {"petDB", Json::array()},
                                          {"cityDB", cities()},
                                          {"enemyDB", {{"alliance_id", 8}, {"alliance_name", "Ebb"}, {"battle_score", 30},
                                                       {"sid", 22}, {"frame", 2}, {"symbol", 2}}}});
    }
};

TEST_F(GuildWarScreens, TheWarMapOnTheOwnCampInTheFight) {
    fight(5);
    auto view = show<GuildBattleInfoView>(GuildBattleInfoView::FOLDER, GuildBattleInfoView::VIEW);
    ASSERT_TRUE(view);
    // Time runs on before the picture is compared, so changing this span can change what looksLike
    // sees.
    harness().advance(1.2);
    EXPECT_TRUE(view->part("versusPanel")->isVisible());
    EXPECT_TRUE(looksLike("h79-guild_war_own_camp"));
}

// No war is set up here: the cities and the role's score go straight into the manager, without
// fight().
TEST_F(GuildWarScreens, TheTerritoryWithTwoBuiltCities) {
    g_guildManager->setCityInfo(cities());
    g_guildManager->setRoleScore(7);
    auto view = show<GuildTerritoryInfoView>(GuildTerritoryInfoView::FOLDER, GuildTerritoryInfoView::VIEW);
    ASSERT_TRUE(view);
    harness().advance(1.2);
    // The unbuilt city counts too: three buildings for two cities with state 1 and one with state
    // 0.
    EXPECT_EQ(view->buildings().size(), 3u);
    EXPECT_TRUE(looksLike("h79-guild_territory"));
}

TEST_F(GuildWarScreens, TheGarrisonDialogOfAnOwnCityInTheSignUp) {
    fight(3);
    // showTipLayer gets nothing but the dialog's name, so the selected city and its defenders have
    // to be written to the manager beforehand. The key "2" in defendInfo is the position, held by
    // the player with two defenders in formation places 1 and 3.
    g_guildManager->writeSelBuildData("cityData", cities()["1"]);
    g_guildManager->writeSelBuildData(
        "defendInfo",
        {{"2", {{"roleInfo", {{"roleID", 77}, {"name", "Mira"}}},
                {"state", 1},
                {"defendDB", Json::array({{{"id", 10001}, {"power", 420}, {"hp", 10}, {"attr", {{"sumHp", 10}}},
                                           {"formation_p", 1}},
                                          {{"id", 10002}, {"power", 380}, {"hp", 10}, {"attr", {{"sumHp", 10}}},
                                           {"formation_p", 3}}})}}}});
    auto tip = g_tipManager->showTipLayer(GuildDefend::NAME);
    ASSERT_TRUE(std::dynamic_pointer_cast<GuildDefend>(tip));
    harness().advance(1.2);
    EXPECT_TRUE(looksLike("h79-guild_garrison"));
}

}  // namespace
