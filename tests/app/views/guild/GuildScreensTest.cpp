// The guild hall in the city as a member of "Tide" (level 2, 2500 of 10000 experience,
// 40 honour) sees it with two marks lit: the donation building's own mark (donations left
// today) and the war building's sign-up mark.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/CityScreens.h"
#include "app/views/guild/GuildApplyView.h"
#include "app/views/guild/GuildMainView.h"
#include "app/views/guild/GuildShopView.h"
#include "managers/ShopManager.h"
#include "platform/scene/SpriteFrameCache.h"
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

// The guild shop's stock tab with 500 honour: the bar counting down 2 hours, 5 minutes
// and 9 seconds to the renewal, one good with one of its two units left and its price
// before the discount, one paid in diamonds bought up; the special tab's red point lit.
TEST_F(GuildScreens, TheShopStockWithItsCountdown) {
    struct Sheets {
        Sheets() {
            for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist"})
                platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        }
        ~Sheets() { platform::SpriteFrameCache::getInstance().removeSpriteFrames(); }
    } sheets;
    _singletons->create({&g_shopManager});
    g_guildManager->setSelfInfo({{"rank", 0}, {"honor", 500}});
    g_guildManager->setAllianceSignal({{"shop_award", 1}});
    auto view = show<GuildShopView>(GuildShopView::FOLDER, GuildShopView::VIEW);
    ASSERT_TRUE(view);
    // No server answers here: the stock goes straight into the manager.
    auto good = [](int64_t id, int64_t objID, int64_t currency, int64_t price, int64_t limit, int64_t bought) {
        return Json{{"ID", id},         {"shopType", -1},    {"objID", objID},          {"objNum", 1},
                    {"currencyType", {currency}}, {"currencyValue", {price}}, {"limit", limit},
                    {"currencyValueOrig", price * 2}, {"buyTimes", bought}};
    };
    g_shopManager->setGuildShopItemList(Json::array({good(9901, 45071, 43553, 30, 2, 1), good(9902, 40531, 43501, 50, 1, 1)}));
    g_shopManager->setShopDB({{"9901", 1}, {"9902", 1}});
    g_shopManager->setGuildDelayTime(2 * 3600 + 5 * 60 + 9);
    view->setCurrentCheckBox(3);
    view->onQuery(3);
    harness().advance(1.2);
    ASSERT_EQ(view->cells().size(), 2u);
    EXPECT_TRUE(looksLike("guild_shop_stock"));
}

}  // namespace
