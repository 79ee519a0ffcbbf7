// The heaviest screens of the city drawn by the desktop backend in software on SDL's
// offscreen driver, each a steady frame of the main loop beside an empty drawn frame (the
// canvas cleared and presented) of the same run: the arena's top list open over the
// arena, the adventure hub with every cell slid in, and the battle tab while its idle
// battle fights. Each drawn screen's "per_empty_frame" counter is the ratio (goal: at
// most 5), "of_16.7ms_budget" its share of a 60 Hz frame.
#include <benchmark/benchmark.h>
#include "EmptyDrawnFrame.h"

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "BenchTeam.h"
#include "BenchWorld.h"
#include "app/scenes/CityScene.h"
#include "app/views/arena/ArenaRank.h"
#include "app/views/arena/ArenaView.h"
#include "app/views/risk/RiskView.h"
#include "managers/ActivityManager.h"
#include "managers/ArenaManager.h"
#include "managers/BattleReportManager.h"
#include "app/battleflow/BattleManager.h"
#include "managers/ChatManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/HandUpManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LeagueManager.h"
#include "managers/LevelManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/RiskManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/core/Random.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlBackend.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kBudgetSeconds = 1.0 / 60;
double g_emptySeconds = 0;

// The mean of the timed frames; `before` runs untimed ahead of each.
template <class Before>
double timedFrames(benchmark::State& state, BenchWorld& world, Before&& before) {
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        before();
        auto t0 = std::chrono::steady_clock::now();
        world.frame(kFrame);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    return n ? total / static_cast<double>(n) : 0;
}

void report(benchmark::State& state, double drawn) {
    if (g_emptySeconds > 0) state.counters["per_empty_frame"] = drawn / g_emptySeconds;
    state.counters["of_16.7ms_budget"] = drawn / kBudgetSeconds;
}

void BM_EmptyDrawnFrame(benchmark::State& state) { g_emptySeconds = emptyDrawnFrameSeconds(state, kFrame); }
BENCHMARK(BM_EmptyDrawnFrame)->Unit(benchmark::kMillisecond);

// The city as the player enters it, drawn from the first frame (texts are measured with the
// font they are drawn in), with the icon sheets the game loads when it starts.
struct DrawnCity {
    explicit DrawnCity(benchmark::State& state)
        : world({&g_selfModel, &g_viewInfo, &g_sceneManager, &g_tipManager, &g_guideManager, &g_systemModelManager,
                 &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager, &g_levelManager,
                 &g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager, &g_battleReportManager,
                 &g_petCalculateManager, &g_arenaManager, &g_leagueManager, &g_riskManager}) {
        // The world resets the director: the backend opens after it.
        backend = openOffscreenBackend(state);
        if (!backend) return;
        platform::Random::current().seed(31);
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50},   {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},    {"diamond", 560},
                                        {"honor", 2380}};
        deployBenchTeam();
        city = CityScene::create(Json::object());
        platform::Director::getInstance().runWithScene(city);
        g_sceneManager->addTopLayers(*city);
        step(0.6);
    }
    ~DrawnCity() {
        city.reset();
        backend.reset();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    }
    void show(const char* folder, const char* view, double settle) {
        city->onChangeView({{"folder", folder}, {"view", view}});
        step(settle);
    }
    void step(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }

    BenchWorld world;
    std::unique_ptr<platform::sdl::SdlBackend> backend;
    std::shared_ptr<CityScene> city;
};

// The arena's replies as a server sends them: the player (role 77) at place 15 among the
// first twenty, and the top list of those twenty.
Json arenaReply() {
    Json topN = Json::object(), frontN = Json::object(), backN = Json::object(), hots = Json::object();
    for (int64_t r = 1; r <= 20; ++r) {
        if (r == 15) continue;
        const std::string id = std::to_string(1000 + r);
        if (r <= 10) topN[id] = {{"rank", r}};
        if (r >= 5 && r < 15) frontN[id] = {{"rank", r}};
        if (r > 15) backN[id] = {{"rank", r}};
        hots[id] = {{"name", "Player " + std::to_string(r)}, {"lvl", 60 - r}, {"face", 1 + r % 5},
                    {"power", 250000 - r * 9000}};
    }
    hots["77"] = {{"name", "Mira"}, {"lvl", 40}, {"face", 2}, {"power", 118500}};
    return {{"rank", 15}, {"topRank", 12}, {"topN", topN}, {"frontN", frontN}, {"backN", backN}, {"hots", hots}};
}

Json topListReply() {
    Json topn = Json::array();
    for (int64_t r = 1; r <= 20; ++r)
        topn.push_back({{"roleID", r == 15 ? 77 : 1000 + r},
                        {"rank", r},
                        {"name", r == 15 ? std::string("Mira") : "Player " + std::to_string(r)},
                        {"level", 60 - r},
                        {"face", 1 + r % 5},
                        {"power", 250000 - r * 9000}});
    return {{"topn", topn}};
}

void BM_ArenaTopListDrawnFrame(benchmark::State& state) {
    DrawnCity city(state);
    if (!city.backend) return;
    city.show(ArenaView::FOLDER, "ArenaView", 0.6);
    g_arenaManager->setArenaData(arenaReply());  // no server answers here
    if (auto view = std::dynamic_pointer_cast<ArenaView>(city.city->getContentLayer()->getChildByName("ArenaView")))
        view->onData();
    g_arenaManager->setTopRankList(topListReply());
    auto list = std::dynamic_pointer_cast<ArenaRank>(g_tipManager->showArenaRank());
    city.step(1);  // every row is in
    state.counters["rows"] = list ? static_cast<double>(list->cells().size()) : 0;
    report(state, timedFrames(state, city.world, [] {}));
}
BENCHMARK(BM_ArenaTopListDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_AdventureHubDrawnFrame(benchmark::State& state) {
    DrawnCity city(state);
    if (!city.backend) return;
    city.show(RiskView::FOLDER, RiskView::VIEW, 3);  // every cell has slid in
    auto hub = std::dynamic_pointer_cast<RiskView>(city.city->getContentLayer()->getChildByName(RiskView::VIEW));
    state.counters["cells"] = hub ? static_cast<double>(hub->cells().size()) : 0;
    report(state, timedFrames(state, city.world, [] {}));
}
BENCHMARK(BM_AdventureHubDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_BattleTabIdleBattleDrawnFrame(benchmark::State& state) {
    DrawnCity city(state);
    if (!city.backend) return;
    city.show("battle", CityScene::BATTLE_VIEW, 0.1);
    g_handUpManager->setGotOfflineReward(true);  // this login's offline reward has come: the clocks run
    city.step(2);
    // A wave enters whenever the idle fight searches, as the reward tick would send it.
    auto keepFighting = [] {
        if (g_handUpManager->getHandupBarrierStatus() != Handup_BarrierStatus::Finding) return;
        g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Found);
        g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    };
    report(state, timedFrames(state, city.world, keepFighting));
}
BENCHMARK(BM_BattleTabIdleBattleDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
