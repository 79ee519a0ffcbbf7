// The city at play, headless: a steady frame with the main header counting a change, the
// footer's marquee running a broadcast and a content view of 300 nodes (µs per frame),
// and one view change that rebuilds the header and the content (µs per change); then the
// same steady frame drawn by the desktop backend in software on SDL's offscreen driver,
// beside an empty drawn frame (the canvas cleared and presented) of the same run: the
// drawn city frame's "per_empty_frame" counter is the ratio, "of_16.7ms_budget" its
// share of a 60 Hz frame.
#include <benchmark/benchmark.h>
#include "EmptyDrawnFrame.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/TopView.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/ChatManager.h"
#include "managers/GuideManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SingletonRegistry.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kViewNodes = 300;
constexpr double kBudgetSeconds = 1.0 / 60;
// Mean of the empty drawn frame, kept for the drawn city benchmark registered after it; zero while
// it has not run.
double g_emptySeconds = 0;

std::filesystem::path sourceRoot() { return std::filesystem::path(PETCLIENT_BENCH_SOURCE_DIR); }

// Lays the nodes out in 15 columns and 20 rows at a pitch of 42, which leaves a gap of 2 between
// them. Node 299 lands in column 14, row 19, at (588, 798). The nodes carry no picture, so they
// weigh on the scene walk rather than on drawing.
std::shared_ptr<platform::Node> contentView() {
    auto view = platform::Node::create();
    for (int i = 0; i < kViewNodes; ++i) {
        auto node = platform::Node::create();
        node->setContentSize({40, 40});
        node->setPosition(static_cast<float>(i % 15) * 42, static_cast<float>(i / 15) * 42);
        view->addChild(node);
    }
    return view;
}

// A whole city with its own clock and singletons, built anew for each benchmark call and undone by
// the destructor, so no state passes from one benchmark to the next through them.
struct City {
    City() {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        // Drops an instance an earlier world may have left, so the resource root is set on a new
        // one.
        platform::FileUtils::destroyInstance();
        platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
        clock = std::make_shared<platform::VirtualClock>();
        platform::SystemClock::setCurrent(clock);
        platform::Director::reset();
        // The context and the tables come first: loadAll needs the table object made here, and the
        // model binding and the other singletons are set up over loaded tables.
        SingletonRegistry::create({&g_gameContext, &g_clientDB});
        g_clientDB->loadAll();
        ModelBinding::install();
        SingletonRegistry::create({&g_selfModel, &g_viewInfo, &g_sceneManager, &g_tipManager, &g_guideManager,
                                   &g_systemModelManager, &g_uiHelper, &g_petManager, &g_activityManager,
                                   &g_chatManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 12}, {"gold", 1234}, {"mp", 30}};
        // The views must be registered before the city is asked for one. Each registration holds a
        // maker and not a node, so every change of view builds 300 new nodes.
        for (auto [folder, view] : {std::pair{"main", "MainView"}, {"mall", "ShopView"}, {"team", "TeamView"}})
            CityScene::registerView(folder, view, {[] { return contentView(); }, nullptr});
        city = CityScene::create(Json::object());
        platform::Director::getInstance().runWithScene(city);
        city->onChangeView({{"folder", "mall"}, {"view", "ShopView"}});
        // A second of frames lets the opening view settle before a benchmark starts to measure.
        step(1);
    }
    ~City() {
        // Taken down in roughly the reverse of the building order: the scene goes while the
        // singletons and tables it was built on still exist.
        city.reset();
        platform::Director::reset();
        ModelBinding::uninstall();
        SingletonRegistry::resetAll();
        platform::FileUtils::destroyInstance();
    }
    void step(double seconds) {
        // kFrame as a float lies slightly above 1/60, so the sum reaches its goal on time: step(1)
        // runs 60 frames, step(0.5) runs 30 and step(kFrame) exactly one.
        for (double t = 0; t < seconds; t += kFrame) {
            // The clock moves first, so that code run by the main loop already reads the new
            // frame's time.
            clock->advance(kFrame);
            platform::Director::getInstance().mainLoop(kFrame);
        }
    }
    std::shared_ptr<platform::VirtualClock> clock;
    std::shared_ptr<CityScene> city;
};

void BM_SteadyCityFrame(benchmark::State& state) {
    City world;
    world.city->onChangeView({{"folder", "main"}, {"view", "MainView"}});  // the main header and the marquee
    g_sceneManager->setCurrentViewID(100);
    world.step(0.5);
    int frame = 0;
    int counting = 0;
    for (auto _ : state) {
        // A fresh change every 50 frames keeps a count running; a broadcast waits always.
        if (frame % 50 == 0) {
            g_chatManager->storeMsg(Json{{"msgType", 10}, {"message", "Double drops in the forest today"}});
            // Gold depends on the frame number, so each later change brings a new amount: 1234 at
            // frame 0, 1284 at frame 50. It is written before the event goes out, so a listener
            // that reads the role finds the new value.
            g_selfModel->getRoleVo()["gold"] = 1234 + frame;
            g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
        }
        world.clock->advance(kFrame);
        platform::Director::getInstance().mainLoop(kFrame);
        // The header is fetched anew each frame; if it is absent or of another type, the frame
        // counts as one without a running count.
        if (auto top = std::dynamic_pointer_cast<TopView>(world.city->head()); top && top->isCounting("lab_gold"))
            ++counting;
        ++frame;
    }
    // The share of frames in which the header's count ran.
    state.counters["counting"] = benchmark::Counter(static_cast<double>(counting) / std::max(frame, 1));
}
BENCHMARK(BM_SteadyCityFrame)->Unit(benchmark::kMicrosecond);

void BM_OneViewChange(benchmark::State& state) {
    City world;
    // The world opens on the shop, so the first change goes to the team view. Taking turns from
    // there makes every iteration a real change.
    bool shop = false;
    for (auto _ : state) {
        world.city->onChangeView(shop ? Json{{"folder", "mall"}, {"view", "ShopView"}}
                                      : Json{{"folder", "team"}, {"view", "TeamView"}});
        shop = !shop;
        world.clock->advance(kFrame);
        // The frame after the change is inside the timing, so the result covers the rebuild and
        // the first pass over the new view.
        platform::Director::getInstance().mainLoop(kFrame);
    }
}
BENCHMARK(BM_OneViewChange)->Unit(benchmark::kMicrosecond);

void BM_EmptyDrawnFrame(benchmark::State& state) { g_emptySeconds = emptyDrawnFrameSeconds(state, kFrame); }
BENCHMARK(BM_EmptyDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_SteadyCityDrawnFrame(benchmark::State& state) {
    City world;
    world.city->onChangeView({{"folder", "main"}, {"view", "MainView"}});
    g_sceneManager->setCurrentViewID(100);
    world.step(0.5);
    // Opened only after the world is built and settled, as City's constructor resets the director.
    auto backend = platform::sdl::SdlBackend::open({platform::sdl::SdlBackend::Mode::Offscreen, "bench", false});
    if (!backend) {
        state.SkipWithError("the offscreen backend did not open");
        return;
    }
    // Draws one frame ahead of the loop, which keeps the cost of the first drawing out of the
    // figures.
    world.step(kFrame);
    int frame = 0;
    double total = 0;
    for (auto _ : state) {
        if (frame % 50 == 0) {
            g_chatManager->storeMsg(Json{{"msgType", 10}, {"message", "Double drops in the forest today"}});
            g_selfModel->getRoleVo()["gold"] = 1234 + frame;
            g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
        }
        // Started after the broadcast and the gold change, so both counters leave that work out.
        // The time the library reports covers the whole loop body and includes it.
        auto t0 = std::chrono::steady_clock::now();
        world.clock->advance(kFrame);
        platform::Director::getInstance().mainLoop(kFrame);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frame;
    }
    const double drawn = frame ? total / frame : 0;
    if (g_emptySeconds > 0) state.counters["per_empty_frame"] = drawn / g_emptySeconds;
    state.counters["of_16.7ms_budget"] = drawn / kBudgetSeconds;
    // Closed while the city still stands; `world` is undone after this, at the end of the
    // function.
    backend.reset();
}
BENCHMARK(BM_SteadyCityDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
