// The bag at the size of a hoarder's: a login of N kinds of item (`setItemDB`, each kind
// merged into the list by id), then ten changes per kind: gains and costs spread over the
// ids held and some not held (`addItemByID`), every other one a spending
// (`updateMyItemCountByTypeID`). Every lookup walks the ordered list; the kinds are the
// argument (2,000 kinds take 20,000 changes). Over an item table of 2,100 made rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "config/ClientDB.h"
#include "data/Item.h"
#include "engine/Context.h"
#include "managers/ItemManager.h"
#include "managers/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

namespace {

using platform::Json;

constexpr int64_t kFirstID = 41000;
constexpr int64_t kRows = 2100;

struct World {
    World() : folder(std::filesystem::temp_directory_path() / ("petclient-item-bench-" + std::to_string(::getpid()))) {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        std::filesystem::create_directories(folder / "config");
        Json rows = Json::array();
        for (int64_t i = 0; i < kRows; ++i)
            rows.push_back({{"ID", kFirstID + i}, {"name", "Item " + std::to_string(i)}, {"itemType", 1 + i % 17},
                            {"quality", 1 + i % 5}, {"code", "item40531"}, {"sort", i % 50}});
        std::ofstream(folder / "config/item.json") << rows.dump();
        platform::FileUtils::destroyInstance();
        platform::FileUtils::getInstance().setSearchPaths({folder.string() + "/"});
        SingletonRegistry::create({&g_gameContext, &g_clientDB, &g_itemManager});
        g_clientDB->loadTable("item", "item.json");
    }
    ~World() {
        SingletonRegistry::resetAll();
        platform::FileUtils::destroyInstance();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

Json itemDB(int64_t kinds) {
    Json db = Json::object();
    for (int64_t i = 0; i < kinds; ++i) db[std::to_string(kFirstID + i)] = 5 + i % 7;
    return db;
}

void BM_LoginThenTenChangesPerKind(benchmark::State& state) {
    World world;
    const int64_t kinds = state.range(0);
    const Json db = itemDB(kinds);
    int64_t held = 0;
    for (auto _ : state) {
        g_itemManager->setItemDB(db);
        for (int64_t i = 0; i < 5 * kinds; ++i) {
            // Spread over every kind held and a tenth more that are not held.
            const int64_t id = kFirstID + (i * 7919) % (kinds + kinds / 10);
            g_itemManager->addItemByID(id, i % 3 == 0 ? -1 : 2);
            g_itemManager->updateMyItemCountByTypeID(id, -1);
        }
        held = static_cast<int64_t>(g_itemManager->getItemList().size());
    }
    state.counters["held"] = static_cast<double>(held);
    state.counters["changes"] = static_cast<double>(10 * kinds);
}
BENCHMARK(BM_LoginThenTenChangesPerKind)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LoginOnly(benchmark::State& state) {
    World world;
    const Json db = itemDB(state.range(0));
    for (auto _ : state) g_itemManager->setItemDB(db);
}
BENCHMARK(BM_LoginOnly)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
