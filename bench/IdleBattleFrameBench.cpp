// The battle tab's idle battle in the city, headless: one city frame while the idle battle
// fights a wave on the battle tab, and one while the same battle runs hidden behind another
// view (µs per frame). The reward clock runs as in play; "fighting" is the share of frames
// in which a wave was on the field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "BenchTeam.h"
#include "BenchWorld.h"
#include "app/battle/BattleBaseLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/scenes/CityScene.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/HandUpManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/core/Random.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

constexpr float kFrame = 1.0f / 60;

struct IdleCity {
    explicit IdleCity(bool onTab)
        : world({&g_selfModel, &g_viewInfo, &g_sceneManager, &g_tipManager, &g_systemModelManager, &g_uiHelper,
                 &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager, &g_levelManager, &g_activityManager,
                 &g_chatManager, &g_battleManager, &g_handUpManager, &g_battleReportManager,
                 &g_petCalculateManager}) {
        platform::Random::current().seed(31);
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 12}, {"exp", 50}, {"gold", 1234}, {"hp", 40}};
        deployBenchTeam();
        CityScene::registerView("mall", "ShopView", {[] { return platform::Node::create(); }, nullptr});
        city = CityScene::create(Json::object());
        platform::Director::getInstance().runWithScene(city);
        step(0.1);
        city->onChangeView({{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}});
        // This login's offline reward has come: the clocks run.
        g_handUpManager->setGotOfflineReward(true);
        step(1.5);
        if (!onTab) city->onChangeView({{"folder", "mall"}, {"view", "ShopView"}});
        step(0.5);
    }
    ~IdleCity() {
        city.reset();
        CityScene::registerView("mall", "ShopView", {});
    }
    void frame() { world.frame(kFrame); }
    void step(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) frame();
    }
    // A wave enters whenever the idle fight searches, as the reward tick would send it.
    void keepFighting() {
        if (g_handUpManager->getHandupBarrierStatus() != Handup_BarrierStatus::Finding) return;
        g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Found);
        g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    }

    BenchWorld world;
    std::shared_ptr<CityScene> city;
};

void run(benchmark::State& state, bool onTab) {
    IdleCity idle(onTab);
    int frames = 0;
    int fighting = 0;
    int waves = 0;
    int before = g_handUpManager->getHandupBarrierStatus();
    for (auto _ : state) {
        if (onTab) idle.keepFighting();
        idle.frame();
        ++frames;
        auto layer = g_battleManager->getBattleLayer();
        fighting += layer && layer->isTurnTickRunning();
        const int now = g_handUpManager->getHandupBarrierStatus();
        waves += before == Handup_BarrierStatus::Fighting && now != Handup_BarrierStatus::Fighting;
        before = now;
    }
    // The share of frames in which the battle's turns ran, and the waves fought to their end.
    state.counters["fighting"] = benchmark::Counter(static_cast<double>(fighting) / std::max(frames, 1));
    state.counters["waves"] = benchmark::Counter(waves);
}

void BM_IdleBattleFightingOnTheTab(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_IdleBattleFightingOnTheTab)->Unit(benchmark::kMicrosecond);

void BM_IdleBattleBehindAnotherView(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_IdleBattleBehindAnotherView)->Unit(benchmark::kMicrosecond);

}  // namespace
