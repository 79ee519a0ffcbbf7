// The pet picker scrolling over 500 candidates, headless: each iteration moves the list
// by 40 points (up and down between the ends) and runs one frame, so rows leave, are
// reused and filled with new cells as on a phone. Reported: µs per frame, and the row
// holders the list made in all (they stay at one screen's worth).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/views/team/SelectPetView.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/GuideManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SingletonRegistry.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kCandidates = 500;

std::filesystem::path sourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

void BM_PetPickerScrollFrame(benchmark::State& state) {
    platform::Log::setMinLevel(platform::LogLevel::Error);
    platform::FileUtils::destroyInstance();
    platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
    auto clock = std::make_shared<platform::VirtualClock>();
    platform::SystemClock::setCurrent(clock);
    platform::Director::reset();
    SingletonRegistry::create({&g_gameContext, &g_clientDB});
    g_clientDB->loadAll();
    ModelBinding::install();
    SingletonRegistry::create({&g_selfModel, &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper, &g_petManager});
    c_Base::install();
    {
        auto scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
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
            clock->advance(kFrame);
            platform::Director::getInstance().mainLoop(kFrame);
        }
        state.counters["holders"] = static_cast<double>(list.holdersMade());
    }
    platform::Director::reset();
    ModelBinding::uninstall();
    SingletonRegistry::resetAll();
    platform::FileUtils::destroyInstance();
}
BENCHMARK(BM_PetPickerScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
