// The city's battle tab against the local world, left alone: once the login's offline award
// has come, the idle battle finds its next wave at the reward tick, fights it and pays the
// reward at the fight's end, with nothing set by hand. And the campaign fight the player
// starts from the tab's fight button through the barrier dialog.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "app/battle/BattleNormalLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/scene/BattleUI.h"
#include "app/scenes/CityScene.h"
#include "app/utility/Local.h"
#include "app/views/battle/BattleView.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HandUpManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/MechaManager.h"
#include "managers/BattlePetManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/EventNames.h"
#include "managers/ModelBinding.h"

namespace {

// Runs the real city scene against the fixture's local world. The constructor builds the managers,
// the role and a team of three; enterTheTab then carries a test to the point where the offline
// award is in. Data that the tab should find on entry has to be set before enterTheTab, as the
// campaign test does with its level data.
class IdleBattleCityTest : public ServerLinkFixture {
protected:
    IdleBattleCityTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_levelManager, &g_guildManager, &g_eliteManager, &g_obtainManager, &g_systemModelManager,
                           &g_mechaManager, &g_battlePetManager,
                           &g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager,
                           &g_battleReportManager, &g_petCalculateManager, &g_localShare});
        c_Base::install();
        platform::Random::current().setSource({});
        // With a fixed seed the random draws repeat from run to run, so the idle fight takes the
        // same course each time.
        platform::Random::current().seed(31);
        g_selfModel->setRoleData({{"roleID", 7}, {"roleName", "Mira"}, {"level", 12}, {"exp", 50}, {"gold", 1000},
                                  {"hp", 40}, {"mp", 30}, {"diamond", 0}});
        PetManager::PetList team;
        // The nested conditional turns the cells 3, 7 and 9 into formation 1, 2 and 3: pet 107 of
        // type 10002 stands at cell 7 and so gets formation 2. Another cell added here would fall
        // through to 3.
        for (const auto& [id, type, cell] :
             std::vector<std::tuple<int, int, int>>{{106, 10001, 3}, {107, 10002, 7}, {108, 10003, 9}})
            team.push_back(g_petManager->addPetByServiceData(
                id, {{"id", type}, {"grade", 1}, {"formation", cell == 3 ? 1 : cell == 7 ? 2 : 3}, {"formation_p", cell}}));
        g_petManager->setTeamPetList(team);
        g_sceneManager->registerScene(CityScene::NAME, [] { return CityScene::create(Json::object()); });
        // A plain scene under the battle's name is enough here: the campaign test tells that the
        // fight began by the name of the running scene, so no battle screen has to be built.
        g_sceneManager->registerScene("BattleScene", [] { return platform::Scene::create("BattleScene"); });
    }
    // Undoes the constructor's install, so that the bindings do not reach into the next test.
    ~IdleBattleCityTest() override { ModelBinding::uninstall(); }

    // Gives null as soon as another scene runs, for instance once the fight has moved on to
    // BattleScene.
    std::shared_ptr<CityScene> city() const {
        return std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    }
    // The view is looked up again on each call and not kept, so the result follows the running
    // scene; it is null outside the city and when the battle layer has no BattleView under that
    // name.
    std::shared_ptr<BattleView> tab() const {
        auto c = city();
        return c ? std::dynamic_pointer_cast<BattleView>(c->getBattleLayer()->getChildByName(CityScene::BATTLE_VIEW))
                 : nullptr;
    }
    // The pump after the scene change has to come before city() is used, since city() reads the
    // running scene. A failed ASSERT in here ends this helper only, and the calling test carries
    // on with its next line.
    void enterTheTab() {
        ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
        world.pump();
        city()->onChangeView({{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}});
        ASSERT_TRUE(world.pumpUntil([] { return g_handUpManager->isGotOfflineReward(); }, 5.0));
        ASSERT_TRUE(tab());
    }
};

TEST_F(IdleBattleCityTest, LeftAloneTheIdleBattleFindsFightsAndPaysItsNextWave) {
    std::vector<int> seen;
    enterTheTab();
    const double interval = g_handUpManager->getOnlineHangupInterval();
    EXPECT_EQ(interval, 60);
    int entrances = 0;
    // Counting the entrances shows that the gold came from a single wave and not from several
    // short ones.
    auto listen = g_gameContext->addEvt(BATTLE_MSG::ENEMY_ENTRANCE_EVT, [&](const Json&) { ++entrances; });
    // Read after the award has arrived, so the difference checked below is only what comes in from
    // here on.
    const int64_t gold = g_selfModel->getGold();
    // The search lasts until the next tick; the wave found then is fought and pays.
    bool fought = false;
    // The limit is 2 * 60 + 2 = 122 seconds of the world's time: up to one interval to find the
    // wave, a second one to fight it, and a little slack.
    ASSERT_TRUE(world.pumpUntil(
        [&] {
            // Remembers that a fight was seen at some step, because the status may have moved on
            // by the time the gold arrives. Gold that rises without a fight does not end the wait.
            fought = fought || g_handUpManager->getHandupBarrierStatus() == Handup_BarrierStatus::Fighting;
            return fought && g_selfModel->getGold() > gold;
        },
        2 * interval + 2));
    EXPECT_EQ(entrances, 1);
    EXPECT_EQ(g_selfModel->getGold(), gold + 360);  // barrier 101's one tick
    // The tick's gold has been paid out in full, with nothing left waiting in the cache.
    EXPECT_EQ(g_handUpManager->getCacheGold(), 0);
    EXPECT_EQ(received("offlineAward"), 1u);
}

TEST_F(IdleBattleCityTest, TheFightButtonsBarrierDialogStartsThatBarriersCampaignFight) {
    // Barrier 101 is entered as already won, which makes 102 the next one to fight; the last check
    // of this test reads that number.
    g_levelManager->setLevelData({{"map", {{"101", {3, 1, 0, 0, 0, 0, 0}}}}});
    enterTheTab();
    world.pumpFor(1.0);
    // The button belongs to the BattleUI that hosts the tab's current layer, so the search goes
    // through the layer to its host.
    auto ui = std::dynamic_pointer_cast<BattleUI>(tab()->getCurLayer()->getHost());
    ASSERT_TRUE(ui);
    auto button = ui->widget("Bt_Fight");
    ASSERT_TRUE(button);
    ASSERT_TRUE(world.harness().tap(*button));
    world.pumpFor(0.5);
    // The dialog hangs on the scene manager's tips layer and not below the tab, so it is looked up
    // there by its name.
    auto dialog = g_sceneManager->getTipsLayer()->getChildByName("LevelTip");
    ASSERT_TRUE(dialog) << "the barrier dialog did not open";
    auto fight = platform::ui::LayoutReader::find(dialog, "Button_18");
    ASSERT_TRUE(fight);
    ASSERT_TRUE(world.harness().tap(*fight));
    world.pumpFor(0.5);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene()->getName(), "BattleScene");
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleLevel);
    // The barrier is noted before the scene changes, so it can still be read here with BattleScene
    // running.
    EXPECT_EQ(g_levelManager->getBarrierIDBeforeFight(), 102);
}

}  // namespace
