// The activity store at the size of a busy server: taking in a configuration reply of
// about 1 MB (control entries with text ids, reward rows of 30 slots), and the hub's red
// point over 60 listed activities of 30 reward rows each, which the city asks whenever a
// red point is raised.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "managers/ActivityManager.h"
#include "managers/SystemFuncsManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// `activities` hub entries of the listed types, each with `rowsEach` reward rows of 30
// slots, and a progress record that leaves every activity with nothing to take, so the
// red point walks every row.
Json configuration(int activities, int rowsEach) {
    const int types[] = {2, 3, 4, 5, 6, 11, 12, 13, 14, 107};
    Json control = Json::object(), cases = Json::object(), progress = Json::object();
    for (int a = 0; a < activities; ++a) {
        const int id = 1000 + a;
        const int tp = types[a % 10];
        control[std::to_string(a)] = {{"activity", id},       {"tp", tp},
                                      {"needLevel", 1},        {"bianhao", a},
                                      {"time_type", a % 7},    {"name", "300101+300102"},
                                      {"prompt", "300102"},    {"start_time", "20260101000000"},
                                      {"to_end_time", "20261231235959"}};
        Json rows = Json::object();
        for (int r = 1; r <= rowsEach; ++r) {
            Json row = {{"number_1", r},   {"Recharge_number", 60 * r}, {"number", r},
                        {"number_of_times", 1}, {"number_days", r},   {"conditionID", {43001}},
                        {"Condition_number", {1000000}}, {"item_id", 40001}, {"consumption_number", 5}};
            for (int s = 1; s <= 30; ++s) {
                row["rewardid" + std::to_string(s)] = {43001, 43501};
                row["reward_number" + std::to_string(s)] = {10, 20};
            }
            rows[std::to_string(r)] = row;
        }
        cases[std::to_string(id)] = rows;
        progress[std::to_string(id)] = {{"day", 1}, {"take", {1}}, {"accu", 0}, {"awardNum", {{"1", 1}}},
                                        {"complete", Json::object()}};
    }
    return {{"activityControlConfig", control}, {"activityCaseConfig", cases}, {"activityDB", progress}};
}

void BM_ActivityConfigSetData(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_systemModelManager, &g_activityManager});
    const Json reply = configuration(40, 16);
    state.counters["replyBytes"] = static_cast<double>(reply.dump().size());
    for (auto _ : state) g_activityManager->setData(reply);
}
BENCHMARK(BM_ActivityConfigSetData)->Unit(benchmark::kMicrosecond);

void BM_ActivityHubRedPoint(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_systemModelManager, &g_activityManager});
    g_selfModel->getRoleVo()["level"] = 60;
    g_activityManager->setData(configuration(60, 30));
    bool lit = true;
    for (auto _ : state) benchmark::DoNotOptimize(lit = g_activityManager->isActivityPrize());
    state.counters["lit"] = lit ? 1 : 0;
}
BENCHMARK(BM_ActivityHubRedPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
