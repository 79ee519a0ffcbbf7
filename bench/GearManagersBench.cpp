// The gear managers at the size of a large bag: filling equipment, relics and battle pets
// from a login of 500 pieces, 300 relics and 100 battle pets while the city asks the
// team's red point at every red point raised, and adding pieces and relics one by one
// (each add raises red point 500, whose answer walks the team's wear checks over the
// whole bag). The counts are the benchmark's argument; over the shipped sample tables.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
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

constexpr int64_t kEquips[] = {30001, 30002, 30003, 30004, 30011, 30012, 30013, 30014, 30021, 30031, 30032, 30033};
constexpr int64_t kHolies[] = {60001, 60002, 60011, 60012, 60021, 60031, 60032};

// The shipped configuration, three team pets, and the city's red-point listener.
struct World {
    World() {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        platform::FileUtils::destroyInstance();
        platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
        SingletonRegistry::create({&g_gameContext, &g_clientDB});
        g_clientDB->loadAll();
        SingletonRegistry::create({&g_selfModel, &g_systemModelManager, &g_uiHelper, &g_petManager,
                                   &g_petCalculateManager, &g_equipManager, &g_holyManager, &g_battlePetManager});
        g_selfModel->getRoleVo() = {{"level", 30}, {"gold", 0}};
        Json petDB = Json::object();
        for (int64_t i = 0; i < 3; ++i)
            petDB[std::to_string(100 + i)] = {{"id", 10001 + i}, {"level", 10}, {"formation", i + 1}};
        g_petManager->setPetDB(petDB);
        listener = g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& event) {
            if (event.value("sysID", Json()) != 500) return;
            benchmark::DoNotOptimize(g_systemModelManager->isRedPoint(500));
            ++asked;
        });
    }
    ~World() {
        listener = {};
        SingletonRegistry::resetAll();
        platform::FileUtils::destroyInstance();
    }
    platform::Registration listener;
    int64_t asked = 0;
};

// Worn by nobody and no better than what the team wears: every wear check walks the bag.
Json equipDB(int64_t n) {
    Json db = Json::object();
    for (int64_t i = 0; i < n; ++i)
        db[std::to_string(1000 + i)] = {{"id", kEquips[i % std::size(kEquips)]}, {"enhance", 1 + i % 20}};
    return db;
}
Json holyDB(int64_t n) {
    Json db = Json::object();
    for (int64_t i = 0; i < n; ++i) db[std::to_string(5000 + i)] = {{"id", kHolies[i % std::size(kHolies)]}};
    return db;
}
Json battlePetDB(int64_t n) {
    Json db = Json::object();
    for (int64_t i = 0; i < n; ++i) db[std::to_string(9000 + i)] = {{"base_id", 110001 + (i % 2)}, {"level", 1}};
    return db;
}

void BM_LoginFillsTheGearManagers(benchmark::State& state) {
    World world;
    const Json equips = equipDB(state.range(0)), holies = holyDB(state.range(0) * 3 / 5),
               battlePets = battlePetDB(state.range(0) / 5);
    for (auto _ : state) {
        world.asked = 0;
        g_equipManager->setEquipDB(equips);
        g_holyManager->setHolyDB(holies);
        g_battlePetManager->setBattlePetDB(battlePets);
    }
    state.counters["redPoints500"] = static_cast<double>(world.asked);
}
BENCHMARK(BM_LoginFillsTheGearManagers)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_AddPiecesAndRelicsOneByOne(benchmark::State& state) {
    World world;
    const int64_t n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        g_equipManager->setEquipDB(Json::object());
        g_holyManager->setHolyDB(Json::object());
        world.asked = 0;
        state.ResumeTiming();
        for (int64_t i = 0; i < n; ++i) {
            auto piece = g_equipManager->createEquipByID(kEquips[i % std::size(kEquips)]);
            piece->setData(1000 + i, {{"enhance", 1}});
            g_equipManager->addEquip(piece);
            g_holyManager->addHolyBySvrID(5000 + i, kHolies[i % std::size(kHolies)]);
        }
    }
    state.counters["redPoints500"] = static_cast<double>(world.asked);
}
BENCHMARK(BM_AddPiecesAndRelicsOneByOne)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
