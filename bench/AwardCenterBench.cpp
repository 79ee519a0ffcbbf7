// Opening the award centre over 500 waiting awards, headless: each iteration opens the
// panel on the tips layer (the list counts the awards and fills only the rows in view),
// runs one frame and closes it again. Reported: µs per opening, and the row holders the
// last list made (one screen's worth, whatever the count).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/layer/l_City/awardCenter.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/ModelBinding.h"
#include "managers/SceneManager.h"
#include "managers/SingletonRegistry.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kAwards = 500;

std::filesystem::path sourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

void BM_AwardCenterOpen(benchmark::State& state) {
    platform::Log::setMinLevel(platform::LogLevel::Error);
    platform::FileUtils::destroyInstance();
    platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
    auto clock = std::make_shared<platform::VirtualClock>();
    platform::SystemClock::setCurrent(clock);
    platform::Director::reset();
    SingletonRegistry::create({&g_gameContext, &g_clientDB});
    g_clientDB->loadAll();
    ModelBinding::install();
    SingletonRegistry::create({&g_selfModel, &g_sceneManager, &g_tipManager, &g_uiHelper});
    c_Base::install();
    {
        auto scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        g_sceneManager->addTopLayers(*scene);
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
            clock->advance(kFrame);
            platform::Director::getInstance().mainLoop(kFrame);
            if (auto* view = panel ? c_Base::viewOf<awardCenter>(panel.get()) : nullptr)
                if (view->listView()) holders = view->listView()->holdersMade();
            if (panel) panel->removeFromParent();
        }
        state.counters["holders"] = holders;
    }
    platform::Director::reset();
    ModelBinding::uninstall();
    SingletonRegistry::resetAll();
    platform::FileUtils::destroyInstance();
}
BENCHMARK(BM_AwardCenterOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
