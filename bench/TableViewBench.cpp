// The table view at the size of a long sell list: 250, 1,000 and 4,000 sell cells built
// from their layout, filled into the table and laid out (ms per fill, and the cost per
// cell, which stays flat when the fill is linear), and the accordion opening and closing
// item 500 of 1,000 (µs per expand and collapse).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/components/BaseSellCell.h"
#include "app/components/UITableView.h"
#include "app/components/UITableViewItem.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

namespace {

constexpr int kCells = 1000;
constexpr float kGrowth = 150;

std::filesystem::path sourceRoot() { return std::filesystem::path(PETCLIENT_BENCH_SOURCE_DIR); }

struct World {
    World() {
        platform::Log::setMinLevel(platform::LogLevel::Warning);
        platform::FileUtils::destroyInstance();
        platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
        SingletonRegistry::create({&g_gameContext, &g_clientDB});
        g_clientDB->loadAll();
    }
    ~World() {
        SingletonRegistry::resetAll();
        platform::FileUtils::destroyInstance();
    }
};

std::shared_ptr<UITableView> filledTable(int cells = kCells) {
    auto table = UITableView::create();
    table->setContentSize(platform::Size(640, 700));
    for (int i = 0; i < cells; ++i) {
        auto cell = std::make_shared<BaseSellCell>();
        cell->init();
        auto item = table->newItem(cell->getContentSize().height, cell);
        item->setContentSize(cell->getContentSize());
        table->pushBackCustomItem(item);
    }
    table->doLayout();
    return table;
}

void BM_FillASellTable(benchmark::State& state) {
    World world;
    const int cells = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto table = filledTable(cells);
        benchmark::DoNotOptimize(table->getInnerContainerSize());
        // The fill is what is measured: the list going away is not part of it.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(cells) + " cells");
    state.counters["us_per_cell"] = benchmark::Counter(cells * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillASellTable)->Arg(250)->Arg(kCells)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_ExpandAndCollapseItem500(benchmark::State& state) {
    World world;
    auto table = filledTable();
    auto item = table->getItem(499);
    const platform::Size collapsed = item->getContentSize();
    for (auto _ : state) {
        item->setContentSize(platform::Size(collapsed.width, collapsed.height + kGrowth));
        item->setContentSize(collapsed);
        benchmark::DoNotOptimize(table->getInnerContainerPosition());
    }
}
BENCHMARK(BM_ExpandAndCollapseItem500)->Unit(benchmark::kMicrosecond);

}  // namespace
