// The pet list over 500 pets, headless on the virtual clock: building the list (the sorted
// copies of the roster and the rows of one screen), and scrolling it, each iteration
// moving the list by 40 points (up and down between the ends) and running one frame, so
// rows leave, are reused and filled with new cells. Reported: µs per build and per frame,
// and the row holders the list made in all.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/components/SourceListView.h"
#include "app/views/genius/GeniusView.h"
#include "data/Pet.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kPets = 500;

void fillRoster() {
    for (int i = 0; i < kPets; ++i) {
        auto pet = g_petManager->createPetByTypeID(10001 + i % 6);
        pet->setID(1000 + i);
        pet->setData(nlohmann::json{{"level", 1 + i % 40}, {"formation", i < 5 ? i + 1 : 0}});
        g_petManager->addPet(pet);
    }
    g_petManager->updateInfo();
}

void BM_GeniusListBuild(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper,
                      &g_systemModelManager, &g_petManager},
                     BenchWorld::TopLayers::Added);
    g_selfModel->setLevel(60);
    fillRoster();
    for (auto _ : state) {
        auto list = GeniusView::create();
        world.scene->addChild(list);
        world.frame(kFrame);
        list->removeFromParent();
    }
}
BENCHMARK(BM_GeniusListBuild)->Unit(benchmark::kMicrosecond);

void BM_GeniusListScrollFrame(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper,
                      &g_systemModelManager, &g_petManager},
                     BenchWorld::TopLayers::Added);
    g_selfModel->setLevel(60);
    fillRoster();
    {
        auto view = GeniusView::create();
        world.scene->addChild(view);
        for (int i = 0; i < 30; ++i) world.frame(kFrame);  // the entry slide
        SourceListView& list = *view->listView();
        list.setRowHeightAt(7, GeniusView::kUnfoldedHeight);  // one row unfolded, as a player leaves it
        const float lowest = list.getContentSize().height - list.getInnerContainerSize().height;
        float y = lowest, step = 40;
        for (auto _ : state) {
            y += step;
            if (y > 0 || y < lowest) step = -step, y += 2 * step;
            list.setInnerContainerPosition({0, y});
            world.frame(kFrame);
        }
        state.counters["holders"] = static_cast<double>(list.holdersMade());
        state.counters["rows"] = static_cast<double>(list.numberOfRows());
        view->removeFromParent();
    }
}
BENCHMARK(BM_GeniusListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
