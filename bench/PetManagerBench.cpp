// The pet manager at the size of a large roster: loading 500 pets from the role
// information while the city frame asks the team's red point at every red point raised,
// and listing the slot candidates among 500 free pets. Both run over the shipped sample
// configuration; the counts are the benchmark's argument.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SingletonRegistry.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/fs/FileUtils.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

std::filesystem::path sourceRoot() { return std::filesystem::path(PETCLIENT_BENCH_SOURCE_DIR); }

// The shipped configuration and the managers the pet manager reaches, for one benchmark.
struct World {
    World() {
        platform::Log::setMinLevel(platform::LogLevel::Warning);
        platform::FileUtils::destroyInstance();
        platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
        SingletonRegistry::create({&g_gameContext, &g_clientDB});
        g_clientDB->loadAll();
        SingletonRegistry::create({&g_selfModel, &g_systemModelManager, &g_uiHelper, &g_petManager,
                                   &g_petCalculateManager});
        g_selfModel->getRoleVo() = {{"level", 30}, {"gold", 100000}};
    }
    ~World() {
        SingletonRegistry::resetAll();
        platform::FileUtils::destroyInstance();
    }
};

// n pets of the six kinds that are no exp pets; the first three hold team positions when
// `team` is set.
Json roster(int64_t n, bool team) {
    Json petDB = Json::object();
    for (int64_t i = 0; i < n; ++i) {
        Json pet = {{"id", 10001 + i % 6}, {"level", 1 + i % 30}, {"grade", i % 3}};
        if (team && i < 3) pet["formation"] = i + 1;
        petDB[std::to_string(1000 + i)] = pet;
    }
    return petDB;
}

void BM_SetPetDBWhileTheCityAsksTheTeamRedPoint(benchmark::State& state) {
    World world;
    int64_t asked = 0;
    auto listener = g_gameContext->addEvt(CITY_MSG::RED_POINT, [&](Json& event) {
        if (event.value("sysID", Json()) == 500) benchmark::DoNotOptimize(g_systemModelManager->isRedPoint(500));
        ++asked;
    });
    const Json petDB = roster(state.range(0), true);
    for (auto _ : state) {
        asked = 0;
        g_petManager->setPetDB(petDB);
    }
    state.counters["redPoints"] = static_cast<double>(asked);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetPetDBWhileTheCityAsksTheTeamRedPoint)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_UnTeamPetListOverFreePets(benchmark::State& state) {
    World world;
    g_petManager->setPetDB(roster(state.range(0), false));
    for (auto _ : state) benchmark::DoNotOptimize(g_petManager->getUnTeamPetList().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnTeamPetListOverFreePets)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
