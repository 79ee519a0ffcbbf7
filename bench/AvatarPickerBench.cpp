// Opening the avatar picker over 123 pet faces, headless: each iteration builds the
// dialog (headers, the free faces and 31 rows of pet faces) and takes it down again.
// Reported: µs per opening.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/tips/SysSetting/ChangeHead.h"
#include "engine/ConfigTable.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/SelfModel.h"

namespace {

void BM_AvatarPickerOpen(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_uiHelper, &g_petManager});
    ConfigTable pets = ConfigTable::keyed("ID");
    for (int64_t id = ChangeHead::kFirstPet; id <= ChangeHead::kLastPet; ++id)
        pets.put(ConfigKey(id), platform::Json{{"ID", id}, {"code1", "pet" + std::to_string(id)}});
    g_clientDB->setTable("pet", std::move(pets));
    {
        auto& scene = world.scene;
        for (auto _ : state) {
            auto picker = std::make_shared<ChangeHead>();
            scene->addChild(picker);
            benchmark::DoNotOptimize(picker->list());
            picker->removeFromParent();
        }
    }
}
BENCHMARK(BM_AvatarPickerOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
