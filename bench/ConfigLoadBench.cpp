// Loading the configuration: the whole shipped sample (every group, digests included) as
// the start-up loader does it, and one synthetic table of 50,000 rows with text fields
// and force fields. Both report the bytes of JSON read per second and, measured in the
// same run, the figure that matters: the load's time over the time nlohmann's parser
// alone takes for the same bytes (`load/parse`), the two times themselves, and the heap
// the loaded rows hold (`held/row`, bytes, from malloc's own accounting). The two times
// are the thread's CPU time (system time included), so that other work on a shared
// machine does not land in one side of the ratio. Neither side counts freeing what it
// made.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ClientDB.h"
#include "config/ConfigDigestTable.h"
#include "config/ConfigLoader.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// The CPU time of this thread, user and system.
struct Clock {
    using duration = std::chrono::nanoseconds;
    static duration now() {
        timespec ts{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
};

fs::path sourceRoot() { return fs::path(PETCLIENT_BENCH_SOURCE_DIR); }

// Bytes malloc has handed out and not taken back (arena blocks and mapped blocks).
int64_t heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The parse alone of every text in `files`, from memory.
Clock::duration timeParse(const std::vector<std::string>& files) {
    std::vector<nlohmann::json> values;
    values.reserve(files.size());
    auto start = Clock::now();
    for (const auto& bytes : files) values.push_back(nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false));
    auto took = Clock::now() - start;
    benchmark::DoNotOptimize(values.data());
    return took;
}

void reportRatio(benchmark::State& state, Clock::duration load, Clock::duration parse, int64_t heldBytes, size_t rows) {
    double iterations = static_cast<double>(state.iterations());
    state.counters["load_ms"] = benchmark::Counter(seconds(load) * 1000 / iterations);
    state.counters["parse_ms"] = benchmark::Counter(seconds(parse) * 1000 / iterations);
    state.counters["load/parse"] = benchmark::Counter(seconds(load) / seconds(parse));
    state.counters["held/row"] = benchmark::Counter(rows ? static_cast<double>(heldBytes) / static_cast<double>(rows) : 0);
}

size_t rowCount(const ClientDB& db) {
    size_t rows = 0;
    for (const auto& field : db.fieldNames()) rows += db.table(field).size();
    return rows;
}

void BM_LoadSampleConfiguration(benchmark::State& state) {
    platform::Log::setMinLevel(platform::LogLevel::Warning);
    platform::FileUtils::destroyInstance();
    platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());

    // The files a whole load reads, through the same search paths: every group's tables,
    // the configuration texts and the digests.
    std::vector<std::string> files;
    int64_t bytes = 0;
    {
        ClientDB paths;
        auto& fileUtils = platform::FileUtils::getInstance();
        std::vector<std::string> names = {ConfigLoader::CONFIG_TEXT_FILE, ConfigDigestTable::FILE_NAME};
        for (int g = 1; g <= ClientDB::GROUP_COUNT; ++g)
            for (const auto& entry : ClientDB::group(g)) names.push_back(std::string("config/") + entry.file);
        for (const auto& name : names) {
            files.push_back(fileUtils.readBytes(name).value_or(std::string()));
            bytes += static_cast<int64_t>(files.back().size());
        }
    }

    Clock::duration load{}, parse{};
    for (auto _ : state) {
        auto start = Clock::now();
        auto db = std::make_unique<ClientDB>();  // a fresh store: digests and texts read afresh
        db->loadAll();
        load += Clock::now() - start;
        benchmark::DoNotOptimize(db->table("pet").size());
        if (confgMd5.isModify()) state.SkipWithError("the sample configuration does not match its digests");
        state.PauseTiming();
        db.reset();
        parse += timeParse(files);
        state.ResumeTiming();
    }

    // The heap one loaded store holds, the texts read on first use included.
    confgMd5.reset();
    ConfigLoader::resetConfigTextNode();
    int64_t before = heapInUse();
    auto db = std::make_unique<ClientDB>();
    db->loadAll();
    int64_t held = heapInUse() - before;
    size_t rows = rowCount(*db) + (ConfigLoader::configTextNode() ? ConfigLoader::configTextNode()->size() : 0);
    db.reset();

    state.SetBytesProcessed(state.iterations() * bytes);
    reportRatio(state, load, parse, held, rows);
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
    std::vector<std::string> files = {platform::FileUtils::getInstance().readBytes("config/synthetic.json").value_or("")};
    int64_t bytes = static_cast<int64_t>(files.front().size());

    Clock::duration load{}, parse{};
    for (auto _ : state) {
        auto start = Clock::now();
        auto table = ConfigLoader::loadJsonConfig("config/synthetic.json");
        load += Clock::now() - start;
        benchmark::DoNotOptimize(table->size());
        state.PauseTiming();
        table.reset();
        parse += timeParse(files);
        state.ResumeTiming();
    }

    // The texts are loaded by now; what is left is the table's own rows.
    int64_t before = heapInUse();
    auto table = ConfigLoader::loadJsonConfig("config/synthetic.json");
    int64_t held = heapInUse() - before;
    size_t count = table ? table->size() : 0;
    table.reset();

    state.SetBytesProcessed(state.iterations() * bytes);
    reportRatio(state, load, parse, held, count);
    ConfigLoader::resetConfigTextNode();
    confgMd5.reset();
    platform::FileUtils::destroyInstance();
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadSyntheticTable)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
