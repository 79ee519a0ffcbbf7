// The two campaign reply rows that reach the battle manager, which the battle flow
// installs beside its result handlers: the box count drawn before a fight, and the type of
// the battle running, which the fight result reads to report a first win.
#include "app/battleflow/BattleWorldFixture.h"
#include "config/GlobalConstants.h"
#include "launcher/Launcher.h"
#include "managers/LevelManager.h"
#include "managers/SdkManager.h"
#include "platform/device/ScriptedNativeBridge.h"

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

// With the analytics switch on (off in the shipped game), a barrier's first win is
// reported once, by the fight result's reply; winning it again reports nothing.
TEST_F(LevelReplyRowsTest, AFirstWinIsReportedOnceWhenTheAnalyticsAreOn) {
    Launcher::Options options;
    options.target = Launcher::TargetPlatform::Android;
    options.bridge = std::make_shared<platform::ScriptedNativeBridge>();
    g_launcher = std::make_unique<Launcher>(options);
    struct Undo {
        ~Undo() {
            if (g_sdkManager) g_sdkManager->setDataEyeModule(nullptr);
            g_launcher.reset();
        }
    } undo;
    g_sdkManager->_isOpenDataEye = true;
    std::vector<Json> reports;
    g_sdkManager->setDataEyeModule([&](const std::string& method, const Json& values) {
        if (method == "onEvent") reports.push_back(values);
    });
    for (int fight = 0; fight < 2; ++fight) {
        g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 2}});
        g_battleManager->battleStart(BT::BattleLevel, {{"ID", 102}, {"station1", 401}});
        g_battleManager->onWin();
        ASSERT_TRUE(waitForView());
        ASSERT_TRUE(world->pumpUntil([] { return g_levelManager->getBarrierStar(102) > 0; }, 10));
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].dump().find("102"), std::string::npos) << reports[0].dump();
}

}  // namespace
