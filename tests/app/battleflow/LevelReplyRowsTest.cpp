// The two campaign reply rows that reach the battle manager, which the battle flow
// installs beside its result handlers: the box count drawn before a fight, and the type of
// the battle running, which the fight result reads to report a first win.
#include "app/battleflow/BattleWorldFixture.h"
#include "config/GlobalConstants.h"
#include "managers/LevelManager.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;

class LevelReplyRowsTest : public BattleWorldFixture {};

TEST_F(LevelReplyRowsTest, TheBoxCountGoesToTheBattleAndTheCallerHearsItsOwnValue) {
    world->server().setCannedReply("randDropReward", devserver::Reply::success({{"boxNum", 4}}));
    const Json continuation = {{"then", "fight"}};
    SvrManager::SendOptions options;
    options.extra = &continuation;
    int replies = 0;
    Json heard;
    g_svrManager->s_httpRequest(
        "RandDropReward",
        [&](const Json& result, const std::string&) {
            ++replies;
            heard = result;
        },
        {{"mapID", 1}, {"sceneID", 2}}, options);
    ASSERT_TRUE(world->pumpUntil([&] { return replies == 1; }, 10));
    EXPECT_EQ(g_battleManager->getBoxNumForBattle(), 4);
    EXPECT_EQ(heard, continuation);

    // A reply without a count leaves no boxes.
    world->server().setCannedReply("randDropReward", devserver::Reply::success(Json::object()));
    g_svrManager->s_httpRequest("RandDropReward", [&](const Json&, const std::string&) { ++replies; }, Json::object(),
                                options);
    ASSERT_TRUE(world->pumpUntil([&] { return replies == 2; }, 10));
    EXPECT_EQ(g_battleManager->getBoxNumForBattle(), 0);
}

TEST_F(LevelReplyRowsTest, TheCampaignRepliesReadTheRunningBattlesType) {
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 1}});
    g_battleManager->battleStart(BT::BattleLevel, {{"station1", 401}});
    EXPECT_EQ(LevelManager::currentBattleType(), BT::BattleLevel);
    g_eliteManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 1}});
    g_battleManager->battleStart(BT::BattleElite, {{"station1", 401}});
    EXPECT_EQ(LevelManager::currentBattleType(), BT::BattleElite);
}

}  // namespace
