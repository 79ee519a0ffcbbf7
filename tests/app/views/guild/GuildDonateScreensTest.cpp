// The donation screen in the city as a member of "Tide" (level 2, 2500 of 10000 experience,
// 40 honour, VIP 0) sees it: the bar past the second chest, chest 1 of the day already
// taken and chest 2 waiting with its glow, 6 donors of 30, the guide speaking, the two open
// levels with their gold and diamond costs and the third locked behind VIP 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/CityScreens.h"
#include "app/views/guild/GuildDonate.h"
#include "managers/GuildManager.h"

namespace {

using platform::Json;

class GuildDonateScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 12340},      {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        g_guildManager->setBaseInfo({{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"}});
        g_guildManager->setSelfInfo({{"rank", 1}, {"honor", 40}});
        Json donors = Json::array();
        for (int i = 0; i < 6; ++i) donors.push_back({{"name", "member"}});
        g_guildManager->setChargeInfo(
            {{"allianceLvl", 2}, {"point", 260}, {"chargeList", donors}, {"chargeAward", {1}}, {"chargeLvl", 0}});
        openCity();
    }
};

TEST_F(GuildDonateScreens, TheDonationScreenWithAChestWaitingAndALockedLevel) {
    auto view = show<GuildDonate>(GuildDonate::FOLDER, GuildDonate::VIEW);
    ASSERT_TRUE(view);
    view->refresh(GuildDonate::Reply::kInfo);  // no server answers here: the store holds the state
    harness().advance(1.5);
    EXPECT_TRUE(looksLike("guild_donate"));
}

// The second chest's box dialog over the screen: its two rewards, the progress it opens at,
// its note and the get button.
TEST_F(GuildDonateScreens, TheBoxDialogOfAChestThatCanBeOpened) {
    auto view = show<GuildDonate>(GuildDonate::FOLDER, GuildDonate::VIEW);
    ASSERT_TRUE(view);
    view->refresh(GuildDonate::Reply::kChest);
    view->tapBox(2);
    harness().advance(1.5);
    EXPECT_TRUE(looksLike("guild_donate_chest"));
}

}  // namespace
