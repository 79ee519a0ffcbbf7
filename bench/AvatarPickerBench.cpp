// Opening the avatar picker over 123 pet faces, headless: each iteration builds the
// dialog (headers, the free faces and 31 rows of pet faces) and takes it down again.
// Reported: µs per opening.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/tips/SysSetting/ChangeHead.h"
#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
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
#include "serviceModel/SelfModel.h"

namespace {

std::filesystem::path sourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

void BM_AvatarPickerOpen(benchmark::State& state) {
    platform::Log::setMinLevel(platform::LogLevel::Error);
    platform::FileUtils::destroyInstance();
    platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
    auto clock = std::make_shared<platform::VirtualClock>();
    platform::SystemClock::setCurrent(clock);
    platform::Director::reset();
    SingletonRegistry::create({&g_gameContext, &g_clientDB});
    g_clientDB->loadAll();
    ModelBinding::install();
    SingletonRegistry::create({&g_selfModel, &g_sceneManager, &g_tipManager, &g_uiHelper, &g_petManager});
    c_Base::install();
    ConfigTable pets = ConfigTable::keyed("ID");
    for (int64_t id = ChangeHead::kFirstPet; id <= ChangeHead::kLastPet; ++id)
        pets.put(ConfigKey(id), platform::Json{{"ID", id}, {"code1", "pet" + std::to_string(id)}});
    g_clientDB->setTable("pet", std::move(pets));
    {
        auto scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        for (auto _ : state) {
            auto picker = std::make_shared<ChangeHead>();
            scene->addChild(picker);
            benchmark::DoNotOptimize(picker->list());
            picker->removeFromParent();
        }
    }
    platform::Director::reset();
    ModelBinding::uninstall();
    SingletonRegistry::resetAll();
    platform::FileUtils::destroyInstance();
}
BENCHMARK(BM_AvatarPickerOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
