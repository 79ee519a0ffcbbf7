// The title list over 160 titles of the ranking group (the sample tables' titles and 150
// more of the same shape), all held by the player, headless on the virtual clock: one
// header tap's rebuild (the tab closed and opened again, every cell made anew) and one
// second of the open tab's cell ticks. Reported: µs per rebuild and per second of ticks.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/views/title/TitleView.h"
#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/GuideManager.h"
#include "managers/ItemManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr int kExtraTitles = 150;
constexpr int64_t kNow = 1'900'000'000;

void fillTitles() {
    ConfigTable* table = g_clientDB->findTable("callname");
    if (!table) return;
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < kExtraTitles; ++i) {
        const int64_t id = 5000 + i;
        table->put(ConfigKey(id), {{"id", id}, {"group", 1}, {"order", 10 + i}, {"name", "Bench title"},
                                   {"code", "Title_001"}, {"obtainWayDesc", "Rank in the league."},
                                   {"effectType1", 1}, {"effectValue1", 10 + i}, {"timeLength", 604800}, {"jump", 3000}});
        records.push_back({{"title_id", id}, {"state", 2}, {"effect", 1}, {"activation_time", kNow + 86400 * (1 + i)}});
    }
    g_titleManager->setTitleData(records);
}

void BM_TitleListHeaderTap(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper, &g_systemModelManager,
                      &g_itemManager, &g_svrManager, &g_titleManager},
                     BenchWorld::TopLayers::Added);
    g_svrManager->setServerTime(kNow);
    fillTitles();
    auto view = TitleView::create();
    world.scene->addChild(view);
    view->receive({{"index", 1}});
    for (auto _ : state) {
        view->Click(1);  // closed
        view->Click(1);  // open again: every cell made anew
    }
    state.counters["cells"] = static_cast<double>(view->cells().size());
    view->removeFromParent();
}
BENCHMARK(BM_TitleListHeaderTap)->Unit(benchmark::kMicrosecond);

void BM_TitleListOneSecondOfTicks(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper, &g_systemModelManager,
                      &g_itemManager, &g_svrManager, &g_titleManager},
                     BenchWorld::TopLayers::Added);
    g_svrManager->setServerTime(kNow);
    fillTitles();
    auto view = TitleView::create();
    world.scene->addChild(view);
    view->receive({{"index", 1}});
    for (auto _ : state) world.frame(1.0f);
    state.counters["cells"] = static_cast<double>(view->cells().size());
    view->removeFromParent();
}
BENCHMARK(BM_TitleListOneSecondOfTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
