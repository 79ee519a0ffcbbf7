// The idle battle in the city's battle tab, drawn: the search mark with its countdown over
// the field, a found wave fighting, and the coins of a fight's reward; the chain stops when the city is left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/DropsGold.h"
#include "app/battle/Soldier.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/HandUpManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

class IdleBattleScreenTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager,
                             &g_battleReportManager, &g_petCalculateManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 12}, {"exp", 50},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40}};
        // The coins' flight is drawn from the layer's own generator, seeded from this one.
        platform::Random::current().setSource({});
        platform::Random::current().seed(31);
        beforeCity();
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        harness().advance(0.05);
        _city->onChangeView(Json{{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}});
    }
    virtual void beforeCity() {}
    std::shared_ptr<BattleBaseLayer> layer() const { return g_battleManager->getBattleLayer(); }
    std::vector<std::shared_ptr<DropsGold>> coins() const {
        std::vector<std::shared_ptr<DropsGold>> out;
        for (const auto& child : layer()->getHurtEftNode()->getChildren())
            if (auto coin = std::dynamic_pointer_cast<DropsGold>(child)) out.push_back(coin);
        return out;
    }
    // The hand-up manager's timer finds the enemies; the fight that follows pays the reward.
    void fightWithReward() {
        g_handUpManager->addCacheOnlineReward(5000, 500);
        g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Found);
        g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
        for (int i = 0; i < 600 && coins().empty(); ++i) harness().step();
    }

    std::shared_ptr<CityScene> _city;
};

// With a team of three on the grid, the idle battle fields them against the barrier's enemies.
class IdleBattleTeamScreenTest : public IdleBattleScreenTest {
protected:
    void beforeCity() override {
        PetManager::PetList team;
        for (const auto& [id, type, cell] : std::vector<std::tuple<int, int, int>>{{106, 10001, 3}, {107, 10002, 7}, {108, 10003, 9}}) {
            team.push_back(g_petManager->addPetByServiceData(
                id, {{"id", type}, {"grade", 1}, {"formation", cell == 3 ? 1 : cell == 7 ? 2 : 3}, {"formation_p", cell}}));
        }
        g_petManager->setTeamPetList(team);
    }
};

TEST_F(IdleBattleTeamScreenTest, AFoundWaveComesInAndFightsOnTheField) {
    harness().advance(1.5);
    g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Found);
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    for (int i = 0; i < 600 && !layer()->isTurnTickRunning(); ++i) harness().step();
    ASSERT_TRUE(layer()->isTurnTickRunning()) << "the enemies came in and the fight began";
    harness().advance(1.6);  // the first blows land
    EXPECT_TRUE(looksLike("idle_battle_fight"));
}

TEST_F(IdleBattleScreenTest, TheBattleTabSearchesForEnemies) {
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->getParent()->getName(), CityScene::BATTLE_VIEW);
    harness().advance(1.5);  // the search's intro has played
    ASSERT_TRUE(layer()->getFindEnemyEftNode());
    EXPECT_TRUE(layer()->getFindEnemyEftNode()->isVisible());
    EXPECT_EQ(platform::test::Harness::labelTexts(*layer()->getFindEnemyEftNode()),
              std::vector<std::string>{"Searching: 60 s"});
    EXPECT_TRUE(looksLike("idle_battle_search"));
}

TEST_F(IdleBattleScreenTest, AFoughtWavePaysItsRewardInCoins) {
    harness().advance(1.5);
    fightWithReward();
    ASSERT_FALSE(coins().empty());
    EXPECT_EQ(g_handUpManager->getCacheGold(), 0);
    harness().advance(0.4);  // the coins are in the air
    EXPECT_TRUE(looksLike("idle_battle_coins"));
}

TEST_F(IdleBattleScreenTest, LeavingTheCityStopsTheChain) {
    harness().advance(1.5);
    fightWithReward();
    auto idle = layer();
    ASSERT_TRUE(idle);
    auto dropped = coins();
    ASSERT_FALSE(dropped.empty());
    harness().runScene(platform::Scene::create("BattleScene"));
    harness().step();  // the city has left
    const platform::Vec2 at = dropped[0]->getPosition();
    harness().advance(5);
    EXPECT_EQ(idle->getAutoBattleRoundIndex(), 0) << "no next fight after the city went";
    EXPECT_EQ(dropped[0]->getPosition(), at) << "the coins stopped with it";
    EXPECT_FALSE(g_battleManager->getBattleLayer());
}

}  // namespace
