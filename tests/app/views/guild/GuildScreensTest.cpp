// The guild hall in the city as a member of "Tide" (level 2, 2500 of 10000 experience,
// 40 honour) sees it with two marks lit: the donation building's own mark (donations left
// today) and the war building's sign-up mark.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/CityScreens.h"
#include "app/views/guild/GuildApplyView.h"
#include "app/views/guild/GuildMainView.h"
#include "managers/GuildManager.h"

namespace {

using platform::Json;

class GuildScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        g_guildManager->setBaseInfo(
            {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"},
             {"internal_notice", "War sign-up is open: officers, register the guild today."}});
        g_guildManager->setSelfInfo({{"rank", 1}, {"honor", 40}});
        g_guildManager->setChargeInfo({{"allianceLvl", 2}});
        g_guildManager->updateShopRefleshSignal();
        g_guildManager->setAllianceSignal({{"charge_times", 1}, {"alliance_battle_state", 2}});
        openCity();
    }
};

TEST_F(GuildScreens, TheHallWithTwoMarksLit) {
    auto view = show<GuildMainView>(GuildMainView::FOLDER, GuildMainView::VIEW);
    ASSERT_TRUE(view);
    view->onInfoRsp();  // no server answers here: the store holds the guild
    harness().advance(1.5);
    EXPECT_TRUE(view->markShown(GuildMainView::kDonate));
    EXPECT_TRUE(view->markShown(GuildMainView::kWar));
    EXPECT_FALSE(view->markShown(GuildMainView::kCopy));
    EXPECT_TRUE(looksLike("guild_hall_two_marks"));
}

// The guild list of a player in no guild: three guilds, the first with the player's
// application pending (withdraw), the second open (apply), the third full (its mark only).
TEST_F(GuildScreens, TheGuildListWithAnApplicationAnOpenGuildAndAFullOne) {
    g_guildManager->clearMembership();
    auto view = show<GuildApplyView>(GuildApplyView::FOLDER, GuildApplyView::VIEW);
    ASSERT_TRUE(view);
    view->onListing({{"list",
                      {{{"alliance_id", 7}, {"alliance_name", "Tide"}, {"level", 2}, {"leader_name", "Oren"},
                        {"member_num", 12}, {"external_notice", "Friendly guild, daily donations."},
                        {"apply_id", 4}, {"symbol", 2}, {"frame", 2}},
                       {{"alliance_id", 8}, {"alliance_name", "Ember"}, {"level", 1}, {"leader_name", "Kaia"},
                        {"member_num", 3}, {"external_notice", "New guild, everyone welcome!"},
                        {"apply_id", 0}, {"symbol", 1}, {"frame", 1}},
                       {{"alliance_id", 9}, {"alliance_name", "Granite"}, {"level", 1}, {"leader_name", "Brom"},
                        {"member_num", 25}, {"external_notice", "Full for now."},
                        {"apply_id", 0}, {"symbol", 3}, {"frame", 3}}}}});
    harness().advance(1.5);  // the rows have flown in
    EXPECT_TRUE(looksLike("guild_list"));
}

}  // namespace
