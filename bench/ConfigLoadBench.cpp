// Loading the configuration: the whole shipped sample (every group, digests included) as
// the start-up loader does it, and one synthetic table of 50,000 rows with text fields
// and force fields. Both report the bytes of JSON read per second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/ConfigDigestTable.h"
#include "config/ConfigLoader.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() { return fs::path(__FILE__).parent_path().parent_path(); }

int64_t folderBytes(const fs::path& folder) {
    int64_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") total += entry.file_size();
    return total;
}

void BM_LoadSampleConfiguration(benchmark::State& state) {
    platform::Log::setMinLevel(platform::LogLevel::Warning);
    platform::FileUtils::destroyInstance();
    platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
    int64_t bytes = folderBytes(sourceRoot() / "res/config");
    for (auto _ : state) {
        auto db = std::make_unique<ClientDB>();  // a fresh store: digests and texts read afresh
        db->loadAll();
        benchmark::DoNotOptimize(db->table("pet").size());
        if (confgMd5.isModify()) state.SkipWithError("the sample configuration does not match its digests");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    platform::FileUtils::destroyInstance();
}
BENCHMARK(BM_LoadSampleConfiguration)->Unit(benchmark::kMillisecond);

void BM_LoadSyntheticTable(benchmark::State& state) {
    platform::Log::setMinLevel(platform::LogLevel::Warning);
    const int rows = static_cast<int>(state.range(0));
    fs::path folder = fs::temp_directory_path() / ("petclient-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "config");
    {
        platform::Json texts = platform::Json::array();
        for (int i = 1; i <= 100; ++i) texts.push_back({{"id", 900000 + i}, {"value", "Text " + std::to_string(i)}});
        std::ofstream(folder / "config/ConfigTextNode.json") << texts.dump();
        std::ofstream out(folder / "config/synthetic.json");
        out << "[\n";
        for (int i = 1; i <= rows; ++i) {
            platform::Json row = {{"id", i},
                                  {"name", std::to_string(900000 + i % 100 + 1)},
                                  {"desc", std::to_string(900001 + i % 50) + "+" + std::to_string(900051 + i % 50)},
                                  {"code", "code_" + std::to_string(i)},
                                  {"quality", i % 5 + 1},
                                  {"attack", 100 + i % 900},
                                  {"enemy1Force", {10000 + i % 100, 20}},
                                  {"reward", {43001, 43501}},
                                  {"count", {1000, 10}}};
            out << row.dump() << (i < rows ? ",\n" : "\n");
        }
        out << "]\n";
    }
    platform::FileUtils::destroyInstance();
    platform::FileUtils::getInstance().setSearchPaths({folder.string() + "/"});
    int64_t bytes = static_cast<int64_t>(fs::file_size(folder / "config/synthetic.json"));
    for (auto _ : state) {
        auto table = ConfigLoader::loadJsonConfig("config/synthetic.json");
        benchmark::DoNotOptimize(table->size());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    ConfigLoader::resetConfigTextNode();
    confgMd5.reset();
    platform::FileUtils::destroyInstance();
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadSyntheticTable)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
