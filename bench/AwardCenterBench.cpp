// Opening the award centre over 500 waiting awards, headless: each iteration opens the
// panel on the tips layer (the list counts the awards and fills only the rows in view),
// runs one frame and closes it again. Reported: µs per opening, and the row holders the
// last list made (one screen's worth, whatever the count).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/components/SourceListView.h"
#include "app/layer/l_City/awardCenter.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kAwards = 500;

void BM_AwardCenterOpen(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_uiHelper}, BenchWorld::TopLayers::Added);
    {
        platform::Json awards = platform::Json::array();
        for (int i = 1; i <= kAwards; ++i)
            awards.push_back({{"awardID", i},
                              {"awardFrom", 1 + i % 19},
                              {"awardTime", 1767139200 - i * 600},
                              {"objs", {{"43001", 100 * i}, {"43501", i}}},
                              {"params", {{"rank", std::to_string(i)}, {"level", "30"}, {"campid", "1"}}}});
        g_selfModel->setAwardCenterDB(awards);
        int holders = 0;
        for (auto _ : state) {
            auto panel = g_sceneManager->showCCSView(awardCenter::NAME, g_sceneManager->getTipsLayer(), false,
                                                     std::nullopt, true);
            world.frame(kFrame);
            if (auto* view = panel ? c_Base::viewOf<awardCenter>(panel.get()) : nullptr)
                if (view->listView()) holders = view->listView()->holdersMade();
            if (panel) panel->removeFromParent();
        }
        state.counters["holders"] = holders;
    }
}
BENCHMARK(BM_AwardCenterOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
