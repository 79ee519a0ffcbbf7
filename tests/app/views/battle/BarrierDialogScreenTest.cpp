// The campaign barrier dialog and the offline reward dialog over the city's battle tab, drawn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/utility/Local.h"
#include "data/LevelData.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/HandUpManager.h"
#include "managers/PetCalculateManager.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"
#include "serviceModel/SelfModel.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

// Draws two dialogs over the city's battle tab and has looksLike judge each one under its own
// picture name. SetUp brings the city scene into the same state for both tests: managers first,
// then role values, random seed and level data, and only then the scene, which is switched to the
// battle view. Each test opens its tip through g_tipManager, lets half a second pass and checks
// the screen.
class BarrierDialogScreenTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        // Set before the managers are created, so that files written through the writable path
        // land in this test's own directory.
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        _singletons->create({&g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager,
                             &g_battleReportManager, &g_petCalculateManager, &g_localShare});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 12}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40}};
        // The fixed seed makes the random draws repeat from run to run; without it a picture could
        // differ although nothing in the code changed.
        platform::Random::current().setSource({});
        platform::Random::current().seed(31);
        g_levelManager->setLevelData({{"map", {{"101", {3, 1, 0, 0, 0, 0, 0}}}}});
        _city = CityScene::create(Json::object());
        g_sceneManager->addTopLayers(*_city);
        harness().runScene(_city);
        harness().advance(0.05);
        _city->onChangeView(Json{{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}});
        // Gives the switch to the battle view time to finish before a test puts its dialog on top.
        harness().advance(1.5);
    }

    platform::test::TempDir _temp;
    std::shared_ptr<CityScene> _city;
};

TEST_F(BarrierDialogScreenTest, TheBarrierDialogOverTheBattleTab) {
    auto record = g_levelManager->getBarrierData(g_levelManager->getLastSceneID());
    // The next line dereferences getBase(), so a missing record has to end the test here.
    ASSERT_TRUE(record && record->getBase());
    ASSERT_TRUE(g_tipManager->showTipLayerWithParams("LevelTip", Json::array({*record->getBase(), "Level", true})));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("level_tip_battle_tab"));
}

TEST_F(BarrierDialogScreenTest, TheOfflineRewardOverTheBattleTab) {
    const Json reply = {{"rewardGold", 7200},
                        {"rewardExp", 3000},
                        {"offlineTime", 7300},
                        {"dropData", Json::array({{{"objectID", 42005}, {"objectCount", 5}},
                                                  {{"objectID", 43001}, {"objectCount", 2}},
                                                  {{"objectID", 43501}, {"objectCount", 1}},
                                                  {{"objectID", 10002}, {"objectCount", 1}},
                                                  {{"objectID", 44001}, {"objectCount", 3}}})}};
    ASSERT_TRUE(g_tipManager->showTipLayerWithParam("OfflineRewardTip", reply));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("offline_reward_battle_tab"));
}

}  // namespace
