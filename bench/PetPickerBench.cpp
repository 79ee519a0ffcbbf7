// The pet picker scrolling over 500 candidates, headless: each iteration moves the list
// by 40 points (up and down between the ends) and runs one frame, so rows leave, are
// reused and filled with new cells as on a phone. Reported: µs per frame, and the row
// holders the list made in all (they stay at one screen's worth).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/components/SourceListView.h"
#include "app/views/team/SelectPetView.h"
#include "data/Pet.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kCandidates = 500;

void BM_PetPickerScrollFrame(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper, &g_petManager});
    {
        auto& scene = world.scene;
        std::vector<std::shared_ptr<Pet>> pets;
        for (int i = 0; i < kCandidates; ++i) {
            auto pet = g_petManager->createPetByTypeID(10001 + i % 6);
            pet->setID(1000 + i);
            pets.push_back(pet);
        }
        auto picker = std::make_shared<SelectPetView>(true);
        scene->addChild(picker, SelectPetView::kZOrder);
        picker->setData(nullptr, Arrange_PetToType::Formation, std::nullopt, pets);
        SourceListView& list = *picker->listView();
        const float lowest = list.getContentSize().height - list.getInnerContainerSize().height;
        float y = lowest, step = 40;
        for (auto _ : state) {
            y += step;
            if (y > 0 || y < lowest) step = -step, y += 2 * step;
            list.setInnerContainerPosition({0, y});
            world.frame(kFrame);
        }
        state.counters["holders"] = static_cast<double>(list.holdersMade());
    }
}
BENCHMARK(BM_PetPickerScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
