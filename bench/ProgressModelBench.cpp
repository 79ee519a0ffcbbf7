// The campaign progress model at the size of a long campaign: 60 chapters of 20 barriers
// (boxes on every fifth), a record of all 1,200 passed. Times building the model from the
// whole record (the login and every map reply) and storing one won fight (every barrier
// fight's reply, which also rebuilds the chapter list), per call.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/LevelManager.h"
#include "managers/SingletonRegistry.h"
#include "platform/core/Log.h"

namespace {

using platform::Json;

constexpr int64_t kChapters = 60;
constexpr int64_t kPerChapter = 20;

struct World {
    World() {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        SingletonRegistry::create({&g_clientDB, &g_levelManager});
        ConfigTable map = ConfigTable::keyed("id");
        ConfigTable data = ConfigTable::keyed("id");
        record = {{"map", Json::object()}, {"box", Json::array()}, {"reward", Json::array()}};
        for (int64_t c = 1; c <= kChapters; ++c) {
            map.put(c, {{"id", c}, {"startReward1Need", 20}, {"startReward2Need", 40}, {"startReward3Need", 60}});
            for (int64_t n = 1; n <= kPerChapter; ++n) {
                const int64_t id = c * 100 + n;
                data.put(id, {{"id", id}, {"mapNum", c}, {"sceneNum", n},
                              {"boxRewardShowIcon", n % 5 == 0 ? Json::array({43001}) : Json::array()}});
                record["map"][std::to_string(id)] = Json::array({3, 1, 0, 0, 0, 0, 0});
            }
        }
        g_clientDB->setTable("map", map);
        g_clientDB->setTable("mapdata", data);
    }
    ~World() { SingletonRegistry::resetAll(); }
    Json record;
};

void BM_SetLevelData(benchmark::State& state) {
    World world;
    for (auto _ : state) g_levelManager->setLevelData(world.record);
    benchmark::DoNotOptimize(g_levelManager->getLastSceneID());
}
BENCHMARK(BM_SetLevelData)->Unit(benchmark::kMicrosecond);

void BM_AddCurFightLevel(benchmark::State& state) {
    World world;
    g_levelManager->setLevelData(world.record);
    int64_t star = 1;
    for (auto _ : state) {
        star = star % 3 + 1;
        g_levelManager->addCurFightLevel({{"3010", {star, 2, 0, 0, 0, 0, 0}}});
    }
    benchmark::DoNotOptimize(g_levelManager->getChapterList(false).size());
}
BENCHMARK(BM_AddCurFightLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
