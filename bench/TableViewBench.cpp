// The table view at the size of a long sell list: 1,000 sell cells built from their
// layout, filled into the table and laid out (ms per fill), and the accordion opening
// and closing item 500 in it (µs per expand and collapse).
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

std::filesystem::path sourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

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

std::shared_ptr<UITableView> filledTable() {
    auto table = UITableView::create();
    table->setContentSize(platform::Size(640, 700));
    for (int i = 0; i < kCells; ++i) {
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
    for (auto _ : state) {
        auto table = filledTable();
        benchmark::DoNotOptimize(table->getInnerContainerSize());
    }
    state.SetLabel(std::to_string(kCells) + " cells");
}
BENCHMARK(BM_FillASellTable)->Unit(benchmark::kMillisecond);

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
